/*
 * Builds the Auxiliary interface page as one group box holding a radio group bound to
 * communication.oem_terminal.operating_mode. It redraws that frame through DisplayFrame with the
 * page's bound controls.
 */
#include "tdxr19auxiliaryinterfacepage.h"

#include "tzeb_cfgradiogroup.h"

#include <QGroupBox>

TDXR19AuxiliaryInterfacePage::TDXR19AuxiliaryInterfacePage(TGraphicConfigFormBase& form, const TDXR19Pages& pages)
    : TDXR19Page(form, pages, "AuxilaryInterface", QStringLiteral("Auxiliary interface"))
{
    AuxilaryInterfaceGroupBox = Named<QGroupBox>(Sheet(), "AuxilaryInterfaceGroupBox", {10, 6, 532, 120});
    AuxilaryInterfaceOperatingMode =
        Placed<TZEB_CfgRadioGroup>(AuxilaryInterfaceGroupBox, "AuxilaryInterfaceOperatingMode", 4, 16, 0, 500, 96);
    Caption(Sheet(), "CONFIGURATION", "communication.oem_terminal");
    Bind(AuxilaryInterfaceOperatingMode, "communication.oem_terminal.operating_mode");
}

void TDXR19AuxiliaryInterfacePage::DisplayPageAuxiliaryInterfaceExecute()
{
    // No follow-up callback is passed, since no control on this page depends on another value.
    DisplayFrame("communication.oem_terminal.operating_mode", BoundControls(), nullptr);
}
