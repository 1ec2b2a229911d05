/*
 * Builds the Sensor page in three group boxes and binds its controls to oem_sensor paths.
 * DisplayPageSensorExecute refreshes the debounce, trigger and input combos. It shows the conveyor
 * increment box, re-reading its controls and property marker, only while input 4's function equals
 * ConveyorIncrementInput. One link button switches tabs directly; the other picks its tab by the
 * oscillating mirror's mode. The properties button opens the tracking dialog. RefreshSection
 * re-reads single combos for matching paths and otherwise redraws the whole page.
 */
#include "tdxr19sensorpage.h"

#include "dialogopener.h"
#include "parameterstate.h"
#include "tdxr19devicepage.h"
#include "tdxr19focuspage.h"
#include "tdxr19oscilatedmirrorpage.h"
#include "tgraphicconfigdxr19qavtrackingform.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"
#include "tzeb_cfgradiogroup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TDXR19SensorPage::TDXR19SensorPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages)
    : TDXR19Page(form, pages, "Sensor", QStringLiteral("Sensor"))
{
    SensorGroupBox = Named<QGroupBox>(Sheet(), "SensorGroupBox", {10, 6, 532, 92});
    // With a label width of 0, each radio group uses a 500-wide, 36-high editor, and the call
    // after it sets two columns.
    SensorDebounceng = Placed<TZEB_CfgRadioGroup>(SensorGroupBox, "SensorDebounceng", 4, 12, 0, 500, 36);
    SensorDebounceng->SetCmpRadioGroupColumn(2);
    SensorFirstTrigger = Placed<TZEB_CfgRadioGroup>(SensorGroupBox, "SensorFirstTrigger", 4, 50, 0, 500, 36);
    SensorFirstTrigger->SetCmpRadioGroupColumn(2);

    // Each box starts 6 pixels below the one before: 6 + 92 = 98, so this one is at 104.
    SensorFunctionGroupBox = Named<QGroupBox>(Sheet(), "SensorFunctionGroupBox", {10, 104, 532, 116});
    SensorFunctionIn0_In2Label = Named<QLabel>(SensorFunctionGroupBox, "SensorFunctionIn0_In2Label", {10, 22, 140, 17});
    SensorFunctionIn0_In2 = Named<QComboBox>(SensorFunctionGroupBox, "SensorFunctionIn0_In2", {158, 18, 222, 23});
    // This combo is not bound to a parameter and is disabled here.
    SensorFunctionIn0_In2->setEnabled(false);
    SensorFunctionIn3Label = Named<QLabel>(SensorFunctionGroupBox, "SensorFunctionIn3Label", {10, 54, 140, 17});
    SensorFunctionIn3 = Placed<TZEB_CfgCombo>(SensorFunctionGroupBox, "SensorFunctionIn3", 138, 47, 0, 222);
    SensorFunctionIn4Label = Named<QLabel>(SensorFunctionGroupBox, "SensorFunctionIn4Label", {10, 86, 140, 17});
    SensorFunctionIn4 = Placed<TZEB_CfgCombo>(SensorFunctionGroupBox, "SensorFunctionIn4", 138, 79, 0, 222);
    SensorLinkToOscilatedMirrorButton =
        LinkButton(SensorFunctionGroupBox, "SensorLinkToOscilatedMirrorButton", {384, 48, 140, 27});
    SensorLinkToFocusButton = LinkButton(SensorFunctionGroupBox, "SensorLinkToFocusButton", {384, 80, 140, 27});

    // 104 + 116 = 220, so this box is at 226.
    SensorConveyorIncrementGroupBox = Named<QGroupBox>(Sheet(), "SensorConveyorIncrementGroupBox", {10, 226, 532, 92});
    SensorConveyorIncrementTracking =
        Placed<TZEB_CfgBit>(SensorConveyorIncrementGroupBox, "SensorConveyorIncrementTracking", 8, 20, 300, 0);
    SensorConveyorIncrementValueLength =
        Placed<TZEB_CfgNumeric>(SensorConveyorIncrementGroupBox, "SensorConveyorIncrementValueLength", 8, 52, 180, 100);
    SensorConveyorIncrementValueLengthUnit =
        Unit(SensorConveyorIncrementGroupBox, "SensorConveyorIncrementValueLengthUnit", "1/100 mm", 313, 60);
    // The group box is the neutral source here. DisplaySensorTrackingPropertyStateExecute passes
    // the same box, so the marker's neutral colour is the same when it is made and when it is
    // updated.
    SensorConveyorIncrementProportiesButton = PropertyButton(
        SensorConveyorIncrementGroupBox, "SensorConveyorIncrementProportiesErrorPanel",
        "SensorConveyorIncrementProportiesErrorImage", "SensorConveyorIncrementProportiesButton", {406, 52, 118, 27},
        SensorConveyorIncrementProportiesErrorPanel, SensorConveyorIncrementGroupBox);

    // pages_.oscilatedMirror may be null, and ShowPage then does nothing.
    OnClick(SensorLinkToOscilatedMirrorButton, [this] { ShowPage(pages_.oscilatedMirror); });
    OnClick(SensorLinkToFocusButton, [this] { SensorLinkToFocusButtonClick(); });
    OnClick(SensorConveyorIncrementProportiesButton, [this] { SensorConveyorIncrementProportiesButtonClick(); });

    Caption(Sheet(), "CONFIGURATION", "oem_sensor");
    Caption(SensorLinkToOscilatedMirrorButton, "CONFIGURATION", "oem_om");
    Caption(SensorLinkToFocusButton, "CONFIGURATION", "oem_focus");
    Caption(SensorFunctionIn0_In2Label, "CONFIGURATION", "oem_sensor.sensor_0_2");
    Caption(SensorFunctionIn0_In2, "CONFIGURATION", "oem_sensor.sensor_2.mode.focus_control");
    Caption(SensorFunctionIn3Label, "CONFIGURATION", "oem_sensor.sensor_3");
    // Input 4's label takes the sensor_2 caption, matching its binding to oem_sensor.sensor_2.mode
    // below.
    Caption(SensorFunctionIn4Label, "CONFIGURATION", "oem_sensor.sensor_2");
    Caption(SensorConveyorIncrementGroupBox, "CONFIGURATION", "oem_sensor.tracking");
    Caption(SensorConveyorIncrementProportiesButton, "BUTTONS", "properties");

    Bind(SensorDebounceng, "oem_sensor.debounce_Time");
    Bind(SensorFirstTrigger, "oem_sensor.first_trigger");
    Bind(SensorFunctionIn3, "oem_sensor.sensor_3.mode");
    Bind(SensorFunctionIn4, "oem_sensor.sensor_2.mode");
    Bind(SensorConveyorIncrementTracking, "oem_sensor.tracking.internal");
    Bind(SensorConveyorIncrementValueLength, "oem_sensor.tracking.length");
}

