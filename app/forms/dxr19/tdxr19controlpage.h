#pragma once

// The Control page of the DXR 19 form: what opens and what closes the reading gate, laid out by the
// two modes.

#include "tdxr19page.h"

class QGroupBox;
class QLabel;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

class TDXR19ControlPage : public TDXR19Page {
    Q_OBJECT
public:
    TDXR19ControlPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages);

    QGroupBox* ControlActivationGroupBox;
    TZEB_CfgCombo* ControlActivationMode;
    TZEB_CfgCombo* ControlActivationCharacter;
    TZEB_CfgNumeric* ControlDeactivationFreeRunningTimeout;
    QLabel* ControlDeactivationFreeRunningTimeoutUnitLabel;
    QGroupBox* ControlDeactivationGroupBox;
    TZEB_CfgCombo* ControlDeactivationReadGateMode;
    TZEB_CfgCombo* ControlDeactivationCharacter;
    TZEB_CfgNumeric* ControlDeactivationReadingGateTimeOut;
    QLabel* ControlDeactivationReadingGateTimeOutLabel;

    virtual void DisplayPageControlExecute();
    virtual void DisplayPageControlDependExecute();
    // What a changed path below "OEM_CONTROL" redraws.
    void RefreshSection(const std::string& path, bool& handled);
};
