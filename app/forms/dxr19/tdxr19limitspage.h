#pragma once

// The Limits page of the DXR 19 form: two quality limits that the switching outputs can follow.

#include "tdxr19page.h"

#include <array>

class QGroupBox;
class QPushButton;
class TZEB_CfgBit;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

class TDXR19LimitsPage : public TDXR19Page {
    Q_OBJECT
public:
    struct Limit {
        QGroupBox* box = nullptr;
        TZEB_CfgCombo* function = nullptr;
        TZEB_CfgNumeric* value = nullptr;
        TZEB_CfgBit* activeOnNoRead = nullptr;
    };

    TDXR19LimitsPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages);

    // Limit 1 and 2: Limit1GroupBox, Limit1Function, Limit1Value, Limit1ActiveOnNoRead, ...
    std::array<Limit, 2> Limits;
    QPushButton* LimitsLinkToSwitchButton;

    virtual void DisplayPageLimitsExecute();
};
