#pragma once

// The general decoder properties of a DXR 5x/6x reader: quiet zone, element ratios, gaps, scan
// counts and the two correlation switches.

#include "tpropertydialogbase.h"

class QGroupBox;
class TZEB_CfgBit;
class TZEB_CfgNumeric;

class TGraphicConfigDXR60CodePropertyForm : public TPropertyDialogBase {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR60CodePropertyForm(QWidget* parent = nullptr);

    QGroupBox* CodeProperitiesNumberOfBarcodesGroupBox;
    TZEB_CfgNumeric* QuitZoneSize;
    TZEB_CfgNumeric* MaxElementRelation;
    TZEB_CfgNumeric* MaxWidthVariation;
    TZEB_CfgNumeric* MaxInterCharacterGap;
    TZEB_CfgNumeric* ScansBetweenLabels;
    TZEB_CfgNumeric* PatternPositionTolerance;
    TZEB_CfgNumeric* EqualScans;
    TZEB_CfgBit* NoTimeCorrelation;
    TZEB_CfgBit* NoPosittionCorrelation;

    // Captions and the nine bindings, top to bottom; a failing binding ends it silently.
    void InitControlExecute(QObject* sender) override;

private:
    TBindingTable bindings_;
};
