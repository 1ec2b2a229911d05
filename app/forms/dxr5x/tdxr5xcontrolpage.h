#pragma once

// The Control page of the DXR 5x/6x forms: what starts and what ends decoding, drawn as a logic
// picture behind the two groups of sources. Seven of its check boxes stand for no parameter of their
// own: the page derives them from the values beside them and from the sensor, at every display. A
// reader with a laser has two more, the automatic reflector activation in both groups (laser mode
// above 1), and draws its sensor function 6 as a gate of sensor and autostart.

#include "dxr5xpages.h"
#include "tformpage.h"

class QGroupBox;
class QLabel;
class TZEB_CfgBit;
class TZEB_CfgChar;
class TZEB_CfgNumeric;

namespace plat {
class PictureWidget;
}

class TDXR5xControlPage : public TFormPage {
    Q_OBJECT
public:
    enum class Laser { Absent, Present };

    TDXR5xControlPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, Laser laser = Laser::Absent);

    const Laser LaserOption;

    plat::PictureWidget* ControlImage;
    plat::PictureWidget* ControlDecodeSymbolImage;
    QGroupBox* ControlActivationGroupBox;
    QGroupBox* ControlDeactivationGroupBox;
    plat::PictureWidget* ControlActivationSensor1Image;
    TZEB_CfgBit* ControlActivationSensor1;
    TZEB_CfgBit* ControlActivationAutostartAfterEnd;
    // With the laser only, else null.
    TZEB_CfgBit* ControlActivationAutoreflact = nullptr;
    TZEB_CfgBit* ControlDeactivationAutoreflact = nullptr;
    TZEB_CfgBit* ControlActivationCommandCharacter;
    TZEB_CfgChar* ControlActivationCommandCharacterValue;
    TZEB_CfgBit* ControlActivationTimeBetweenDecodeActivation;
    TZEB_CfgNumeric* ControlActivationTimeBetweenDecodeActivationValue;
    QLabel* ControlActivationTimeBetweenDecodeActivationValueUnit;
    plat::PictureWidget* ControlDeactivationSensor1Image;
    TZEB_CfgBit* ControlDeactivationSensor1;
    TZEB_CfgBit* ControlDeactivationReadingSecurityValue;
    TZEB_CfgBit* ControlDeactivationCommandCharacter;
    TZEB_CfgChar* ControlDeactivationCommandCharacterValue;
    TZEB_CfgBit* ControlDeactivationDecodeTimeoutTime;
    TZEB_CfgNumeric* ControlDeactivationDecodeTimeoutTimeValue;
    QLabel* ControlDeactivationDecodeTimeoutTimeValueUnit;
    TZEB_CfgBit* ControlDeactivationScansWithoutData;
    TZEB_CfgNumeric* ControlDeactivationScansWithoutDataValue;

    // The sensor's mode and function as the page last read them (the Sensor page's buttons show the
    // same values).
    int SensorMode() const { return sensorMode_; }
    int SensorFunction() const { return sensorFunction_; }

    void InitComponent() override;

    // Reads the values, derives the check boxes and their values' enabling, then paints. Nothing
    // leaves it; without a configuration manager controls and picture stay as they were.
    virtual void DisplayPageControlExecute();
    // The logic picture and the two sensor pictures from the check boxes as they stand.
    virtual void PaintControlLogicExecute();

    void ControlDecodeSymbolImageClick();
    void ControlActivationSensor1ImageClick();

    void ControlActivationTimeBetweenDecodeActivationComponentChange();
    void ControlDeactivationDecodeTimeoutTimeComponentChange();
    void ControlDeactivationScansWithoutDataComponentChange();
    void ControlActivationCommandCharacterComponentChange();
    void ControlDeactivationCommandCharacterComponentChange();
    void ControlActivationSensor1ComponentChange();
    void ControlDeactivationSensor1ComponentChange();

protected:
    const TDXR5xPages& pages_;

private:
    void ReadSensorState();
    // Both reflector boxes from the Laser page's mode.
    void ReadLaserMode();
    // A source switch beside its value: checked while the value is not 0, the value (and its unit)
    // enabled with it.
    void DeriveSwitch(TZEB_CfgBit* box, TZEB_CfgNumeric* value, QLabel* unit);
    // A switch the user unticked: its value back to the minimum.
    void SwitchChanged(TZEB_CfgBit* box, TZEB_CfgNumeric* value, QLabel* unit);
    void PaintSensorImage(plat::PictureWidget* image, bool on, bool rising, int left);
    // The sensor pictures and caption widths by the sensor function.
    void ArrangeSensorPictures();
    bool HasLaser() const { return LaserOption == Laser::Present; }

    int sensorMode_ = 0;
    int sensorFunction_ = 0;
    // Set while the page display runs: what it sets is shown, never written.
    bool displaying_ = false;
};
