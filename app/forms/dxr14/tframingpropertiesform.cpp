/*
 * Edits a serial protocol's framing settings in a dialog: eleven DialogValue records, nine framing
 * choices and two acknowledge times. The constructor builds a label and error panel per record and
 * puts a combo box or a digit edit in each panel, later fetched back by type. FormShow lays out
 * the groups for ProtocolValue, snapshots the records, then runs the init and display steps in
 * that order; ListChange and EditExit write a control's value into its record, clamped, and
 * redisplay. Records are addressed by a 0-based index in arrays and by that index plus one in
 * ListChange, EditExit and EditOf. DisplayCommunicationMonitorExecute builds the frame preview
 * from the controls.
 */
#include "tframingpropertiesform.h"

#include "captiontable.h"
#include "langtext.h"
#include "plaincontrols.h"
#include "qt/guardedslot.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Record indices, in the order of ControlNames, Records() and RecordPaths(); the first
// FramingRecords go into the framing group box, the rest into the acknowledge group.
constexpr int BccRecord = 0;
constexpr int AddressModeRecord = 1;
constexpr int AddressRecord = 2;
constexpr int FramingRecords = 9;
// Equal to FramingRecords because the acknowledge records follow straight after the framing ones.
constexpr int TimeoutRecord = 9;
constexpr int DelayRecord = 10;
// Vertical gap in pixels between the boxes FormShow stacks.
constexpr int GroupGap = 9;
// Below the monitor: the button row.
constexpr int BottomMargin = 80;
// Left edges of the three framing columns, 161 pixels apart.
constexpr std::array<int, 3> ColumnLeft{3, 164, 325};

const std::array<const char*, TFramingPropertiesForm::RecordCount> ControlNames{
    "SerialDeviceProtocolBCC",
    "SerialDeviceAddressMode",
    "SerialDeviceAddress",
    "SerialDevicePrefix1",
    "SerialDevicePrefix2",
    "SerialDevicePrefix3",
    "SerialDevicePostfix1",
    "SerialDevicePostfix2",
    "SerialDevicePostfix3",
    "SerialDeviceProtocolFramingTimeoutACK",
    "SerialDeviceProtocolFramingDelayAfterNAK"};

} // namespace

