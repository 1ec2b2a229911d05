/*
 * A modal dialog whose controls hold a working copy of the communication settings: channel, serial
 * port and line settings, framing characters, checksum and address. The copy is loaded from stored
 * settings when Tag is 0 or from the selected project device when Tag is 1. Options() reads the
 * controls into a CommunicationOptions value and ShowOptions() writes one back, and Edit() chains
 * the two around a change. The Create and Delete chains read the channel and protocol, and build
 * or delete the process-wide protocol stack only when both indexes are 0. BuildControls must run
 * before anything that calls Options().
 */
#include "tcommunicationform.h"

#include "appeditionproject.h"
#include "cfgbasedevice.h"
#include "dialogbuttons.h"
#include "langreader.h"
#include "langtext.h"
#include "protocolstack.h"
#include "qt/guardedslot.h"
#include "qt/panelstatusbar.h"
#include "tmainform.h"
#include "tterminalform.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

// Set by the constructor; the destructor clears it only while it still points at the dialog being
// destroyed, so a newer dialog is not unregistered by an older one.
TKommunicationDialogForm* KommunicationDialogForm = nullptr;

namespace {

// Section that LangText uses for every caption key of this dialog, including those stored in
// captionLabels_ and the group boxes' captionKey property.
constexpr const char* kSection = "COMMUNICATION_DIALOG";

// Creates a combo box parented to the given widget and named so it can be found by object name.
QComboBox* List(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    return box;
}

// Ports, baud rates and framing entries pass between QString and std::string as Latin-1, so
// characters outside Latin-1 do not survive a round trip through Latin and Bytes.
QString Latin(const std::string& text)
{
    return QString::fromLatin1(text);
}

std::string Bytes(const QString& text)
{
    return text.toLatin1().toStdString();
}

// An index outside 0..count()-1 clears the selection instead of being clamped. For example, item 5
// on the four-entry checksum box gives -1, and Options() then reads -1 for that field.
void SelectItem(QComboBox* box, int item)
{
    box->setCurrentIndex(item >= 0 && item < box->count() ? item : -1);
}

// An id with no button unchecks every button. Exclusivity is switched off first because an
// exclusive group will not let its checked button be unchecked, and switched back on afterwards.
// checkedId() then returns -1.
void SelectButton(QButtonGroup* group, int item)
{
    QAbstractButton* button = group->button(item);
    if (button) {
        button->setChecked(true);
        return;
    }
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

// A text not in the list becomes the edit text only on an editable box. A non-editable box gets
// index -1 and shows nothing.
void SelectText(QComboBox* box, const std::string& text)
{
    const int at = box->findText(Latin(text));
    if (at >= 0 || !box->isEditable())
        box->setCurrentIndex(at);
    else
        box->setEditText(Latin(text));
}

} // namespace

// The working copy lives in the controls, so BuildControls has to come before the key copy and the
// Delete/Create calls. If MainForm is null, keys_ keeps its default value.
TKommunicationDialogForm::TKommunicationDialogForm(QWidget* parent) : TDialogBase(parent)
{
    KommunicationDialogForm = this;
    setObjectName("KommunicationDialogForm");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(632, 453);
    BuildControls();
    if (MainForm) {
        // The four key paths are copied once, so later changes to them in MainForm do not reach
        // this dialog.
        keys_ = {MainForm->communicationKey, MainForm->serialDeviceKey, MainForm->protocolKey, MainForm->framingKey};
        if (MainForm->KommunicationOptions)
            MainForm->KommunicationOptions->setEnabled(true);
    }
    // Deletes any existing stack before building the first one from the stored settings. Both
    // calls first overwrite the channel and protocol controls with the stored values.
    DeleteProtocolExecute();
    CreateLastProtocolExecute();
}

TKommunicationDialogForm::~TKommunicationDialogForm()
{
    // The application-wide stack goes with the dialog.
    DeleteProtocolExecute();
    // Deletion only happens when the stored channel and protocol are both 0, because
    // DeleteProtocolExecute rereads them from the settings.
    if (KommunicationDialogForm == this)
        KommunicationDialogForm = nullptr;
}

// Creates every control with empty captions, which InitLanguage fills in later. Item and button
// counts fix the index ranges that Options() reports.
void TKommunicationDialogForm::BuildControls()
{
    auto* column = new QVBoxLayout(this);
    // Each label is recorded with its caption key so InitLanguage can set its text in the current
    // language.
    auto label = [this](QWidget* parent, const char* key) {
        auto* l = new QLabel(parent);
        captionLabels_.append({l, key});
        return l;
    };
    auto* top = new QHBoxLayout();
    CommunucationChannel = List(this, "CommunucationChannel");
    // The channel box has a single item, so index 0 is the only channel the Create and Delete
    // chains can act on.
    CommunucationChannel->addItem(QString());
    top->addWidget(label(this, "label_chanel"));
    top->addWidget(CommunucationChannel, 1);
    column->addLayout(top);

    SerialDevicePageControl = new QTabWidget(this);
    SerialDevicePageControl->setObjectName("SerialDevicePageControl");
    column->addWidget(SerialDevicePageControl, 1);

    SerialDevicePropertyPage = new QWidget();
    SerialDevicePropertyPage->setObjectName("SerialDevicePropertyPage");
    // Tab 0 is the serial port page and tab 1 the protocol page, the order InitLanguage relies on
    // when it sets tab texts.
    SerialDevicePageControl->addTab(SerialDevicePropertyPage, QString());
    auto* serialRow = new QHBoxLayout(SerialDevicePropertyPage);
    SerialDeviceGroupBox = new QGroupBox(SerialDevicePropertyPage);
    SerialDeviceGroupBox->setObjectName("SerialDeviceGroupBox");
    auto* portColumn = new QVBoxLayout(SerialDeviceGroupBox);
    SerialDeviceSelected = List(SerialDeviceGroupBox, "SerialDeviceSelected");
    // Editable outside the modal display so a stored port missing from the list can still be shown
    // as text. FormShow makes it non-editable while the dialog is shown.
    SerialDeviceSelected->setEditable(true);
    SerialDeviceExist = new QPlainTextEdit(SerialDeviceGroupBox);
    SerialDeviceExist->setObjectName("SerialDeviceExist");
    SerialDeviceExist->setReadOnly(true);
    portColumn->addWidget(label(SerialDeviceGroupBox, "label_serial_selected"));
    portColumn->addWidget(SerialDeviceSelected);
    portColumn->addWidget(label(SerialDeviceGroupBox, "label_serial_existing"));
    portColumn->addWidget(SerialDeviceExist, 1);
    serialRow->addWidget(SerialDeviceGroupBox);

    SerialDeviceConfigurationGroupBox = new QGroupBox(SerialDevicePropertyPage);
    SerialDeviceConfigurationGroupBox->setObjectName("SerialDeviceConfigurationGroupBox");
    auto* config = new QGridLayout(SerialDeviceConfigurationGroupBox);
    SerialDeviceBaudrate = List(SerialDeviceConfigurationGroupBox, "SerialDeviceBaudrate");
    for (const char* rate : kBaudRates)
        SerialDeviceBaudrate->addItem(rate);
    SerialDeviceTimeout = new QLineEdit(SerialDeviceConfigurationGroupBox);
    SerialDeviceTimeout->setObjectName("SerialDeviceTimeout");
    // At most three characters, and the event filter allows only digits and backspace. The timeout
    // is therefore 0 to 999 as text.
    SerialDeviceTimeout->setMaxLength(3);
    SerialDeviceTimeout->installEventFilter(this);
    config->addWidget(label(SerialDeviceConfigurationGroupBox, "label_serial_baud"), 0, 0);
    config->addWidget(SerialDeviceBaudrate, 0, 1, 1, 2);
    config->addWidget(label(SerialDeviceConfigurationGroupBox, "label_serial_time_out"), 1, 0);
    config->addWidget(SerialDeviceTimeout, 1, 1);
    config->addWidget(new QLabel("ms", SerialDeviceConfigurationGroupBox), 1, 2);
    // Builds a captioned group box of radio buttons with ids 0..items-1, placed at grid row i /
    // columns and column i % columns. The captionKey property is read back by InitLanguage. The
    // box pointer is returned through the reference so InitLanguage can reach it.
    auto radios = [&](const char* name, const char* key, int items, int columns, int row, QGroupBox*& box) {
        box = new QGroupBox(SerialDeviceConfigurationGroupBox);
        box->setObjectName(QString(name) + "Box");
        box->setProperty("captionKey", key);
        auto* group = new QButtonGroup(box);
        group->setObjectName(name);
        auto* grid = new QGridLayout(box);
        for (int i = 0; i < items; ++i) {
            auto* radio = new QRadioButton(box);
            group->addButton(radio, i);
            grid->addWidget(radio, i / columns, i % columns);
        }
        config->addWidget(box, row, 0, 1, 3);
        return group;
    };
    // Databit id 0 is "8" and id 1 is "7". These ids are the values stored in dataBits.
    SerialDeviceDatabit = radios("SerialDeviceDatabit", "label_serial_databits", 2, 2, 2, SerialDeviceDatabitBox);
    SerialDeviceDatabit->button(0)->setText("8");
    SerialDeviceDatabit->button(1)->setText("7");
    SerialDeviceStartStop =
        radios("SerialDeviceStartStop", "label_serial_start_stop", 2, 2, 3, SerialDeviceStartStopBox);
    SerialDeviceStartStop->button(0)->setText("1");
    SerialDeviceStartStop->button(1)->setText("2");
    // Three parity buttons in one row; their texts are set in InitLanguage.
    SerialDeviceParity = radios("SerialDeviceParity", "label_serial_parity", 3, 3, 4, SerialDeviceParityBox);
    serialRow->addWidget(SerialDeviceConfigurationGroupBox);

    SerialProtocolPage = new QWidget();
    SerialProtocolPage->setObjectName("SerialProtocolPage");
    SerialDevicePageControl->addTab(SerialProtocolPage, QString());
    auto* protocol = new QGridLayout(SerialProtocolPage);
    SerialDeciceProtocolNet = List(SerialProtocolPage, "SerialDeciceProtocolNet");
    SerialDeciceProtocol = List(SerialProtocolPage, "SerialDeciceProtocol");
    // Three net items and one protocol item, captioned in InitLanguage. Protocol index 0 is the
    // only one the Create chains build.
    for (int i = 0; i < 3; ++i)
        SerialDeciceProtocolNet->addItem(QString());
    SerialDeciceProtocol->addItem(QString());
    protocol->addWidget(label(SerialProtocolPage, "label_prot_net"), 0, 0);
    protocol->addWidget(SerialDeciceProtocolNet, 0, 1);
    protocol->addWidget(label(SerialProtocolPage, "label_prot_protocol"), 1, 0);
    protocol->addWidget(SerialDeciceProtocol, 1, 1);
    SerialDeviceProtocolFramingGroupBox = new QGroupBox(SerialProtocolPage);
    SerialDeviceProtocolFramingGroupBox->setObjectName("SerialDeviceProtocolFramingGroupBox");
    protocol->addWidget(SerialDeviceProtocolFramingGroupBox, 2, 0, 1, 2);
    auto* framing = new QGridLayout(SerialDeviceProtocolFramingGroupBox);
    QWidget* box = SerialDeviceProtocolFramingGroupBox;
    QComboBox** characterLists[6] = {&SerialDevicePrefix1,  &SerialDevicePrefix2,  &SerialDevicePrefix3,
                                     &SerialDevicePostfix1, &SerialDevicePostfix2, &SerialDevicePostfix3};
    const char* characterNames[6] = {"SerialDevicePrefix1",  "SerialDevicePrefix2",  "SerialDevicePrefix3",
                                     "SerialDevicePostfix1", "SerialDevicePostfix2", "SerialDevicePostfix3"};
    const char* characterKeys[6] = {"label_prot_prefix1",  "label_prot_prefix2",  "label_prot_prefix3",
                                    "label_prot_postfix1", "label_prot_postfix2", "label_prot_postfix3"};
    // Six framing boxes, each with 128 entries in character-code order, so a box's current index
    // is the character code. Prefixes fill column 0 and postfixes column 1, with each label in an
    // even row and its box in the row below. For example, i = 4 (Postfix2) puts its label in row 2
    // and its box in row 3 of column 1.
    for (int i = 0; i < 6; ++i) {
        QComboBox* list = List(box, characterNames[i]);
        for (int code = 0; code < 128; ++code)
            list->addItem(Latin(CommunicationSettings::CharacterEntry(code)));
        *characterLists[i] = list;
        framing->addWidget(label(box, characterKeys[i]), (i % 3) * 2, i / 3);
        framing->addWidget(list, (i % 3) * 2 + 1, i / 3);
    }
    SerialDeviceProtocolID = new QLineEdit(box);
    SerialDeviceProtocolID->setObjectName("SerialDeviceProtocolID");
    // The two-character address edit shares the digit-only filter with the timeout edit.
    SerialDeviceProtocolID->setMaxLength(2);
    SerialDeviceProtocolID->installEventFilter(this);
    SerialDeviceProtocolBCC = List(box, "SerialDeviceProtocolBCC");
    // Four checksum modes and three address formats are added as empty items and captioned in
    // InitLanguage.
    for (int i = 0; i < 4; ++i)
        SerialDeviceProtocolBCC->addItem(QString());
    SerialDeviceProtocolIDMode = List(box, "SerialDeviceProtocolIDMode");
    for (int i = 0; i < 3; ++i)
        SerialDeviceProtocolIDMode->addItem(QString());
    framing->addWidget(label(box, "label_prot_address"), 0, 2);
    framing->addWidget(SerialDeviceProtocolID, 1, 2);
    framing->addWidget(label(box, "label_prot_bcc"), 2, 2);
    framing->addWidget(SerialDeviceProtocolBCC, 3, 2);
    framing->addWidget(label(box, "label_prot_add_mode"), 4, 2);
    framing->addWidget(SerialDeviceProtocolIDMode, 5, 2);

    auto action = [this](const char* name) {
        auto* a = new QAction(this);
        a->setObjectName(name);
        return a;
    };
    TestSerialDeviceCommunication = action("TestSerialDeviceCommunication");
    SearchSerialDeviceAuto = action("SearchSerialDeviceAuto");
    SetSerialDeviceToFactoryDefault = action("SetSerialDeviceToFactoryDefault");
    // Only the factory-default action is connected to a handler. The other two actions have
    // nothing attached to triggered.
    connect(SetSerialDeviceToFactoryDefault, &QAction::triggered, this,
            [this] { SetSerialDeviceToFactoryDefaultExecute(); });
    auto* tools = new QHBoxLayout();
    // Each push button just triggers its action, so connecting a handler to the action covers the
    // button too.
    auto button = [this, tools](const char* name, QAction* a) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        tools->addWidget(b);
        return b;
    };
    ButtonTestCommunication = button("ButtonTestCommunication", TestSerialDeviceCommunication);
    ButtonSearchDevice = button("ButtonSearchDevice", SearchSerialDeviceAuto);
    ButtonFactoryDefault = button("ButtonFactoryDefault", SetSerialDeviceToFactoryDefault);
    // What testing and searching should do is not settled; the buttons are shown without a function.
    ButtonTestCommunication->setEnabled(false);
    ButtonSearchDevice->setEnabled(false);
    tools->addStretch(1);
    column->addLayout(tools);
    // The OK, Cancel and Help buttons and their row come from MakeDialogButtons. They are only
    // named here and captioned in InitLanguage.
    const DialogButtons buttons = MakeDialogButtons(this);
    ButtonOK = buttons.ok;
    ButtonCancel = buttons.cancel;
    ButtonHelp = buttons.help;
    ButtonOK->setObjectName("ButtonOK");
    ButtonCancel->setObjectName("ButtonCancel");
    ButtonHelp->setObjectName("ButtonHelp");
    column->addLayout(buttons.row);

