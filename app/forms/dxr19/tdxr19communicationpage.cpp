/*
 * Builds the Communication page, binds its controls to the serial_0 parameters and keeps the
 * framing monitor and its property marker in step with the chosen protocol. The constructor lays
 * out the controls and takes the monitor's labels from the TDXR19FramingMonitor it creates.
 * DisplayPageCommunicationExecute redraws the frame and then calls ShowFramingForProtocol, which
 * alone decides whether the property state and the monitor are redrawn. RefreshSection rereads the
 * row for a changed path; when no row matches, it redraws this page and, if present, the auxiliary
 * interface page.
 */
#include "tdxr19communicationpage.h"

#include "dialogopener.h"
#include "parameterstate.h"
#include "tdxr19auxiliaryinterfacepage.h"
#include "tgraphicconfigcommunicationpropertiesform.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"
#include "tzeb_cfgradiogroup.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TDXR19CommunicationPage::TDXR19CommunicationPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages)
    : TDXR19Page(form, pages, "Communication", QStringLiteral("Communication"))
{
    CommunicationGroupBox = Named<QGroupBox>(Sheet(), "CommunicationGroupBox", {10, 6, 532, 334});
    QGroupBox* box = CommunicationGroupBox;
    CommunicationHardware = Placed<TZEB_CfgCombo>(box, "CommunicationHardware", 8, 12, 180, 220);
    CommunicationBaudrate = Placed<TZEB_CfgCombo>(box, "CommunicationBaudrate", 8, 42, 180, 220);
    CommunicationTimeOut = Placed<TZEB_CfgNumeric>(box, "CommunicationTimeOut", 8, 72, 180, 100);
    CommunicationTimeOutUnit = Unit(box, "CommunicationTimeOutUnit", "x 10 ms", 313, 80);
    CommunicationStartStop = Placed<TZEB_CfgRadioGroup>(box, "CommunicationStartStop", 4, 102, 0, 500, 36);
    CommunicationStartStop->SetCmpRadioGroupColumn(2);
    CommunicationDataMode = Placed<TZEB_CfgRadioGroup>(box, "CommunicationDataMode", 4, 140, 0, 500, 56);
    CommunicationDataMode->SetCmpRadioGroupColumn(2);
    CommunicationHandshake = Placed<TZEB_CfgCombo>(box, "CommunicationHandshake", 8, 198, 180, 220);
    CommunicationProtocol = Placed<TZEB_CfgCombo>(box, "CommunicationProtocol", 8, 228, 180, 220);

    CommunicationMonitorGroupBox = Named<QGroupBox>(box, "CommunicationMonitorGroupBox", {8, 262, 390, 64});
    // The public label fields below alias the monitor's own widgets, so both names reach the same
    // labels.
    monitor_ = TDXR19FramingMonitor::Create(CommunicationMonitorGroupBox, 15, 37, 26, MonitorGap);
    CommunicationMonitorTransmitLabel = monitor_.transmit;
    CommunicationMonitorReceiveLabel = monitor_.receive;
    CommunicationMonitorTransmitPrefixLabel = monitor_.txPrefix;
    CommunicationMonitorReceivePrefixLabel = monitor_.rxPrefix;
    CommunicationMonitorAddressLabel = monitor_.address;
    CommunicationMonitorDataLabel = monitor_.data;
    CommunicationMonitorTransmitPostfixLabel = monitor_.txPostfix;
    CommunicationMonitorReceivePostfixLabel = monitor_.rxPostfix;

    CommunicationProperty =
        PropertyButton(box, "CommunicationPropertyErrorPanel", "CommunicationPropertyErrorImage",
                       "CommunicationProperty", {406, 280, 118, 27}, CommunicationPropertyErrorPanel);

    OnClick(CommunicationProperty, [this] { CommunicationPropertyClick(); });

    Caption(Sheet(), "CONFIGURATION", "communication");
    Caption(CommunicationProperty, "BUTTONS", "properties");

    Bind(CommunicationHardware, "communication.serial_0.hardware");
    Bind(CommunicationBaudrate, "communication.serial_0.baudrate");
    // Its edits reach the tree and the project like every other control's.
    Bind(CommunicationTimeOut, "communication.serial_0.time_out");
    Bind(CommunicationStartStop, "communication.serial_0.start_stop");
    Bind(CommunicationDataMode, "communication.serial_0.datamode");
    Bind(CommunicationHandshake, "communication.serial_0.handshake");
    Bind(CommunicationProtocol, "communication.serial_0.protocol");
}

