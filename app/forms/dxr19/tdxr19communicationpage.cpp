#include "tdxr19communicationpage.h"

#include "framepicture.h"
#include "tdxr19auxiliaryinterfacepage.h"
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
    const auto label = [this](const char* name, int left, int top, const char* text = "") {
        auto* l = Named<QLabel>(CommunicationMonitorGroupBox, name);
        l->setText(QString::fromLatin1(text));
        l->adjustSize();
        l->move(left, top);
        return l;
    };
    CommunicationMonitorTransmitLabel = label("CommunicationMonitorTransmitLabel", 10, 15, "PC <- DXR");
    CommunicationMonitorReceiveLabel = label("CommunicationMonitorReceiveLabel", 10, 37, "PC -> DXR");
    CommunicationMonitorTransmitPrefixLabel = label("CommunicationMonitorTransmitPrefixLabel", 80, 15);
    CommunicationMonitorReceivePrefixLabel = label("CommunicationMonitorReceivePrefixLabel", 80, 37);
    CommunicationMonitorAddressLabel = label("CommunicationMonitorAddressLabel", 140, 26);
    CommunicationMonitorDataLabel = label("CommunicationMonitorDataLabel", 170, 26, FrameDataText);
    CommunicationMonitorTransmitPostfixLabel = label("CommunicationMonitorTransmitPostfixLabel", 230, 15);
    CommunicationMonitorReceivePostfixLabel = label("CommunicationMonitorReceivePostfixLabel", 230, 37);
    for (QLabel* element : {CommunicationMonitorTransmitPrefixLabel, CommunicationMonitorReceivePrefixLabel,
                            CommunicationMonitorAddressLabel, CommunicationMonitorTransmitPostfixLabel,
                            CommunicationMonitorReceivePostfixLabel})
        element->hide();

    CommunicationProperty =
        PropertyButton(box, "CommunicationPropertyErrorPanel", "CommunicationPropertyErrorImage",
                       "CommunicationProperty", {406, 280, 118, 27}, CommunicationPropertyErrorPanel);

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
    const int protocol = CommunicationProtocol->CmpValueActual();
    const bool framing = protocol == 1 || protocol == 10;
    CommunicationMonitorGroupBox->setVisible(framing);
    CommunicationPropertyErrorPanel.panel->setVisible(framing);
    if (!framing)
        return;
    DisplayCommunicationPropertyStateExecute();
    DisplayCommunicationMonitorExecute();
}

void TDXR19CommunicationPage::DisplayCommunicationPropertyStateExecute()
{
    ShowPropertyState({"communication.serial_0.framing", "communication.serial_0.custom"},
                      CommunicationPropertyErrorPanel);
}

void TDXR19CommunicationPage::DisplayCommunicationMonitorExecute() {}

void TDXR19CommunicationPage::RefreshSection(const std::string& path, bool& handled)
{
    RereadRows(path, handled,
               {{"COMMUNICATION.SERIAL_0.HARDWARE", CommunicationHardware},
                {"COMMUNICATION.SERIAL_0.BAUDRATE", CommunicationBaudrate},
                {"COMMUNICATION.SERIAL_0.TIME_OUT", CommunicationTimeOut},
                {"COMMUNICATION.SERIAL_0.START_STOP", CommunicationStartStop},
                {"COMMUNICATION.SERIAL_0.DATAMODE", CommunicationDataMode},
                {"COMMUNICATION.SERIAL_0.HANDSHAKE", CommunicationHandshake},
                {"COMMUNICATION.SERIAL_0.PROTOCOL", CommunicationProtocol, [this] { ShowFramingForProtocol(); }}});
    if (handled)
        return;
    DisplayPageCommunicationExecute();
    if (pages_.auxiliaryInterface)
        pages_.auxiliaryInterface->DisplayPageAuxiliaryInterfaceExecute();
}
