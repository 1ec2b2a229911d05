#pragma once

// The Control page of the DXR 5x/6x forms: what starts and what ends decoding, drawn as a logic
// picture. Seven of its check boxes stand for no parameter of their own; the page drives them.

#include "dxr5xpages.h"
#include "tformpage.h"

class QGroupBox;
class TZEB_CfgBit;
class TZEB_CfgChar;
class TZEB_CfgNumeric;

namespace plat {
class PictureWidget;
}

class TDXR5xControlPage : public TFormPage {
    Q_OBJECT
public:
    TDXR5xControlPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages);

    QGroupBox* ControlActivationGroupBox;
    QGroupBox* ControlDeactivationGroupBox;
    TZEB_CfgBit* ControlActivationSensor1;
    TZEB_CfgBit* ControlActivationCommandCharacter;
    TZEB_CfgChar* ControlActivationCommandCharacterValue;
    TZEB_CfgBit* ControlActivationAutostartAfterEnd;
    TZEB_CfgBit* ControlActivationTimeBetweenDecodeActivation;
    TZEB_CfgNumeric* ControlActivationTimeBetweenDecodeActivationValue;
    TZEB_CfgBit* ControlDeactivationSensor1;
    TZEB_CfgBit* ControlDeactivationCommandCharacter;
    TZEB_CfgChar* ControlDeactivationCommandCharacterValue;
    TZEB_CfgBit* ControlDeactivationReadingSecurityValue;
    TZEB_CfgBit* ControlDeactivationDecodeTimeoutTime;
    TZEB_CfgNumeric* ControlDeactivationDecodeTimeoutTimeValue;
    TZEB_CfgBit* ControlDeactivationScansWithoutData;
    TZEB_CfgNumeric* ControlDeactivationScansWithoutDataValue;
    plat::PictureWidget* ControlActivationSensor1Image;
    plat::PictureWidget* ControlDeactivationSensor1Image;
    plat::PictureWidget* ControlDecodeSymbolImage;

    void InitComponent() override;

    virtual void DisplayPageControlExecute();

protected:
    const TDXR5xPages& pages_;
};
