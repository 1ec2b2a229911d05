/*
 * Builds and runs one older-generation serial communication page: baud rate, handshake and
 * protocol lists, the three DATAMODE radio groups, a frame monitor and a Properties button for the
 * framing dialog. The constructor creates each control inside its error panel, binds the lists and
 * the data-bit group to members of COMMUNICATION plus the setup's serial name, and sets captions.
 * DisplayPageCommunicationExecute fills the page from the current configuration, then the property
 * marker and monitor; ChangeCommunicationParameterExecute and CommunicationDatabitClick write
 * single values back. The Records table links dialog rows to layout members for both the marker
 * and the dialog.
 */
#include "tdxr14communicationpage.h"

#include "dialogopener.h"
#include "formbindings.h"
#include "framepicture.h"
#include "plaincontrols.h"
#include "qt/guardedslot.h"
#include "tframingpropertiesform.h"
#include "tgraphicconfigformbase.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

// The framing dialog's records as the layout names their parameters below the interface.
struct RecordMember {
    const char* group;
    const char* name;
    // Rows flagged address are skipped whenever setup_.address is false.
    bool address;
};
// Index r here pairs with the dialog's record r and with the commit index list, so the order must
// follow the dialog's records.
constexpr RecordMember Records[TFramingPropertiesForm::RecordCount] = {{"FRAMING", "BCC_MODE", false},
                                                                       {"FRAMING", "ADDRESSFORMAT", true},
                                                                       {"FRAMING", "INI_SOFT_ADDRESS", true},
                                                                       {"FRAMING", "PREFIX1", false},
                                                                       {"FRAMING", "PREFIX2", false},
                                                                       {"FRAMING", "PREFIX3", false},
                                                                       {"FRAMING", "POSTFIX1", false},
                                                                       {"FRAMING", "POSTFIX2", false},
                                                                       {"FRAMING", "POSTFIX3", false},
                                                                       {"ACKNOWLEDGE", "TIMEOUT_ACK", false},
                                                                       {"ACKNOWLEDGE", "DELAY_AFTER_NAK", false}};

const Parameter* Group(const Parameter* parent, const char* name)
{
    const Parameter* group = MemberNamed(parent, name);
    // A group missing or without members gives nullptr.
    return group && !group->GetParamList().empty() ? group : nullptr;
}

} // namespace