void TDXR19CommunicationPage::DisplayPageCommunicationExecute()
{
    DisplayFrame("communication.serial_0", BoundControls(), [this] { ShowFramingForProtocol(); });
}

void TDXR19CommunicationPage::ShowFramingForProtocol()
{
    // Without a protocol in the layout there is no frame to show.
    const VlCfgConfigLayout::Parameter* protocol = FindParameterByPath(DXR19ProtocolPath);
    // A missing protocol parameter counts as not framing, which hides both the monitor and the
    // property panel.
    const bool framing = protocol && DXR19ProtocolFrames(ActualNumber(*protocol));
    CommunicationMonitorGroupBox->setVisible(framing);
    CommunicationPropertyErrorPanel.panel->setVisible(framing);
    // Hidden parts are not redrawn here. They are brought up to date the next time a framing
    // protocol makes them visible.
    if (!framing)
        return;
    DisplayCommunicationPropertyStateExecute();
    DisplayCommunicationMonitorExecute();
}

void TDXR19CommunicationPage::DisplayCommunicationPropertyStateExecute()
{
    // The marker reflects both the framing parameter and the custom parameter.
    ShowPropertyState({"communication.serial_0.framing", "communication.serial_0.custom"},
                      CommunicationPropertyErrorPanel);
}

void TDXR19CommunicationPage::DisplayCommunicationMonitorExecute()
{
    // A value the layout lacks counts as no character (and address 0).
    const auto actual = [](const char* path) {
        const VlCfgConfigLayout::Parameter* parameter = FindParameterByPath(path);
        return parameter ? ActualNumber(*parameter) : 0;
    };
    // Each framing value is read in DXR19FramingPaths order, so TDXR19Framing::FromValues receives
    // them by index. The second argument to Show is true only when the protocol equals
    // DXR19AddressedProtocol.
    const int protocol = actual(DXR19ProtocolPath);
    std::array<int, DXR19FramingValueCount> values{};
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = actual(DXR19FramingPaths[i]);
    monitor_.Show(ComposeDXR19FramingTexts(TDXR19Framing::FromValues(values)), protocol == DXR19AddressedProtocol);
}

void TDXR19CommunicationPage::CommunicationPropertyClick()
{
    // What OK writes comes back through the refresh, which redraws the monitor.
    OpenPropertyDialog<TGraphicConfigCommunicationPropertiesForm>(Sheet()->window());
}

void TDXR19CommunicationPage::RefreshSection(const std::string& path, bool& handled)
{
    // Only the protocol row carries an extra action, because it alone changes which parts of the
    // page are visible.
    RereadRows(path, handled,
               {{"COMMUNICATION.SERIAL_0.HARDWARE", CommunicationHardware},
                {"COMMUNICATION.SERIAL_0.BAUDRATE", CommunicationBaudrate},
                {"COMMUNICATION.SERIAL_0.TIME_OUT", CommunicationTimeOut},
                {"COMMUNICATION.SERIAL_0.START_STOP", CommunicationStartStop},
                {"COMMUNICATION.SERIAL_0.DATAMODE", CommunicationDataMode},
                {"COMMUNICATION.SERIAL_0.HANDSHAKE", CommunicationHandshake},
                {"COMMUNICATION.SERIAL_0.PROTOCOL", CommunicationProtocol, [this] { ShowFramingForProtocol(); }}});
    // When no row claims the path, the whole page is redrawn, and so is the auxiliary page, whose
    // operating mode also lies below communication.
    if (handled)
        return;
    DisplayPageCommunicationExecute();
    if (pages_.auxiliaryInterface)
        pages_.auxiliaryInterface->DisplayPageAuxiliaryInterfaceExecute();
}
