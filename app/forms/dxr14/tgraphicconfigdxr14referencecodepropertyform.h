#pragma once

// How the older-generation readers compare a decoded label with their two reference codes (code
// type, length and content each ignored, equal or not equal), the don't-care mode and character,
// and which switching outputs the comparison results drive.

#include "tvaluedialogbase.h"

#include <array>
#include <cstdint>
#include <vector>

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;

class TGraphicConfigDXR14ReferenceCodePropertyForm : public TValueDialogBase {
    Q_OBJECT
public:
    static constexpr int RecordCount = 9;
    static constexpr int RadioGroups = 6;

    explicit TGraphicConfigDXR14ReferenceCodePropertyForm(QWidget* parent = nullptr);

    std::array<std::int32_t, RecordCount> ValuesAtShow{};
    DialogValue Code1CompareTypeValue;
    DialogValue Code1CompareInfoValue;
    DialogValue Code1CompareLengthValue;
    DialogValue Code2CompareTypeValue;
    DialogValue Code2CompareInfoValue;
    DialogValue Code2CompareLengthValue;
    DialogValue DontCareValue;
    DialogValue DontCareCharacterValue;
    DialogValue SwitchesValue;

    QGroupBox* ReferenceCodePropertyRef1GroupBox;
    QGroupBox* ReferenceCodePropertyRef2GroupBox;
    QGroupBox* ReferenceCodePropertyDontCareGroupBox;
    QFrame* Bevel1;
    // Records 1 to 6: none, equal, not equal, the button ids 0, 1, 2.
    std::array<QButtonGroup*, RadioGroups> RadioGroup{};
    std::array<std::array<QRadioButton*, 3>, RadioGroups> RadioItems{};
    std::array<QLabel*, RecordCount> Labels{};
    std::array<TStateMarker, RecordCount> Panels{};
    QComboBox* ReferenceCodePropertyDontCareMode;
    QComboBox* ReferenceCodePropertyDontCareCharacter;
    QComboBox* ReferenceCodePropertyOutputMode;

    std::array<DialogValue*, RecordCount> Records();
    // The codes records 1 to 7 store for their items; empty for records 8 and 9 (the item index).
    static const std::vector<std::int32_t>& Codes(int record);
    // The parameter paths below "REFERENCE_CODE" the records stand for.
    static const std::array<const char*, RecordCount>& RecordPaths();

    void InitLanguageExecute();
    void InitControlExecute();
    void DisplayParameterValuesExecute();

    // The user chose item index of record's control (1 to 9); an index without a code stores nothing.
    void ItemChosen(int record, int index);

protected:
    void FormShow() override;

private:
    std::array<std::int32_t, RecordCount> Current();
    // The item a record's value selects, -1 for none of its codes.
    static int ItemOf(int record, std::int32_t value);
    void ShowItem(int record, int item);
};