// hasAuto_ adds an extra address-format entry and is passed on to the frame preview.
TFramingPropertiesForm::TFramingPropertiesForm(QWidget* parent, const char* objectName, bool hasAuto)
    : TValueDialogBase(parent, objectName, QStringLiteral("Framing"), QSize(512, 373)), hasAuto_(hasAuto)
{
    const auto group = [this](const char* name, int top, int height, bool visible) {
        auto* g = new QGroupBox(this);
        g->setObjectName(name);
        g->setGeometry(10, top, 493, height);
        g->setVisible(visible);
        return g;
    };
    SerialDeviceProtocolFramingGroupBox = group("SerialDeviceProtocolFramingGroupBox", 10, 148, false);
    SerialDeviceProtocolFramingACKNAKGroupBox = group("SerialDeviceProtocolFramingACKNAKGroupBox", 167, 80, false);
    // Framing records fill a 3 by 3 grid row by row, rows 40 pixels apart. Example: record 4
    // (Prefix2) is row 1, column 1, so its label lands at (180, 58) and its panel at (164, 71).
    // The address panel is 58 wide to hold its 40-wide edit; combos need 158.
    for (int r = 0; r < RecordCount; ++r) {
        const QString name = QString::fromLatin1(ControlNames[r]);
        QWidget* box =
            r < FramingRecords ? SerialDeviceProtocolFramingGroupBox : SerialDeviceProtocolFramingACKNAKGroupBox;
        Labels[r] = new QLabel(box);
        Labels[r]->setObjectName(name + QStringLiteral("Label"));
        if (r < FramingRecords) {
            const int row = r / 3;
            const int column = r % 3;
            Labels[r]->setGeometry(ColumnLeft[column] + 16, 18 + row * 40, 140, 13);
            const bool address = r == AddressRecord;
            Panels[r] = AddErrorPanel(box, name, {ColumnLeft[column], 31 + row * 40, address ? 58 : 158, 25});
        } else {
            // Acknowledge records take one row each, 30 pixels apart, with the label at left and
            // the panel at x 214.
            const int row = r - TimeoutRecord;
            Labels[r]->setGeometry(9, 21 + row * 30, 200, 17);
            Panels[r] = AddErrorPanel(box, name, {214, 15 + row * 30, 58, 25});
        }
        // Each lambda captures r and passes the 1-based record number; the filter gets 2 for the
        // address and 5 for the two times.
        if (r == AddressRecord || r >= TimeoutRecord) {
            auto* edit = new QLineEdit(Panels[r].panel);
            edit->setObjectName(name);
            edit->setGeometry(16, 2, 40, 21);
            const auto exit = [this, r] { EditExit(r + 1); };
            InstallDigitFilter(edit, r == AddressRecord ? 2 : 5, exit, exit);
            continue;
        }
        // QComboBox::activated fires only on a user's choice, so selections set by the display
        // code do not call ListChange back.
        auto* list = new QComboBox(Panels[r].panel);
        list->setObjectName(name);
        list->setGeometry(16, 2, 140, 21);
        list->setMaxVisibleItems(7);
        connect(list, &QComboBox::activated, this,
                [this, r](int index) { plat::RunGuarded([&] { ListChange(r + 1, index); }); });
    }
    // Each panel holds one input widget, so findChild by type recovers it; prefixes are records
    // 3..5 and postfixes 6..8.
    SerialDeviceProtocolBCC = Panels[BccRecord].panel->findChild<QComboBox*>();
    SerialDeviceAddressMode = Panels[AddressModeRecord].panel->findChild<QComboBox*>();
    SerialDeviceAddress = Panels[AddressRecord].panel->findChild<QLineEdit*>();
    for (int i = 0; i < 3; ++i) {
        SerialDevicePrefix[i] = Panels[3 + i].panel->findChild<QComboBox*>();
        SerialDevicePostfix[i] = Panels[6 + i].panel->findChild<QComboBox*>();
    }
    SerialDeviceProtocolFramingTimeoutACK = Panels[TimeoutRecord].panel->findChild<QLineEdit*>();
    SerialDeviceProtocolFramingDelayAfterNAK = Panels[DelayRecord].panel->findChild<QLineEdit*>();
    // Placeholder items; InitLanguageExecute replaces them with translated texts.
    SerialDeviceProtocolBCC->addItems({"None", "Mode 1", "Mode 2", "Mode 3"});
    SerialDeviceProtocolBCC->setCurrentIndex(-1);
    const auto unit = [this](const char* name, int top) {
        auto* label = new QLabel(QStringLiteral("ms"), SerialDeviceProtocolFramingACKNAKGroupBox);
        label->setObjectName(name);
        label->move(275, top);
        return label;
    };
    SerialDeviceProtocolFramingTimeoutACKUnit = unit("SerialDeviceProtocolFramingTimeoutACKUnit", 25);
    SerialDeviceProtocolFramingDelayAfterNAKUnit = unit("SerialDeviceProtocolFramingDelayAfterNAKUnit", 55);
    // Placed below the acknowledge group at y 256; FormShow moves it to fit the protocol.
    Monitor = TFrameMonitor::Create(this, QStringLiteral("Communication"), {10, 256, 493, 40}, OlderFrameRowStart,
                                    OlderFrameRowGap);
    Monitor.SetPartColours(
        {QColor(Qt::darkGreen), QColor(Qt::blue), QColor(Qt::red), QColor(Qt::black), QColor(0x80, 0x00, 0x80)});
    CommunicationMonitorGroupBox = Monitor.box;
}

// Position r must be the record named by ControlNames[r] and RecordPaths()[r].
std::array<DialogValue*, TFramingPropertiesForm::RecordCount> TFramingPropertiesForm::Records()
{
    return {&BccModeValue,  &AddressModeValue, &AddressValue,  &Prefix1Value,    &Prefix2Value,      &Prefix3Value,
            &Postfix1Value, &Postfix2Value,    &Postfix3Value, &TimeoutAckValue, &DelayAfterNakValue};
}

// Each path is appended to "communication.serial_0." to form the record's caption key.
const std::array<const char*, TFramingPropertiesForm::RecordCount>& TFramingPropertiesForm::RecordPaths()
{
    static const std::array<const char*, RecordCount> paths{
        "framing.bcc_mode", "framing.addressformat",   "framing.ini_soft_address",   "framing.prefix1",
        "framing.prefix2",  "framing.prefix3",         "framing.postfix1",           "framing.postfix2",
        "framing.postfix3", "acknowledge.timeout_ack", "acknowledge.delay_after_nak"};
    return paths;
}

// FormShow keeps this as ValuesAtShow, so later calls tell whether anything changed.
std::array<std::int32_t, TFramingPropertiesForm::RecordCount> TFramingPropertiesForm::Current()
{
    return ActualValues(Records());
}

// Takes the 1-based record number and returns null for every combo-box record, which is how
// ShowRecord, ListChange and EditExit tell the two kinds apart.
QLineEdit* TFramingPropertiesForm::EditOf(int record) const
{
    switch (record) {
    case AddressRecord + 1:
        return SerialDeviceAddress;
    case TimeoutRecord + 1:
        return SerialDeviceProtocolFramingTimeoutACK;
    case DelayRecord + 1:
        return SerialDeviceProtocolFramingDelayAfterNAK;
    default:
        return nullptr;
    }
}