void TDXR19SensorPage::DisplayPageSensorExecute()
{
    // Only these four controls go to DisplayFrame; the conveyor controls are re-read in the
    // callback, and only while their box shows.
    DisplayFrame("oem_sensor", {SensorDebounceng, SensorFirstTrigger, SensorFunctionIn3, SensorFunctionIn4}, [this] {
        // The QAV has no oscillating mirror.
        SensorLinkToOscilatedMirrorButton->setVisible(!pages_.Qav());
        // The box and its marker are hidden first, so the early return leaves them hidden whenever
        // input 4 has another function.
        SensorConveyorIncrementGroupBox->hide();
        SensorConveyorIncrementProportiesErrorPanel.panel->hide();
        if (SensorFunctionIn4->CmpValueActual() != ConveyorIncrementInput)
            return;
        SensorConveyorIncrementGroupBox->show();
        SensorConveyorIncrementTracking->reInitFromCongigManager();
        SensorConveyorIncrementValueLength->reInitFromCongigManager();
        // The marker's state is refreshed before its panel is shown, and the panel shows only
        // while internal tracking is on.
        DisplaySensorTrackingPropertyStateExecute();
        SensorConveyorIncrementProportiesErrorPanel.panel->setVisible(
            SensorConveyorIncrementTracking->CmpValueActual());
    });
}

void TDXR19SensorPage::DisplaySensorTrackingPropertyStateExecute()
{
    // The four tracking parameters behind the dialog are ORed into one marker state; the group box
    // gives the neutral colour, as in the constructor.
    ShowPropertyState({"oem_sensor.tracking.mode", "oem_sensor.tracking.fix_tolerance", "oem_sensor.tracking.focus",
                       "oem_sensor.tracking.object"},
                      SensorConveyorIncrementProportiesErrorPanel, SensorConveyorIncrementGroupBox);
}

void TDXR19SensorPage::SensorLinkToFocusButtonClick() const
{
    const VlCfgConfigLayout::Parameter* mode = FindParameterByPath("oem_om.om_mode");
    // Without the mode parameter, the click does nothing.
    if (!mode)
        return;
    // The mirror's amplitude follows the device's reading field in mode 2, the focus tiers in mode 3.
    const std::int32_t value = ActualNumber(*mode);
    // Any mode other than 2 or 3 leaves the current tab unchanged.
    if (value == 2)
        ShowPage(pages_.device);
    else if (value == 3)
        ShowPage(pages_.focus);
}

void TDXR19SensorPage::SensorConveyorIncrementProportiesButtonClick()
{
    // Both models track with the same dialog; OK comes back through the refresh.
    OpenPropertyDialog<TGraphicConfigDXR19QAVTrackingForm>(Sheet()->window());
}

void TDXR19SensorPage::RefreshSection(const std::string& path, bool& handled)
{
    // The input of SensorFunctionIn4 is stored as sensor 2, so a change of it runs the whole page,
    // which shows the conveyor increment by its value.
    RereadRows(path, handled,
               {{"OEM_SENSOR.SENSOR_3.MODE", SensorFunctionIn3}, {"OEM_SENSOR.SENSOR_4.MODE", SensorFunctionIn4}});
    // The page is redrawn in full only when handled is still false, that is when no key matched
    // and the caller had not already set it.
    if (!handled)
        DisplayPageSensorExecute();
}
