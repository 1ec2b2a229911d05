#include "tdxr5xcommunicationpage.h"

#include "tzeb_cfgcombo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TDXR5xCommunicationPage::TDXR5xCommunicationPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, int serial,
                                                 const char* sheetName)
    : TFormPage(form, sheetName, QString::fromLatin1(sheetName)), pages_(pages), serial_(serial),
      interfacePath_("communication.serial_" + std::to_string(serial))
{
    const QString prefix = QString::fromLatin1(sheetName);
    CommunicationGroupBox = Named<QGroupBox>(Sheet(), prefix + QStringLiteral("GroupBox"));
    CommunicationGroupBox->setGeometry(10, 6, 532, 333);
    int top = 20;
    const auto combo = [&](const char* name, const char* member) {
        auto* control = Named<TZEB_CfgCombo>(CommunicationGroupBox, prefix + QString::fromLatin1(name));
        control->SetCmpLabelSize(150);
        control->SetCmpComponentSize(200);
        control->move(10, top);
        top += 32;
        Bind(control, interfacePath_ + member);
        return control;
    };
    CommunicationBaudrate = combo("Baudrate", ".baudrate");
    CommunicationDatamode = combo("Datamode", ".datamode");
    CommunicationHandshake = combo("Handshake", ".handshake");
    CommunicationProtocol = combo("Protocol", ".protocol");
    CommunicationPropertyErrorPanel = AddMarker(CommunicationGroupBox, prefix + QStringLiteral("PropertyErrorPanel"),
                                                prefix + QStringLiteral("PropertyErrorImage"), CommunicationGroupBox);
    CommunicationPropertyErrorPanel.panel->setGeometry(405, 20, 117, 23);
    CommunicationProperty =
        Named<QPushButton>(CommunicationPropertyErrorPanel.panel, prefix + QStringLiteral("Property"));
    CommunicationProperty->setGeometry(16, 1, 100, 21);
    const auto monitor = [&](const char* name) {
        auto* label = Named<QLabel>(CommunicationGroupBox, prefix + QStringLiteral("Monitor") +
                                                               QString::fromLatin1(name) + QStringLiteral("Label"));
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    CommunicationMonitorPrefixLabel = monitor("Prefix");
    CommunicationMonitorAddressLabel = monitor("Address");
    CommunicationMonitorDataLabel = monitor("Data");
    CommunicationMonitorPostfixLabel = monitor("Postfix");

    Caption(Sheet(), "CONFIGURATION", interfacePath_);
    Caption(CommunicationProperty, "BUTTONS", "properties");
}

void TDXR5xCommunicationPage::InitComponent()
{
    TFormPage::InitComponent();
    for (QLabel* label : {CommunicationMonitorPrefixLabel, CommunicationMonitorAddressLabel,
                          CommunicationMonitorDataLabel, CommunicationMonitorPostfixLabel})
        label->hide();
}

void TDXR5xCommunicationPage::DisplayPageCommunicationExecute()
{
    DisplayFrame(interfacePath_.c_str(), BoundControls(), nullptr);
}