    // activated fires only for a user's choice, not for setCurrentIndex, so ShowOptions filling
    // the box does not trigger a reread of the port's line settings.
    connect(SerialDeviceSelected, &QComboBox::activated, this, [this] { SerialDeviceSelectedChange(); });
}

// --- Working copy ---

CommunicationOptions TKommunicationDialogForm::Options() const
{
    // Fields that Options() does not assign, including okEnabled, keep their default-constructed
    // values.
    CommunicationOptions o;
    o.channel = CommunucationChannel->currentIndex();
    // The port is taken as the box's current text, so on an editable box it may be text that is
    // not in the list.
    o.port = Bytes(SerialDeviceSelected->currentText());
    o.baudrate = Bytes(SerialDeviceBaudrate->currentText());
    // checkedId() is -1 when no radio button in the group is checked.
    o.dataBits = SerialDeviceDatabit->checkedId();
    o.stopBits = SerialDeviceStartStop->checkedId();
    o.parity = SerialDeviceParity->checkedId();
    o.timeout = Bytes(SerialDeviceTimeout->text());
    o.protocol = SerialDeciceProtocol->currentIndex();
    o.net = SerialDeciceProtocolNet->currentIndex();
    o.addressFormat = SerialDeviceProtocolIDMode->currentIndex();
    o.checksum = SerialDeviceProtocolBCC->currentIndex();
    o.address = Bytes(SerialDeviceProtocolID->text());
    o.prefix = {SerialDevicePrefix1->currentIndex(), SerialDevicePrefix2->currentIndex(),
                SerialDevicePrefix3->currentIndex()};
    o.suffix = {SerialDevicePostfix1->currentIndex(), SerialDevicePostfix2->currentIndex(),
                SerialDevicePostfix3->currentIndex()};
    // Each non-empty line of the read-only text area becomes one existing port; blank lines are
    // dropped.
    for (const QString& line : SerialDeviceExist->toPlainText().split('\n', Qt::SkipEmptyParts))
        o.existingPorts.push_back(Bytes(line));
    // All entries of the port box count as free ports, not just the selected one.
    for (int i = 0; i < SerialDeviceSelected->count(); ++i)
        o.freePorts.push_back(Bytes(SerialDeviceSelected->itemText(i)));
    return o;
}

