/*
 * Builds the Focus page: a trigger box with source, timer and delay controls and two jump buttons,
 * and below it the autofocus, assignment table and distance configuration boxes of property
 * buttons. Each display runs through DisplayFrame on "oem_focus". The trigger source's current
 * value picks a row of TriggerLayouts, and LayOutTrigger resizes the trigger box, moves and
 * rebinds its controls, shows or hides the boxes and buttons, and stacks the visible boxes below
 * it. Every property marker is then refreshed. The jump buttons switch to the mirror and sensor
 * pages, and the limits button picks a QAV dialog when pages_.Qav() holds.
 */
#include "tdxr19focuspage.h"

#include "dialogopener.h"
#include "formbindings.h"
#include "tdxr19devicepage.h"
#include "tdxr19oscilatedmirrorpage.h"
#include "tdxr19sensorpage.h"
#include "tgraphicconfigdxr19autofocusadjform.h"
#include "tgraphicconfigdxr19autofocuslimform.h"
#include "tgraphicconfigdxr19autofocusoptform.h"
#include "tgraphicconfigdxr19focudistancecfgform.h"
#include "tgraphicconfigdxr19focustiersconfigurationform.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The three autofocus panels sit at lefts 10, 186 and 362, so each 160 wide panel leaves a 16
// pixel gap (10 + 160 = 170, then 186), and the last one ends at 522, inside the 532 wide box.
constexpr int PanelWidth = 160;
// This is the vertical gap between stacked boxes. The default trigger box at top 6 and 90 high
// puts the next box at 6 + 90 + 9 = 105, and a 64 high box there puts the one after it at 178,
// matching the constructor's tops.
constexpr int BoxGap = 9;
// Wide enough for "Oscillating mirror" in the UI font, its right edge inside the trigger box.
constexpr int JumpButtonLeft = 411;
// 411 + 115 = 526, so the button ends 6 pixels inside the 532 wide trigger box.
constexpr int JumpButtonWidth = 115;

using Show = TFocusTriggerLayout::Show;

// By source: box height, timer and delay tops, the delay's path, the timer's unit, then the
// autofocus, assignment table and distance boxes and the mirror and sensor buttons shown.
constexpr TFocusTriggerLayout TriggerLayouts[] = {
    {1, 60, 70, 70, nullptr, Show::Hidden, false, true, true, false, false},
    {2, 90, 100, 55, "oem_focus.trigger.delay", Show::Hidden, false, true, true, false, true},
    {3, 90, 55, 100, nullptr, Show::Shown, false, true, true, false, false},
    {4, 60, 70, 70, nullptr, Show::Hidden, false, true, true, true, false},
    {5, 90, 100, 55, "oem_focus.autofocus.mode", Show::Unchanged, true, false, false, false, false},
};

} // namespace

