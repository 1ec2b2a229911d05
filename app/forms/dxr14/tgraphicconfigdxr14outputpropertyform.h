#pragma once

// The output formatter's properties on the older-generation forms: eight formatting characters
// (output and label headers, good read, bad read, busy, label separator), five formatting modes
// chosen from their codes, and the message length.

#include "tvaluedialogbase.h"

#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class TGraphicConfigDXR14OutputPropertyForm : public TValueDialogBase {
    Q_OBJECT
public:
    static constexpr int RecordCount = 14;

    explicit TGraphicConfigDXR14OutputPropertyForm(QWidget* parent = nullptr);

    std::array<std::int32_t, RecordCount> ValuesAtShow{};
    DialogValue OutputHeaderToken1Value;
    DialogValue OutputHeaderToken2Value;
    DialogValue LabelHeaderToken1Value;
    DialogValue LabelHeaderToken2Value;
    DialogValue GoodReadCharValue;
    DialogValue BadReadCharValue;
    DialogValue BusyCharValue;
    DialogValue LabelSeparatorTokenValue;
    DialogValue MessageLengthModeValue;
    DialogValue SingleSeparatorCharModeValue;
    DialogValue AlignAddressModeValue;
    DialogValue OutputLengthModeValue;
    DialogValue SortMethodValue;
    DialogValue EqualLengthValue;

    QGroupBox* FormattingCharacter;
    QGroupBox* FormattingModes;
    // In record order: the eight character lists, the five mode lists; then the message length.
    std::array<QLabel*, RecordCount> Labels{};
    std::array<QComboBox*, RecordCount - 1> Lists{};
    std::array<TStateMarker, RecordCount> Panels{};
    QLineEdit* MessageLength;

    // The records in their order; the parameter names they stand for, below "OUTPUT".
    std::array<DialogValue*, RecordCount> Records();
    static const std::array<const char*, RecordCount>& RecordNames();
    // The codes a mode list (record 9 to 13) stores for its items.
    static const std::vector<std::int32_t>& ModeCodes(int record);

    void InitControlExecute();
    void InitLanguageExecute();
    void DisplayActualValuesExecute();

    // Item index of a list (record 1 to 13) chosen by the user.
    void ListChange(int record, int index);
    // The typed message length, clamped; an empty text or no number changes nothing.
    void MessageLengthChange(const QString& text);

protected:
    void FormShow() override;

private:
    std::array<std::int32_t, RecordCount> Current();
};
