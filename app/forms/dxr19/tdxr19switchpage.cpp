/*
 * Builds the Switch page: output 1 is a fixed row of plain, disabled Qt widgets, while outputs 2
 * to 4 are config controls stacked below it and followed by the impulse duration field. The
 * constructor first makes every widget, then sets the captions, then binds the controls to paths
 * under "oem_switch". DisplayPageSwitchExecute redraws the frame from all bound controls.
 * RefreshSection hands RereadRows a table of changed paths and controls, and redraws the whole
 * frame when that leaves handled false.
 */
#include "tdxr19switchpage.h"

#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

TDXR19SwitchPage::TDXR19SwitchPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages)
    : TDXR19Page(form, pages, "Switch", QStringLiteral("Switch"))
{
    SwitchGroupBox = Named<QGroupBox>(Sheet(), "SwitchGroupBox", {10, 6, 532, 344});
    Switch1GroupBox = Named<QGroupBox>(SwitchGroupBox, "Switch1GroupBox", {8, 12, 516, 62});
    Switch1FunctionLabel = Named<QLabel>(Switch1GroupBox, "Switch1FunctionLabel", {27, 28, 160, 17});
    Switch1Function = Named<QComboBox>(Switch1GroupBox, "Switch1Function", {190, 24, 220, 23});
    Switch1Invert = Named<QCheckBox>(Switch1GroupBox, "Switch1Invert", {420, 26, 92, 19});
    // Output 1 is never bound, so its combo and checkbox only show the captioned "device ready"
    // state and cannot be edited.
    for (QWidget* fixed : std::initializer_list<QWidget*>{Switch1Function, Switch1Invert})
        fixed->setEnabled(false);
    for (int n = 2; n <= 4; ++n) {
        // Outputs[0] holds output 2, so n - 2 gives indexes 0 to 2.
        Output& output = Outputs[size_t(n - 2)];
        const std::string name = "Switch" + std::to_string(n);
        const auto named = [&name](const char* part) { return name + part; };
        // Each output row sits 68 below the one above it (62 of box and 6 of gap), so outputs 2, 3
        // and 4 land at y 80, 148 and 216, under output 1 at 12.
        output.box = Named<QGroupBox>(SwitchGroupBox, QString::fromStdString(named("GroupBox")),
                                      {8, 12 + (n - 1) * 68, 516, 62});
        output.function = Placed<TZEB_CfgCombo>(output.box, named("Function").c_str(), 4, 20, 164, 200);
        // Beside the combo, clear of its arrow.
        output.invert = Placed<TZEB_CfgBit>(output.box, named("Invert").c_str(),
                                            output.function->x() + output.function->width() + 2, 22, 80, 0);
        const std::string path = "oem_switch.output_" + std::to_string(n);
        Caption(output.box, "CONFIGURATION", path);
    }
    // At y 284 = 12 + 4 * 68, the impulse box takes the slot a fifth output row would take.
    SwitchImpulseDurationGroupBox =
        Named<QGroupBox>(SwitchGroupBox, "SwitchImpulseDurationGroupBox", {8, 284, 516, 52});
    SwitchImpulseDuration =
        Placed<TZEB_CfgNumeric>(SwitchImpulseDurationGroupBox, "SwitchImpulseDuration", 4, 12, 164, 100);
    // The value counts 10 ms steps, so a stored 5 means 50 ms.
    SwitchImpulseDurationUnitLabel =
        Unit(SwitchImpulseDurationGroupBox, "SwitchImpulseDurationUnitLabel", "x 10 ms", 292, 20);

    Caption(Sheet(), "CONFIGURATION", "oem_switch");
    Caption(Switch1GroupBox, "CONFIGURATION", "oem_switch.output_1");
    Caption(Switch1FunctionLabel, "CONFIGURATION", "oem_switch.output_1.function");
    Caption(Switch1Function, "CONFIGURATION", "oem_switch.output_1.function.dev_ready");
    Caption(Switch1Invert, "CONFIGURATION", "oem_switch.output_1.invert");
    // These paths are the lower-case forms of the keys that RefreshSection matches, so a rename
    // must change both places.
    for (int n = 2; n <= 4; ++n) {
        const std::string path = "oem_switch.output_" + std::to_string(n);
        Bind(Outputs[size_t(n - 2)].function, path + ".function");
        Bind(Outputs[size_t(n - 2)].invert, path + ".invert");
    }
    Bind(SwitchImpulseDuration, "oem_switch.impulse_duration");
}

void TDXR19SwitchPage::DisplayPageSwitchExecute()
{
    DisplayFrame("oem_switch", BoundControls(), nullptr);
}

void TDXR19SwitchPage::RefreshSection(const std::string& path, bool& handled)
{
    // Each key is the upper-case form of a path bound in the constructor, and each one maps to the
    // control that displays it.
    RereadRows(path, handled,
               {{"OEM_SWITCH.OUTPUT_2.FUNCTION", Outputs[0].function},
                {"OEM_SWITCH.OUTPUT_2.INVERT", Outputs[0].invert},
                {"OEM_SWITCH.OUTPUT_3.FUNCTION", Outputs[1].function},
                {"OEM_SWITCH.OUTPUT_3.INVERT", Outputs[1].invert},
                {"OEM_SWITCH.OUTPUT_4.FUNCTION", Outputs[2].function},
                {"OEM_SWITCH.OUTPUT_4.INVERT", Outputs[2].invert},
                {"OEM_SWITCH.IMPULSE_DURATION", SwitchImpulseDuration}});
    // No row matched the changed path, so the whole frame is redrawn instead.
    if (!handled)
        DisplayPageSwitchExecute();
}