// Writes a working copy into the controls. The port list and the existing-port text are replaced
// only when they differ from what is shown. The port list is rebuilt before the port is selected,
// so SelectText can find the stored port in it.
void TKommunicationDialogForm::ShowOptions(const CommunicationOptions& o)
{
    SelectItem(CommunucationChannel, o.channel);
    QStringList existing;
    for (const std::string& port : o.existingPorts)
        existing << Latin(port);
    // Skipping an unchanged text avoids resetting the text area when nothing about it has changed.
    if (SerialDeviceExist->toPlainText() != existing.join('\n'))
        SerialDeviceExist->setPlainText(existing.join('\n'));
    QStringList free;
    for (const std::string& port : o.freePorts)
        free << Latin(port);
    // A stored port that cannot be opened now stays in view (and so is kept on OK): the list box
    // could not show it as text.
    if (!o.port.empty() && !free.contains(Latin(o.port)))
        free << Latin(o.port);
    QStringList listed;
    for (int i = 0; i < SerialDeviceSelected->count(); ++i)
        listed << SerialDeviceSelected->itemText(i);
    if (listed != free) {
        // clear() drops the current selection, which SelectText restores on the next line.
        SerialDeviceSelected->clear();
        SerialDeviceSelected->addItems(free);
    }
    SelectText(SerialDeviceSelected, o.port);
    SelectText(SerialDeviceBaudrate, o.baudrate);
    SelectButton(SerialDeviceDatabit, o.dataBits);
    SelectButton(SerialDeviceStartStop, o.stopBits);
    SelectButton(SerialDeviceParity, o.parity);
    SerialDeviceTimeout->setText(Latin(o.timeout));
    SelectItem(SerialDeciceProtocol, o.protocol);
    SelectItem(SerialDeciceProtocolNet, o.net);
    SelectItem(SerialDeviceProtocolIDMode, o.addressFormat);
    SelectItem(SerialDeviceProtocolBCC, o.checksum);
    SerialDeviceProtocolID->setText(Latin(o.address));
    QComboBox* prefixes[3] = {SerialDevicePrefix1, SerialDevicePrefix2, SerialDevicePrefix3};
    QComboBox* suffixes[3] = {SerialDevicePostfix1, SerialDevicePostfix2, SerialDevicePostfix3};
    for (int i = 0; i < 3; ++i) {
        SelectItem(prefixes[i], o.prefix[i]);
        SelectItem(suffixes[i], o.suffix[i]);
    }
    // The OK button is touched only when the change being shown sets okEnabled.
    if (o.okEnabled)
        ButtonOK->setEnabled(*o.okEnabled);
}

