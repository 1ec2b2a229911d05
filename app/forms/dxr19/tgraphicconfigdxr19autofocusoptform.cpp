/*
 * Builds the autofocus optimisation dialog as three groups stacked inside an outer box: the focus
 * change delay (timeout, hysteresis), the depth of field (min, max) and the preferred focus
 * distance (active tick, distance source, smoothing tick and length). Numeric pairs use two
 * columns, at x 4 and 290. DisplayParameterExecute runs after init and after every edit, and shows
 * the smoothing length only while smoothing is ticked.
 */
#include "tgraphicconfigdxr19autofocusoptform.h"

#include "tzeb_cfgbit.h"
#include "tzeb_cfgnumeric.h"
#include "tzeb_cfgradiogroup.h"

#include <QGroupBox>

namespace {

// The inner groups are 549 wide and the outer box is 16 wider, at 565.
constexpr int GroupWidth = 549;
constexpr int LabelWidth = 130;
constexpr int EditWidth = 60;
// With the 130-wide label and 60-wide edit, the first column ends near 194, well left of 290.
constexpr int SecondColumn = 290;

} // namespace

TGraphicConfigDXR19AutofocusOptForm::TGraphicConfigDXR19AutofocusOptForm(QWidget* parent)
    : TDXR19PropertyDialog(parent, "GraphicConfigDXR19AutofocusOptForm", QString(), QSize(580, 325))
{
    const std::string p = "oem_focus.autofocus.optimization.";
    // The inner groups start at 14, 78 and 142 with heights 58, 58 and 112, so the last one ends
    // at 254 and leaves 8 inside the 262-high box.
    OptimatinsGroupBox = Group(this, "OptimatinsGroupBox", {10, 7, GroupWidth + 16, 262});
    OptimationDelayOfFocusadjustmentGroupBox =
        Group(OptimatinsGroupBox, "OptimationDelayOfFocusadjustmentGroupBox", {8, 14, GroupWidth, 58});
    QGroupBox* delay = OptimationDelayOfFocusadjustmentGroupBox;
    OptimationDelayOfFocusadjustmentTimeout =
        Bound<TZEB_CfgNumeric>(delay, "OptimationDelayOfFocusadjustmentTimeout", p + "delay_of_foc_change.timeout", 4,
                               22, LabelWidth, EditWidth);
    // The timeout counts 10 ms steps, so 20 means 200 ms.
    UnitBehind(OptimationDelayOfFocusadjustmentTimeout, " x10 ms");
    OptimationDelayOfFocusadjustmentHysteresis =
        Bound<TZEB_CfgNumeric>(delay, "OptimationDelayOfFocusadjustmentHysteresis",
                               p + "delay_of_foc_change.hysteriese", SecondColumn, 22, LabelWidth, EditWidth);
    UnitBehind(OptimationDelayOfFocusadjustmentHysteresis, "mm");
    OptimationDeepOfFocusOptimizationGroupBox =
        Group(OptimatinsGroupBox, "OptimationDeepOfFocusOptimizationGroupBox", {8, 78, GroupWidth, 58});
    QGroupBox* depth = OptimationDeepOfFocusOptimizationGroupBox;
    OptimationDeepOfFocusOptimizationMin = Bound<TZEB_CfgNumeric>(
        depth, "OptimationDeepOfFocusOptimizationMin", p + "depth_of_field.min", 4, 22, LabelWidth, EditWidth);
    UnitBehind(OptimationDeepOfFocusOptimizationMin, "mm");
    OptimationDeepOfFocusOptimizationMax =
        Bound<TZEB_CfgNumeric>(depth, "OptimationDeepOfFocusOptimizationMax", p + "depth_of_field.max", SecondColumn,
                               22, LabelWidth, EditWidth);
    UnitBehind(OptimationDeepOfFocusOptimizationMax, "mm");
    OptimationPreferedFocustierGroupBox =
        Group(OptimatinsGroupBox, "OptimationPreferedFocustierGroupBox", {8, 142, GroupWidth, 112});
    QGroupBox* preferred = OptimationPreferedFocustierGroupBox;
    OptimationPreferedFocustierActive = Bound<TZEB_CfgBit>(preferred, "OptimationPreferedFocustierActive",
                                                           p + "distance_messurement.active", 4, 20, 380, 0, 0);
    OptimationPreferedFocustierActive->SetCmpLabelPosition(lpRight);
    // At 549 - 24 = 525 wide, the three radio columns span the group inside its margins.
    OptimationPreferedFocustierSourceOfDistance =
        Bound<TZEB_CfgRadioGroup>(preferred, "OptimationPreferedFocustierSourceOfDistance",
                                  p + "distance_messurement.source_of_dist", 4, 42, 0, GroupWidth - 24, 34);
    OptimationPreferedFocustierSourceOfDistance->SetCmpRadioGroupColumn(3);
    OptimationPreferedFocustierSmoothActive =
        Bound<TZEB_CfgBit>(preferred, "OptimationPreferedFocustierSmoothActive",
                           p + "distance_messurement.smooth_active", 4, 82, 190, 0, 0);
    OptimationPreferedFocustierSmoothActive->SetCmpLabelPosition(lpRight);
    // The length sits in the second column at y 80, beside the smoothing tick at 82, and has no
    // unit label.
    OptimationPreferedFocustierSmoothLength =
        Bound<TZEB_CfgNumeric>(preferred, "OptimationPreferedFocustierSmoothLength", p + "distance_messurement.length",
                               SecondColumn, 80, LabelWidth, EditWidth);

    Caption(this, "CONFIGURATION", "oem_focus.autofocus.optimization");
    Caption(delay, "CONFIGURATION", p + "delay_of_foc_change");
    Caption(depth, "CONFIGURATION", p + "depth_of_field");
    Caption(preferred, "CONFIGURATION", p + "distance_messurement");
}

void TGraphicConfigDXR19AutofocusOptForm::InitControlExecute(QObject* sender)
{
    // The base init loads the values first, so the tick state read next is the stored one.
    TDXR19PropertyDialog::InitControlExecute(sender);
    DisplayParameterExecute();
}

void TGraphicConfigDXR19AutofocusOptForm::DisplayParameterExecute()
{
    // Any nonzero tick value counts as ticked.
    OptimationPreferedFocustierSmoothLength->setVisible(OptimationPreferedFocustierSmoothActive->CmpValueActual());
}
