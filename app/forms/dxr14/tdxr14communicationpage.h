#pragma once

// The Communication page of the older-generation forms (DXR 14, DXR 70, and each interface of the
// NX units): baud rate, character format, handshake and protocol of one serial interface, the frame
// picture its framing produces, and the Properties button that opens the framing dialog. What
// differs between the units is the page's setup: the interface, whether it has address framing and
// the "auto" address, which character-format choices a difference marks, and the framing dialog.

#include "framemonitor.h"
#include "serialdatamode.h"
#include "tformpage.h"

#include <functional>
#include <string>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TFramingPropertiesForm;

struct TCommunicationPageSetup {
    // The page's names: "Communication" gives CommunicationBaudrate, CommunicationDatabitErrorPanel ...
    const char* namePrefix = "Communication";
    // The tab's caption key.
    std::string sheetKey = "communication";
    // The interface below "COMMUNICATION".
    std::string serial = "SERIAL_0";
    // The caption keys of the baud rate, handshake and protocol labels start with this.
    std::string labelKeyPrefix = "communication.serial_0";
    bool address = true;
    bool autoAddress = false;
    TDataModeMarking marking = TDataModeMarking::Departures;
    // A new framing dialog over parent, its Tag set.
    std::function<TFramingPropertiesForm*(QWidget* parent)> dialog;
};

class TDXR14CommunicationPage : public TFormPage {
    Q_OBJECT
public:
    TDXR14CommunicationPage(TGraphicConfigFormBase& form, TCommunicationPageSetup setup);

    QGroupBox* CommunicationGroupBox;
    QLabel* CommunicationBaudrateLabel;
    QLabel* CommunicationDatabitLabel;
    QLabel* CommunicationStartStopLabel;
    QLabel* CommunicationParityLabel;
    QLabel* CommunicationHandshakeLabel;
    QLabel* CommunicationProtocolLabel;
    QComboBox* CommunicationBaudrate;
    QComboBox* CommunicationHandshake;
    QComboBox* CommunicationProtocol;
    // The three choices of the character format; only the data bits carry DATAMODE.
    QButtonGroup* CommunicationDatabit;
    QButtonGroup* CommunicationStartStop;
    QButtonGroup* CommunicationParity;
    std::array<QRadioButton*, 3> ParityItems{};
    TStateMarker CommunicationBaudrateErrorPanel, CommunicationDatabitErrorPanel, CommunicationStartStopErrorPanel,
        CommunicationParityErrorPanel, CommunicationHandshakeErrorPanel, CommunicationProtocolErrorPanel,
        CommunicationPropertyErrorPanel;
    TFrameMonitor Monitor;
    QPushButton* CommunicationProperty;

    const TCommunicationPageSetup& Setup() const { return setup_; }

    void InitComponent() override;

    void DisplayPageCommunicationExecute();
    void DisplayCommunicationPropertyStateExecute();
    void DisplayCommunicationMonitorExecute();
    void DisplayCommunicationPropertyPanelExecute();
    // The user's choice in one of the three lists.
    void ChangeCommunicationParameterExecute(QComboBox* sender);
    // The user's choice in one of the three radio groups.
    void CommunicationDatabitClick();

private:
    // The interface's group, and its framing and acknowledge groups, when they have members.
    const VlCfgConfigLayout::Parameter* Serial() const;
    void DisplayList(QComboBox* list, const TStateMarker& panel);
    void DisplayDataMode();

    TCommunicationPageSetup setup_;
};
