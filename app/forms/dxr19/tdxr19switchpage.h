#pragma once

// The Switch page of the DXR 19 form: switching output 1 (always "device ready"), the functions and
// inversion of outputs 2 to 4, and the pulse duration.

#include "tdxr19page.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class TZEB_CfgBit;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

class TDXR19SwitchPage : public TDXR19Page {
    Q_OBJECT
public:
    struct Output {
        QGroupBox* box = nullptr;
        TZEB_CfgCombo* function = nullptr;
        TZEB_CfgBit* invert = nullptr;
    };

    TDXR19SwitchPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages);

    QGroupBox* SwitchGroupBox;
    QGroupBox* Switch1GroupBox;
    QLabel* Switch1FunctionLabel;
    QComboBox* Switch1Function;
    QCheckBox* Switch1Invert;
    // Outputs 2 to 4: Switch2GroupBox, Switch2Function, Switch2Invert, ...
    std::array<Output, 3> Outputs;
    QGroupBox* SwitchImpulseDurationGroupBox;
    TZEB_CfgNumeric* SwitchImpulseDuration;
    QLabel* SwitchImpulseDurationUnitLabel;

    virtual void DisplayPageSwitchExecute();
    // What a changed path below "OEM_SWITCH" redraws.
    void RefreshSection(const std::string& path, bool& handled);
};
