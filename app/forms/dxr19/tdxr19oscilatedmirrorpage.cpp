/*
 * Builds the oscillating-mirror tab of the DXR 19 form and shows only the setting boxes that the
 * mirror mode in the configuration uses. The constructor creates a mode box and four setting boxes
 * (fixed position, oscillating, variable amplitude, and one-shot with two phases), gives them
 * captions, and binds each control to its configuration path. DisplayPageOscilatedMirrorExecute
 * hides the whole tab on the QAV. On other models it looks up a layout for the actual mode, then
 * shows, moves and reloads just the boxes that layout turns on. The link button calls the sensor
 * page's focus-link handler when that page exists.
 */
#include "tdxr19oscilatedmirrorpage.h"

#include "captiontable.h"
#include "dxr19pagelayouts.h"
#include "qt/cursorguard.h"
#include "statemarker.h"
#include "tdxr19sensorpage.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

TDXR19OscilatedMirrorPage::TDXR19OscilatedMirrorPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages)
    : TDXR19Page(form, pages, "OscilatedMirror", QStringLiteral("Oscillating mirror"))
{
    OscilatedMirrorModeGroupBox = Named<QGroupBox>(Sheet(), "OscilatedMirrorModeGroupBox", {10, 6, 532, 84});
    OscilatedMirrorMode = Placed<TZEB_CfgCombo>(OscilatedMirrorModeGroupBox, "OscilatedMirrorMode", 8, 14, 160, 220);
    OscilatedMirrorActivationMode =
        Placed<TZEB_CfgCombo>(OscilatedMirrorModeGroupBox, "OscilatedMirrorActivationMode", 8, 46, 160, 220);
    // The caption set below is only a default; the display step hides this button and shows it
    // again, re-captioned, only when the mode's layout has a link key.
    OscMirrorLinkToFocusButton =
        LinkButton(OscilatedMirrorModeGroupBox, "OscMirrorLinkToFocusButton", {414, 16, 110, 27});

    // The fixed-position, oscillating and one-shot boxes are all created at y 99 and overlap.
    // Which of them is visible, and where it sits, is decided at display time.
    OscilatedMirrorFixedPositionModeGroupBox =
        Named<QGroupBox>(Sheet(), "OscilatedMirrorFixedPositionModeGroupBox", {10, 99, 532, 60});
    OscilatedMirrorFixedPosition = Placed<TZEB_CfgNumeric>(OscilatedMirrorFixedPositionModeGroupBox,
                                                           "OscilatedMirrorFixedPosition", 8, 20, 200, 100);
    OscilatedMirrorOscilatedModeGroupBox =
        Named<QGroupBox>(Sheet(), "OscilatedMirrorOscilatedModeGroupBox", {10, 99, 532, 60});
    OscilatedMirrorOscilatedModeFrequence = Placed<TZEB_CfgNumeric>(
        OscilatedMirrorOscilatedModeGroupBox, "OscilatedMirrorOscilatedModeFrequence", 8, 20, 200, 100);
    OscilatedMirrorOscilatedModeFrequenceUnitLabel = Unit(
        OscilatedMirrorOscilatedModeGroupBox, "OscilatedMirrorOscilatedModeFrequenceUnitLabel", "x 0,1 Hz", 333, 28);
    // Its y here is only a starting point: at display time it is moved just below the oscillating
    // box.
    OscilatedMirrorVariableAmplitudeModeGroupBox =
        Named<QGroupBox>(Sheet(), "OscilatedMirrorVariableAmplitudeModeGroupBox", {10, 168, 532, 116});
    QGroupBox* amplitude = OscilatedMirrorVariableAmplitudeModeGroupBox;
    OscilatedMirrorDistance1OscilatedMirrorAmplitude =
        Placed<TZEB_CfgNumeric>(amplitude, "OscilatedMirrorDistance1OscilatedMirrorAmplitude", 8, 14, 200, 100);
    OscilatedMirrorDistance1MinimumCodePosition =
        Placed<TZEB_CfgNumeric>(amplitude, "OscilatedMirrorDistance1MinimumCodePosition", 8, 46, 200, 100);
    OscilatedMirrorDistance1MaximumCodePosition =
        Placed<TZEB_CfgNumeric>(amplitude, "OscilatedMirrorDistance1MaximumCodePosition", 8, 78, 200, 100);

    OscilatedMirrorOneShotModeGroupBox =
        Named<QGroupBox>(Sheet(), "OscilatedMirrorOneShotModeGroupBox", {10, 99, 532, 170});
    OscilatedMirrorOneShotModeTriggerMode = Placed<TZEB_CfgCombo>(
        OscilatedMirrorOneShotModeGroupBox, "OscilatedMirrorOneShotModeTriggerMode", 8, 16, 160, 240);
    // Builds the two one-shot phases side by side, with names derived from n. For n = 2 the box is
    // "OscilatedMirrorOneShotModePhase2GroupBox" at x 8 + 260 = 268, holding
    // "...Phase2MirrorSpeed", "...Phase2StartPosition" and "...Phase2DistanceConfiguration".
    for (int n = 1; n <= 2; ++n) {
        Phase& phase = Phases[size_t(n - 1)];
        const std::string name = "OscilatedMirrorOneShotModePhase" + std::to_string(n);
        // Captures the per-iteration name by reference, so it is valid only inside this loop body.
        const auto named = [&name](const char* part) { return name + part; };
        phase.box = Named<QGroupBox>(OscilatedMirrorOneShotModeGroupBox, QString::fromStdString(named("GroupBox")),
                                     {8 + (n - 1) * 260, 52, 254, 112});
        phase.speed = Placed<TZEB_CfgNumeric>(phase.box, named("MirrorSpeed").c_str(), 4, 14, 150, 70);
        phase.start = Placed<TZEB_CfgNumeric>(phase.box, named("StartPosition").c_str(), 4, 46, 150, 70);
        phase.distance = Placed<TZEB_CfgNumeric>(phase.box, named("DistanceConfiguration").c_str(), 4, 78, 150, 70);
    }

    // Every caption is looked up in the CONFIGURATION section, one key per box, including one for
    // each phase box.
    Caption(Sheet(), "CONFIGURATION", "oem_om");
    Caption(OscilatedMirrorFixedPositionModeGroupBox, "CONFIGURATION", "oem_om.fix");
    Caption(OscilatedMirrorOscilatedModeGroupBox, "CONFIGURATION", "oem_om.osc");
    Caption(OscilatedMirrorOneShotModeGroupBox, "CONFIGURATION", "oem_om.one_shot");
    Caption(Phases[0].box, "CONFIGURATION", "oem_om.one_shot.position_1");
    Caption(Phases[1].box, "CONFIGURATION", "oem_om.one_shot.position_2");
    Caption(OscMirrorLinkToFocusButton, "CONFIGURATION", "oem_focus");
    // pages_.sensor may be null; a click then does nothing.
    OnClick(OscMirrorLinkToFocusButton, [this] {
        if (pages_.sensor)
            pages_.sensor->SensorLinkToFocusButtonClick();
    });

    Bind(OscilatedMirrorMode, "oem_om.om_mode");
    Bind(OscilatedMirrorActivationMode, "oem_om.active_mode");
    Bind(OscilatedMirrorFixedPosition, "oem_om.fix.position");
    Bind(OscilatedMirrorOscilatedModeFrequence, "oem_om.osc.frequence");
    Bind(OscilatedMirrorOneShotModeTriggerMode, "oem_om.one_shot.trigger");
    // Phase n binds under "oem_om.one_shot.position_n". For example, phase 1's speed binds to
    // "oem_om.one_shot.position_1.speed" and its distance to "...position_1.dist_cfg".
    for (int n = 1; n <= 2; ++n) {
        const std::string path = "oem_om.one_shot.position_" + std::to_string(n);
        Bind(Phases[size_t(n - 1)].speed, path + ".speed");
        Bind(Phases[size_t(n - 1)].start, path + ".start");
        Bind(Phases[size_t(n - 1)].distance, path + ".dist_cfg");
    }
    // The variable-amplitude controls live under the focus distance configuration, not under
    // "oem_om", although their box is on this page.
    const std::string distance = "oem_focus.distance_config.distance1.";
    Bind(OscilatedMirrorDistance1OscilatedMirrorAmplitude, distance + "om_amplitude");
    Bind(OscilatedMirrorDistance1MinimumCodePosition, distance + "min_code_poition");
    Bind(OscilatedMirrorDistance1MaximumCodePosition, distance + "max_code_poition");
}

