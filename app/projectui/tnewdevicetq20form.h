#pragma once

#include "tnewdevicemodelform.h"

// The TQ20 edition's new-device dialog: TQ20 PB or TQ20 SSI.
class TNewDeviceTQ20Form : public TNewDeviceModelForm {
    Q_OBJECT
public:
    explicit TNewDeviceTQ20Form(QWidget* parent = nullptr);

    QGroupBox* NewDeviceTQ20GroupBox;
    QComboBox* NewDeviceTQ20Type;
    QComboBox* NewDeviceTQ20Version;
};
