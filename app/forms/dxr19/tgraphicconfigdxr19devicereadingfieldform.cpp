/*
 * Builds the reading field dialog as one group holding a single row of three numeric controls,
 * each bound to a member of the first distance configuration. Every edit step checks the minimum
 * and maximum code position pair.
 */
#include "tgraphicconfigdxr19devicereadingfieldform.h"

#include "tzeb_cfgnumeric.h"

#include <QGroupBox>

namespace {

constexpr int LabelWidth = 150;
constexpr int EditWidth = 50;
// Horizontal step between the controls: 150 label plus 50 edit leaves a 25 pixel gap, so the
// controls start at x 4, 229 and 454.
constexpr int Column = 225;

} // namespace

TGraphicConfigDXR19DeviceReadingFieldForm::TGraphicConfigDXR19DeviceReadingFieldForm(QWidget* parent)
    : TDXR19PropertyDialog(parent, "GraphicConfigDXR19DeviceReadingFieldForm", QString(), QSize(700, 115))
{
    // Shared prefix of the three parameter paths; each control appends its own member name.
    const std::string p = "oem_focus.distance_config.distance1.";
    QGroupBox* box = GraphicConfigDXR19DeviceReadingFieldGroupBox =
        Group(this, "GraphicConfigDXR19DeviceReadingFieldGroupBox", {10, 7, 680, 54});
    Distance1OscilatedMirrorAmplitude = Bound<TZEB_CfgNumeric>(box, "Distance1OscilatedMirrorAmplitude",
                                                               p + "om_amplitude", 4, 16, LabelWidth, EditWidth);
    Distance1MinimumCodePosition = Bound<TZEB_CfgNumeric>(box, "Distance1MinimumCodePosition", p + "min_code_poition",
                                                          4 + Column, 16, LabelWidth, EditWidth);
    Distance1MaximumCodePosition = Bound<TZEB_CfgNumeric>(box, "Distance1MaximumCodePosition", p + "max_code_poition",
                                                          4 + 2 * Column, 16, LabelWidth, EditWidth);
    Caption(this, "GR_CFG_MAIN_WINDOW", "gr_cfg_page_oem_device_reading_field");
}

void TGraphicConfigDXR19DeviceReadingFieldForm::CheckMinMaxValuesExecute(TZEB_CfgBase* sender)
{
    // Reached from EditStep on every edit, with the edited control passed on so the pair can react
    // to whichever side changed.
    KeepMinimumBelowMaximum(sender, Distance1MinimumCodePosition, Distance1MaximumCodePosition);
}
