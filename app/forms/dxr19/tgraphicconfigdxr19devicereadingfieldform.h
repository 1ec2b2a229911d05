#pragma once

// The reading field of a DXR 19: the mirror amplitude and the code position range of the first
// distance configuration. While the user edits, the lowest code position stays at or below the
// highest.

#include "tdxr19propertydialog.h"

class QGroupBox;
class TZEB_CfgNumeric;

class TGraphicConfigDXR19DeviceReadingFieldForm : public TDXR19PropertyDialog {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR19DeviceReadingFieldForm(QWidget* parent = nullptr);

    QGroupBox* GraphicConfigDXR19DeviceReadingFieldGroupBox;
    TZEB_CfgNumeric* Distance1OscilatedMirrorAmplitude;
    TZEB_CfgNumeric* Distance1MinimumCodePosition;
    TZEB_CfgNumeric* Distance1MaximumCodePosition;

    void CheckMinMaxValuesExecute(TZEB_CfgBase* sender);

protected:
    void EditStep(TZEB_CfgBase* sender) override { CheckMinMaxValuesExecute(sender); }
};
