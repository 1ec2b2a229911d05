#pragma once
// The device information dialog: name, model and firmware version of the device selected in the
// project tree, read-only, and a button that opens the communication dialog for the device's own
// line and framing settings. Created at start and kept for the whole run.
#include "tdialogbase.h"

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TDeviceInfoForm : public TDialogBase {
    Q_OBJECT
public:
    explicit TDeviceInfoForm(QWidget* parent = nullptr);

    // The type list's item of a device identifier; -1 leaves the list as it is (another model, or an
    // identifier outside the reader and connection-unit classes).
    static int DeviceTypeItem(uint32_t deviceId);

    // Captions, the selected device's data, then the modal showing.
    void DisplayDeviceProportiesExecute();
    // Fills the captions and the device's fields without showing (the first half of the above).
    void FillDeviceProporties();
    void DisplayDeviceCommunicationDialogExecute();
    void CreateNewDeviceCommunicationExecute() {}
    void CreateLastDeviceCommunicationExecute() {}

    QGroupBox* DeviceGroupBox = nullptr;
    QLabel *DeviceGroupBoxNameLabel = nullptr, *DeviceGroupBoxTypeLabel = nullptr,
           *DeviceGroupBoxVersionLabel = nullptr;
    QLineEdit* DeviceGroupBoxName = nullptr;
    QComboBox* DeviceGroupBoxType = nullptr;
    QLineEdit* DeviceGroupBoxVersion = nullptr;
    QPushButton* DeviceGroupBoxCommunication = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonCancel = nullptr, *ButtonHelp = nullptr;
};

// The one information dialog, created by the program entry.
extern TDeviceInfoForm* DeviceInfoForm;
