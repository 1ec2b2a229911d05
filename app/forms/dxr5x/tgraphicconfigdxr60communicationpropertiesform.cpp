/*
 * Builds the framing dialog for one serial host interface, chosen by a Tag of 0 or 1. The dialog
 * holds a grid of framing controls, an acknowledge group and a frame monitor, all created hidden
 * or at fixed places. InitExecute first arranges the groups for the interface's protocol, then
 * binds the controls, sets the captions and fills the monitor. Every later edit redraws the
 * monitor from the controls' actual values. Tag is read at each of these steps, so it must be set
 * before the dialog is initialised.
 */
#include "tgraphicconfigdxr60communicationpropertiesform.h"

#include "captiontable.h"
#include "formbindings.h"
#include "langtext.h"
#include "parameterstate.h"
#include "tdxr5xcommunicationpage.h"
#include "tzeb_cfgchar.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>

#include <stdexcept>

namespace {

constexpr int GroupLeft = 10;
constexpr int GroupWidth = 541;
constexpr int FramingTop = 10;
constexpr int FramingHeight = 175;
constexpr int AcknowledgeHeight = 87;
constexpr int GroupGap = 9;
// Below the monitor: the button row.
constexpr int BottomMargin = 80;
constexpr int ColumnStep = 177;
constexpr int ControlWidth = 150;

} // namespace

TGraphicConfigDXR60CommunicationPropertiesForm::TGraphicConfigDXR60CommunicationPropertiesForm(QWidget* parent)
    : TPropertyDialogBase(parent, QStringLiteral("Frame"), QSize(562, 314))
{
    setObjectName("GraphicConfigDXR60CommunicationPropertiesForm");
    const auto group = [this](const char* name, int top, int height) {
        auto* box = new QGroupBox(this);
        box->setObjectName(name);
        box->setGeometry(GroupLeft, top, GroupWidth, height);
        box->hide();
        return box;
    };
    SerialDeviceProtocolFramingGroupBox = group("SerialDeviceProtocolFramingGroupBox", FramingTop, FramingHeight);
    SerialDeviceProtocolFramingACKNAKGroupBox =
        group("SerialDeviceProtocolFramingACKNAKGroupBox", FramingTop + FramingHeight + GroupGap, AcknowledgeHeight);
    // Controls stand in three columns at x 10, 187 and 364 (10 + column * 177), each 150 wide with
    // its caption on top; the framing rows are at y 18, 70 and 122.
    const auto place = [this](auto* control, const char* name, int column, int top) {
        control->setObjectName(name);
        control->SetCmpLabelPosition(lpTop);
        control->SetCmpLabelSize(ControlWidth);
        control->SetCmpComponentSize(ControlWidth);
        control->move(10 + column * ColumnStep, top);
        return Adopt(control);
    };
    QGroupBox* framing = SerialDeviceProtocolFramingGroupBox;
    SerialDeviceProtocolBCC = place(new TZEB_CfgCombo(framing), "SerialDeviceProtocolBCC", 0, 18);
    SerialDeviceAddressMode = place(new TZEB_CfgCombo(framing), "SerialDeviceAddressMode", 1, 18);
    SerialDeviceAddress = place(new TZEB_CfgNumeric(framing), "SerialDeviceAddress", 2, 18);
    SerialDevicePrefix1 = place(new TZEB_CfgChar(framing), "SerialDevicePrefix1", 0, 70);
    SerialDevicePrefix2 = place(new TZEB_CfgChar(framing), "SerialDevicePrefix2", 1, 70);
    SerialDevicePrefix3 = place(new TZEB_CfgChar(framing), "SerialDevicePrefix3", 2, 70);
    SerialDevicePostfix1 = place(new TZEB_CfgChar(framing), "SerialDevicePostfix1", 0, 122);
    SerialDevicePostfix2 = place(new TZEB_CfgChar(framing), "SerialDevicePostfix2", 1, 122);
    SerialDevicePostfix3 = place(new TZEB_CfgChar(framing), "SerialDevicePostfix3", 2, 122);
    QGroupBox* acknowledge = SerialDeviceProtocolFramingACKNAKGroupBox;
    SerialDeviceProtocolFramingTimeoutACK =
        place(new TZEB_CfgNumeric(acknowledge), "SerialDeviceProtocolFramingTimeoutACK", 0, 20);
    SerialDeviceProtocolFramingDelayAfterNAK =
        place(new TZEB_CfgNumeric(acknowledge), "SerialDeviceProtocolFramingDelayAfterNAK", 2, 20);
    // The unit label sits 4 pixels right of its control and 22 pixels above the control's bottom
    // edge.
    const auto unit = [acknowledge](const char* name, TZEB_CfgBase* beside) {
        auto* label = new QLabel(QStringLiteral("ms"), acknowledge);
        label->setObjectName(name);
        label->move(beside->x() + beside->width() + 4, beside->y() + beside->height() - 22);
        return label;
    };
    SerialDeviceProtocolFramingTimeoutACKUnit =
        unit("SerialDeviceProtocolFramingTimeoutACKUnit", SerialDeviceProtocolFramingTimeoutACK);
    SerialDeviceProtocolFramingDelayAfterNAKUnit =
        unit("SerialDeviceProtocolFramingDelayAfterNAKUnit", SerialDeviceProtocolFramingDelayAfterNAK);
    // The monitor is centred horizontally at (562 - 513) / 2 = 24 and placed where the acknowledge
    // group would start, at y 10 + 175 + 9 = 194; ArrangeForProtocol moves it later.
    Monitor = CreateDXR5xFrameMonitor(this, QStringLiteral("Communication"), (562 - 513) / 2,
                                      FramingTop + FramingHeight + GroupGap);
    CommunicationMonitorGroupBox = Monitor.box;
}

