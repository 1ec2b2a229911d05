#pragma once

// The Sensor page of the DXR 19 form: debouncing and the first trigger, the functions of the sensor
// inputs, and the conveyor increment with its tracking properties for input 4.

#include "tdxr19page.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TZEB_CfgBit;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;
class TZEB_CfgRadioGroup;

class TDXR19SensorPage : public TDXR19Page {
    Q_OBJECT
public:
    TDXR19SensorPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages);

    QGroupBox* SensorGroupBox;
    TZEB_CfgRadioGroup* SensorDebounceng;
    TZEB_CfgRadioGroup* SensorFirstTrigger;
    QGroupBox* SensorFunctionGroupBox;
    QLabel* SensorFunctionIn0_In2Label;
    QComboBox* SensorFunctionIn0_In2;
    QLabel* SensorFunctionIn3Label;
    TZEB_CfgCombo* SensorFunctionIn3;
    QLabel* SensorFunctionIn4Label;
    TZEB_CfgCombo* SensorFunctionIn4;
    QPushButton* SensorLinkToOscilatedMirrorButton;
    QPushButton* SensorLinkToFocusButton;
    QGroupBox* SensorConveyorIncrementGroupBox;
    TZEB_CfgBit* SensorConveyorIncrementTracking;
    TZEB_CfgNumeric* SensorConveyorIncrementValueLength;
    QLabel* SensorConveyorIncrementValueLengthUnit;
    TStateMarker SensorConveyorIncrementProportiesErrorPanel;
    QPushButton* SensorConveyorIncrementProportiesButton;

    // The input 4 function that counts the conveyor's increments.
    static constexpr int ConveyorIncrementInput = 2;

    virtual void DisplayPageSensorExecute();
    virtual void DisplaySensorTrackingPropertyStateExecute();
    // To the page the oscillating mirror's mode depends on.
    void SensorLinkToFocusButtonClick() const;
    // The conveyor tracking properties; OK writes what changed.
    void SensorConveyorIncrementProportiesButtonClick();
    // What a changed path below "OEM_SENSOR" redraws.
    void RefreshSection(const std::string& path, bool& handled);
};