TDXR14CommunicationPage::TDXR14CommunicationPage(TGraphicConfigFormBase& form, TCommunicationPageSetup setup)
    : TFormPage(form, setup.namePrefix, QString::fromLatin1(setup.namePrefix)), setup_(std::move(setup))
{
    const QString prefix = QString::fromLatin1(setup_.namePrefix);
    const auto name = [&prefix](const char* part) { return prefix + QString::fromLatin1(part); };
    CommunicationGroupBox = Named<QGroupBox>(Sheet(), name("GroupBox"), {10, 6, 532, 299});
    QGroupBox* box = CommunicationGroupBox;
    const auto label = [&](const char* part, int top) { return Named<QLabel>(box, name(part), {9, top, 138, 17}); };
    CommunicationBaudrateLabel = label("BaudrateLabel", 20);
    CommunicationDatabitLabel = label("DatabitLabel", 58);
    CommunicationStartStopLabel = label("StartStopLabel", 104);
    CommunicationParityLabel = label("ParityLabel", 150);
    CommunicationHandshakeLabel = label("HandshakeLabel", 190);
    CommunicationProtocolLabel = label("ProtocolLabel", 222);
    const auto panel = [&](const char* part, const QRect& geometry) {
        return AddValuePanel(box, name(part) + QStringLiteral("ErrorPanel"), name(part) + QStringLiteral("ErrorImage"),
                             geometry, box);
    };
    // The list sits 16 px into its error panel; activating an item writes the parameter through a
    // guarded call.
    const auto list = [&](const char* part, const TStateMarker& p, int width) {
        auto* combo = Named<QComboBox>(p.panel, name(part), {16, 2, width, 21});
        connect(combo, &QComboBox::activated, this,
                [this, combo] { plat::RunGuarded([&] { ChangeCommunicationParameterExecute(combo); }); });
        return combo;
    };
    CommunicationBaudrateErrorPanel = panel("Baudrate", {150, 15, 128, 25});
    CommunicationBaudrate = list("Baudrate", CommunicationBaudrateErrorPanel, 110);
    // Buttons are 115 px apart with ids from 0, matching the TDataModeChoice indices. All three
    // groups call CommunicationDatabitClick, which reads every group and writes one combined code.
    const auto radio = [&](const char* part, const TStateMarker& p, std::initializer_list<const char*> items) {
        auto* frame = Named<QGroupBox>(p.panel, name(part) + QStringLiteral("Items"), {16, 2, 354, 40});
        auto* group = new QButtonGroup(this);
        group->setObjectName(name(part));
        int id = 0;
        for (const char* text : items) {
            auto* item = new QRadioButton(QString::fromLatin1(text), frame);
            item->setObjectName(name(part) + QString::number(id));
            item->setGeometry(10 + id * 115, 12, 110, 20);
            group->addButton(item, id++);
        }
        connect(group, &QButtonGroup::idClicked, this,
                [this] { plat::RunGuarded([this] { CommunicationDatabitClick(); }); });
        return group;
    };
    CommunicationDatabitErrorPanel = panel("Databit", {150, 42, 372, 44});
    CommunicationDatabit = radio("Databit", CommunicationDatabitErrorPanel, {"7 bit", "8 bit", "9 bit"});
    CommunicationStartStopErrorPanel = panel("StartStop", {150, 88, 372, 44});
    CommunicationStartStop = radio("StartStop", CommunicationStartStopErrorPanel, {"1 bit", "2 bit"});
    CommunicationParityErrorPanel = panel("Parity", {150, 134, 372, 44});
    CommunicationParity = radio("Parity", CommunicationParityErrorPanel, {"no", "even", "odd"});
    // The parity buttons are kept for their captions below.
    for (int i = 0; i < 3; ++i)
        ParityItems[size_t(i)] = qobject_cast<QRadioButton*>(CommunicationParity->button(i));
    CommunicationHandshakeErrorPanel = panel("Handshake", {150, 184, 372, 25});
    CommunicationHandshake = list("Handshake", CommunicationHandshakeErrorPanel, 354);
    CommunicationProtocolErrorPanel = panel("Protocol", {150, 216, 372, 25});
    CommunicationProtocol = list("Protocol", CommunicationProtocolErrorPanel, 354);
    Monitor = TFrameMonitor::Create(box, prefix, {9, 245, 513, 40}, OlderFrameRowStart, OlderFrameRowGap);
    Monitor.SetPartColours(
        {QColor(Qt::darkGreen), QColor(Qt::blue), QColor(Qt::red), QColor(Qt::black), QColor(0x80, 0x00, 0x80)});
    CommunicationPropertyErrorPanel =
        AddValuePanel(Sheet(), name("PropertyErrorPanel"), name("PropertyErrorImage"), {424, 317, 118, 25}, box);
    CommunicationProperty =
        Named<QPushButton>(CommunicationPropertyErrorPanel.panel, name("Property"), {16, 2, 100, 21});
    connect(CommunicationProperty, &QPushButton::clicked, this,
            [this] { plat::RunGuarded([this] { DisplayCommunicationPropertyPanelExecute(); }); });

    const std::string serial = "COMMUNICATION." + setup_.serial;
    // Only the data-bit group is bound: stop bits and parity are shown from and written into the
    // same DATAMODE code.
    BindPlain(CommunicationDatabit, serial + ".DATAMODE");
    BindPlain(CommunicationBaudrate, serial + ".BAUDRATE");
    BindPlain(CommunicationHandshake, serial + ".HANDSHAKE");
    BindPlain(CommunicationProtocol, serial + ".PROTOCOL");

    Caption(Sheet(), "CONFIGURATION", setup_.sheetKey);
    Caption(CommunicationBaudrateLabel, "CONFIGURATION", setup_.labelKeyPrefix + ".baudrate");
    Caption(CommunicationDatabitLabel, "COMMUNICATION_DIALOG", "label_serial_databits");
    Caption(CommunicationStartStopLabel, "COMMUNICATION_DIALOG", "label_serial_start_stop");
    Caption(CommunicationParityLabel, "COMMUNICATION_DIALOG", "label_serial_parity");
    Caption(ParityItems[0], "COMMUNICATION_DIALOG", "label_serial_par_none");
    Caption(ParityItems[1], "COMMUNICATION_DIALOG", "label_serial_par_even");
    Caption(ParityItems[2], "COMMUNICATION_DIALOG", "label_serial_par_odd");
    Caption(CommunicationHandshakeLabel, "CONFIGURATION", setup_.labelKeyPrefix + ".handshake");
    Caption(CommunicationProtocolLabel, "CONFIGURATION", setup_.labelKeyPrefix + ".protocol");
    Caption(CommunicationProperty, "BUTTONS", "properties");
}

