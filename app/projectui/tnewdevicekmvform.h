#pragma once

#include "tnewdevicemodelform.h"

// The positioning edition's new-device dialog: KMV 44 or KMV 47.
class TNewDeviceKMVForm : public TNewDeviceModelForm {
    Q_OBJECT
public:
    explicit TNewDeviceKMVForm(QWidget* parent = nullptr);

    QGroupBox* NewDeviceKMVGroupBox;
    QComboBox* NewDeviceKMVType;
    QComboBox* NewDeviceKMVVersion;
};