// Either hides the tab for the QAV, or makes the tab visible and lays out the boxes for the
// current mirror mode.
void TDXR19OscilatedMirrorPage::DisplayPageOscilatedMirrorExecute()
{
    // The QAV has no oscillating mirror: its tab is hidden and nothing more is shown.
    if (pages_.Qav()) {
        // Shows the busy cursor while the tab is hidden; the guard restores it when the method
        // returns.
        const plat::CursorGuard hourglass;
        SetTabImageIndex(Sheet(), -1);
        SetTabVisible(false);
        return;
    }
    // Needed because an earlier display, on a QAV, may have hidden the tab.
    SetTabVisible(true);
    // The frame is rooted at "oem_om" and covers the two mode combos. The lambda then arranges the
    // mode-dependent boxes.
    DisplayFrame("oem_om", {OscilatedMirrorMode, OscilatedMirrorActivationMode}, [this] {
        OscMirrorLinkToFocusButton->hide();
        // The layout follows the mode combo's actual value. For a mode with no layout the method
        // returns early, leaving the boxes as they were and the link button hidden.
        const TDXR19MirrorLayout* layout = DXR19MirrorLayout(OscilatedMirrorMode->CmpValueActual());
        if (!layout)
            return;
        // Hides a box that the layout leaves out. Otherwise it moves the box to the given top,
        // keeping its x, and reloads its controls from the configuration manager, so hidden boxes
        // are not reloaded.
        const auto show = [](QGroupBox* box, bool shown, int top, const std::vector<TZEB_CfgBase*>& controls) {
            box->setVisible(shown);
            if (!shown)
                return;
            box->move(box->x(), top);
            for (TZEB_CfgBase* control : controls)
                control->reInitFromCongigManager();
        };
        show(OscilatedMirrorFixedPositionModeGroupBox, layout->fixedPosition, DXR19MirrorBoxTop,
             {OscilatedMirrorFixedPosition});
        show(OscilatedMirrorOscilatedModeGroupBox, layout->oscillating, DXR19MirrorBoxTop,
             {OscilatedMirrorOscilatedModeFrequence});
        QGroupBox* oscillating = OscilatedMirrorOscilatedModeGroupBox;
        // Runs after the oscillating box has been placed and goes just below it. With that box at
        // DXR19MirrorBoxTop and its built height of 60, the top is DXR19MirrorBoxTop + 60 +
        // DXR19BoxGap. The oscillating box's geometry is used even when that box is hidden.
        show(OscilatedMirrorVariableAmplitudeModeGroupBox, layout->variableAmplitude,
             oscillating->y() + oscillating->height() + DXR19BoxGap,
             {OscilatedMirrorDistance1OscilatedMirrorAmplitude, OscilatedMirrorDistance1MinimumCodePosition,
              OscilatedMirrorDistance1MaximumCodePosition});
        show(OscilatedMirrorOneShotModeGroupBox, layout->oneShot, DXR19MirrorBoxTop,
             {OscilatedMirrorOneShotModeTriggerMode, Phases[0].speed, Phases[0].start, Phases[0].distance,
              Phases[1].speed, Phases[1].start, Phases[1].distance});
        // Only a layout with a link key shows the button, captioned with that key.
        if (layout->linkKey) {
            ApplyCaptions({{OscMirrorLinkToFocusButton, "CONFIGURATION", layout->linkKey}});
            OscMirrorLinkToFocusButton->show();
        }
    });
}

// Does nothing when the sheet is not inside a tab widget; otherwise shows or hides the sheet's own
// tab.
void TDXR19OscilatedMirrorPage::SetTabVisible(bool visible) const
{
    if (QTabWidget* tabs = TabWidgetOf(Sheet()))
        tabs->setTabVisible(tabs->indexOf(Sheet()), visible);
}
