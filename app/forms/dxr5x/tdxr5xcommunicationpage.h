#pragma once

// A host interface page of the DXR 5x/6x forms: line settings and protocol, the state of the
// framing behind the Properties button, which opens the framing dialog, and the frame picture. A
// model with two host interfaces has two such pages; the second interface has no address and no
// acknowledge.

#include "dxr5xframemonitor.h"
#include "dxr5xpages.h"
#include "tformpage.h"

#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class TZEB_CfgCombo;

class TDXR5xCommunicationPage : public TFormPage {
    Q_OBJECT
public:
    // Protocols that frame the data, without and with acknowledge.
    static constexpr int ProtocolFraming = 4;
    static constexpr int ProtocolFramingWithAck = 5;

    // The page of host interface "communication.serial_<serial>"; its widgets' names begin with
    // sheetName.
    TDXR5xCommunicationPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, int serial = 0,
                            const char* sheetName = "Communication");

    int Serial() const { return serial_; }
    // "communication.serial_<n>".
    const std::string& InterfacePath() const { return interfacePath_; }
    // The first interface carries the device address and may acknowledge.
    bool FirstInterface() const { return serial_ == 0; }
    // The framing dialog's interface: 0 the first, 1 the second.
    int DialogTag() const { return FirstInterface() ? 0 : 1; }

    QGroupBox* CommunicationGroupBox;
    TZEB_CfgCombo* CommunicationBaudrate;
    TZEB_CfgCombo* CommunicationDatamode;
    TZEB_CfgCombo* CommunicationHandshake;
    TZEB_CfgCombo* CommunicationProtocol;
    TDXR5xFrameMonitor Monitor;
    QGroupBox* CommunicationMonitorGroupBox;
    QLabel* CommunicationMonitorPrefixLabel;
    QLabel* CommunicationMonitorAddressLabel;
    QLabel* CommunicationMonitorDataLabel;
    QLabel* CommunicationMonitorBCCLabel;
    QLabel* CommunicationMonitorPostfixLabel;
    TStateMarker CommunicationPropertyErrorPanel;
    QPushButton* CommunicationProperty;

    void InitComponent() override;

    // Tab mark, the four combos re-read, the property state and the frame picture; nothing leaves it
    // and without a configuration manager it shows nothing new.
    virtual void DisplayPageCommunicationExecute();
    // The Properties button enabled for a framing protocol, its marker from the framing's state.
    virtual void DisplayCommunicationPropertyStateExecute();
    // The frame picture from the actual values; a missing or unreadable value leaves as an exception.
    virtual void DisplayCommunicationMonitorExecute();
    // Opens the framing dialog of this interface; its values come back through the change entry.
    virtual void DisplayCommunicationPropertyPanelExecute(QObject* sender);

    // The framing paths whose state the Properties button shows for a protocol; none for a protocol
    // without framing.
    std::vector<std::string> FramingStatePaths(int protocol) const;

protected:
    const TDXR5xPages& pages_;

private:
    int serial_;
    std::string interfacePath_;
};
