#pragma once

// The framing of the DXR 19's host interface: two prefix and two postfix characters for each
// direction and the device address. The monitor below follows the values shown in the dialog, so it
// shows an edit before OK; the actual set is written only by the take-over.

#include "dxr19framingmonitor.h"
#include "tdxr19propertydialog.h"

class QGroupBox;
class QLabel;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

class TGraphicConfigCommunicationPropertiesForm : public TDXR19PropertyDialog {
    Q_OBJECT
public:
    explicit TGraphicConfigCommunicationPropertiesForm(QWidget* parent = nullptr);

    QGroupBox* CommunicationPropertiesDeviceProtocolFramingGroupBox;
    TZEB_CfgCombo* FramingTransmitPrefix1;
    TZEB_CfgCombo* FramingTransmitPrefix2;
    TZEB_CfgCombo* FramingReceivePrefix1;
    TZEB_CfgCombo* FramingReceivePrefix2;
    TZEB_CfgNumeric* FramingAddress;
    TZEB_CfgCombo* FramingTransmitPostfix1;
    TZEB_CfgCombo* FramingTransmitPostfix2;
    TZEB_CfgCombo* FramingReceivePostfix1;
    TZEB_CfgCombo* FramingReceivePostfix2;
    QGroupBox* CommunicationMonitorGroupBox;
    QLabel* CommunicationMonitorTransmitLabel;
    QLabel* CommunicationMonitorReceiveLabel;
    QLabel* CommunicationMonitorTransmitPrefixLabel;
    QLabel* CommunicationMonitorReceivePrefixLabel;
    QLabel* CommunicationMonitorAddressLabel;
    QLabel* CommunicationMonitorDataLabel;
    QLabel* CommunicationMonitorTransmitPostfixLabel;
    QLabel* CommunicationMonitorReceivePostfixLabel;

    // The monitor's gap between the parts of its row.
    static constexpr int MonitorGap = 15;

    // The monitor from the stored protocol and the framing shown in the dialog; the address can be
    // edited for the addressed protocol only.
    void DisplayValuesExecute();

protected:
    void InitExecute(QObject* sender) override;
    void EditStep(TZEB_CfgBase* sender) override;

private:
    TDXR19FramingMonitor monitor_;
};
