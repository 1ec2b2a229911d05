#pragma once

// The code properties of a DXR 19 that hold for every symbology: how many codes a reading takes, the
// code position comparison and the decoder, the scan properties and the codability.

#include "tdxr19propertydialog.h"

class QGroupBox;
class TZEB_CfgBit;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;
class TZEB_CfgRadioGroup;

class TGraphicConfigDXR19CodePropertyForm : public TDXR19PropertyDialog {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR19CodePropertyForm(QWidget* parent = nullptr);

    QGroupBox* CodeProperitiesNumberOfBarcodesGroupBox;
    TZEB_CfgNumeric* CodeProperitiesNumberOfBarcodesMin;
    TZEB_CfgNumeric* CodeProperitiesNumberOfBarcodesMax;
    QGroupBox* CodeProperitiesGroupBox;
    TZEB_CfgBit* CodeProperitiesCodePosition;
    TZEB_CfgRadioGroup* CodeProperitiesDecoder;
    QGroupBox* CodeProperitiesScanPropertiesGroupBox;
    TZEB_CfgNumeric* CodeProperitiesScanPropertiesScanFrequence;
    TZEB_CfgNumeric* CodeProperitiesScanPropertiesDecodeQuality;
    TZEB_CfgCombo* CodeProperitiesScanPropertiesStartStopRatio;
    QGroupBox* CodeProperitiesCharacteristicsGroupBox;
    TZEB_CfgCombo* CodeProperitiesCharacteristicsQuality;
    TZEB_CfgCombo* CodeProperitiesCharacteristicsRelModuleWidth;
};
