#pragma once

// The autofocus optimisation of a DXR 19: the delay of a focus change, the depth of field and the
// preferred focus distance measured from the codes, smoothed over a length shown only while
// smoothing is on.

#include "tdxr19propertydialog.h"

class QGroupBox;
class TZEB_CfgBit;
class TZEB_CfgNumeric;
class TZEB_CfgRadioGroup;

class TGraphicConfigDXR19AutofocusOptForm : public TDXR19PropertyDialog {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR19AutofocusOptForm(QWidget* parent = nullptr);

    QGroupBox* OptimatinsGroupBox;
    QGroupBox* OptimationDelayOfFocusadjustmentGroupBox;
    TZEB_CfgNumeric* OptimationDelayOfFocusadjustmentTimeout;
    TZEB_CfgNumeric* OptimationDelayOfFocusadjustmentHysteresis;
    QGroupBox* OptimationDeepOfFocusOptimizationGroupBox;
    TZEB_CfgNumeric* OptimationDeepOfFocusOptimizationMin;
    TZEB_CfgNumeric* OptimationDeepOfFocusOptimizationMax;
    QGroupBox* OptimationPreferedFocustierGroupBox;
    TZEB_CfgBit* OptimationPreferedFocustierActive;
    TZEB_CfgRadioGroup* OptimationPreferedFocustierSourceOfDistance;
    TZEB_CfgBit* OptimationPreferedFocustierSmoothActive;
    TZEB_CfgNumeric* OptimationPreferedFocustierSmoothLength;

    void InitControlExecute(QObject* sender) override;
    // The smoothing length shows while smoothing is ticked.
    void DisplayParameterExecute();

protected:
    void EditStep(TZEB_CfgBase*) override { DisplayParameterExecute(); }
};
