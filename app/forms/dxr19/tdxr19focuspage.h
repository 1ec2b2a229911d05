#pragma once

// The Focus page of the DXR 19 form: the focus trigger, laid out by its source, and the property
// buttons of the autofocus, the focus tier assignment and the distance configurations.

#include "tdxr19page.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

class TDXR19FocusPage : public TDXR19Page {
    Q_OBJECT
public:
    TDXR19FocusPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages);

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
};
