#pragma once

// The seven Odette filters of a DXR 19's output: each on or off, the length of its error string and
// its reference characters. The characters are a structure of character codes shown as the text of
// a plain edit, edited in the special character dialog, marked against the standard text and
// written member by member after OK, before the switches and lengths are taken over.

#include "tdxr19propertydialog.h"

#include <array>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class TZEB_CfgBit;
class TZEB_CfgNumeric;

class TGraphicConfigDXR19OdetteFilterConfigurationForm : public TDXR19PropertyDialog {
    Q_OBJECT
public:
    static constexpr int FilterCount = 7;
    // What the special character dialog lets the user put in.
    static constexpr int ReferenceCharacters = 4;

    struct Filter {
        QLabel* label = nullptr;
        TZEB_CfgBit* enabled = nullptr;
        QLabel* referenceLabel = nullptr;
        TStateMarker referenceMarker;
        QLineEdit* reference = nullptr;
        TZEB_CfgNumeric* length = nullptr;
    };

    explicit TGraphicConfigDXR19OdetteFilterConfigurationForm(QWidget* parent = nullptr);

    QGroupBox* OutputPropertiesOdetteFilterGroupBox;
    // Filter n is index n - 1: OutputPropertiesOdetteFilter<n>Enabled, ...Prefix<n>Edit, ...
    std::array<Filter, FilterCount> Filters;

    // The opener runs it before showing the dialog; the first showing runs it again.
    void InitExecute(QObject* sender) override;
    void InitControlExecute(QObject* sender) override;
    // One filter's edit filled from the actual set and its marker set against the standard set.
    void InitOdeteCharactersExecute(int filter);
    // The special character dialog on a filter's reference characters.
    void OutputPropertiesOdetteFilterPrefix1EditClick(int filter);
    // The edit's text against the standard text.
    void DisplayOdetteCharacterStateExecute(int filter);
    // The reference characters of every filter, then the switches and lengths that changed.
    void SaveActualValuesExecute(QObject* sender) noexcept override;
    void SaveOdeteCharactersExecute(int filter);

    // The text of reference character codes: each code other than 0, as its character.
    static std::string ReferenceText(const std::vector<std::string>& values);
    // What member i of count members gets for a text: the unsigned code of character i, or 0.
    static std::vector<std::string> ReferenceValues(const std::string& text, size_t members);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string ReferencePath(int filter) const;
    // The values of the filter's reference members in a data set; empty without the structure.
    std::vector<std::string> ReferenceMembers(int filter, ConfigDataId id) const;
    void ShowReferenceState(int filter, bool differs);
};
