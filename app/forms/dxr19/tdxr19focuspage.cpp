#include "tdxr19focuspage.h"

#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int PanelWidth = 160;

} // namespace

TDXR19FocusPage::TDXR19FocusPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages)
    : TDXR19Page(form, pages, "Focus", QStringLiteral("Focus"))
{
    FocusTriggerGroupBox = Named<QGroupBox>(Sheet(), "FocusTriggerGroupBox", {10, 6, 532, 90});
    FocusTriggerSource = Placed<TZEB_CfgCombo>(FocusTriggerGroupBox, "FocusTriggerSource", 8, 20, 170, 200);
    FocusTriggerTimer = Placed<TZEB_CfgNumeric>(FocusTriggerGroupBox, "FocusTriggerTimer", 8, 55, 170, 100);
    FocusTriggerTimerUnitLabel = Unit(FocusTriggerGroupBox, "FocusTriggerTimerUnitLabel", "x 10 ms", 300, 63);
    FocusTriggerDelay = Placed<TZEB_CfgCombo>(FocusTriggerGroupBox, "FocusTriggerDelay", 8, 100, 170, 200);
    FocusTiersOscilatingMirrorButton =
        LinkButton(FocusTriggerGroupBox, "FocusTiersOscilatingMirrorButton", {411, 20, 115, 27});
    FocusTiersSensorModesButton = LinkButton(FocusTriggerGroupBox, "FocusTiersSensorModesButton", {411, 20, 115, 27});

    FocusAutofocusGroupBox = Named<QGroupBox>(Sheet(), "FocusAutofocusGroupBox", {10, 105, 532, 64});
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

    Bind(FocusTriggerSource, "oem_focus.trigger.source");
    Bind(FocusTriggerTimer, "oem_focus.trigger.timer");
    Bind(FocusTriggerDelay, "oem_focus.trigger.delay");
}

void TDXR19FocusPage::DisplayPageFocusExecute()
{
    DisplayFrame("oem_focus", {FocusTriggerSource, FocusTriggerTimer, FocusTriggerDelay}, nullptr);
}