// The controls start at the default trigger positions, with the box 90 high, the timer at 55 and
// the delay at 100. LayOutTrigger moves them on each display.
TDXR19FocusPage::TDXR19FocusPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages)
    : TDXR19Page(form, pages, "Focus", QStringLiteral("Focus"))
{
    FocusTriggerGroupBox = Named<QGroupBox>(Sheet(), "FocusTriggerGroupBox", {10, 6, 532, 90});
    FocusTriggerSource = Placed<TZEB_CfgCombo>(FocusTriggerGroupBox, "FocusTriggerSource", 8, 20, 170, 200);
    FocusTriggerTimer = Placed<TZEB_CfgNumeric>(FocusTriggerGroupBox, "FocusTriggerTimer", 8, 55, 170, 100);
    // The unit label sits at 300, 63, beside the timer at its default top of 55.
    FocusTriggerTimerUnitLabel = Unit(FocusTriggerGroupBox, "FocusTriggerTimerUnitLabel", "x 10 ms", 300, 63);
    FocusTriggerDelay = Placed<TZEB_CfgCombo>(FocusTriggerGroupBox, "FocusTriggerDelay", 8, 100, 170, 200);
    // Both jump buttons share one rectangle. No row of TriggerLayouts shows both at once, so they
    // never overlap while visible.
    FocusTiersOscilatingMirrorButton =
        LinkButton(FocusTriggerGroupBox, "FocusTiersOscilatingMirrorButton", {JumpButtonLeft, 20, JumpButtonWidth, 27});
    FocusTiersSensorModesButton =
        LinkButton(FocusTriggerGroupBox, "FocusTiersSensorModesButton", {JumpButtonLeft, 20, JumpButtonWidth, 27});

    FocusAutofocusGroupBox = Named<QGroupBox>(Sheet(), "FocusAutofocusGroupBox", {10, 105, 532, 64});
    // Every property panel is 160 by 27 at y 24 inside its box, and left chooses the column.
    const auto property = [this](QGroupBox* box, const char* panel, const char* image, const char* button, int left,
                                 TStateMarker& marker) {
        return PropertyButton(box, panel, image, button, {left, 24, PanelWidth, 27}, marker);
    };
    FocusAutofocusOptimationsButton = property(
        FocusAutofocusGroupBox, "FocusTiersAutofocusPropertiesErrorPanel", "FocusTiersAutofocusPropertiesErrorImage",
        "FocusAutofocusOptimationsButton", 10, FocusTiersAutofocusPropertiesErrorPanel);
    FocusAutofocusAdjustButton =
        property(FocusAutofocusGroupBox, "FocusAutofocusAdjustErrorPanel", "FocusAutofocusAdjustErrorImage",
                 "FocusAutofocusAdjustButton", 186, FocusAutofocusAdjustErrorPanel);
    FocusAutofocusLimitsButton =
        property(FocusAutofocusGroupBox, "FocusAutofocusLimitsErrorPanel", "FocusAutofocusLimitsErrorImage",
                 "FocusAutofocusLimitsButton", 362, FocusAutofocusLimitsErrorPanel);
    // This box gets the same rectangle as the autofocus box. Each layout row shows exactly one of
    // the two: source 5 shows the autofocus box, and sources 1 to 4 show the assignment table.
    FocusAssigmentTableGroupBox = Named<QGroupBox>(Sheet(), "FocusAssigmentTableGroupBox", {10, 105, 532, 64});
    FocusAssigmentTableProperty = property(FocusAssigmentTableGroupBox, "FocusAssigmentTablePropertyErrorPanel",
                                           "FocusAssigmentTablePropertyErrorImage", "FocusAssigmentTableProperty", 362,
                                           FocusAssigmentTablePropertyErrorPanel);
    FocusDistanceConfigurationGroupBox =
        Named<QGroupBox>(Sheet(), "FocusDistanceConfigurationGroupBox", {10, 178, 532, 64});
    FocusDistanceConfigurationProperty =
        property(FocusDistanceConfigurationGroupBox, "FocusDistanceConfigurationErrorPanel",
                 "FocusDistanceConfigurationErrorImage", "FocusDistanceConfigurationProperty", 362,
                 FocusDistanceConfigurationErrorPanel);

    OnClick(FocusAutofocusOptimationsButton, [this] { FocusAutofocusOptimationsButtonClick(); });
    OnClick(FocusAutofocusAdjustButton, [this] { FocusAutofocusAdjustButtonClick(); });
    OnClick(FocusAutofocusLimitsButton, [this] { FocusAutofocusLimitsButtonClick(); });
    OnClick(FocusAssigmentTableProperty, [this] { FocusAssigmentTablePropertyClick(); });
    OnClick(FocusDistanceConfigurationProperty, [this] { FocusDistanceConfigurationPropertyClick(); });
    OnClick(FocusTiersOscilatingMirrorButton, [this] { FocusTiersOscilatingMirrorButtonClick(); });
    OnClick(FocusTiersSensorModesButton, [this] { FocusTiersSensorModesButtonClick(); });

    Caption(Sheet(), "CONFIGURATION", "oem_focus");
    Caption(FocusTriggerGroupBox, "CONFIGURATION", "oem_focus.trigger");
    Caption(FocusAutofocusGroupBox, "CONFIGURATION", "oem_focus.autofocus");
    Caption(FocusAutofocusAdjustButton, "CONFIGURATION", "oem_focus.autofocus.adjustment");
    Caption(FocusAutofocusLimitsButton, "CONFIGURATION", "oem_focus.autofocus.limits");
    Caption(FocusAutofocusOptimationsButton, "CONFIGURATION", "oem_focus.autofocus.optimization");
    Caption(FocusAssigmentTableGroupBox, "CONFIGURATION", "oem_focus.distance_config_table");
    Caption(FocusAssigmentTableProperty, "BUTTONS", "properties");
    Caption(FocusDistanceConfigurationGroupBox, "CONFIGURATION", "oem_focus.distance_config");
    Caption(FocusDistanceConfigurationProperty, "BUTTONS", "properties");
    Caption(FocusTiersOscilatingMirrorButton, "CONFIGURATION", "oem_om");
    Caption(FocusTiersSensorModesButton, "CONFIGURATION", "oem_sensor");

    // These are the initial paths. LayOutTrigger may rebind the delay later, for example to
    // "oem_focus.autofocus.mode" for source 5. A row with a null delayPath then keeps whichever
    // path was bound last.
    Bind(FocusTriggerSource, "oem_focus.trigger.source");
    Bind(FocusTriggerTimer, "oem_focus.trigger.timer");
    Bind(FocusTriggerDelay, "oem_focus.trigger.delay");
}

