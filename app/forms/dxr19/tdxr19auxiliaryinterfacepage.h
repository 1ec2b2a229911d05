#pragma once

// The Auxiliary interface page of the DXR 19 form: the operating mode of its service interface.

#include "tdxr19page.h"

class QGroupBox;
class TZEB_CfgRadioGroup;

class TDXR19AuxiliaryInterfacePage : public TDXR19Page {
    Q_OBJECT
public:
    TDXR19AuxiliaryInterfacePage(TGraphicConfigFormBase& form, const TDXR19Pages& pages);

    QGroupBox* AuxilaryInterfaceGroupBox;
    TZEB_CfgRadioGroup* AuxilaryInterfaceOperatingMode;

    virtual void DisplayPageAuxiliaryInterfaceExecute();
};
