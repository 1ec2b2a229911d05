#pragma once

// A Switch page of the older-generation reader forms, one class for each switching output: enabled
// and inverted, the eight events that switch it on, the events that then switch it off (shown, not
// edited), the number of pulses and the pulse and pause widths on track bars coupled to edits, and
// the output's logic picture.

#include "dxr14pages.h"
#include "tformpage.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

class TDXR14SwitchPage : public TFormPage {
    Q_OBJECT
public:
    static constexpr int Activations = 8;

    struct Box {
        QCheckBox* box = nullptr;
        QLabel* label = nullptr;
        TStateMarker panel;
    };
    struct Width {
        TStateMarker panel;
        QSlider* trackBar = nullptr;
        QLineEdit* edit = nullptr;
        QLabel* label = nullptr;
        QLabel* unit = nullptr;
    };

    // switchIndex 0 or 1: page Switch1 over "SWITCH.SWITCH0", Switch2 over "SWITCH.SWITCH1".
    TDXR14SwitchPage(TGraphicConfigFormBase& form, const TDXR14Profile& profile, int switchIndex);

    QGroupBox* SwitchGroupBox;
    plat::PictureWidget* SwitchImage;
    Box Enabled;
    Box Invert;
    QGroupBox* ActivationGroupBox;
    // GOOD_READ, BAD_READ, START_DECODING, STOP_DECODING, AUTO_CONTROL, DEVICE_READY, REF_CODE1, REF_CODE2
    std::array<Box, Activations> Activation;
    QGroupBox* DeactivationGroupBox;
    // start decode, stop decode, command
    std::array<Box, 3> Deactivation;
    QLabel* PulseCountLabel;
    TStateMarker PulseCountPanel;
    QLineEdit* PulseCount;
    Width PulseWidth;
    Width PauseWidth;
    plat::PictureWidget* PortImage;

    int SwitchIndex() const { return index_; }

    void DisplayPageSwitchExecute();
    void PaintSwitchLogicExecute();
    void TrackBarChange(Width& width);
    void WidthEditExit(Width& width);
    void PulseCountExit();

private:
    void DisplayBox(Box& box, bool isEnabled);
    void DisplayWidth(Width& width);
    // The 29 controls that follow the output's enabled state.
    std::vector<QWidget*> Dependents() const;

    const TDXR14Profile& profile_;
    int index_;
};