// --- Settings ---

void TKommunicationDialogForm::GetRegistryCommunicationOptionsExecute()
{
    // Stored settings replace the working copy field by field as ReadAll fills them. The result
    // goes straight back into the controls.
    Edit([this](CommunicationOptions& o) { CommunicationSettings::ReadAll(keys_, o); });
}

void TKommunicationDialogForm::SetRegistryCommunicationOptionsExecute()
{
    // Writes what the controls show, not an earlier copy.
    CommunicationSettings::WriteAll(keys_, Options());
}

void TKommunicationDialogForm::GetRegistryCommunicationChannelExecute()
{
    Edit([this](CommunicationOptions& o) { CommunicationSettings::ReadChannel(keys_, o); });
}

void TKommunicationDialogForm::GetRegistrySerialDeviceParameterExecute()
{
    Edit([this](CommunicationOptions& o) { CommunicationSettings::ReadSerialDevice(keys_, o); });
}

void TKommunicationDialogForm::GetRegistrySerialDeviceProtocolExecute()
{
    Edit([this](CommunicationOptions& o) { CommunicationSettings::ReadProtocol(keys_, o); });
}

void TKommunicationDialogForm::GetRegistrySerialDeviceProtocolFramingExecute()
{
    Edit([this](CommunicationOptions& o) { CommunicationSettings::ReadFraming(keys_, o); });
}

