#pragma once

// The Control page of the older-generation reader forms: what starts a decode cycle (sensor 1, a
// command character, a delay) and what ends it (sensor 1, a command character, reading security, a
// time-out, a number of scans without data), drawn as two OR gates setting and resetting a flip-flop
// that drives the decoder.

#include "dxr14pages.h"
#include "tformpage.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class TDXR14ControlPage : public TFormPage {
    Q_OBJECT
public:
    TDXR14ControlPage(TGraphicConfigFormBase& form, const TDXR14Pages& pages);

    plat::PictureWidget* ControlImage;
    QGroupBox* ControlActivationGroupBox;
    QGroupBox* ControlDeactivationGroupBox;
    // A check box with its label and panel.
    struct Box {
        QCheckBox* box = nullptr;
        QLabel* label = nullptr;
        TStateMarker panel;
    };
    Box ControlActivationSensor1, ControlActivationCommandCharacter, ControlActivationTimeBetweenDecodeActivation;
    Box ControlDeactivationSensor1, ControlDeactivationCommandCharacter, ControlDeactivationReadingSecurity,
        ControlDeactivationDecodeTimeoutTime, ControlDeactivationScansWithoutData;
    QComboBox* ControlActivationCommandCharacterValue;
    TStateMarker ControlActivationCommandCharacterValueErrorPanel;
    QComboBox* ControlDeactivationCommandCharacterValue;
    TStateMarker ControlDeactivationCommandCharacterValueErrorPanel;
    QLineEdit* ControlActivationTimeBetweenDecodeActivationValue;
    TStateMarker ControlActivationTimeBetweenDecodeActivationValueErrorPanel;
    QLabel* ControlActivationTimeBetweenDecodeActivationValueUnit;
    QLineEdit* ControlDeactivationDecodeTimeoutTimeValue;
    TStateMarker ControlDeactivationDecodeTimeoutTimeValueErrorPanel;
    QLabel* ControlDeactivationDecodeTimeoutTimeValueUnit;
    QLineEdit* ControlDeactivationScansWithoutDataValue;
    TStateMarker ControlDeactivationScansWithoutDataValueErrorPanel;
    plat::PictureWidget* ControlActivationSensor1Image;
    plat::PictureWidget* ControlDeactivationSensor1Image;
    plat::PictureWidget* ControlDecodeSymbolImage;

    void InitLanguage() override;

    void DisplayPageControlExecute();
    void PaintControlLogicExecute();
    // Commits the edit or the reading-security box, clamped into the parameter's limits.
    void ChangeControlParameterExecute(QObject* sender);
    // A time or count box: ticked opens its edit, unticked writes 0 (clamped).
    void TimeBoxMouseUp(QCheckBox* box);

private:
    const TDXR14Pages& pages_;
};