// This is a linear search over the five rows. Any source other than 1 to 5 gives null, and the
// display then leaves the page's layout as it was.
const TFocusTriggerLayout* TDXR19FocusPage::TriggerLayout(int source)
{
    for (const TFocusTriggerLayout& layout : TriggerLayouts)
        if (layout.source == source)
            return &layout;
    return nullptr;
}

void TDXR19FocusPage::DisplayPageFocusExecute()
{
    DisplayFrame("oem_focus", {FocusTriggerSource, FocusTriggerTimer, FocusTriggerDelay}, [this] {
        // For example, source 3 gives a 90 high box with the timer at 55, the delay at 100 and the
        // unit label shown.
        if (const TFocusTriggerLayout* layout = TriggerLayout(FocusTriggerSource->CmpValueActual()))
            LayOutTrigger(*layout);
        DisplayAssigmentTablePropertyStateExecute();
        DisplayDistanceConfigurationPropertyStateExecute();
        DisplayAutofocusAdjPropertyStateExecute();
        DisplayAutofocusLimPropertyStateExecute();
        DisplayAutofocusOptPropertyStateExecute();
        // The Device page's reading field marker is refreshed here too because both pages show it.
        // The call is skipped when no Device page is set.
        if (pages_.device)
            pages_.device->DisplayReadingFieldStateExecute();
    });
}

void TDXR19FocusPage::LayOutTrigger(const TFocusTriggerLayout& layout)
{
    // The width is kept; only the height follows the row.
    FocusTriggerGroupBox->resize(FocusTriggerGroupBox->width(), layout.boxHeight);
    FocusTriggerTimer->move(FocusTriggerTimer->x(), layout.timerTop);
    FocusTriggerDelay->move(FocusTriggerDelay->x(), layout.delayTop);
    // Rebinding happens only when the row names a path.
    if (layout.delayPath)
        BindControl(*FocusTriggerDelay, layout.delayPath);
    // Unchanged leaves the label as the previous source left it, so its visibility under source 5
    // depends on the source shown before.
    if (layout.timerUnit != Show::Unchanged)
        FocusTriggerTimerUnitLabel->setVisible(layout.timerUnit == Show::Shown);
    FocusAutofocusGroupBox->setVisible(layout.autofocus);
    FocusAssigmentTableGroupBox->setVisible(layout.assignmentTable);
    FocusDistanceConfigurationGroupBox->setVisible(layout.distanceConfiguration);
    FocusTiersOscilatingMirrorButton->setVisible(layout.mirrorButton);
    FocusTiersSensorModesButton->setVisible(layout.sensorButton);

    // The boxes stack below the trigger.
    const int below = FocusTriggerGroupBox->y() + FocusTriggerGroupBox->height() + BoxGap;
    // For example, source 1 gives below = 6 + 60 + 9 = 75, and source 5 gives 6 + 90 + 9 = 105.
    if (layout.autofocus)
        FocusAutofocusGroupBox->move(FocusAutofocusGroupBox->x(), below);
    if (layout.assignmentTable)
        FocusAssigmentTableGroupBox->move(FocusAssigmentTableGroupBox->x(), below);
    // The distance box's top comes from the assignment table box, so the table box must be moved
    // first. With source 1 the table box goes to 75 and the distance box to 75 + 64 + 9 = 148.
    if (layout.distanceConfiguration)
        FocusDistanceConfigurationGroupBox->move(FocusDistanceConfigurationGroupBox->x(),
                                                 FocusAssigmentTableGroupBox->y() +
                                                     FocusAssigmentTableGroupBox->height() + BoxGap);
    // Only a visible jump button is moved back to the shared left edge, and its top is kept.
    for (QPushButton* jump : {FocusTiersOscilatingMirrorButton, FocusTiersSensorModesButton})
        if (!jump->isHidden())
            jump->move(JumpButtonLeft, jump->y());
}

