/*
 * Builds the Control page: an activation box and a deactivation box whose combos and time-outs are
 * bound to oem_control parameters. Which character and time-out controls show, where they sit and
 * how tall each box is all come from DXR19ControlLayout, applied to the activation mode and the
 * read-gate mode. DisplayPageControlDependExecute therefore has to run after those two combos hold
 * their values, and DisplayPageControlExecute passes it to DisplayFrame as the follow-up.
 * RefreshSection reruns the layout when either mode changes.
 */
#include "tdxr19controlpage.h"

#include "dxr19pagelayouts.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>

TDXR19ControlPage::TDXR19ControlPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages)
    : TDXR19Page(form, pages, "Control", QStringLiteral("Control"))
{
    ControlActivationGroupBox = Named<QGroupBox>(Sheet(), "ControlActivationGroupBox", {10, 6, 532, 90});
    ControlActivationMode = Placed<TZEB_CfgCombo>(ControlActivationGroupBox, "ControlActivationMode", 8, 20, 200, 250);
    // The activation character and the free-run time-out share a start position until
    // DisplayPageControlDependExecute places them.
    ControlActivationCharacter =
        Placed<TZEB_CfgCombo>(ControlActivationGroupBox, "ControlActivationCharacter", 8, 56, 200, 250);
    ControlDeactivationFreeRunningTimeout =
        Placed<TZEB_CfgNumeric>(ControlActivationGroupBox, "ControlDeactivationFreeRunningTimeout", 8, 56, 200, 100);
    ControlDeactivationFreeRunningTimeoutUnitLabel =
        Unit(ControlActivationGroupBox, "ControlDeactivationFreeRunningTimeoutUnitLabel", "x 10 ms", 333, 66);
    ControlDeactivationGroupBox = Named<QGroupBox>(Sheet(), "ControlDeactivationGroupBox", {10, 105, 532, 130});
    ControlDeactivationReadGateMode =
        Placed<TZEB_CfgCombo>(ControlDeactivationGroupBox, "ControlDeactivationReadGateMode", 8, 20, 200, 250);
    ControlDeactivationCharacter =
        Placed<TZEB_CfgCombo>(ControlDeactivationGroupBox, "ControlDeactivationCharacter", 8, 56, 200, 250);
    ControlDeactivationReadingGateTimeOut =
        Placed<TZEB_CfgNumeric>(ControlDeactivationGroupBox, "ControlDeactivationReadingGateTimeOut", 8, 90, 200, 100);
    ControlDeactivationReadingGateTimeOutLabel =
        Unit(ControlDeactivationGroupBox, "ControlDeactivationReadingGateTimeOutLabel", "x 10 ms", 333, 100);

    Caption(Sheet(), "CONFIGURATION", "oem_control");
    Caption(ControlActivationGroupBox, "CONFIGURATION", "oem_control.activation");
    Caption(ControlDeactivationGroupBox, "CONFIGURATION", "oem_control.deactivation");

    Bind(ControlActivationMode, "oem_control.activation.mode");
    Bind(ControlActivationCharacter, "oem_control.activation.character");
    Bind(ControlDeactivationReadGateMode, "oem_control.deactivation.read_gate_mode");
    Bind(ControlDeactivationCharacter, "oem_control.deactivation.character");
    Bind(ControlDeactivationFreeRunningTimeout, "oem_control.deactivation.to_free_run");
    Bind(ControlDeactivationReadingGateTimeOut, "oem_control.deactivation.read_gate_to");
}

void TDXR19ControlPage::DisplayPageControlExecute()
{
    DisplayFrame("oem_control",
                 {ControlActivationMode, ControlActivationCharacter, ControlDeactivationReadGateMode,
                  ControlDeactivationCharacter, ControlDeactivationFreeRunningTimeout,
                  ControlDeactivationReadingGateTimeOut},
                 [this] { DisplayPageControlDependExecute(); });
}

void TDXR19ControlPage::DisplayPageControlDependExecute()
{
    // The layout is chosen from the actual values of the two modes only, so no other control ever
    // moves it.
    const TDXR19ControlLayout layout =
        DXR19ControlLayout(ControlActivationMode->CmpValueActual(), ControlDeactivationReadGateMode->CmpValueActual());
    // This keeps each widget's x and only moves it vertically before showing or hiding it.
    const auto place = [](QWidget* widget, bool shown, int top) {
        widget->move(widget->x(), top);
        widget->setVisible(shown);
    };
    place(ControlActivationCharacter, layout.activationCharacter, layout.activationCharacterTop);
    place(ControlDeactivationFreeRunningTimeout, layout.freeRunTimeOut, layout.freeRunTimeOutTop);
    place(ControlDeactivationFreeRunningTimeoutUnitLabel, layout.freeRunTimeOut, layout.freeRunUnitTop);
    // The activation box is resized before the deactivation box is placed, because the
    // deactivation box's top is derived from the activation box's bottom.
    ControlActivationGroupBox->resize(ControlActivationGroupBox->width(), layout.activationHeight);
    place(ControlDeactivationCharacter, layout.deactivationCharacter, layout.deactivationCharacterTop);
    place(ControlDeactivationReadingGateTimeOut, layout.readGateTimeOut, layout.readGateTimeOutTop);
    place(ControlDeactivationReadingGateTimeOutLabel, layout.readGateTimeOut, layout.readGateUnitTop);
    // For example, with the activation box at y 6 and a layout height of 90, the deactivation
    // box's top goes to 96 plus DXR19BoxGap.
    ControlDeactivationGroupBox->setGeometry(ControlDeactivationGroupBox->x(),
                                             ControlActivationGroupBox->y() + ControlActivationGroupBox->height() +
                                                 DXR19BoxGap,
                                             ControlDeactivationGroupBox->width(), layout.deactivationHeight);
}

void TDXR19ControlPage::RefreshSection(const std::string& path, bool& handled)
{
    // Only the two mode rows rerun the layout; every other row only rereads its own control.
    const auto layout = [this] { DisplayPageControlDependExecute(); };
    RereadRows(path, handled,
               {{"OEM_CONTROL.ACTIVATION.MODE", ControlActivationMode, layout},
                {"OEM_CONTROL.ACTIVATION.CHARACTER", ControlActivationCharacter},
                {"OEM_CONTROL.DEACTIVATION.READ_GATE_MODE", ControlDeactivationReadGateMode, layout},
                {"OEM_CONTROL.DEACTIVATION.CHARACTER", ControlDeactivationCharacter},
                {"OEM_CONTROL.DEACTIVATION.TO_FREE_RUN", ControlDeactivationFreeRunningTimeout},
                {"OEM_CONTROL.DEACTIVATION.READ_GATE_TO", ControlDeactivationReadingGateTimeOut}});
    // A path no row claims redraws the whole frame, which reruns the layout as well.
    if (!handled)
        DisplayPageControlExecute();
}
