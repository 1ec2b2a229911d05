/*
 * Builds the read-only device information dialog and fills it from the device the main window
 * reports as selected. The constructor lays out name, type list and version fields, all disabled,
 * and a Communication button whose click goes through plat::RunGuarded. FillDeviceProporties sets
 * the language captions and then copies the device's name, version and type item.
 * DisplayDeviceProportiesExecute runs that fill before the modal exec. The type list's items and
 * the type codes are two parallel tables, so an index found among the codes selects the same index
 * in the list.
 */
#include "tdeviceinfoform.h"

#include "buttontexts.h"
#include "cfgbasedevice.h"
#include "dialogbuttons.h"
#include "langtext.h"
#include "qt/guardedslot.h"
#include "tcommunicationform.h"
#include "tmainform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Null until assigned; nothing here assigns it.
TDeviceInfoForm* DeviceInfoForm = nullptr;

namespace {

// Section of the LangHeadline and LangText lookups; the picture dialog uses the same section name.
constexpr const char* kSection = "DEVICE_PROPORTIES";

// The type list's items in their order; the index is the item.
const char* const kTypeItems[] = {"DXR   4",  "DXR   51", "DXR   52", "DXR   61", "DXR   62",     "DXR   64",
                                  "DXR   70", "DXR   71", "DXR   14", "DXR   19", "DXR   19 QAV", "NX    81",
                                  "NX    90", "KMV  47",  "KMV  44",  "TQ20 SSI", "TQ20 PB"};
// Parallel to kTypeItems: code i belongs to list item i, so both tables must keep the same length
// and order, e.g. 0x510 at index 1 selects "DXR   51".
const uint16_t kTypeCodes[] = {0x040, 0x510, 0x520, 0x610, 0x620, 0x640, 0x700,  0x710, 0x140,
                               0x190, 0x191, 0xA00, 0xB00, 0x471, 0x441, 0x1201, 0x1202};

} // namespace

TDeviceInfoForm::TDeviceInfoForm(QWidget* parent) : TDialogBase(parent)
{
    setObjectName("DeviceInfoForm");
    setWindowTitle("Device information");
    DeviceGroupBox = new QGroupBox("Device", this);
    DeviceGroupBox->setObjectName("DeviceGroupBox");
    DeviceGroupBoxNameLabel = new QLabel("Name", DeviceGroupBox);
    DeviceGroupBoxTypeLabel = new QLabel("Type", DeviceGroupBox);
    DeviceGroupBoxVersionLabel = new QLabel("Version", DeviceGroupBox);
    DeviceGroupBoxName = new QLineEdit(DeviceGroupBox);
    DeviceGroupBoxName->setObjectName("DeviceGroupBoxName");
    DeviceGroupBoxType = new QComboBox(DeviceGroupBox);
    DeviceGroupBoxType->setObjectName("DeviceGroupBoxType");
    for (const char* item : kTypeItems)
        DeviceGroupBoxType->addItem(QString::fromLatin1(item));
    // Starts empty. A later fill changes the index only on a match, so a device of unknown type
    // shown after a known one still displays the earlier type.
    DeviceGroupBoxType->setCurrentIndex(-1);
    DeviceGroupBoxVersion = new QLineEdit(DeviceGroupBox);
    DeviceGroupBoxVersion->setObjectName("DeviceGroupBoxVersion");
    for (QWidget* w : {static_cast<QWidget*>(DeviceGroupBoxName), static_cast<QWidget*>(DeviceGroupBoxType),
                       static_cast<QWidget*>(DeviceGroupBoxVersion)})
        w->setEnabled(false);
    DeviceGroupBoxCommunication = new QPushButton("Communication", DeviceGroupBox);
    DeviceGroupBoxCommunication->setObjectName("DeviceGroupBoxCommunication");
    auto* form = new QFormLayout(DeviceGroupBox);
    form->addRow(DeviceGroupBoxNameLabel, DeviceGroupBoxName);
    form->addRow(DeviceGroupBoxTypeLabel, DeviceGroupBoxType);
    form->addRow(DeviceGroupBoxVersionLabel, DeviceGroupBoxVersion);
    form->addRow(QString(), DeviceGroupBoxCommunication);

    DialogButtons buttons = MakeDialogButtons(this);
    ButtonOK = buttons.ok;
    ButtonCancel = buttons.cancel;
    ButtonHelp = buttons.help;
    // Cancel is disabled, so that button gives no way out of the dialog.
    ButtonCancel->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DeviceGroupBox);
    layout->addLayout(buttons.row);
    connect(DeviceGroupBoxCommunication, &QPushButton::clicked, this,
            [this] { plat::RunGuarded([this] { DisplayDeviceCommunicationDialogExecute(); }); });
}

int TDeviceInfoForm::DeviceTypeItem(uint32_t deviceId)
{
    // The top byte is the device class, and only classes 1 and 2 are looked up; bits 16 to 23 are
    // ignored. Example: 0x01000510 has class 1 and type code 0x0510, found at index 1; 0x03000510
    // returns -1.
    const uint32_t deviceClass = deviceId >> 24;
    if (deviceClass != 0x01 && deviceClass != 0x02)
        return -1;
    const auto typeCode = static_cast<uint16_t>(deviceId & 0xFFFF);
    for (size_t i = 0; i < std::size(kTypeCodes); ++i)
        if (kTypeCodes[i] == typeCode)
            return int(i);
    return -1;
}

void TDeviceInfoForm::FillDeviceProporties()
{
    setWindowTitle(LangHeadline(kSection));
    DeviceGroupBox->setTitle(LangText(kSection, "label_device"));
    DeviceGroupBoxNameLabel->setText(LangText(kSection, "label_device_name"));
    DeviceGroupBoxTypeLabel->setText(LangText(kSection, "label_device_type"));
    DeviceGroupBoxVersionLabel->setText(LangText(kSection, "label_device_vaersion"));
    DeviceGroupBoxCommunication->setText(LangText(kSection, "action_communication"));
    SetButtonTexts(ButtonOK, ButtonCancel, ButtonHelp);
    // The captions are already set when this throws for a missing main window or device, but the
    // fields keep their previous contents.
    CfgBaseDevice* device = MainForm ? MainForm->SelectedDevice() : nullptr;
    if (!device)
        throw std::runtime_error("no device at the selected node");
    DeviceGroupBoxName->setText(QString::fromLatin1(device->GetName()));
    DeviceGroupBoxVersion->setText(QString::fromLatin1(device->GetVersion()));
    const int item = DeviceTypeItem(device->GetDeviceId());
    if (item >= 0)
        DeviceGroupBoxType->setCurrentIndex(item);
}

void TDeviceInfoForm::DisplayDeviceProportiesExecute()
{
    // Any exception from the fill, including the missing-device one, skips exec and is swallowed
    // here, so the dialog simply does not appear.
    try {
        FillDeviceProporties();
        exec();
    } catch (...) {}
}

void TDeviceInfoForm::DisplayDeviceCommunicationDialogExecute()
{
    // Does nothing while the communication form does not exist.
    if (!KommunicationDialogForm)
        return;
    // The selected device's settings, not the program-wide ones.
    KommunicationDialogForm->Tag = 1;
    KommunicationDialogForm->DisplayCommunicationDialogExecute();
}
