#pragma once

// The Logging page of the positioning forms: how the measured band position becomes the output
// value (resolution, integration depth, preset, start value, measuring lengths, scaling, counting
// direction), the integration time they amount to and a diagram of the output characteristic.

#include "kmvpages.h"
#include "tformpage.h"

class QFrame;
class QGroupBox;
class QLabel;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

namespace plat {
class PictureWidget;
}

class TKMVLoggingPage : public TFormPage {
    Q_OBJECT
public:
    TKMVLoggingPage(TGraphicConfigFormBase& form, const TKMVPages& pages);

    QGroupBox* LoggingGroupBox;
    TZEB_CfgCombo* LoggingResolution;
    TZEB_CfgCombo* LoggingPresetMode;
    TZEB_CfgCombo* LoggingPresetSaveMode;
    TZEB_CfgNumeric* LoggingPresetValue;
    QLabel* LoggingPresetValueUnit;
    TZEB_CfgNumeric* LoggingStartValue;
    QLabel* LoggingStartValueUnit;
    TZEB_CfgNumeric* LoggingMaxMeasurementLength;
    QLabel* LoggingMaxMeasurementLengthUnit;
    TZEB_CfgNumeric* LoggingMinMeasurementLength;
    QLabel* LoggingMinMeasurementLengthUnit;
    TZEB_CfgNumeric* LoggingIntegrationDepth;
    QLabel* LoggingIntegrationDepthUnit;
    TZEB_CfgNumeric* LoggingScallingFactor;
    plat::PictureWidget* LoggingScallingFactorUnitImage;
    TZEB_CfgCombo* LoggingCountDirection;
    QLabel* LoggingPresetLabel;
    QFrame* LoggingBevel;
    QFrame* Bevel1;
    plat::PictureWidget* LoggingImage;
    plat::PictureWidget* LoggingBandImage;
    QLabel* LoggingImageYCoordinateLabel;
    QLabel* LoggingImageXCoordinateLabel;
    QLabel* LoggingMinMeasurementLengthSymbol;
    QLabel* LoggingMaxMeasurementLengthSymbol;
    QLabel* LoggingPresetValueSymbol;
    QLabel* LoggingStartValueSymbol;

    // Re-reads the controls, shows the integration time and redraws both pictures. Nothing leaves it.
    virtual void DisplayPageLoggingExecute();
    void PaintLoggingDiagramExecute();
};
