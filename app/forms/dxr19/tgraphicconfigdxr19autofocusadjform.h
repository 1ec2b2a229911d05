#pragma once

// The autofocus adjustment of a DXR 19: the reference focus distance, measured or fixed, and the
// fixed distance, shown only for the fixed reference.

#include "tdxr19propertydialog.h"

class QGroupBox;
class QLabel;
class TZEB_CfgNumeric;
class TZEB_CfgRadioGroup;

class TGraphicConfigDXR19AutofocusAdjForm : public TDXR19PropertyDialog {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR19AutofocusAdjForm(QWidget* parent = nullptr);

    QGroupBox* AdjustmentGroupBox;
    TZEB_CfgRadioGroup* Distance;
    TZEB_CfgNumeric* DistanceFix;
    QLabel* DistanceFixUnitLabel;

    void InitControlExecute(QObject* sender) override;
    // By the reference shown: 1 hides the fixed distance (box 80, dialog 165), 2 shows it (110, 195).
    void DisplayParameterExecute();

protected:
    void EditStep(TZEB_CfgBase*) override { DisplayParameterExecute(); }
};
