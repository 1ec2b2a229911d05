#pragma once

// The autofocus limits of a DXR 19: the range the focus may take, the scan and oscillation angles it
// serves and the space it watches, beside an illustration. The DXR 19 QAV's dialog has no angles.

#include "tdxr19propertydialog.h"

class QGroupBox;
class TZEB_CfgNumeric;

namespace plat {
class PictureWidget;
}

class TGraphicConfigDXR19AutofocusLimForm : public TDXR19PropertyDialog {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR19AutofocusLimForm(QWidget* parent = nullptr)
        : TGraphicConfigDXR19AutofocusLimForm(parent, false)
    {}

    QGroupBox* GroupBox5;
    QGroupBox* LimitsGroupBox;
    TZEB_CfgNumeric* LimitsMin;
    TZEB_CfgNumeric* LimitsMax;
    QGroupBox* ScanAngleGroupBox = nullptr;
    TZEB_CfgNumeric* ScanAngleMin = nullptr;
    TZEB_CfgNumeric* ScanAngleMax = nullptr;
    QGroupBox* OSCAngleGroupBox = nullptr;
    TZEB_CfgNumeric* OSCAngleMin = nullptr;
    TZEB_CfgNumeric* OSCAngleMax = nullptr;
    QGroupBox* SpaceGroupBox;
    TZEB_CfgNumeric* SpaceY1;
    TZEB_CfgNumeric* SpaceY2;
    TZEB_CfgNumeric* SpaceZ1;
    TZEB_CfgNumeric* SpaceZ2;
    plat::PictureWidget* Image1;

protected:
    TGraphicConfigDXR19AutofocusLimForm(QWidget* parent, bool qav);
};

// The DXR 19 QAV's autofocus limits: the range and the space, nothing else bound or taken over.
class TGraphicConfigDXR19QAVAutofocusLimForm : public TGraphicConfigDXR19AutofocusLimForm {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR19QAVAutofocusLimForm(QWidget* parent = nullptr)
        : TGraphicConfigDXR19AutofocusLimForm(parent, true)
    {}
};
