#pragma once

// A host interface page of the DXR 5x/6x forms: line settings and protocol, the property state of
// the framing and the frame monitor. A model with two host interfaces has two such pages.

#include "dxr5xpages.h"
#include "tformpage.h"

#include <string>

class QGroupBox;
class QLabel;
class QPushButton;
class TZEB_CfgCombo;

class TDXR5xCommunicationPage : public TFormPage {
    Q_OBJECT
public:
    // The page of host interface "communication.serial_<serial>"; its widgets' names begin with
    // sheetName.
    TDXR5xCommunicationPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, int serial = 0,
                            const char* sheetName = "Communication");

    int Serial() const { return serial_; }
    // "communication.serial_<n>".
    const std::string& InterfacePath() const { return interfacePath_; }

    QGroupBox* CommunicationGroupBox;
    TZEB_CfgCombo* CommunicationBaudrate;
    TZEB_CfgCombo* CommunicationDatamode;
    TZEB_CfgCombo* CommunicationHandshake;
    TZEB_CfgCombo* CommunicationProtocol;
    TStateMarker CommunicationPropertyErrorPanel;
    QPushButton* CommunicationProperty;
    QLabel* CommunicationMonitorPrefixLabel;
    QLabel* CommunicationMonitorAddressLabel;
    QLabel* CommunicationMonitorDataLabel;
    QLabel* CommunicationMonitorPostfixLabel;

    void InitComponent() override;

    virtual void DisplayPageCommunicationExecute();

protected:
    const TDXR5xPages& pages_;

private:
    int serial_;
    std::string interfacePath_;
};
