#pragma once

// The Control page of the positioning forms: how a measurement starts and stops, and the time-out of
// the stop modes that have one, beside a logic picture whose measurement symbol opens the Logging
// page.

#include "kmvpages.h"
#include "tformpage.h"

class QGroupBox;
class QLabel;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

namespace plat {
class PictureWidget;
}

class TKMVControlPage : public TFormPage {
    Q_OBJECT
public:
    TKMVControlPage(TGraphicConfigFormBase& form, const TKMVPages& pages);

    QGroupBox* ControlGroupBox;
    plat::PictureWidget* ControlImage;
    QLabel* ControlActivationLabel;
    TZEB_CfgCombo* ControlActivation;
    QLabel* ControlDeactivationLabel;
    TZEB_CfgCombo* ControlDeactivation;
    plat::PictureWidget* ControlDecodeSymbolImage;
    QGroupBox* ControlTimeoutGroupBox;
    TZEB_CfgNumeric* ControlTimeout;
    QLabel* ControlTimeoutUnit;

    // Reads both modes, enables what the start mode allows, shows the time-out for the stop modes that
    // use it and paints. Nothing leaves it; without a configuration manager the page stays as it was.
    virtual void DisplayPageControlExecute();
    void PaintControlLogicExecute();
    // Brings the Logging page forward.
    void ControlDecodeSymbolImageClick();

protected:
    const TKMVPages& pages_;
};
