#pragma once

// The reader edition's new-device dialog: a name, the kind (reader or connection unit), and the
// model and version of that kind.

#include "newdevicedialog.h"

class TNewDeviceForm : public NewDeviceDialog {
    Q_OBJECT
public:
    explicit TNewDeviceForm(QWidget* parent = nullptr);

    NewDeviceChoice Choice() const override;
    void FormShow() override;

    void NewDeviceNameChange();
    void NewDeviceTypeChange();
    void NewDeviceDXRTypeChange();
    void NewDeviceNXTypeChange();
    void GetDeviceVersionFilesExecute();

    // Type code and search pattern of each model list entry.
    static int DXRTypeCode(int index);
    static int NXTypeCode(int index);
    static const char* DXRPattern(int index);
    static const char* NXPattern(int index);

    QLabel* NewDeviceTypeLabel;
    QComboBox* NewDeviceType;
    QGroupBox* NewDeviceDXRGroupBox;
    QLabel* NewDeviceDXRTypeLabel;
    QComboBox* NewDeviceDXRType;
    QLabel* NewDeviceDXRVersionLabel;
    QComboBox* NewDeviceDXRVersion;
    QGroupBox* NewDeviceNXGroupBox;
    QLabel* NewDeviceNXTypeLabel;
    QComboBox* NewDeviceNXType;
    QLabel* NewDeviceNXVersionLabel;
    QComboBox* NewDeviceNXVersion;
};