void TKommunicationDialogForm::SetRegistryCommunicationChannelExecute()
{
    CommunicationSettings::WriteChannel(keys_, Options());
}

void TKommunicationDialogForm::SetRegistrySerialDeviceParameterExecute()
{
    CommunicationSettings::WriteSerialDevice(keys_, Options());
}

void TKommunicationDialogForm::SetRegistrySerialDeviceProtocolExecute()
{
    CommunicationSettings::WriteProtocol(keys_, Options());
}

void TKommunicationDialogForm::SetRegistrySerialDeviceProtocolFramingExecute()
{
    CommunicationSettings::WriteFraming(keys_, Options());
}

void TKommunicationDialogForm::SetSerialDeviceToFactoryDefaultExecute()
{
    Edit([](CommunicationOptions& o) { CommunicationSettings::FactoryDefault(o); });
}

void TKommunicationDialogForm::GetExistAndFreeSerialDeviceExecute()
{
    Edit([](CommunicationOptions& o) { CommunicationSettings::ListPorts(o); });
}

void TKommunicationDialogForm::DisplayActualSerialDeviceOptionsExecute()
{
    Edit([](CommunicationOptions& o) { CommunicationSettings::ShowPortLineSettings(o); });
}

// The device comes from the main window's project at its current tree path. A missing main window,
// a project that is not an AppEditionProject, or no device at that path all throw, and whatever
// Edit steps follow in the calling method are skipped.
CfgBaseDevice& TKommunicationDialogForm::SelectedDevice() const
{
    auto* project = MainForm ? dynamic_cast<AppEditionProject*>(MainForm->project) : nullptr;
    CfgBaseDevice* device = project ? project->GetDevice(MainForm->currentTreePath) : nullptr;
    if (!device)
        throw std::logic_error("no device selected");
    return *device;
}

// Forces channel 0, refreshes the port lists, reads the device's serial text, then forces protocol
// 0 and reads its framing text. If no device is selected, the throw comes after the port lists are
// already refreshed.
void TKommunicationDialogForm::DeviceDisplayOptionsExecute()
{
    Edit([](CommunicationOptions& o) {
        o.channel = 0;
        CommunicationSettings::ListPorts(o);
    });
    DeviceGetSerialOptionsExecute();
    Edit([](CommunicationOptions& o) { o.protocol = 0; });
    DeviceGetProtocolFramingOptionsExecute();
}