std::string TGraphicConfigDXR60CommunicationPropertiesForm::InterfacePath(int tag)
{
    // Tag 1 maps to serial_2, not serial_1. Any other Tag throws std::invalid_argument, which in
    // this file only InitLanguageExecute catches.
    if (tag == 0)
        return "communication.serial_0";
    if (tag == 1)
        return "communication.serial_2";
    throw std::invalid_argument("framing dialog: tag " + std::to_string(tag) + " names no host interface");
}

int TGraphicConfigDXR60CommunicationPropertiesForm::Protocol() const
{
    return ActualParameterNumber(InterfacePath(Tag) + ".protocol");
}

void TGraphicConfigDXR60CommunicationPropertiesForm::InitExecute(QObject* sender)
{
    // Because Protocol goes through InterfacePath, a Tag other than 0 or 1 already throws here,
    // before any control is bound.
    ArrangeForProtocol();
    InitControlExecute(sender);
}

void TGraphicConfigDXR60CommunicationPropertiesForm::ArrangeForProtocol()
{
    const int protocol = Protocol();
    const bool acknowledge = protocol == TDXR5xCommunicationPage::ProtocolFramingWithAck;
    // Any protocol other than the two framing ones leaves both groups hidden and the height
    // unchanged, though the controls are still bound afterwards.
    if (protocol != TDXR5xCommunicationPage::ProtocolFraming && !acknowledge)
        return;
    QGroupBox* framing = SerialDeviceProtocolFramingGroupBox;
    QGroupBox* ack = SerialDeviceProtocolFramingACKNAKGroupBox;
    framing->show();
    ack->setVisible(acknowledge);
    // Without acknowledge the monitor moves to 10 + 175 + 9 = 194. With acknowledge, that group
    // takes 194 and the monitor goes to 194 + 87 + 9 = 290.
    int monitorTop = framing->y() + framing->height() + GroupGap;
    if (acknowledge) {
        ack->move(ack->x(), monitorTop);
        monitorTop = ack->y() + ack->height() + GroupGap;
    }
    CommunicationMonitorGroupBox->move(CommunicationMonitorGroupBox->x(), monitorTop);
    CommunicationMonitorGroupBox->show();
    SetDialogHeight(monitorTop + CommunicationMonitorGroupBox->height() + BottomMargin);
}

void TGraphicConfigDXR60CommunicationPropertiesForm::InitControlExecute(QObject*)
{
    InitFormExecute();
    InitLanguageExecute();
    DisplayCommunicationMonitorExecute();
}

