#pragma once

// The framing of a DXR 5x/6x host interface: block check, address format and address, three prefix
// and three postfix characters, and for the protocol with acknowledge its time-out and the delay
// after a NAK. The frame picture follows every edit; the values are written only after OK. Tag
// selects the interface before the dialog shows: 0 "communication.serial_0", 1 "communication.serial_2"
// (which has no address).

#include "dxr5xframemonitor.h"
#include "tpropertydialogbase.h"

#include <string>

class QGroupBox;
class QLabel;
class TZEB_CfgChar;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

class TGraphicConfigDXR60CommunicationPropertiesForm : public TPropertyDialogBase {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR60CommunicationPropertiesForm(QWidget* parent = nullptr);

    int Tag = 0;

    // The interface of a tag; throws for any tag but 0 and 1.
    static std::string InterfacePath(int tag);

    QGroupBox* SerialDeviceProtocolFramingGroupBox;
    TZEB_CfgCombo* SerialDeviceProtocolBCC;
    TZEB_CfgCombo* SerialDeviceAddressMode;
    TZEB_CfgNumeric* SerialDeviceAddress;
    TZEB_CfgChar* SerialDevicePrefix1;
    TZEB_CfgChar* SerialDevicePrefix2;
    TZEB_CfgChar* SerialDevicePrefix3;
    TZEB_CfgChar* SerialDevicePostfix1;
    TZEB_CfgChar* SerialDevicePostfix2;
    TZEB_CfgChar* SerialDevicePostfix3;
    QGroupBox* SerialDeviceProtocolFramingACKNAKGroupBox;
    TZEB_CfgNumeric* SerialDeviceProtocolFramingTimeoutACK;
    QLabel* SerialDeviceProtocolFramingTimeoutACKUnit;
    TZEB_CfgNumeric* SerialDeviceProtocolFramingDelayAfterNAK;
    QLabel* SerialDeviceProtocolFramingDelayAfterNAKUnit;
    TDXR5xFrameMonitor Monitor;
    QGroupBox* CommunicationMonitorGroupBox;

    // The groups the interface's protocol uses shown and the dialog's height fitted to them; a
    // protocol without framing leaves the design as it is.
    void ArrangeForProtocol();
    // The monitor labels hidden, then every control bound to its path for Tag; a failing binding
    // leaves the controls after it unbound.
    void InitFormExecute();
    void InitLanguageExecute();
    // The frame picture from the controls' current values, edits not yet written included.
    void DisplayCommunicationMonitorExecute();

protected:
    // The first showing: the arrangement, then bindings, captions and picture.
    void InitExecute(QObject* sender) override;
    void InitControlExecute(QObject* sender) override;
    void EditStep(TZEB_CfgBase* sender) override;

private:
    int Protocol() const;
};