void TDXR14CommunicationPage::InitComponent()
{
    TFormPage::InitComponent();
    // The monitor's labels start hidden; the monitor display shows them when it composes a frame.
    for (QLabel* label : {Monitor.prefix, Monitor.address, Monitor.data, Monitor.postfix})
        label->hide();
}

const Parameter* TDXR14CommunicationPage::Serial() const
{
    // Without a loaded configuration there is no serial parameter and callers skip their work.
    if (!CfgValueSource::Current().Exists())
        return nullptr;
    return FindExactPath(CfgValueSource::Current().RootParameters(), "COMMUNICATION." + setup_.serial, true);
}

void TDXR14CommunicationPage::DisplayPageCommunicationExecute()
{
    // An exception from any of the four displays stops the page before the property marker and
    // monitor are refreshed.
    DisplayFrame(nullptr, {}, [this] {
        try {
            DisplayList(CommunicationBaudrate, CommunicationBaudrateErrorPanel);
            DisplayDataMode();
            DisplayList(CommunicationHandshake, CommunicationHandshakeErrorPanel);
            DisplayList(CommunicationProtocol, CommunicationProtocolErrorPanel);
        } catch (...) {
            // A value that cannot be read ends the page there.
            return;
        }
        DisplayCommunicationPropertyStateExecute();
        DisplayCommunicationMonitorExecute();
    });
}

void TDXR14CommunicationPage::DisplayList(QComboBox* list, const TStateMarker& panel)
{
    const Parameter* parameter = ParameterTag(list);
    if (!parameter)
        return;
    const DialogValue value = ReadDialogValue(*parameter);
    // An out-of-limits value clears the selection but still sets the marker from the value's
    // state.
    if (OutOfLimits(value))
        ShowComboIndex(list, -1);
    else
        FillSelectionCombo(list, *parameter, value.actual);
    ShowMarker(ValueState(value), panel, CommunicationGroupBox);
}

void TDXR14CommunicationPage::DisplayDataMode()
{
    DialogValue value;
    if (!ReadTaggedValue(CommunicationDatabit, value))
        return;
    const std::array<std::pair<QButtonGroup*, const TStateMarker*>, 3> groups{
        {{CommunicationDatabit, &CommunicationDatabitErrorPanel},
         {CommunicationStartStop, &CommunicationStartStopErrorPanel},
         {CommunicationParity, &CommunicationParityErrorPanel}}};
    // An out-of-limits code clears all three groups and marks each with an error.
    if (OutOfLimits(value)) {
        for (const auto& [group, panel] : groups) {
            ShowRadioId(group, -1);
            ShowMarker(StateError, *panel, CommunicationGroupBox);
        }
        return;
    }
    // A code without a row leaves the radio buttons as they were.
    if (const std::optional<TDataModeChoice> choice = DataModeChoice(value.actual)) {
        ShowRadioId(CommunicationDatabit, choice->dataBits);
        ShowRadioId(CommunicationStartStop, choice->stopBits);
        ShowRadioId(CommunicationParity, choice->parity);
    }
    // Marks appear only when the code differs from its standard value, by the setup's marking set;
    // otherwise all three markers are cleared.
    const TDataModeMarks marks =
        value.actual != value.standard ? DataModeMarks(value.actual, setup_.marking) : TDataModeMarks{};
    ShowMarker(marks.dataBits ? StateDiffers : 0, CommunicationDatabitErrorPanel, CommunicationGroupBox);
    ShowMarker(marks.stopBits ? StateDiffers : 0, CommunicationStartStopErrorPanel, CommunicationGroupBox);
    ShowMarker(marks.parity ? StateDiffers : 0, CommunicationParityErrorPanel, CommunicationGroupBox);
}

void TDXR14CommunicationPage::DisplayCommunicationPropertyStateExecute()
{
    try {
        const Parameter* serial = Serial();
        std::uint8_t framing = 0;
        std::uint8_t acknowledge = 0;
        std::optional<std::int32_t> protocol;
        // State bits from each present member are OR-ed into the framing or acknowledge total,
        // chosen by the record's group.
        if (serial) {
            if (const Parameter* member = MemberNamed(serial, "PROTOCOL"))
                protocol = ReadDialogValue(*member).actual;
            for (const RecordMember& record : Records) {
                if (record.address && !setup_.address)
                    continue;
                if (const Parameter* member = MemberNamed(Group(serial, record.group), record.name))
                    (std::string(record.group) == "FRAMING" ? framing : acknowledge) |=
                        ValueState(ReadDialogValue(*member));
            }
        }
        // The protocol decides which totals count: framing only, framing with acknowledge, or for
        // any other protocol none, which clears the marker.
        std::uint8_t state = 0;
        if (protocol == TFramingPropertiesForm::ProtocolFraming)
            state = framing;
        else if (protocol == TFramingPropertiesForm::ProtocolFramingWithAck)
            state = framing | acknowledge;
        ShowMarker(state, CommunicationPropertyErrorPanel, CommunicationGroupBox);
    } catch (...) {
        // The mark stays as it was.
    }
}