void TDXR19FocusPage::DisplayAssigmentTablePropertyStateExecute()
{
    // One marker covers both the assignment table and the valid distance configuration entry.
    ShowPropertyState({"oem_focus.distance_config_table", "oem_focus.valid_dist_cfg"},
                      FocusAssigmentTablePropertyErrorPanel);
}

void TDXR19FocusPage::DisplayDistanceConfigurationPropertyStateExecute()
{
    ShowPropertyState({"oem_focus.distance_config"}, FocusDistanceConfigurationErrorPanel);
}

void TDXR19FocusPage::DisplayAutofocusAdjPropertyStateExecute()
{
    ShowPropertyState({"oem_focus.autofocus.adjustment"}, FocusAutofocusAdjustErrorPanel);
}

void TDXR19FocusPage::DisplayAutofocusLimPropertyStateExecute()
{
    ShowPropertyState({"oem_focus.autofocus.limits"}, FocusAutofocusLimitsErrorPanel);
}

void TDXR19FocusPage::DisplayAutofocusOptPropertyStateExecute()
{
    const std::string p = "oem_focus.autofocus.optimization.";
    // One marker shows the combined state of the eight optimization entries.
    ShowPropertyState({p + "delay_of_foc_change.timeout", p + "delay_of_foc_change.hysteriese",
                       p + "depth_of_field.min", p + "depth_of_field.max", p + "distance_messurement.active",
                       p + "distance_messurement.source_of_dist", p + "distance_messurement.smooth_active",
                       p + "distance_messurement.length"},
                      FocusTiersAutofocusPropertiesErrorPanel);
}

void TDXR19FocusPage::FocusAutofocusOptimationsButtonClick()
{
    OpenPropertyDialog<TGraphicConfigDXR19AutofocusOptForm>(Sheet()->window());
}

void TDXR19FocusPage::FocusAutofocusAdjustButtonClick()
{
    OpenPropertyDialog<TGraphicConfigDXR19AutofocusAdjForm>(Sheet()->window());
}

void TDXR19FocusPage::FocusAutofocusLimitsButtonClick()
{
    // The QAV variant uses a dialog of its own.
    if (pages_.Qav())
        OpenPropertyDialog<TGraphicConfigDXR19QAVAutofocusLimForm>(Sheet()->window());
    else
        OpenPropertyDialog<TGraphicConfigDXR19AutofocusLimForm>(Sheet()->window());
}

void TDXR19FocusPage::FocusAssigmentTablePropertyClick()
{
    OpenPropertyDialog<TGraphicConfigDXR19FocustiersConfigurationForm>(Sheet()->window());
}

void TDXR19FocusPage::FocusDistanceConfigurationPropertyClick()
{
    OpenPropertyDialog<TGraphicConfigDXR19FocuDistanceCfgForm>(Sheet()->window());
}

void TDXR19FocusPage::FocusTiersOscilatingMirrorButtonClick() const
{
    // This only switches the form to the oscillating mirror page and writes no settings.
    ShowPage(pages_.oscilatedMirror);
}

void TDXR19FocusPage::FocusTiersSensorModesButtonClick() const
{
    ShowPage(pages_.sensor);
}
