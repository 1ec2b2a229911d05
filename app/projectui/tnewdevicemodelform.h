#pragma once

// The new-device dialog of an edition with one device family: a name, a model of two and its
// version. The positioning and TQ20 editions differ only in names, texts and search patterns.

#include "newdevicedialog.h"

class TNewDeviceModelForm : public NewDeviceDialog {
    Q_OBJECT
public:
    struct Model {
        const char* text;
        int code;
        const char* pattern;
    };
    struct Family {
        const char* prefix;  // "KMV": the control names
        const char* typeKey; // label keys in section "DEVICE_NEW"
        const char* versionKey;
        const Model* models;
        int count;
    };

    TNewDeviceModelForm(const Family& family, QWidget* parent);

    NewDeviceChoice Choice() const override;
    void FormShow() override;

    void NewDeviceNameChange();
    void NewDeviceModelTypeChange();
    void GetDeviceVersionFilesExecute();

    QGroupBox* ModelGroupBox;
    QLabel* ModelTypeLabel;
    QComboBox* ModelType;
    QLabel* ModelVersionLabel;
    QComboBox* ModelVersion;

private:
    const Family& family_;
};