void TDXR14CommunicationPage::DisplayCommunicationMonitorExecute()
{
    try {
        // Labels are hidden first so a read that throws still leaves the picture empty.
        Monitor.HideLabels();
        TFraming framing;
        // Both address members are read before the picture is made, whatever their layout order.
        const Parameter* members = Group(Serial(), "FRAMING");
        // A member that is missing keeps the TFraming default for that field.
        const auto value = [members](const char* name, int& to) {
            if (const Parameter* member = MemberNamed(members, name))
                to = ReadDialogValue(*member).actual;
        };
        value("BCC_MODE", framing.bccMode);
        if (setup_.address) {
            value("ADDRESSFORMAT", framing.addressFormat);
            value("INI_SOFT_ADDRESS", framing.address);
        }
        for (int i = 0; i < 3; ++i) {
            value(("PREFIX" + std::to_string(i + 1)).c_str(), framing.prefix[size_t(i)]);
            value(("POSTFIX" + std::to_string(i + 1)).c_str(), framing.postfix[size_t(i)]);
        }
        Monitor.Show(ComposeOlderFrameTexts(framing, setup_.address, setup_.autoAddress));
    } catch (...) {
        // A value that cannot be read leaves the picture empty.
        Monitor.HideLabels();
    }
}

void TDXR14CommunicationPage::DisplayCommunicationPropertyPanelExecute()
{
    const Parameter* serial = Serial();
    // Without a serial parameter or a dialog factory the button does nothing.
    if (!serial || !setup_.dialog)
        return;
    // Holds the member loaded for each row; skipped or missing rows stay null for the commit.
    std::array<const Parameter*, TFramingPropertiesForm::RecordCount> parameters{};
    OpenDialog([this] { return setup_.dialog(Sheet()->window()); },
               [&](QDialog& d) {
                   auto& dialog = static_cast<TFramingPropertiesForm&>(d);
                   if (const Parameter* protocol = MemberNamed(serial, "PROTOCOL"))
                       dialog.ProtocolValue = ReadDialogValue(*protocol).actual;
                   const auto records = dialog.Records();
                   for (int r = 0; r < TFramingPropertiesForm::RecordCount; ++r) {
                       if (Records[r].address && !setup_.address)
                           continue;
                       if (const Parameter* member = MemberNamed(Group(serial, Records[r].group), Records[r].name)) {
                           *records[size_t(r)] = ReadDialogValue(*member);
                           parameters[size_t(r)] = member;
                       }
                   }
               },
               [&](QDialog& d) {
                   CommitRecords(parameters, static_cast<TFramingPropertiesForm&>(d).Records(),
                                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
               });
}

void TDXR14CommunicationPage::ChangeCommunicationParameterExecute(QComboBox* sender)
{
    const Parameter* parameter = ParameterTag(sender);
    // A list whose parameter has no selection list is ignored.
    if (!parameter || parameter->GetParamList().empty())
        return;
    std::int32_t value = 0;
    // The shown caption is turned back into its value; a caption without a value writes nothing.
    if (!SelectionValueOfCaption(*parameter, sender->currentText().toLatin1().toStdString(), value))
        return;
    CommitParameterValue(*parameter, std::to_string(value), true);
    // Choosing a protocol enables the Properties button only for the two framing protocols.
    if (sender == CommunicationProtocol)
        CommunicationProperty->setEnabled(value == TFramingPropertiesForm::ProtocolFraming ||
                                          value == TFramingPropertiesForm::ProtocolFramingWithAck);
}

void TDXR14CommunicationPage::CommunicationDatabitClick()
{
    const Parameter* parameter = ParameterTag(CommunicationDatabit);
    // Clicks while the form is initialising write nothing.
    if (!parameter || Form().Initialising())
        return;
    // A group with nothing checked gives -1; 8 bit, 2 bit and even gives {1, 1, 1}, which writes
    // 9. A combination without a code writes nothing.
    const std::optional<int> code = DataModeCode(
        {CommunicationDatabit->checkedId(), CommunicationStartStop->checkedId(), CommunicationParity->checkedId()});
    if (code)
        CommitParameterValue(*parameter, std::to_string(*code), true);
}
