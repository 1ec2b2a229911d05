/*
 * Builds the code properties dialog as four fixed groups stacked 9 apart at y 7, 91, 188 and 301.
 * The number of codes, the position comparison with the decoder choice, the scan properties and
 * the codability each bind to paths under "oem_decode.property.". Numeric and combo rows share a
 * 230-wide label and use Row() for their y. Only the constructor is defined here; loading and
 * committing the values fall to the TDXR19PropertyDialog base.
 */
#include "tgraphicconfigdxr19codepropertyform.h"

#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"
#include "tzeb_cfgradiogroup.h"

#include <QGroupBox>

namespace {

constexpr int GroupLeft = 10;
constexpr int GroupWidth = 435;
constexpr int LabelWidth = 230;
constexpr int NumberWidth = 70;
constexpr int ComboWidth = 160;
constexpr int FirstRow = 18;
constexpr int RowStep = 28;

// Row(0) = 18, Row(1) = 46, Row(2) = 74.
constexpr int Row(int n)
{
    return FirstRow + n * RowStep;
}

} // namespace

TGraphicConfigDXR19CodePropertyForm::TGraphicConfigDXR19CodePropertyForm(QWidget* parent)
    : TDXR19PropertyDialog(parent, "GraphicConfigDXR19CodePropertyForm", QStringLiteral("Code Properties"),
                           QSize(454, 438))
{
    const std::string p = "oem_decode.property.";
    // At 75 high, the group fits the two rows at 18 and 46.
    CodeProperitiesNumberOfBarcodesGroupBox =
        Group(this, "CodeProperitiesNumberOfBarcodesGroupBox", {GroupLeft, 7, GroupWidth, 75});
    QGroupBox* number = CodeProperitiesNumberOfBarcodesGroupBox;
    // The fewest codes are bound first, though the most stand in the first row.
    CodeProperitiesNumberOfBarcodesMin = Bound<TZEB_CfgNumeric>(
        number, "CodeProperitiesNumberOfBarcodesMin", p + "number_of_codes.min", 8, Row(1), LabelWidth, NumberWidth);
    CodeProperitiesNumberOfBarcodesMax = Bound<TZEB_CfgNumeric>(
        number, "CodeProperitiesNumberOfBarcodesMax", p + "number_of_codes.max", 8, Row(0), LabelWidth, NumberWidth);

    // 91 = 7 + 75 + 9, just below the number group.
    CodeProperitiesGroupBox = Group(this, "CodeProperitiesGroupBox", {GroupLeft, 91, GroupWidth, 88});
    CodeProperitiesCodePosition = Bound<TZEB_CfgBit>(CodeProperitiesGroupBox, "CodeProperitiesCodePosition",
                                                     p + "code_pos_comp", 8, 14, 380, 0, 0);
    CodeProperitiesCodePosition->SetCmpLabelPosition(lpRight);
    // The radio group at y 38 sits under the tick at 14 and lays its choices out in three columns
    // across 400.
    CodeProperitiesDecoder =
        Bound<TZEB_CfgRadioGroup>(CodeProperitiesGroupBox, "CodeProperitiesDecoder", p + "dec_alg", 4, 38, 0, 400, 44);
    CodeProperitiesDecoder->SetCmpRadioGroupColumn(3);

    // 188 = 91 + 88 + 9; its 104 height holds the three rows at 18, 46 and 74.
    CodeProperitiesScanPropertiesGroupBox =
        Group(this, "CodeProperitiesScanPropertiesGroupBox", {GroupLeft, 188, GroupWidth, 104});
    QGroupBox* scan = CodeProperitiesScanPropertiesGroupBox;
    CodeProperitiesScanPropertiesScanFrequence =
        Bound<TZEB_CfgNumeric>(scan, "CodeProperitiesScanPropertiesScanFrequence", p + "scan_propetry.frequence", 8,
                               Row(0), LabelWidth, NumberWidth);
    const QWidget* frequence = CodeProperitiesScanPropertiesScanFrequence;
    // The unit sits 6 right of the edit and 4 lower, to line up with its text. The value counts
    // 100 Hz steps, so 12 means 1200 Hz.
    Unit(scan, "CodeProperitiesScanPropertiesScanFrequenceUnit", "x 100 Hz", frequence->x() + frequence->width() + 6,
         Row(0) + 4);
    CodeProperitiesScanPropertiesDecodeQuality =
        Bound<TZEB_CfgNumeric>(scan, "CodeProperitiesScanPropertiesDecodeQuality", p + "scan_propetry.decode_quality",
                               8, Row(1), LabelWidth, NumberWidth);
    CodeProperitiesScanPropertiesStartStopRatio =
        Bound<TZEB_CfgCombo>(scan, "CodeProperitiesScanPropertiesStartStopRatio", p + "scan_propetry.start_stop_ratio",
                             8, Row(2), LabelWidth, ComboWidth);

    // 301 = 188 + 104 + 9, leaving it ending at 376 inside the 438-high dialog.
    CodeProperitiesCharacteristicsGroupBox =
        Group(this, "CodeProperitiesCharacteristicsGroupBox", {GroupLeft, 301, GroupWidth, 75});
    QGroupBox* characteristics = CodeProperitiesCharacteristicsGroupBox;
    CodeProperitiesCharacteristicsQuality =
        Bound<TZEB_CfgCombo>(characteristics, "CodeProperitiesCharacteristicsQuality",
                             p + "codable_characterisics.cc_quality", 8, Row(0), LabelWidth, ComboWidth);
    CodeProperitiesCharacteristicsRelModuleWidth =
        Bound<TZEB_CfgCombo>(characteristics, "CodeProperitiesCharacteristicsRelModuleWidth",
                             p + "codable_characterisics.cc_rmw", 8, Row(1), LabelWidth, ComboWidth);

    // The group captions use keys under the same prefix as their bound controls.
    Caption(this, "CONFIGURATION", "oem_decode.property");
    Caption(number, "CONFIGURATION", p + "number_of_codes");
    Caption(scan, "CONFIGURATION", p + "scan_propetry");
    Caption(characteristics, "CONFIGURATION", p + "codable_characterisics");
}