void TKommunicationDialogForm::DeviceGetSerialOptionsExecute()
{
    // The device's channel text is parsed by ReadDeviceSerial into the working copy.
    const std::string text = SelectedDevice().GetChannelSettings();
    Edit([&text](CommunicationOptions& o) { CommunicationSettings::ReadDeviceSerial(text, o); });
}

void TKommunicationDialogForm::DeviceGetProtocolFramingOptionsExecute()
{
    const std::string text = SelectedDevice().GetFramingSettings();
    Edit([&text](CommunicationOptions& o) { CommunicationSettings::ReadDeviceFraming(text, o); });
}

void TKommunicationDialogForm::DeviceSaveOptionsExecute()
{
    // Marks the device's channel and protocol types as 1 before storing any text. Serial text is
    // stored only for channel 0 and framing only for protocol 0.
    CfgBaseDevice& device = SelectedDevice();
    device.SetChannelType(1);
    device.SetProtocolType(1);
    const CommunicationOptions o = Options();
    // Serial settings that cannot be built even from the device's own text leave that text as it
    // was; the framing is stored all the same.
    if (o.channel == 0)
        plat::RunGuarded([this] { DeviceSetSerialOptionsExecute(); });
    if (o.protocol == 0)
        DeviceSetProtocolFramingOptionsExecute();
    // Enabling ProjectSave lets the project be saved with the changed device settings.
    if (MainForm && MainForm->ProjectSave)
        MainForm->ProjectSave->setEnabled(true);
}

void TKommunicationDialogForm::DeviceSetSerialOptionsExecute()
{
    CfgBaseDevice& device = SelectedDevice();
    // The device's current text is passed along with the options, so DeviceSerialText builds the
    // new text from both.
    device.SetChannelSettings(CommunicationSettings::DeviceSerialText(Options(), device.GetChannelSettings()));
}

void TKommunicationDialogForm::DeviceSetProtocolFramingOptionsExecute()
{
    SelectedDevice().SetFramingSettings(CommunicationSettings::DeviceFramingText(Options()));
}

// --- Protocol stack ---

void TKommunicationDialogForm::CreateProtocolExecute()
{
    // The channel is reread from the stored settings, so after OK the just-written channel decides
    // what is built.
    GetRegistryCommunicationChannelExecute();
    if (CommunucationChannel->currentIndex() == 0)
        CreateSerialProtocolExecute();
}

void TKommunicationDialogForm::CreateSerialProtocolExecute()
{
    GetRegistrySerialDeviceProtocolExecute();
    if (SerialDeciceProtocol->currentIndex() == 0)
        CreateSerialFramingProtocolExecute();
}

void TKommunicationDialogForm::CreateSerialFramingProtocolExecute()
{
    // Builds the stack from the whole working copy in the controls, then updates the status bar
    // and enables the device actions.
    ProtocolStack::Build(Options());
    SetCommunicationOptionsToStatusBarExecute();
}

void TKommunicationDialogForm::CreateLastProtocolExecute()
{
    GetRegistryCommunicationChannelExecute();
    if (CommunucationChannel->currentIndex() == 0)
        CreateLastSerialProtocolExecute();
}

void TKommunicationDialogForm::CreateLastSerialProtocolExecute()
{
    GetRegistrySerialDeviceProtocolExecute();
    if (SerialDeciceProtocol->currentIndex() == 0)
        CreateLastSerialFramingProtocolExecute();
}

void TKommunicationDialogForm::CreateLastSerialFramingProtocolExecute()
{
    // Unlike CreateProtocolExecute, every field is reloaded from the settings first, so unsaved
    // edits in the controls are dropped before the stack is built.
    GetRegistryCommunicationOptionsExecute();
    CreateSerialFramingProtocolExecute();
}

void TKommunicationDialogForm::DeleteProtocolExecute()
{
    // The stored channel and protocol overwrite those two controls before the test, so deleting
    // also changes the working copy.
    GetRegistryCommunicationChannelExecute();
    if (CommunucationChannel->currentIndex() == 0)
        DeleteSerialProtocolExecute();
}

void TKommunicationDialogForm::DeleteSerialProtocolExecute()
{
    GetRegistrySerialDeviceProtocolExecute();
    if (SerialDeciceProtocol->currentIndex() == 0)
        DeleteSerialFramingProtocolExecute();
}

void TKommunicationDialogForm::DeleteSerialFramingProtocolExecute()
{
    // Device actions are disabled only when Delete reports that it did something.
    if (ProtocolStack::Delete())
        SetDeviceActionsEnabled(false);
}

void TKommunicationDialogForm::DeviceCreateProtocolExecute()
{
    // The Device variants test the controls as they stand and reread nothing from the settings.
    if (CommunucationChannel->currentIndex() == 0)
        DeviceCreateSerialProtocolExecute();
}

