#pragma once

// The Focus page of the DXR 19 form: the focus trigger, laid out by its source, and the property
// buttons of the autofocus, the focus tier assignment and the distance configurations.

#include "tdxr19page.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

// How the page stands for one trigger source. A control parked below its box's bottom edge is out
// of view.
struct TFocusTriggerLayout {
    enum class Show { Hidden, Shown, Unchanged };
    int source;
    int boxHeight;
    int timerTop;
    int delayTop;
    // The path the delay control takes, or null to keep the one it has.
    const char* delayPath;
    Show timerUnit;
    bool autofocus;
    bool assignmentTable;
    bool distanceConfiguration;
    bool mirrorButton;
    bool sensorButton;
};

class TDXR19FocusPage : public TDXR19Page {
    Q_OBJECT
public:
    TDXR19FocusPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages);

    // The layout of a source, null for a source that keeps the page as it is.
    static const TFocusTriggerLayout* TriggerLayout(int source);

    QGroupBox* FocusTriggerGroupBox;
    TZEB_CfgCombo* FocusTriggerSource;
    TZEB_CfgNumeric* FocusTriggerTimer;
    QLabel* FocusTriggerTimerUnitLabel;
    TZEB_CfgCombo* FocusTriggerDelay;
    QPushButton* FocusTiersOscilatingMirrorButton;
    QPushButton* FocusTiersSensorModesButton;
    QGroupBox* FocusAutofocusGroupBox;
    TStateMarker FocusTiersAutofocusPropertiesErrorPanel;
    QPushButton* FocusAutofocusOptimationsButton;
    TStateMarker FocusAutofocusAdjustErrorPanel;
    QPushButton* FocusAutofocusAdjustButton;
    TStateMarker FocusAutofocusLimitsErrorPanel;
    QPushButton* FocusAutofocusLimitsButton;
    QGroupBox* FocusAssigmentTableGroupBox;
    TStateMarker FocusAssigmentTablePropertyErrorPanel;
    QPushButton* FocusAssigmentTableProperty;
    QGroupBox* FocusDistanceConfigurationGroupBox;
    TStateMarker FocusDistanceConfigurationErrorPanel;
    QPushButton* FocusDistanceConfigurationProperty;

    virtual void DisplayPageFocusExecute();
    virtual void DisplayAssigmentTablePropertyStateExecute();
    virtual void DisplayDistanceConfigurationPropertyStateExecute();
    virtual void DisplayAutofocusAdjPropertyStateExecute();
    virtual void DisplayAutofocusLimPropertyStateExecute();
    virtual void DisplayAutofocusOptPropertyStateExecute();

    void FocusAutofocusOptimationsButtonClick();
    void FocusAutofocusAdjustButtonClick();
    // The DXR 19 QAV's limits have no angles.
    void FocusAutofocusLimitsButtonClick();
    void FocusAssigmentTablePropertyClick();
    void FocusDistanceConfigurationPropertyClick();
    void FocusTiersOscilatingMirrorButtonClick() const;
    void FocusTiersSensorModesButtonClick() const;

private:
    void LayOutTrigger(const TFocusTriggerLayout& layout);
};