// Only the two framing protocols lay out the page: framing box first, the acknowledge box moved
// below it when acknowledges are used, then the monitor, each GroupGap apart. Example: framing at
// y 10, height 148, gives 167; with acknowledges that box moves to 167 and the monitor to 167 + 80
// + 9 = 256. The client height adds the monitor's height and BottomMargin.
void TFramingPropertiesForm::FormShow()
{
    QGroupBox* framing = SerialDeviceProtocolFramingGroupBox;
    QGroupBox* acknowledge = SerialDeviceProtocolFramingACKNAKGroupBox;
    if (ProtocolValue == ProtocolFraming || ProtocolValue == ProtocolFramingWithAck) {
        const bool withAck = ProtocolValue == ProtocolFramingWithAck;
        framing->show();
        acknowledge->setVisible(withAck);
        int monitorTop = framing->y() + framing->height() + GroupGap;
        if (withAck) {
            acknowledge->move(acknowledge->x(), monitorTop);
            monitorTop = acknowledge->y() + acknowledge->height() + GroupGap;
        }
        CommunicationMonitorGroupBox->move(CommunicationMonitorGroupBox->x(), monitorTop);
        CommunicationMonitorGroupBox->show();
        SetClientHeight(monitorTop + CommunicationMonitorGroupBox->height() + BottomMargin);
    }
    // With Tag 1 the address records are cleared before the snapshot, so the clearing does not
    // count as a change; InitFormExecute also hides their controls.
    if (Tag == 1) {
        AddressModeValue = {};
        AddressValue = {};
    }
    // The snapshot must come before display, since OK is enabled only when Current() differs from
    // it.
    ValuesAtShow = Current();
    InitExecute();
    DisplayValuesExecute();
}

void TFramingPropertiesForm::InitExecute()
{
    InitFormExecute();
    InitLanguageExecute();
}

// Tag 0 shows the address label and panel, Tag 1 hides them, other Tags leave them as they were.
// Markers of the records the protocol shows are reset to state 0 before the display steps paint
// the real states.
void TFramingPropertiesForm::InitFormExecute()
{
    if (Tag == 0 || Tag == 1)
        for (int r : {AddressModeRecord, AddressRecord}) {
            Labels[r]->setVisible(Tag == 0);
            Panels[r].panel->setVisible(Tag == 0);
        }
    Monitor.HideLabels();
    const QWidget* neutral = SerialDeviceProtocolFramingGroupBox;
    if (ProtocolValue == ProtocolFramingWithAck)
        for (int r : {TimeoutRecord, DelayRecord})
            ShowMark(Panels[r], 0, neutral);
    if (ProtocolValue == ProtocolFraming || ProtocolValue == ProtocolFramingWithAck)
        for (int r = 0; r < FramingRecords; ++r)
            ShowMark(Panels[r], 0, neutral);
}

// Clearing and refilling the lists leaves them with no selection, so a display step must follow to
// reselect the records, as in FormShow. With hasAuto_ a fourth address format is listed, stored as
// 4 before clamping because address modes are stored as index plus one.
void TFramingPropertiesForm::InitLanguageExecute()
{
    RunCaptionStep([this] {
        const char* protocolKey =
            ProtocolValue == ProtocolFraming          ? "communication.serial_0.protocol.framing_without_ack"
            : ProtocolValue == ProtocolFramingWithAck ? "communication.serial_0.protocol.framing_with_ack"
                                                      : nullptr;
        setWindowTitle((protocolKey ? LangText("CONFIGURATION", protocolKey) : QString()) + QStringLiteral(" - ") +
                       LangText("CONFIGURATION", "decode.property"));
        SetCaption(SerialDeviceProtocolFramingGroupBox, LangText("CONFIGURATION", "communication.serial_0.framing"));
        SetCaption(SerialDeviceProtocolFramingACKNAKGroupBox,
                   LangText("CONFIGURATION", "communication.serial_0.acknowledge"));
        for (int r = 0; r < RecordCount; ++r)
            SetCaption(Labels[r], LangText(std::string("CONFIGURATION"),
                                           std::string("communication.serial_0.") + RecordPaths()[r]));
        SerialDeviceProtocolBCC->clear();
        for (const char* mode : {"none", "mode1", "mode2", "mode3"})
            SerialDeviceProtocolBCC->addItem(
                LangText(std::string("CONFIGURATION"), std::string("communication.serial_0.framing.bcc_mode.") + mode));
        SerialDeviceAddressMode->clear();
        for (const char* format : {"none", "binary", "ascii_hex"})
            SerialDeviceAddressMode->addItem(LangText(
                std::string("CONFIGURATION"), std::string("communication.serial_0.framing.addressformat.") + format));
        if (hasAuto_)
            SerialDeviceAddressMode->addItem(
                LangText("CONFIGURATION", "communication.serial_0.framing.addressformat.auto"));
        SerialDeviceProtocolBCC->setCurrentIndex(-1);
        SerialDeviceAddressMode->setCurrentIndex(-1);
        for (QComboBox* list : SerialDevicePrefix)
            FillCharacterCombo(list);
        for (QComboBox* list : SerialDevicePostfix)
            FillCharacterCombo(list);
        SetButtonCaptions();
    });
}

