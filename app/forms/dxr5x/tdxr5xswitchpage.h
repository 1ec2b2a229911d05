#pragma once

// The Switch page of the DXR 5x/6x forms: which reader events switch an output on and off, its
// inversion and pulse duration, drawn as a logic picture with a pulse diagram and a palette of the
// events that slides in over the condition lists.

#include "dxr5xpages.h"
#include "tformpage.h"

#include <array>

class QGroupBox;
class QLabel;
class TZEB_CfgBit;
class TZEB_CfgNumeric;

namespace plat {
class PictureWidget;
}

// Pixels of the pulse diagram; the logic picture moves the pulse-width start on every full drawing.
struct TSwitchDiagramGeometry {
    int SwitchPulseWidthStart = 0;
    int SwitchPulseWidthRange = 180;
    int SwitchPulseWidthArrowY = 0;
    int SwitchPulseDelayStart = 0;
    int SwitchPulseDelayRange = 180;

    // Of the pulse-delay control's left and the pulse-width arrow's top.
    static TSwitchDiagramGeometry Of(int pulseDelayLeft, int pulseWidthArrowTop);
};

class TDXR5xSwitchPage : public TFormPage {
    Q_OBJECT
public:
    static constexpr int FunctionCount = 10;

    TDXR5xSwitchPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages);

    QGroupBox* Switch1GroupBox;
    plat::PictureWidget* Switch1Image;
    plat::PictureWidget* Switch1PortImage;
    QWidget* Switch1FunctionPanel;
    // Switch1FunctionLabel1 to Switch1FunctionLabel10.
    std::array<QLabel*, FunctionCount> Switch1FunctionLabel;
    QLabel* Switch1ActivationPanelLabel;
    QLabel* Switch1DeactivationPanelLabel;
    TZEB_CfgBit* Switch1SignalInvert;
    TZEB_CfgNumeric* Switch1PulseWidth;
    TZEB_CfgNumeric* Switch1PulseDelay;
    plat::PictureWidget* Switch1PulseWidthArrow;
    plat::PictureWidget* Switch1PulseDelayArrow;

    TSwitchDiagramGeometry Geometry;

    // The page display and the palette hidden; both act only for the page's own tab sheet.
    virtual void DisplayPageSwitchExecute(QObject* sender);
    virtual void SwitchZoomInFunctionPanelExecute(QObject* sender);

    // What a changed path below "SWITCH" redraws.
    void RefreshSection(const std::string& path, bool& handled);

protected:
    const TDXR5xPages& pages_;
};
