/*
 * Shows a DXR 19's conveyor tracking values in one group. On init and after every edit, it places
 * the fixed tolerance row and sets the group and dialog heights by the tolerance mode shown.
 */
#include "tgraphicconfigdxr19qavtrackingform.h"

#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>

namespace {

constexpr int LabelWidth = 250;
constexpr int EditWidth = 70;

} // namespace

TGraphicConfigDXR19QAVTrackingForm::TGraphicConfigDXR19QAVTrackingForm(QWidget* parent)
    : TDXR19PropertyDialog(parent, "GraphicConfigDXR19QAVTrackingForm", QString(), QSize(457, 230))
{
    const std::string p = "oem_sensor.tracking.";
    // Rows are 30 apart starting at y 15; the fixed tolerance row at 105 ends the group at its
    // full height of 143.
    TrackingGroupBox = Group(this, "TrackingGroupBox", {10, 10, 435, 143});
    Focus = Bound<TZEB_CfgNumeric>(TrackingGroupBox, "Focus", p + "focus", 4, 15, LabelWidth, EditWidth);
    Object = Bound<TZEB_CfgNumeric>(TrackingGroupBox, "Object", p + "object", 4, 45, LabelWidth, EditWidth);
    ToleranceMode = Bound<TZEB_CfgCombo>(TrackingGroupBox, "ToleranceMode", p + "mode", 4, 75, LabelWidth, 140);
    FixTolerance =
        Bound<TZEB_CfgNumeric>(TrackingGroupBox, "FixTolerance", p + "fix_tolerance", 4, 105, LabelWidth, EditWidth);
    Caption(this, "CONFIGURATION", "oem_sensor.tracking");
}

void TGraphicConfigDXR19QAVTrackingForm::InitControlExecute(QObject* sender)
{
    TDXR19PropertyDialog::InitControlExecute(sender);
    DisplayParameterExecute();
}

void TGraphicConfigDXR19QAVTrackingForm::DisplayParameterExecute()
{
    const int mode = ToleranceMode->CmpValueActual();
    // Any other mode, such as 0 or 3, leaves the layout as it last was.
    if (mode != 1 && mode != 2)
        return;
    const bool fixed = mode == 2;
    // When hidden, the row is moved to y 130, below the 110-high box.
    FixTolerance->move(FixTolerance->x(), fixed ? 105 : 130);
    FixTolerance->setVisible(fixed);
    TrackingGroupBox->resize(TrackingGroupBox->width(), fixed ? 143 : 110);
    SetDialogHeight(fixed ? 230 : 197);
}
