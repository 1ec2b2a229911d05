/*
 * Builds the page of one serial interface, whose parameters all live under
 * "communication.serial_<serial>". The constructor creates four bound combos, a frame monitor and
 * a property button inside an error-marker panel. DisplayPageCommunicationExecute redraws through
 * DisplayFrame. Only when a current value source exists does it update the button state and marker
 * from the framing parameters and show the frame texts composed from those values. Which framing
 * paths count depends on the protocol and on whether this is the first interface.
 */
#include "tdxr5xcommunicationpage.h"

#include "dialogopener.h"
#include "parameterstate.h"
#include "qt/guardedslot.h"
#include "tgraphicconfigdxr60communicationpropertiesform.h"
#include "tgraphicconfigformbase.h"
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
    CommunicationGroupBox = Named<QGroupBox>(Sheet(), prefix + QStringLiteral("GroupBox"), {10, 10, 532, 262});
    int top = 25;
    // top is captured by reference, so each combo is placed 36 px below the one before, starting
    // at 25; the call order decides the layout.
    const auto combo = [&](const char* name, const char* member) {
        auto* control = Named<TZEB_CfgCombo>(CommunicationGroupBox, prefix + QString::fromLatin1(name));
        control->SetCmpLabelSize(170);
        control->SetCmpComponentSize(300);
        control->move(10, top);
        top += 36;
        // Binds the combo to the interface path plus member, e.g.
        // "communication.serial_1.baudrate".
        Bind(control, interfacePath_ + member);
        return control;
    };
    CommunicationBaudrate = combo("Baudrate", ".baudrate");
    CommunicationDatamode = combo("Datamode", ".datamode");
    CommunicationHandshake = combo("Handshake", ".handshake");
    CommunicationProtocol = combo("Protocol", ".protocol");
    Monitor = CreateDXR5xFrameMonitor(CommunicationGroupBox, prefix, 9, 205);
    CommunicationMonitorGroupBox = Monitor.box;
    CommunicationMonitorPrefixLabel = Monitor.prefix;
    CommunicationMonitorAddressLabel = Monitor.address;
    CommunicationMonitorDataLabel = Monitor.data;
    CommunicationMonitorBCCLabel = Monitor.blockCheck;
    CommunicationMonitorPostfixLabel = Monitor.postfix;

    // The marker panel holds the property button, so the marker and the button share one place at
    // the group box's lower right.
    CommunicationPropertyErrorPanel = AddMarker(Sheet(), prefix + QStringLiteral("PropertyErrorPanel"),
                                                prefix + QStringLiteral("PropertyErrorImage"), CommunicationGroupBox);
    CommunicationPropertyErrorPanel.panel->setGeometry(425, 282, 117, 25);
    CommunicationProperty =
        Named<QPushButton>(CommunicationPropertyErrorPanel.panel, prefix + QStringLiteral("Property"), {20, 1, 95, 23});
    // Click handling goes through plat::RunGuarded.
    connect(CommunicationProperty, &QPushButton::clicked, this,
            [this] { plat::RunGuarded([this] { DisplayCommunicationPropertyPanelExecute(CommunicationProperty); }); });

    Caption(Sheet(), "CONFIGURATION", interfacePath_);
    Caption(CommunicationProperty, "BUTTONS", "properties");
}

void TDXR5xCommunicationPage::InitComponent()
{
    TFormPage::InitComponent();
    // The BCC label stays visible; the prefix, address, data and postfix labels start hidden until
    // the monitor shows them.
    for (QLabel* label : {CommunicationMonitorPrefixLabel, CommunicationMonitorAddressLabel,
                          CommunicationMonitorDataLabel, CommunicationMonitorPostfixLabel})
        label->hide();
}

void TDXR5xCommunicationPage::DisplayPageCommunicationExecute()
{
    try {
        DisplayFrame(interfacePath_.c_str(), BoundControls(), [this] {
            // Without a current value source, the frame is drawn without the property state and
            // monitor updates.
            if (!CfgValueSource::Current().Exists())
                return;
            DisplayCommunicationPropertyStateExecute();
            DisplayCommunicationMonitorExecute();
        });
    } catch (...) {
        // A framing value that cannot be read leaves the picture as far as it was drawn.
    }
}

std::vector<std::string> TDXR5xCommunicationPage::FramingStatePaths(int protocol) const
{
    // Framing with acknowledge counts only on the first interface; on the others that protocol
    // gives no paths.
    const bool acknowledge = protocol == ProtocolFramingWithAck && FirstInterface();
    if (protocol != ProtocolFraming && !acknowledge)
        return {};
    const std::string framing = interfacePath_ + ".framing.";
    std::vector<std::string> paths{framing + "addressformat", framing + "bcc_mode"};
    // The soft address exists only on the first interface, e.g. plain framing gives 9 paths there
    // and 8 elsewhere, and framing with acknowledge on the first gives 11.
    if (FirstInterface())
        paths.push_back(framing + "ini_soft_address");
    for (const char* part : {"prefix1", "prefix2", "prefix3", "postfix1", "postfix2", "postfix3"})
        paths.push_back(framing + part);
    if (acknowledge)
        for (const char* part : {".acknowledge.timeout_ack", ".acknowledge.delay_after_nak"})
            paths.push_back(interfacePath_ + part);
    return paths;
}

void TDXR5xCommunicationPage::DisplayCommunicationPropertyStateExecute()
{
    const std::vector<std::string> paths = FramingStatePaths(CommunicationProtocol->CmpValueActual());
    CommunicationProperty->setEnabled(!paths.empty());
    // The marker shows the combined state of exactly the paths that the property dialog covers.
    ShowMarker(GatherParameterState(paths), CommunicationPropertyErrorPanel, CommunicationGroupBox);
}

void TDXR5xCommunicationPage::DisplayCommunicationMonitorExecute()
{
    const std::string framing = interfacePath_ + ".framing.";
    TDXR5xFraming values;
    for (int i = 0; i < 3; ++i)
        values.prefix[i] = ActualParameterNumber(framing + "prefix" + std::to_string(i + 1));
    for (int i = 0; i < 3; ++i)
        values.postfix[i] = ActualParameterNumber(framing + "postfix" + std::to_string(i + 1));
    if (FirstInterface())
        values.address = ActualParameterNumber(framing + "ini_soft_address");
    values.bccMode = ActualParameterNumber(framing + "bcc_mode");
    values.addressFormat = ActualParameterNumber(framing + "addressformat");
    Monitor.Show(ComposeFrameTexts(values, FirstInterface()));
}

void TDXR5xCommunicationPage::DisplayCommunicationPropertyPanelExecute(QObject*)
{
    // The tag is read now and copied into the callback, which sets the dialog's Tag.
    const int tag = DialogTag();
    OpenPropertyDialog<TGraphicConfigDXR60CommunicationPropertiesForm>(
        &Form(), [tag](TGraphicConfigDXR60CommunicationPropertiesForm& dialog) { dialog.Tag = tag; });
}