void TKommunicationDialogForm::DeviceCreateSerialProtocolExecute()
{
    if (SerialDeciceProtocol->currentIndex() == 0)
        DeviceCreateSerialFramingProtocolExecute();
}

void TKommunicationDialogForm::DeviceCreateSerialFramingProtocolExecute()
{
    CreateSerialFramingProtocolExecute();
}

void TKommunicationDialogForm::DeviceDeleteProtocolExecute()
{
    // Forces both indexes to 0 so the delete always reaches the framing step, whatever the
    // controls held before.
    CommunucationChannel->setCurrentIndex(0);
    DeviceDeleteSerialProtocolExecute();
}

void TKommunicationDialogForm::DeviceDeleteSerialProtocolExecute()
{
    SerialDeciceProtocol->setCurrentIndex(0);
    DeviceDeleteSerialFramingProtocolExecute();
}

void TKommunicationDialogForm::DeviceDeleteSerialFramingProtocolExecute()
{
    DeleteSerialFramingProtocolExecute();
}

void TKommunicationDialogForm::DeviceCreateLastCommunicationExecute()
{
    // Reopens the device's communication with its stored settings and reloads its texts into the
    // controls, discarding the dialog's edits.
    SelectedDevice().ReopenCommunication();
    DeviceGetSerialOptionsExecute();
    DeviceGetProtocolFramingOptionsExecute();
    SetCommunicationOptionsToStatusBarExecute();
}

void TKommunicationDialogForm::SetDeviceActionsEnabled(bool enabled)
{
    if (!MainForm)
        return;
    // Actions missing from the main window are skipped.
    for (QAction* a :
         {MainForm->TerminalDeviceFactoryDefault, MainForm->TerminalDeviceReset, MainForm->TerminalDeviceInfo,
          MainForm->TerminalDeviceActivation, MainForm->TerminalDeviceDeactivation, MainForm->TerminalSendUserCommand})
        if (a)
            a->setEnabled(enabled);
    // The terminal window is found by name; if it is not open, only the main window's actions
    // change.
    if (auto* terminal = qobject_cast<TTerminalForm*>(MainForm->FindChildForm("TerminalForm")))
        terminal->SetDeviceCommandsEnabled(enabled, false);
}

void TKommunicationDialogForm::SetCommunicationOptionsToStatusBarExecute()
{
    // Without a status bar this returns before enabling device actions, so in that case building a
    // stack leaves them unchanged.
    if (!MainForm || !MainForm->StatusBar)
        return;
    ShowStatusBarTexts();
    SetDeviceActionsEnabled(true);
}

void TKommunicationDialogForm::ShowStatusBarTexts()
{
    if (!MainForm || !MainForm->StatusBar)
        return;
    // Summary returns ten texts; panels 1 to 9 get entries 1 to 9, and entry 0 is not shown.
    const std::array<std::string, 10> panels = ProtocolStack::Summary(Options());
    for (int i = 1; i <= 9; ++i)
        MainForm->StatusBar->SetPanelText(i, Latin(panels[i]));
}

// --- Dialog ---

void TKommunicationDialogForm::InitLanguage()
{
    // All dialog captions are looked up in kSection. The OK, Cancel and Help buttons use section
    // "BUTTONS".
    auto text = [](const char* key) { return LangText(kSection, key); };
    setWindowTitle(LangHeadline(kSection));
    for (const auto& [l, key] : captionLabels_)
        if (l)
            l->setText(text(key));
    // Each radio box holds its caption key in the captionKey property set by BuildControls.
    for (QGroupBox* box : {SerialDeviceDatabitBox, SerialDeviceStartStopBox, SerialDeviceParityBox})
        box->setTitle(text(box->property("captionKey").toByteArray().constData()));
    CommunucationChannel->setItemText(0, text("label_chanel_rs323"));
    SerialDevicePageControl->setTabText(0, text("label_rs232_page"));
    SerialDevicePageControl->setTabText(1, text("label_protocol_page"));
    SerialDeviceGroupBox->setTitle(text("label_serial_device"));
    SerialDeviceConfigurationGroupBox->setTitle(text("label_serial_config"));
    const char* parity[3] = {"label_serial_par_none", "label_serial_par_odd", "label_serial_par_even"};
    // Parity ids 0, 1 and 2 are captioned in that order.
    for (int i = 0; i < 3; ++i)
        SerialDeviceParity->button(i)->setText(text(parity[i]));
    const char* nets[3] = {"label_prot_net_single", "label_prot_net_multinet", "label_prot_net_daisy"};
    for (int i = 0; i < 3; ++i)
        SerialDeciceProtocolNet->setItemText(i, text(nets[i]));
    SerialDeciceProtocol->setItemText(0, text("label_prot_framing_witout_ack"));
    SerialDeviceProtocolFramingGroupBox->setTitle(text("label_prot_framing"));
    const char* bcc[4] = {"label_prot_bcc_none", "label_prot_bcc_mode1", "label_prot_bcc_mode2",
                          "label_prot_bcc_mode3"};
    for (int i = 0; i < 4; ++i)
        SerialDeviceProtocolBCC->setItemText(i, text(bcc[i]));
    const char* formats[3] = {"label_prot_add_none", "label_prot_add_ascii", "label_prot_add_bin"};
    for (int i = 0; i < 3; ++i)
        SerialDeviceProtocolIDMode->setItemText(i, text(formats[i]));
    const std::pair<QAction*, const char*> actions[] = {{TestSerialDeviceCommunication, "label_action_test"},
                                                        {SearchSerialDeviceAuto, "label_action_search"},
                                                        {SetSerialDeviceToFactoryDefault, "label_action_factory_def"}};
    QPushButton* actionButtons[3] = {ButtonTestCommunication, ButtonSearchDevice, ButtonFactoryDefault};
    // Each action gets its caption and its description as tooltip, and the matching push button
    // copies both.
    for (int i = 0; i < 3; ++i) {
        const QString hint = Latin(LangReader::GetDescription(kSection, actions[i].second));
        actions[i].first->setText(text(actions[i].second));
        actions[i].first->setToolTip(hint);
        actionButtons[i]->setText(actions[i].first->text());
        actionButtons[i]->setToolTip(hint);
    }
    ButtonOK->setText(LangText("BUTTONS", "ok"));
    ButtonCancel->setText(LangText("BUTTONS", "cancel"));
    ButtonHelp->setText(LangText("BUTTONS", "help"));
}

