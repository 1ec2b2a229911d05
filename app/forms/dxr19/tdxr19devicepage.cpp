/*
 * Builds the Device page from two group boxes stacked on the sheet. Each box holds a property
 * button inside a state marker panel, and each button opens its own property dialog.
 * DisplayPageDeviceExecute runs through DisplayFrame on "oem_device" and refreshes both markers
 * from their settings paths. The scanner position button picks the QAV dialog or the standard one
 * from pages_.Qav().
 */
#include "tdxr19devicepage.h"

#include "dialogopener.h"
#include "tgraphicconfigdxr19devicereadingfieldform.h"
#include "tgraphicconfigdxr19scannerpositionpropertyform.h"

#include <QGroupBox>
#include <QPushButton>

TDXR19DevicePage::TDXR19DevicePage(TGraphicConfigFormBase& form, const TDXR19Pages& pages)
    : TDXR19Page(form, pages, "Device", QStringLiteral("Device"))
{
    // Each box is 532 by 64 at the given top, with its button panel at x 362, which ends 10 pixels
    // inside the box. The button is looked up afterwards through the marker's panel.
    const auto group = [this](const char* name, int top, const char* panel, const char* image, const char* button,
                              TStateMarker& marker) {
        auto* box = Named<QGroupBox>(Sheet(), name, {10, top, 532, 64});
        PropertyButton(box, panel, image, button, {362, 24, 160, 27}, marker);
        return box;
    };
    DeviceScnPosGroupBox = group("DeviceScnPosGroupBox", 6, "DeviceScnPosErrorPanel", "DeviceScnPosErrorImage",
                                 "DeviceScnPosProperyButton", DeviceScnPosErrorPanel);
    // The button is taken from the marker's panel, so group() must have filled the marker before
    // this line runs.
    DeviceScnPosProperyButton = DeviceScnPosErrorPanel.panel->findChild<QPushButton*>();
    // Top 79 is the first box's 6 plus its height of 64 plus a 9 pixel gap.
    DeviceReadingFieldGroupBox = group("DeviceReadingFieldGroupBox", 79, "DeviceReadingFieldPropertyButtonErrorPanel",
                                       "DeviceReadingFieldPropertyButtonErrorImage", "DeviceReadingFieldPropertyButton",
                                       DeviceReadingFieldPropertyButtonErrorPanel);
    DeviceReadingFieldPropertyButton = DeviceReadingFieldPropertyButtonErrorPanel.panel->findChild<QPushButton*>();

    // The handlers are wired only after both buttons have been looked up from their panels.
    OnClick(DeviceScnPosProperyButton, [this] { DeviceScnPosProperyButtonClick(); });
    OnClick(DeviceReadingFieldPropertyButton, [this] { DeviceReadingFieldPropertyButtonClick(); });

    Caption(Sheet(), "CONFIGURATION", "oem_device");
    Caption(DeviceScnPosGroupBox, "CONFIGURATION", "oem_device.scn_pos");
    Caption(DeviceScnPosProperyButton, "BUTTONS", "properties");
    Caption(DeviceReadingFieldGroupBox, "GR_CFG_MAIN_WINDOW", "gr_cfg_page_oem_device_reading_field");
    Caption(DeviceReadingFieldPropertyButton, "BUTTONS", "properties");
}

void TDXR19DevicePage::DisplayPageDeviceExecute()
{
    DisplayFrame("oem_device", {}, [this] {
        DisplayScannerPositionStateExecute();
        DisplayReadingFieldStateExecute();
    });
}

void TDXR19DevicePage::DisplayScannerPositionStateExecute()
{
    ShowPropertyState({"oem_device.scn_pos"}, DeviceScnPosErrorPanel);
}

void TDXR19DevicePage::DisplayReadingFieldStateExecute()
{
    const std::string p = "oem_focus.distance_config.distance1.";
    // One marker shows the combined state of all three distance1 entries.
    ShowPropertyState({p + "om_amplitude", p + "min_code_poition", p + "max_code_poition"},
                      DeviceReadingFieldPropertyButtonErrorPanel);
}

void TDXR19DevicePage::DeviceScnPosProperyButtonClick()
{
    if (pages_.Qav())
        OpenPropertyDialog<TGraphicConfigDXR19QAVScannerPositionPropertyForm>(Sheet()->window());
    else
        OpenPropertyDialog<TGraphicConfigDXR19ScannerPositionPropertyForm>(Sheet()->window());
}

void TDXR19DevicePage::DeviceReadingFieldPropertyButtonClick()
{
    OpenPropertyDialog<TGraphicConfigDXR19DeviceReadingFieldForm>(Sheet()->window());
}
