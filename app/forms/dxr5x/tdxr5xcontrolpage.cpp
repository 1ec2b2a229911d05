#include "tdxr5xcontrolpage.h"

#include "qt/picturewidget.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgchar.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>

TDXR5xControlPage::TDXR5xControlPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages)
    : TFormPage(form, "Control", QStringLiteral("Control")), pages_(pages)
{
    ControlActivationGroupBox = Named<QGroupBox>(Sheet(), "ControlActivationGroupBox", {10, 6, 532, 165});
    ControlDeactivationGroupBox = Named<QGroupBox>(Sheet(), "ControlDeactivationGroupBox", {10, 177, 532, 165});

    int top = 0;
    const auto place = [&top](TZEB_CfgBase* control, int left) {
        control->move(left, top);
        return control;
    };
    const auto bit = [&](QGroupBox* box, const char* name) {
        top += 30;
        auto* control = Named<TZEB_CfgBit>(box, name);
        control->SetCmpLabelSize(230);
        place(control, 40);
        return control;
    };
    const auto numeric = [&](QGroupBox* box, const char* name) {
        auto* control = Named<TZEB_CfgNumeric>(box, name);
        control->SetCmpLabelSize(0);
        control->SetCmpComponentSize(90);
        place(control, 300);
        return control;
    };
    const auto character = [&](QGroupBox* box, const char* name) {
        auto* control = Named<TZEB_CfgChar>(box, name);
        control->SetCmpLabelSize(0);
        control->SetCmpComponentSize(120);
        place(control, 300);
        return control;
    };
    top = -15;
    ControlActivationSensor1 = bit(ControlActivationGroupBox, "ControlActivationSensor1");
    ControlActivationCommandCharacter = bit(ControlActivationGroupBox, "ControlActivationCommandCharacter");
    ControlActivationCommandCharacterValue =
        character(ControlActivationGroupBox, "ControlActivationCommandCharacterValue");
    ControlActivationAutostartAfterEnd = bit(ControlActivationGroupBox, "ControlActivationAutostartAfterEnd");
    ControlActivationTimeBetweenDecodeActivation =
        bit(ControlActivationGroupBox, "ControlActivationTimeBetweenDecodeActivation");
    ControlActivationTimeBetweenDecodeActivationValue =
        numeric(ControlActivationGroupBox, "ControlActivationTimeBetweenDecodeActivationValue");
    top = -15;
    ControlDeactivationSensor1 = bit(ControlDeactivationGroupBox, "ControlDeactivationSensor1");
    ControlDeactivationCommandCharacter = bit(ControlDeactivationGroupBox, "ControlDeactivationCommandCharacter");
    ControlDeactivationCommandCharacterValue =
        character(ControlDeactivationGroupBox, "ControlDeactivationCommandCharacterValue");
    ControlDeactivationReadingSecurityValue =
        bit(ControlDeactivationGroupBox, "ControlDeactivationReadingSecurityValue");
    ControlDeactivationDecodeTimeoutTime = bit(ControlDeactivationGroupBox, "ControlDeactivationDecodeTimeoutTime");
    ControlDeactivationDecodeTimeoutTimeValue =
        numeric(ControlDeactivationGroupBox, "ControlDeactivationDecodeTimeoutTimeValue");
    ControlDeactivationScansWithoutData = bit(ControlDeactivationGroupBox, "ControlDeactivationScansWithoutData");
    ControlDeactivationScansWithoutDataValue =
        numeric(ControlDeactivationGroupBox, "ControlDeactivationScansWithoutDataValue");
    ControlActivationSensor1Image =
        NamedPicture(ControlActivationGroupBox, "ControlActivationSensor1Image", {10, 20, 24, 24});
    ControlDeactivationSensor1Image =
        NamedPicture(ControlDeactivationGroupBox, "ControlDeactivationSensor1Image", {10, 20, 24, 24});
    ControlDecodeSymbolImage = NamedPicture(ControlActivationGroupBox, "ControlDecodeSymbolImage", {470, 20, 40, 40});

    // The page switches these itself; they write nothing of their own.
    for (TZEB_CfgBase* control : {static_cast<TZEB_CfgBase*>(ControlActivationTimeBetweenDecodeActivation),
                                  static_cast<TZEB_CfgBase*>(ControlDeactivationDecodeTimeoutTime),
                                  static_cast<TZEB_CfgBase*>(ControlDeactivationScansWithoutData)})
        control->SetCmpCfgManEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{
             ControlActivationSensor1, ControlActivationCommandCharacter, ControlDeactivationSensor1,
             ControlDeactivationCommandCharacter, ControlActivationCommandCharacterValue,
             ControlActivationTimeBetweenDecodeActivationValue, ControlDeactivationCommandCharacterValue,
             ControlDeactivationDecodeTimeoutTimeValue, ControlDeactivationScansWithoutDataValue})
        control->setEnabled(false);
    for (TZEB_CfgBit* control : {ControlActivationSensor1, ControlActivationCommandCharacter,
                                 ControlDeactivationSensor1, ControlDeactivationCommandCharacter})
        control->SetCmpValueStandard(true);

    Caption(Sheet(), "CONFIGURATION", "control");
    Caption(ControlActivationGroupBox, "CONFIGURATION", "control.activation");
    Caption(ControlDeactivationGroupBox, "CONFIGURATION", "control.deactivation");
    for (TZEB_CfgBit* sensor : {ControlActivationSensor1, ControlDeactivationSensor1})
        Caption(sensor, "CONFIGURATION", "sensor.sensor0", TCaption::Kind::Text, "", "sensor.sensor0.function");
    Caption(ControlActivationCommandCharacter, "CONFIGURATION", "control.activation.sensor0_char_on");
    Caption(ControlDeactivationCommandCharacter, "CONFIGURATION", "control.deactivation.sensor0_char_off");
    Caption(ControlActivationTimeBetweenDecodeActivation, "CONFIGURATION", "control.activation.decode_delay_time");
    Caption(ControlActivationAutostartAfterEnd, "CONFIGURATION", "control.activation.autostart_after_decode");
    Caption(ControlDeactivationDecodeTimeoutTime, "CONFIGURATION", "control.deactivation.decode_timeout_time");
    Caption(ControlDeactivationScansWithoutData, "CONFIGURATION", "control.deactivation.scans_without_data");
    for (plat::PictureWidget* image : {ControlActivationSensor1Image, ControlDeactivationSensor1Image})
        Caption(image, "CONFIGURATION", "sensor", TCaption::Kind::Hint, "|");
    Caption(ControlDecodeSymbolImage, "CONFIGURATION", "decode", TCaption::Kind::Hint, "|");

    Bind(ControlActivationSensor1, "");
    Bind(ControlActivationCommandCharacterValue, "control.activation.sensor0_char_on");
    Bind(ControlActivationAutostartAfterEnd, "control.activation.autostart_after_decode");
    Bind(ControlActivationTimeBetweenDecodeActivation, "");
    Bind(ControlActivationTimeBetweenDecodeActivationValue, "control.activation.decode_delay_time");
    Bind(ControlDeactivationSensor1, "");
    Bind(ControlDeactivationCommandCharacter, "");
    Bind(ControlDeactivationCommandCharacterValue, "control.deactivation.sensor0_char_off");
    Bind(ControlDeactivationReadingSecurityValue, "control.deactivation.output_mode");
    Bind(ControlDeactivationDecodeTimeoutTime, "");
    Bind(ControlDeactivationDecodeTimeoutTimeValue, "control.deactivation.decode_timeout_time");
    Bind(ControlDeactivationScansWithoutData, "");
    Bind(ControlDeactivationScansWithoutDataValue, "control.deactivation.scans_without_data");
}

void TDXR5xControlPage::InitComponent()
{
    // Bound to nothing, it compares with "on".
    ControlActivationCommandCharacter->SetCmpValueStandard(true);
    TFormPage::InitComponent();
}

void TDXR5xControlPage::DisplayPageControlExecute()
{
    DisplayFrame("control", BoundControls(), nullptr);
}