void TGraphicConfigDXR60CommunicationPropertiesForm::InitFormExecute()
{
    Monitor.HideLabels();
    const std::string path = InterfacePath(Tag);
    const std::string framing = path + ".framing.";
    // Only the first interface has a soft address. For Tag 1 the address control is hidden, its
    // table path is empty and the loop skips it, so it stays unbound.
    const bool address = Tag == 0;
    SerialDeviceAddress->setVisible(address);
    const TBindingTable table{
        {SerialDeviceProtocolBCC, framing + "bcc_mode"},
        {SerialDeviceAddressMode, framing + "addressformat"},
        {SerialDeviceAddress, address ? framing + "ini_soft_address" : std::string()},
        {SerialDevicePrefix1, framing + "prefix1"},
        {SerialDevicePrefix2, framing + "prefix2"},
        {SerialDevicePrefix3, framing + "prefix3"},
        {SerialDevicePostfix1, framing + "postfix1"},
        {SerialDevicePostfix2, framing + "postfix2"},
        {SerialDevicePostfix3, framing + "postfix3"},
        {SerialDeviceProtocolFramingTimeoutACK, path + ".acknowledge.timeout_ack"},
        {SerialDeviceProtocolFramingDelayAfterNAK, path + ".acknowledge.delay_after_nak"},
    };
    // The acknowledge controls are bound even when their group is hidden for plain framing.
    for (const TBinding& row : table)
        if (row.control != SerialDeviceAddress || address)
            BindControl(*row.control, row.path);
}

void TGraphicConfigDXR60CommunicationPropertiesForm::InitLanguageExecute()
{
    try {
        // Without language texts the window keeps its constructor title and the boxes get no
        // captions from here.
        if (!LangTextsExist())
            return;
        // The captions name the first interface's texts for both interfaces.
        const int protocol = Protocol();
        const char* key = protocol == TDXR5xCommunicationPage::ProtocolFraming
                              ? "communication.serial_0.protocol.framing_without_ack"
                          : protocol == TDXR5xCommunicationPage::ProtocolFramingWithAck
                              ? "communication.serial_0.protocol.framing_with_ack"
                              : nullptr;
        // For a protocol outside the two framing ones, the title starts with the separator alone.
        setWindowTitle((key ? LangText("CONFIGURATION", key) : QString()) + QStringLiteral(" - ") +
                       LangText("CONFIGURATION", "decode.property"));
        ApplyCaptions(
            {{SerialDeviceProtocolFramingGroupBox, "CONFIGURATION", "communication.serial_0.framing"},
             {SerialDeviceProtocolFramingACKNAKGroupBox, "CONFIGURATION", "communication.serial_0.acknowledge"}});
        InitButtonCaptions();
    } catch (...) {
        // The captions set so far stay.
    }
}

void TGraphicConfigDXR60CommunicationPropertiesForm::DisplayCommunicationMonitorExecute()
{
    // Only the framing controls feed the frame texts; the acknowledge values do not.
    TDXR5xFraming framing;
    framing.prefix = {SerialDevicePrefix1->CmpValueActual(), SerialDevicePrefix2->CmpValueActual(),
                      SerialDevicePrefix3->CmpValueActual()};
    framing.postfix = {SerialDevicePostfix1->CmpValueActual(), SerialDevicePostfix2->CmpValueActual(),
                       SerialDevicePostfix3->CmpValueActual()};
    // The address is read for both interfaces, even though for Tag 1 its control is hidden and
    // unbound. Tag == 0, the same test that shows that control, is passed to ComposeFrameTexts
    // alongside it.
    framing.address = SerialDeviceAddress->CmpValueActual();
    framing.addressFormat = SerialDeviceAddressMode->CmpValueActual();
    framing.bccMode = SerialDeviceProtocolBCC->CmpValueActual();
    Monitor.Show(ComposeFrameTexts(framing, Tag == 0));
}

void TGraphicConfigDXR60CommunicationPropertiesForm::EditStep(TZEB_CfgBase*)
{
    // Every edit recomposes the whole monitor, including edits to the acknowledge times, which do
    // not appear in the frame.
    DisplayCommunicationMonitorExecute();
}
