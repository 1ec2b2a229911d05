/*
 * Declares the oscillating-mirror page as widget pointers that the constructor fills and the
 * display step shows, hides or moves according to the mirror mode. Phase groups one one-shot
 * phase's box and its three numeric controls, so both phases can be built and bound in a loop.
 */
#pragma once

// The Oscillating mirror page of the DXR 19 form (the plain model only): the mirror's mode and the
// settings of the mode chosen.

#include "tdxr19page.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

class TDXR19OscilatedMirrorPage : public TDXR19Page {
    Q_OBJECT
public:
    // One one-shot phase; Phases[0] is phase 1 and Phases[1] is phase 2.
    struct Phase {
        QGroupBox* box = nullptr;
        TZEB_CfgNumeric* speed = nullptr;
        TZEB_CfgNumeric* start = nullptr;
        TZEB_CfgNumeric* distance = nullptr;
    };

    TDXR19OscilatedMirrorPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages);

    QGroupBox* OscilatedMirrorModeGroupBox;
    TZEB_CfgCombo* OscilatedMirrorMode;
    TZEB_CfgCombo* OscilatedMirrorActivationMode;
    QPushButton* OscMirrorLinkToFocusButton;
    QGroupBox* OscilatedMirrorFixedPositionModeGroupBox;
    TZEB_CfgNumeric* OscilatedMirrorFixedPosition;
    QGroupBox* OscilatedMirrorOscilatedModeGroupBox;
    TZEB_CfgNumeric* OscilatedMirrorOscilatedModeFrequence;
    QLabel* OscilatedMirrorOscilatedModeFrequenceUnitLabel;
    QGroupBox* OscilatedMirrorVariableAmplitudeModeGroupBox;
    TZEB_CfgNumeric* OscilatedMirrorDistance1OscilatedMirrorAmplitude;
    TZEB_CfgNumeric* OscilatedMirrorDistance1MinimumCodePosition;
    TZEB_CfgNumeric* OscilatedMirrorDistance1MaximumCodePosition;
    QGroupBox* OscilatedMirrorOneShotModeGroupBox;
    TZEB_CfgCombo* OscilatedMirrorOneShotModeTriggerMode;
    // OscilatedMirrorOneShotModePhase1GroupBox, ...Phase1MirrorSpeed, ...Phase1StartPosition,
    // ...Phase1DistanceConfiguration, and phase 2 alike.
    std::array<Phase, 2> Phases;

    // Refreshes the page: hides the tab on the QAV, otherwise shows it and lays out the boxes for
    // the actual mirror mode.
    virtual void DisplayPageOscilatedMirrorExecute();

private:
    // Shows or hides this page's own tab in the enclosing tab widget.
    void SetTabVisible(bool visible) const;
};