// Other protocols display nothing.
void TFramingPropertiesForm::DisplayValuesExecute()
{
    if (ProtocolValue == ProtocolFraming) {
        DisplayFramingValuesExecute();
    } else if (ProtocolValue == ProtocolFramingWithAck) {
        DisplayFramingValuesExecute();
        DisplayAckNakValuesExecute();
    }
}

// r is 0-based. An out-of-limits record shows a blank edit or no combo selection; address mode is
// stored 1-based, so a stored 1 selects list entry 0. Returns whether the record is within limits.
bool TFramingPropertiesForm::ShowRecord(int r)
{
    const DialogValue& record = *Records()[r];
    const bool error = OutOfLimits(record);
    if (QLineEdit* edit = EditOf(r + 1)) {
        ShowEditText(edit, error ? QString() : QString::number(record.actual));
    } else {
        auto* list = Panels[r].panel->findChild<QComboBox*>();
        ShowComboIndex(list, error ? -1 : (r == AddressModeRecord ? record.actual - 1 : record.actual));
    }
    ShowMark(Panels[r], ValueState(record), SerialDeviceProtocolFramingGroupBox);
    return !error;
}

// ok starts as whether anything changed since FormShow and is ANDed with each record's check;
// ShowRecord stands first so every record is still shown after ok turns false.
void TFramingPropertiesForm::DisplayFramingValuesExecute()
{
    InitFormExecute();
    bool ok = Current() != ValuesAtShow;
    for (int r = 0; r < FramingRecords; ++r)
        ok = ShowRecord(r) && ok;
    ButtonOK->setEnabled(ok);
    DisplayCommunicationMonitorExecute();
}

// Starts from the OK state DisplayFramingValuesExecute left, so it must run after that call, as in
// DisplayValuesExecute.
void TFramingPropertiesForm::DisplayAckNakValuesExecute()
{
    bool ok = ButtonOK->isEnabled();
    for (int r : {TimeoutRecord, DelayRecord})
        ok = ShowRecord(r) && ok;
    ButtonOK->setEnabled(ok);
}

// A combo with no selection yields -1, so an address format with none selected becomes 0; an
// address EditNumber cannot read stays 0. The second argument is whether Tag is other than 1.
void TFramingPropertiesForm::DisplayCommunicationMonitorExecute()
{
    // The picture follows the controls as they stand, not the records.
    TFraming framing;
    for (int i = 0; i < 3; ++i) {
        framing.prefix[i] = SerialDevicePrefix[i]->currentIndex();
        framing.postfix[i] = SerialDevicePostfix[i]->currentIndex();
    }
    framing.bccMode = SerialDeviceProtocolBCC->currentIndex();
    framing.addressFormat = SerialDeviceAddressMode->currentIndex() + 1;
    std::int64_t address = 0;
    EditNumber(SerialDeviceAddress->text(), address);
    framing.address = static_cast<int>(address);
    Monitor.Show(ComposeOlderFrameTexts(framing, Tag != 1, hasAuto_));
}

// Ignores record numbers outside 1..9, the address record (an edit) and index -1. Address mode is
// stored as index plus one: picking index 1 stores 2 before clamping.
void TFramingPropertiesForm::ListChange(int record, int index)
{
    if (record < 1 || record > FramingRecords || EditOf(record) || index < 0)
        return;
    DialogValue& value = *Records()[record - 1];
    value.actual = ClampToLimits(record == AddressModeRecord + 1 ? index + 1 : index, value);
    DisplayValuesExecute();
}

// Text EditNumber cannot read leaves the record and the edit as they were. Otherwise the clamped
// value replaces the record and is written back into the edit, so a number above the maximum shows
// as the maximum.
void TFramingPropertiesForm::EditExit(int record)
{
    QLineEdit* edit = EditOf(record);
    std::int64_t typed = 0;
    if (!edit || !EditNumber(edit->text(), typed))
        return;
    DialogValue& value = *Records()[record - 1];
    value.actual = ClampToLimits(typed, value);
    ShowEditText(edit, QString::number(value.actual));
    DisplayValuesExecute();
}
