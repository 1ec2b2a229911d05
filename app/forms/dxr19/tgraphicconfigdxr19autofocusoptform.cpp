#include "tgraphicconfigdxr19autofocusoptform.h"

#include "tzeb_cfgbit.h"
#include "tzeb_cfgnumeric.h"
#include "tzeb_cfgradiogroup.h"

#include <QGroupBox>

TGraphicConfigDXR19AutofocusOptForm::TGraphicConfigDXR19AutofocusOptForm(QWidget* parent)
    : TDXR19PropertyDialog(parent, "GraphicConfigDXR19AutofocusOptForm", QString(), QSize(454, 322))
{
    const std::string p = "oem_focus.autofocus.optimization.";
    OptimatinsGroupBox = Group(this, "OptimatinsGroupBox", {10, 7, 435, 262});
    OptimationDelayOfFocusadjustmentGroupBox =
        Group(OptimatinsGroupBox, "OptimationDelayOfFocusadjustmentGroupBox", {8, 14, 419, 58});
    QGroupBox* delay = OptimationDelayOfFocusadjustmentGroupBox;
    OptimationDelayOfFocusadjustmentTimeout = Bound<TZEB_CfgNumeric>(delay, "OptimationDelayOfFocusadjustmentTimeout",
                                                                     p + "delay_of_foc_change.timeout", 4, 22, 90, 60);
    Unit(delay, "OptimationDelayOfFocusadjustmentTimeoutUnit", " x10 ms", 176, 28);
    OptimationDelayOfFocusadjustmentHysteresis = Bound<TZEB_CfgNumeric>(
        delay, "OptimationDelayOfFocusadjustmentHysteresis", p + "delay_of_foc_change.hysteriese", 226, 22, 90, 60);
    Unit(delay, "OptimationDelayOfFocusadjustmentHysteresisUnit", "mm", 396, 28);
    OptimationDeepOfFocusOptimizationGroupBox =
        Group(OptimatinsGroupBox, "OptimationDeepOfFocusOptimizationGroupBox", {8, 78, 419, 58});
    QGroupBox* depth = OptimationDeepOfFocusOptimizationGroupBox;
    OptimationDeepOfFocusOptimizationMin =
        Bound<TZEB_CfgNumeric>(depth, "OptimationDeepOfFocusOptimizationMin", p + "depth_of_field.min", 4, 22, 90, 60);
    Unit(depth, "OptimationDeepOfFocusOptimizationMinUnit", "mm", 176, 28);
    OptimationDeepOfFocusOptimizationMax = Bound<TZEB_CfgNumeric>(depth, "OptimationDeepOfFocusOptimizationMax",
                                                                  p + "depth_of_field.max", 226, 22, 90, 60);
    Unit(depth, "OptimationDeepOfFocusOptimizationMaxUnit", "mm", 396, 28);
    OptimationPreferedFocustierGroupBox =
        Group(OptimatinsGroupBox, "OptimationPreferedFocustierGroupBox", {8, 142, 419, 112});
    QGroupBox* preferred = OptimationPreferedFocustierGroupBox;
    OptimationPreferedFocustierActive = Bound<TZEB_CfgBit>(preferred, "OptimationPreferedFocustierActive",
                                                           p + "distance_messurement.active", 4, 20, 380, 0, 0);
    OptimationPreferedFocustierSourceOfDistance =
        Bound<TZEB_CfgRadioGroup>(preferred, "OptimationPreferedFocustierSourceOfDistance",
                                  p + "distance_messurement.source_of_dist", 4, 42, 0, 390, 34);
    OptimationPreferedFocustierSourceOfDistance->SetCmpRadioGroupColumn(3);
    OptimationPreferedFocustierSmoothActive =
        Bound<TZEB_CfgBit>(preferred, "OptimationPreferedFocustierSmoothActive",
                           p + "distance_messurement.smooth_active", 4, 82, 160, 0, 0);
    OptimationPreferedFocustierSmoothLength = Bound<TZEB_CfgNumeric>(
        preferred, "OptimationPreferedFocustierSmoothLength", p + "distance_messurement.length", 206, 80, 130, 60);

    Caption(this, "CONFIGURATION", "oem_focus.autofocus.optimization");
    Caption(delay, "CONFIGURATION", p + "delay_of_foc_change");
    Caption(depth, "CONFIGURATION", p + "depth_of_field");
    Caption(preferred, "CONFIGURATION", p + "distance_messurement");
}

void TGraphicConfigDXR19AutofocusOptForm::InitControlExecute(QObject* sender)
{
    TDXR19PropertyDialog::InitControlExecute(sender);
    DisplayParameterExecute();
}

void TGraphicConfigDXR19AutofocusOptForm::DisplayParameterExecute()
{
    OptimationPreferedFocustierSmoothLength->setVisible(OptimationPreferedFocustierSmoothActive->CmpValueActual());
}