void TKommunicationDialogForm::DisplayCommunicationDialogExecute()
{
    // The language reader handle is held in a local for the whole function, across InitLanguage
    // and the modal loop.
    auto texts = MscSingleInstance<LangReader>::GetUser();
    InitLanguage();
    // Stays Rejected if FormShow throws before exec runs.
    int result = QDialog::Rejected;
    {
        // Outside the display the port box takes any text, so a stored port missing from the list shows.
        struct FreeText {
            // The destructor makes the port box editable again on every way out of the block,
            // including a throw from FormShow or exec.
            QComboBox* box;
            ~FreeText() { box->setEditable(true); }
        } freeText{SerialDeviceSelected};
        FormShow();
        // Blocks until the dialog is closed with OK or Cancel.
        result = exec();
    }
    // With Tag 0, OK stores the settings and builds the stack from them, while Cancel rebuilds it
    // from the stored settings. With Tag 1, OK writes into the device and builds from the
    // controls, while Cancel reopens the device's own communication. Any other Tag does nothing
    // after the dialog closes.
    if (Tag == 0) {
        if (result == QDialog::Accepted) {
            SetRegistryCommunicationOptionsExecute();
            CreateProtocolExecute();
        } else {
            CreateLastProtocolExecute();
        }
    } else if (Tag == 1) {
        if (result == QDialog::Accepted) {
            DeviceSaveOptionsExecute();
            DeviceCreateProtocolExecute();
        } else {
            DeviceCreateLastCommunicationExecute();
        }
    }
}

void TKommunicationDialogForm::FormShow()
{
    // While shown only listed ports can be chosen.
    SerialDeviceSelected->setEditable(false);
    // The stack is deleted before loading, so no stack is active while the settings are edited.
    if (Tag == 0) {
        DeleteProtocolExecute();
        GetRegistryCommunicationOptionsExecute();
    } else if (Tag == 1) {
        DeviceDeleteProtocolExecute();
        DeviceDisplayOptionsExecute();
    }
}

void TKommunicationDialogForm::SerialDeviceSelectedChange()
{
    // A user's choice of port refreshes the line settings shown for that port.
    DisplayActualSerialDeviceOptionsExecute();
}

bool TKommunicationDialogForm::SerialDeviceProtocolIDKeyPress(int key, const QString& text)
{
    // Backspace is always allowed; any other key must produce exactly one character from '0' to
    // '9'. For example, "7" passes and "a" or "12" does not.
    if (key == Qt::Key_Backspace)
        return true;
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

bool TKommunicationDialogForm::eventFilter(QObject* watched, QEvent* event)
{
    // Filters both the address edit and the timeout edit.
    if ((watched == SerialDeviceProtocolID || watched == SerialDeviceTimeout) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only keys that type a printable character, and backspace, are tested. Arrows, Delete and
        // other keys with no printable text pass on to the edit.
        const bool editing = !key->text().isEmpty() && key->text()[0].isPrint();
        // Returning true consumes the key, so a rejected character never reaches the edit.
        if ((editing || key->key() == Qt::Key_Backspace) && !SerialDeviceProtocolIDKeyPress(key->key(), key->text()))
            return true;
    }
    // Events not handled above go to the base class filter as usual.
    return QDialog::eventFilter(watched, event);
}
