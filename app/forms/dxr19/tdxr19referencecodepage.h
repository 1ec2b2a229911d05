#pragma once

// The Reference code page of the DXR 19 form: two reference codes, each with its type, contents and
// output filter shown only while the code is on.

#include "tdxr19page.h"

#include <array>

class QGroupBox;
class TZEB_CfgBit;
class TZEB_CfgCombo;
class TZEB_CfgString;

class TDXR19ReferenceCodePage : public TDXR19Page {
    Q_OBJECT
public:
    struct Code {
        QGroupBox* box = nullptr;
        TZEB_CfgBit* enabled = nullptr;
        TZEB_CfgCombo* type = nullptr;
        TZEB_CfgString* info = nullptr;
        TZEB_CfgBit* filter = nullptr;
    };

    TDXR19ReferenceCodePage(TGraphicConfigFormBase& form, const TDXR19Pages& pages);

    // Code 1 and code 2: ReferenceCode1GroupBox, ReferenceCode1Enabled, ReferenceCode1Type, ...
    std::array<Code, 2> Codes;

    // A code's box: its type, contents and filter below the switch while the code is on.
    static constexpr int EnabledHeight = 155;
    static constexpr int DisabledHeight = 50;

    virtual void DisplayPageReferenceCodeExecute();
};
