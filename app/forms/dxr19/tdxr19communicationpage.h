#pragma once

// The Communication page of the DXR 19 form: the host interface's line, handshake and protocol, and
// for the framing protocols a monitor of the telegram's frame in both directions with the framing
// dialog behind its property button.

#include "dxr19framingmonitor.h"
#include "tdxr19page.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;
class TZEB_CfgRadioGroup;

class TDXR19CommunicationPage : public TDXR19Page {
    Q_OBJECT
public:
    TDXR19CommunicationPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages);

    QGroupBox* CommunicationGroupBox;
    TZEB_CfgCombo* CommunicationHardware;
    TZEB_CfgCombo* CommunicationBaudrate;
    TZEB_CfgNumeric* CommunicationTimeOut;
    QLabel* CommunicationTimeOutUnit;
    TZEB_CfgRadioGroup* CommunicationStartStop;
    TZEB_CfgRadioGroup* CommunicationDataMode;
    TZEB_CfgCombo* CommunicationHandshake;
    TZEB_CfgCombo* CommunicationProtocol;
    QGroupBox* CommunicationMonitorGroupBox;
    QLabel* CommunicationMonitorTransmitLabel;
    QLabel* CommunicationMonitorReceiveLabel;
    QLabel* CommunicationMonitorTransmitPrefixLabel;
    QLabel* CommunicationMonitorReceivePrefixLabel;
    QLabel* CommunicationMonitorAddressLabel;
    QLabel* CommunicationMonitorDataLabel;
    QLabel* CommunicationMonitorTransmitPostfixLabel;
    QLabel* CommunicationMonitorReceivePostfixLabel;
    TStateMarker CommunicationPropertyErrorPanel;
    QPushButton* CommunicationProperty;

    virtual void DisplayPageCommunicationExecute();
    virtual void DisplayCommunicationPropertyStateExecute();
    virtual void DisplayCommunicationMonitorExecute();
    // The framing dialog; OK writes what changed.
    void CommunicationPropertyClick();
    // What a changed path below "COMMUNICATION" redraws.
    void RefreshSection(const std::string& path, bool& handled);

    // The monitor's gap between the parts of its row.
    static constexpr int MonitorGap = 10;

private:
    // The monitor and the framing panel for protocols 1 and 10, with their displays; hidden for any
    // other.
    void ShowFramingForProtocol();

    TDXR19FramingMonitor monitor_;
};
