#pragma once

// Showing values on plain widgets without writing anything back: every helper here changes what a
// widget shows with its signals blocked, so only the user's own actions (activated, clicked,
// idClicked, textEdited, actionTriggered) reach a page's or a dialog's change handlers.

#include "dialogvalue.h"
#include "vlcfgconfiglayout.h"

#include <QObject>
#include <QString>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;
class QWidget;

// The captions of a selection's items in layout order; the item whose value is actual selected (the
// last when several carry it, none when none does). The selected index, or -1.
int FillSelectionCombo(QComboBox* combo, const VlCfgConfigLayout::Parameter& selection, std::int32_t actual);
// The 128 character names of section "ASCII" ("ascii_" and the code as three upper-case hexadecimal
// digits), item i for code i; without language texts the list stays as it is.
void FillCharacterCombo(QComboBox* combo);
// The item index shown; an index the list does not hold shows none.
void ShowComboIndex(QComboBox* combo, int index);
void ShowChecked(QAbstractButton* box, bool checked);
// The button of that id checked, or none for an id no button carries.
void ShowRadioId(QButtonGroup* group, int id);
// The text shown; an edit already showing it keeps its cursor.
void ShowEditText(QLineEdit* edit, const QString& text);
void ShowTrackPosition(QSlider* bar, int position);

// A box that acts when a mouse button pressed on it is released, whichever button and whether or not
// the box changed, and when the keyboard toggles it: handler runs after the box took its new state.
void OnBoxReleaseOrToggle(QAbstractButton* box, const std::function<void()>& handler);

// The decimal value of an edit's text; false for an empty text, one that is no number and one
// beyond 32 bits.
bool EditNumber(const QString& text, std::int64_t& value);

// A choice of whole numbers from a minimum to a maximum: a drop-down list of the numbers, or, when
// the span holds more than MaxListEntries, an edit taking digits that clamps what is typed into the
// limits. Both report only what the user chooses.
class TNumberChoice : public QObject {
    Q_OBJECT
public:
    static constexpr std::int64_t MaxListEntries = 1000;

    // The list and the edit named name on parent at the same place; maxLength caps the edit.
    TNumberChoice(QWidget* parent, const QString& name, int maxLength = 10);

    QComboBox* List() const { return list_; }
    QLineEdit* Edit() const { return edit_; }
    bool IsList() const { return listMode_; }
    QWidget* Widget() const;
    void setGeometry(int x, int y, int width, int height);
    void setEnabled(bool enabled);

    // The numbers minimum to maximum (none when minimum exceeds maximum), nothing chosen.
    void SetRange(std::int32_t minimum, std::int32_t maximum);
    // The number shown; one outside the range shows nothing.
    void Show(std::int32_t value);
    void ShowNothing();

    // Called with the chosen number, inside the range.
    std::function<void(std::int32_t)> OnChosen;

private:
    QComboBox* list_;
    QLineEdit* edit_;
    std::int32_t minimum_ = 0;
    std::int32_t maximum_ = -1;
    bool listMode_ = true;
};
