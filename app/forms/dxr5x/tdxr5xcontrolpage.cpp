/*
 * Builds the Control page's widgets at positions chosen by whether the reader has a laser. At each
 * display it reads the sensor's mode and function and the Laser page's mode, derives the unbound
 * check boxes from the values beside them, and paints the logic picture, the two sensor pictures
 * and the decode symbol. The display runs inside DisplayFrame and keeps displaying_ set for its
 * whole run, so SwitchChanged, if reached during that run, only shows values, while an untick by
 * the user resets the value. Painting reads only what the display left: sensorFunction_, the boxes
 * and the Sensor page's inversion box. Clicking the decode symbol or a sensor picture switches the
 * form's tab to the Decode or Sensor page.
 */
#include "tdxr5xcontrolpage.h"

#include "dxr5xcontrollogic.h"
#include "formhost.h"
#include "langtext.h"
#include "laserscale.h"
#include "parameterstate.h"
#include "qt/picturewidget.h"
#include "tdxr5xdecodepage.h"
#include "tdxr5xlaserpage.h"
#include "tdxr5xsensorpage.h"
#include "tgraphicconfigformbase.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgchar.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace {

// Every check box stands at this x in its group box. Value fields start at ValueLeft and are
// ValueWidth wide, so a value spans x 198 to 263, and its "ms" label follows at x 285.
constexpr int CheckLeft = 3;
constexpr int ValueLeft = 198;
constexpr int ValueWidth = 65;
constexpr int ValueHeight = 25;
// Caption widths for SetCmpLabelSize. A switch with a value beside it ends at 3 + 148 = 151,
// before the value at 198. WideCaption is for a box alone on its row. SensorCaption leaves room
// for a sensor picture at the box's right.
constexpr int SwitchCaption = 148;
constexpr int WideCaption = 260;
constexpr int SensorCaption = 230;
// With the laser: the captions beside the sensor and autostart gate, and without a sensor picture.
constexpr int GatedCaption = 190;
// Used by the laser layout for the sensor boxes, and for autostart, when no picture stands beside
// them.
constexpr int FullCaption = 269;
// InvertedArrow colours a sensor symbol's arrow while the Sensor page's inversion box is ticked.
// DecodeSymbolColour draws the decode symbol's outline and caption.
const QColor InvertedArrow(0, 128, 0);
const QColor DecodeSymbolColour(128, 128, 128);

// Where a model's controls stand: the two groups, the decode symbol, the rows of the sources (top of
// the check box; a value stands 2 higher, its unit 8 lower) and the activation sensor picture.
struct TControlLayout {
    QRect activation, deactivation;
    QPoint decodeSymbol;
    int activationAutostart, activationReflector, activationCommand, activationTime;
    int deactivationSecurity, deactivationReflector, deactivationCommand, deactivationTimeout, deactivationScans;
    QRect activationSensorImage;
};
// Both sensor boxes sit on this row in every layout. SensorImage is the deactivation picture's
// place, and its size (30 by 25) is the size of the sensor symbol drawn in either picture.
constexpr int SensorRow = 15;
constexpr QRect SensorImage(280, 13, 30, 25);
// Without a laser the reflector rows stay out.
constexpr TControlLayout PlainLayout{
    {10, 10, 320, 130}, {10, 149, 320, 158}, {472, 98}, 40, 0, 64, 92, 40, 0, 64, 92, 122, SensorImage};
// With the laser, each group takes one more row, the reflector at 64. This moves command, time or
// timeout, and scans 24 lower (64 to 88, 92 to 116, 122 to 146), and widens the activation sensor
// picture to 80 by 50 so it can hold the autostart gate.
constexpr TControlLayout LaserLayout{
    {10, 6, 320, 150}, {10, 165, 320, 180}, {472, 114}, 40, 64, 88, 116, 40, 64, 88, 116, 146, {238, 13, 80, 50}};

} // namespace

// Creates every widget in its final place, hooks the change handlers and clicks, sets the captions
// and binds the controls; the layout never changes after this because LaserOption is const.
TDXR5xControlPage::TDXR5xControlPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, Laser laser)
    : TFormPage(form, "Control", QStringLiteral("Control")), LaserOption(laser), pages_(pages)
{
    const TControlLayout& at = HasLaser() ? LaserLayout : PlainLayout;
    // The logic picture covers the whole 552 by 370 sheet and is created first, so the group boxes
    // created after it stand above it.
    ControlImage = NamedPicture(Sheet(), "ControlImage", {0, 0, 552, 370});
    ControlActivationGroupBox = Named<QGroupBox>(Sheet(), "ControlActivationGroupBox", at.activation);
    ControlDeactivationGroupBox = Named<QGroupBox>(Sheet(), "ControlDeactivationGroupBox", at.deactivation);
    ControlDecodeSymbolImage =
        NamedPicture(Sheet(), "ControlDecodeSymbolImage", {at.decodeSymbol.x(), at.decodeSymbol.y(), 71, 96});
    // The pointing hand marks the symbol as clickable; the mouseUp connection below switches to
    // the Decode page.
    ControlDecodeSymbolImage->setCursor(Qt::PointingHandCursor);

    // A check box at CheckLeft on the given row of its group, with the given caption width.
    const auto bit = [](QGroupBox* box, const char* name, int top, int caption) {
        auto* control = Named<TZEB_CfgBit>(box, name);
        control->SetCmpLabelSize(caption);
        control->move(CheckLeft, top);
        return control;
    };
    // A value field beside its switch, 2 above the switch's row so the two line up; for example,
    // row 92 puts the value at (198, 90). It takes character and numeric fields alike, and starts
    // disabled until its switch enables it.
    const auto value = [](auto* control, int row) {
        control->SetCmpLabelSize(0);
        control->SetCmpComponentSize(ValueWidth);
        control->SetCmpComponentHeight(ValueHeight);
        control->move(ValueLeft, row - 2);
        control->setEnabled(false);
        return control;
    };
    // An "ms" label 8 below its row, disabled like its value; for row 92 it sits at (285, 100).
    const auto unit = [](QGroupBox* box, const char* name, int row) {
        auto* label = Named<QLabel>(box, name, {285, row + 8, 30, 17});
        label->setText(QStringLiteral("ms"));
        label->setEnabled(false);
        return label;
    };
    // A sensor picture starts disabled; ArrangeSensorPictures shows and enables it only for a
    // decoder sensor.
    const auto sensorImage = [](QGroupBox* box, const char* name, const QRect& geometry) {
        plat::PictureWidget* image = NamedPicture(box, name, geometry);
        image->setCursor(Qt::PointingHandCursor);
        image->setEnabled(false);
        return image;
    };
    // The derived reflector boxes are never the user's to click and compare with "off".
    const auto reflector = [&](QGroupBox* box, const char* name, int row) -> TZEB_CfgBit* {
        // Without a laser the field stays null, and every later use in this file checks HasLaser()
        // or the pointer first.
        if (!HasLaser())
            return nullptr;
        TZEB_CfgBit* control = bit(box, name, row, WideCaption);
        control->setEnabled(false);
        control->SetCmpValueStandard(false);
        return control;
    };

    // The activation picture takes its place from the layout, while the deactivation picture
    // always uses SensorImage.
    QGroupBox* a = ControlActivationGroupBox;
    ControlActivationSensor1Image = sensorImage(a, "ControlActivationSensor1Image", at.activationSensorImage);
    ControlActivationSensor1 = bit(a, "ControlActivationSensor1", SensorRow, SensorCaption);
    ControlActivationAutostartAfterEnd =
        bit(a, "ControlActivationAutostartAfterEnd", at.activationAutostart, WideCaption);
    ControlActivationAutoreflact = reflector(a, "ControlActivationAutoreflact", at.activationReflector);
    ControlActivationCommandCharacter =
        bit(a, "ControlActivationCommandCharacter", at.activationCommand, SwitchCaption);
    ControlActivationCommandCharacterValue =
        value(Named<TZEB_CfgChar>(a, "ControlActivationCommandCharacterValue"), at.activationCommand);
    ControlActivationTimeBetweenDecodeActivation =
        bit(a, "ControlActivationTimeBetweenDecodeActivation", at.activationTime, SwitchCaption);
    ControlActivationTimeBetweenDecodeActivationValue =
        value(Named<TZEB_CfgNumeric>(a, "ControlActivationTimeBetweenDecodeActivationValue"), at.activationTime);
    ControlActivationTimeBetweenDecodeActivationValueUnit =
        unit(a, "ControlActivationTimeBetweenDecodeActivationValueUnit", at.activationTime);

    QGroupBox* d = ControlDeactivationGroupBox;
    ControlDeactivationSensor1Image = sensorImage(d, "ControlDeactivationSensor1Image", SensorImage);
    // Starts with WideCaption; ArrangeSensorPictures resets its width at each paint according to
    // the sensor function.
    ControlDeactivationSensor1 = bit(d, "ControlDeactivationSensor1", SensorRow, WideCaption);
    ControlDeactivationReadingSecurityValue =
        bit(d, "ControlDeactivationReadingSecurityValue", at.deactivationSecurity, WideCaption);
    ControlDeactivationAutoreflact = reflector(d, "ControlDeactivationAutoreflact", at.deactivationReflector);
    ControlDeactivationCommandCharacter =
        bit(d, "ControlDeactivationCommandCharacter", at.deactivationCommand, SwitchCaption);
    ControlDeactivationCommandCharacterValue =
        value(Named<TZEB_CfgChar>(d, "ControlDeactivationCommandCharacterValue"), at.deactivationCommand);
    ControlDeactivationDecodeTimeoutTime =
        bit(d, "ControlDeactivationDecodeTimeoutTime", at.deactivationTimeout, SwitchCaption);
    ControlDeactivationDecodeTimeoutTimeValue =
        value(Named<TZEB_CfgNumeric>(d, "ControlDeactivationDecodeTimeoutTimeValue"), at.deactivationTimeout);
    ControlDeactivationDecodeTimeoutTimeValueUnit =
        unit(d, "ControlDeactivationDecodeTimeoutTimeValueUnit", at.deactivationTimeout);
    ControlDeactivationScansWithoutData =
        bit(d, "ControlDeactivationScansWithoutData", at.deactivationScans, SwitchCaption);
    ControlDeactivationScansWithoutDataValue =
        value(Named<TZEB_CfgNumeric>(d, "ControlDeactivationScansWithoutDataValue"), at.deactivationScans);

    // The page derives these; the sensor and command-character boxes are never the user's to click.
    for (TZEB_CfgBit* control : {ControlActivationTimeBetweenDecodeActivation, ControlDeactivationDecodeTimeoutTime,
                                 ControlDeactivationScansWithoutData})
        control->SetCmpCfgManEnabled(false);
    for (TZEB_CfgBit* control : {ControlActivationSensor1, ControlActivationCommandCharacter,
                                 ControlDeactivationSensor1, ControlDeactivationCommandCharacter}) {
        control->setEnabled(false);
        control->SetCmpValueStandard(true);
    }
    // The three value switches go to SwitchChanged; the command and sensor boxes redisplay the
    // whole page.
    ControlActivationTimeBetweenDecodeActivation->OnComponentChange = [this](TZEB_CfgBase*) {
        ControlActivationTimeBetweenDecodeActivationComponentChange();
    };
    ControlDeactivationDecodeTimeoutTime->OnComponentChange = [this](TZEB_CfgBase*) {
        ControlDeactivationDecodeTimeoutTimeComponentChange();
    };
    ControlDeactivationScansWithoutData->OnComponentChange = [this](TZEB_CfgBase*) {
        ControlDeactivationScansWithoutDataComponentChange();
    };
    ControlActivationCommandCharacter->OnComponentChange = [this](TZEB_CfgBase*) {
        ControlActivationCommandCharacterComponentChange();
    };
    ControlDeactivationCommandCharacter->OnComponentChange = [this](TZEB_CfgBase*) {
        ControlDeactivationCommandCharacterComponentChange();
    };
    ControlActivationSensor1->OnComponentChange = [this](TZEB_CfgBase*) { ControlActivationSensor1ComponentChange(); };
    ControlDeactivationSensor1->OnComponentChange = [this](TZEB_CfgBase*) {
        ControlDeactivationSensor1ComponentChange();
    };
    // Only a left-button release switches tabs; other buttons do nothing.
    connect(ControlDecodeSymbolImage, &plat::PictureWidget::mouseUp, this,
            [this](Qt::MouseButton button, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) {
                if (button == Qt::LeftButton)
                    ControlDecodeSymbolImageClick();
            });
    // Both sensor pictures lead to the Sensor page through the same handler.
    for (plat::PictureWidget* image : {ControlActivationSensor1Image, ControlDeactivationSensor1Image})
        connect(image, &plat::PictureWidget::mouseUp, this,
                [this](Qt::MouseButton button, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) {
                    if (button == Qt::LeftButton)
                        ControlActivationSensor1ImageClick();
                });

    // Captions come from the CONFIGURATION texts keyed by parameter path. The sensor boxes take
    // sensor.sensor0 with sensor.sensor0.function as a further path, and the pictures take hints.
    Caption(Sheet(), "CONFIGURATION", "control");
    Caption(ControlActivationGroupBox, "CONFIGURATION", "control.activation");
    Caption(ControlDeactivationGroupBox, "CONFIGURATION", "control.deactivation");
    for (TZEB_CfgBit* sensor : {ControlActivationSensor1, ControlDeactivationSensor1})
        Caption(sensor, "CONFIGURATION", "sensor.sensor0", TCaption::Kind::Text, "", "sensor.sensor0.function");
    Caption(ControlActivationCommandCharacter, "CONFIGURATION", "control.activation.sensor0_char_on");
    Caption(ControlDeactivationCommandCharacter, "CONFIGURATION", "control.deactivation.sensor0_char_off");
    for (TZEB_CfgBit* box : {ControlActivationAutoreflact, ControlDeactivationAutoreflact})
        if (box)
            Caption(box, "CONFIGURATION", "laser.reflector");
    Caption(ControlActivationTimeBetweenDecodeActivation, "CONFIGURATION", "control.activation.decode_delay_time");
    Caption(ControlActivationAutostartAfterEnd, "CONFIGURATION", "control.activation.autostart_after_decode");
    Caption(ControlDeactivationDecodeTimeoutTime, "CONFIGURATION", "control.deactivation.decode_timeout_time");
    Caption(ControlDeactivationScansWithoutData, "CONFIGURATION", "control.deactivation.scans_without_data");
    for (plat::PictureWidget* image : {ControlActivationSensor1Image, ControlDeactivationSensor1Image})
        Caption(image, "CONFIGURATION", "sensor", TCaption::Kind::Hint, "|");
    Caption(ControlDecodeSymbolImage, "CONFIGURATION", "decode", TCaption::Kind::Hint, "|");

    // Only the value fields, the autostart box and the reading security box get a parameter path;
    // the derived boxes are given an empty path, and their values carry the parameter.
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

// Sets the compare standards of the boxes no Bind call reaches, then runs the base initialisation.
void TDXR5xControlPage::InitComponent()
{
    // Bound to nothing, these compare with "on" and "off".
    ControlActivationCommandCharacter->SetCmpValueStandard(true);
    // The reflector boxes exist only with the laser.
    for (TZEB_CfgBit* box : {ControlActivationAutoreflact, ControlDeactivationAutoreflact})
        if (box)
            box->SetCmpValueStandard(false);
    TFormPage::InitComponent();
}

void TDXR5xControlPage::DisplayPageControlExecute()
{
    // The previous flag is restored rather than cleared. If a handler set off during this display
    // calls back in, the nested run sees outer as true and leaves displaying_ true for the rest of
    // the outer run.
    const bool outer = displaying_;
    displaying_ = true;
    try {
        DisplayFrame("control", BoundControls(), [this] {
            // Without a current value source nothing is read or derived, so the controls and
            // pictures keep their last state.
            if (!CfgValueSource::Current().Exists())
                return;
            // The sensor is read first because both sensor boxes and the paint below depend on
            // sensorMode_ and sensorFunction_.
            ReadSensorState();
            // Any non-zero sensor mode ticks both sensor boxes; mode 0 clears them.
            ControlActivationSensor1->SetCmpValueActual(sensorMode_ != 0);
            ReadLaserMode();
            // A command character of 0 counts as none: the box is ticked only for a non-zero
            // value.
            ControlActivationCommandCharacter->SetCmpValueActual(
                ControlActivationCommandCharacterValue->CmpValueActual() != 0);
            // Every box is derived before the paint, since PaintControlLogicExecute reads the
            // boxes and not the values.
            DeriveSwitch(ControlActivationTimeBetweenDecodeActivation,
                         ControlActivationTimeBetweenDecodeActivationValue,
                         ControlActivationTimeBetweenDecodeActivationValueUnit);
            ControlDeactivationSensor1->SetCmpValueActual(sensorMode_ != 0);
            ControlDeactivationCommandCharacter->SetCmpValueActual(
                ControlDeactivationCommandCharacterValue->CmpValueActual() != 0);
            DeriveSwitch(ControlDeactivationDecodeTimeoutTime, ControlDeactivationDecodeTimeoutTimeValue,
                         ControlDeactivationDecodeTimeoutTimeValueUnit);
            DeriveSwitch(ControlDeactivationScansWithoutData, ControlDeactivationScansWithoutDataValue, nullptr);
            PaintControlLogicExecute();
        });
    } catch (...) {
        // The page stays as far as it was drawn.
    }
    displaying_ = outer;
}

// Reads mode and function only when the mode parameter exists. A missing function parameter leaves
// sensorFunction_ unchanged; a missing mode leaves both unchanged.
void TDXR5xControlPage::ReadSensorState()
{
    try {
        if (!FindParameterByPath("sensor.sensor0.mode"))
            return;
        sensorMode_ = ActualParameterNumber("sensor.sensor0.mode");
        if (FindParameterByPath("sensor.sensor0.function"))
            sensorFunction_ = ActualParameterNumber("sensor.sensor0.function");
    } catch (...) {
        // What was read before stays.
    }
}

void TDXR5xControlPage::ReadLaserMode()
{
    // Returns without a laser or without a Laser page, leaving both reflector boxes as they were.
    if (!HasLaser() || !pages_.laser)
        return;
    TZEB_CfgCombo* mode = pages_.laser->LaserMode;
    // The Laser page's combo is refreshed from the configuration manager before its actual value
    // is compared.
    mode->reInitFromCongigManager();
    // Modes above 1 poll the reflector, which starts and stops decoding.
    const bool reflector = mode->CmpValueActual() > LaserModeWithoutReflector;
    ControlActivationAutoreflact->SetCmpValueActual(reflector);
    ControlDeactivationAutoreflact->SetCmpValueActual(reflector);
}

// Example: a decode timeout of 0 leaves the box unticked and greys the value and its "ms" label;
// 250 ticks the box and enables both. The scans switch passes no unit.
void TDXR5xControlPage::DeriveSwitch(TZEB_CfgBit* box, TZEB_CfgNumeric* value, QLabel* unit)
{
    const bool on = value->CmpValueActual() != 0;
    box->SetCmpValueActual(on);
    value->setEnabled(on);
    if (unit)
        unit->setEnabled(on);
}

// Works the opposite way to DeriveSwitch: the box decides, and the value follows. Example: if the
// value's minimum is 0, the next display derives the box unticked again, matching the user's
// untick.
void TDXR5xControlPage::SwitchChanged(TZEB_CfgBit* box, TZEB_CfgNumeric* value, QLabel* unit)
{
    const bool on = box->CmpValueActual();
    value->setEnabled(on);
    if (unit)
        unit->setEnabled(on);
    // Only the user's untick clears the value; a display that unticks the box only shows it.
    if (!on && !displaying_)
        value->SetCmpValueActual(value->CmpValueMinimum());
}

// The three switch handlers differ only in the box, value and unit they pass; scans without data
// has no unit label.
void TDXR5xControlPage::ControlActivationTimeBetweenDecodeActivationComponentChange()
{
    SwitchChanged(ControlActivationTimeBetweenDecodeActivation, ControlActivationTimeBetweenDecodeActivationValue,
                  ControlActivationTimeBetweenDecodeActivationValueUnit);
}

void TDXR5xControlPage::ControlDeactivationDecodeTimeoutTimeComponentChange()
{
    SwitchChanged(ControlDeactivationDecodeTimeoutTime, ControlDeactivationDecodeTimeoutTimeValue,
                  ControlDeactivationDecodeTimeoutTimeValueUnit);
}

void TDXR5xControlPage::ControlDeactivationScansWithoutDataComponentChange()
{
    SwitchChanged(ControlDeactivationScansWithoutData, ControlDeactivationScansWithoutDataValue, nullptr);
}

// Enables the character field with its box, then redisplays, which derives the box again from the
// character value and repaints the logic.
void TDXR5xControlPage::ControlActivationCommandCharacterComponentChange()
{
    ControlActivationCommandCharacterValue->setEnabled(ControlActivationCommandCharacter->CmpValueActual());
    DisplayPageControlExecute();
}

void TDXR5xControlPage::ControlDeactivationCommandCharacterComponentChange()
{
    ControlDeactivationCommandCharacterValue->setEnabled(ControlDeactivationCommandCharacter->CmpValueActual());
    DisplayPageControlExecute();
}

// A sensor box change redisplays the page, so the pictures and the logic follow the new state.
void TDXR5xControlPage::ControlActivationSensor1ComponentChange()
{
    DisplayPageControlExecute();
}

void TDXR5xControlPage::ControlDeactivationSensor1ComponentChange()
{
    DisplayPageControlExecute();
}

// Nothing happens if the form has no tab control or there is no Decode page.
void TDXR5xControlPage::ControlDecodeSymbolImageClick()
{
    if (QTabWidget* tabs = Form().PageControl(); tabs && pages_.decode)
        tabs->setCurrentWidget(pages_.decode->Sheet());
}

// Also handles the deactivation picture's click; it switches to the Sensor page under the same
// conditions.
void TDXR5xControlPage::ControlActivationSensor1ImageClick()
{
    if (QTabWidget* tabs = Form().PageControl(); tabs && pages_.sensor)
        tabs->setCurrentWidget(pages_.sensor->Sheet());
}

// Clears the picture to the group's neutral colour, then draws the symbol for a decoder sensor
// only: frame and edge in the active colours when on, otherwise in the disabled colour. rising
// picks the edge's direction and left shifts the symbol inside the picture.
void TDXR5xControlPage::PaintSensorImage(plat::PictureWidget* image, bool on, bool rising, int left)
{
    plat::Canvas& canvas = image->canvas();
    canvas.brush = {NeutralColour(ControlActivationGroupBox), plat::BrushStyle::Solid};
    canvas.pen = {};
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    // For any other function the picture stays blank. For the autostart gate,
    // PaintControlLogicExecute later draws onto this cleared canvas.
    if (sensorFunction_ != SensorFunctionDecoder)
        return;
    // A missing Sensor page counts as not inverted.
    const bool inverted = pages_.sensor && pages_.sensor->Sensor1Inversion->CmpValueActual();
    const QColor frame =
        TFormHost::Colour(on ? TFormHost::ColourRole::PaintGeneral : TFormHost::ColourRole::PaintDisable);
    const QColor signal =
        TFormHost::Colour(on ? TFormHost::ColourRole::PaintSignal : TFormHost::ColourRole::PaintDisable);
    // The symbol has the size of the deactivation picture, at the right of a wider picture.
    const TSensorSymbol symbol = SensorSymbol(SensorImage.width(), SensorImage.height(), rising, left);
    canvas.pen = {frame, 1};
    canvas.Polyline(symbol.frame);
    canvas.pen = {signal, 2};
    canvas.Polyline(symbol.edge);
    canvas.pen = {inverted ? InvertedArrow : signal, 2};
    canvas.Polyline(symbol.arrow);
    canvas.pen = {};
}

void TDXR5xControlPage::ArrangeSensorPictures()
{
    // Reading security gets its wide caption again at every arrange.
    ControlDeactivationReadingSecurityValue->SetCmpLabelSize(WideCaption);
    const bool decoder = sensorFunction_ == SensorFunctionDecoder;
    for (plat::PictureWidget* image : {ControlActivationSensor1Image, ControlDeactivationSensor1Image}) {
        image->setVisible(decoder);
        image->setEnabled(decoder);
    }
    // Without a laser only the deactivation caption changes, narrowed for a decoder to end at 3 +
    // 230 = 233, before the picture at x 280.
    if (!HasLaser()) {
        if (decoder)
            ControlDeactivationSensor1->SetCmpLabelSize(SensorCaption);
        return;
    }
    ControlDeactivationAutoreflact->SetCmpLabelSize(WideCaption);
    const bool gate = sensorFunction_ == SensorFunctionAutostart;
    // For a decoder, both sensor captions end at 233, before the laser layout's activation picture
    // at x 238.
    if (decoder) {
        ControlActivationSensor1->SetCmpLabelSize(SensorCaption);
        ControlDeactivationSensor1->SetCmpLabelSize(SensorCaption);
        return;
    }
    // The gate's picture only shows; it leads nowhere.
    ControlActivationSensor1Image->setVisible(gate);
    // Example: with the gate, the captions end at 3 + 190 = 193, left of the 80-wide gate picture;
    // otherwise they take 269 and the picture is hidden.
    for (TZEB_CfgBit* box : {ControlActivationSensor1, ControlActivationAutostartAfterEnd})
        box->SetCmpLabelSize(gate ? GatedCaption : FullCaption);
    ControlDeactivationSensor1->SetCmpLabelSize(FullCaption);
}

void TDXR5xControlPage::PaintControlLogicExecute()
{
    // All three canvases are cleared to the activation group's neutral colour first, so nothing
    // from an earlier paint remains.
    const QColor background = NeutralColour(ControlActivationGroupBox);
    plat::Canvas& canvas = ControlImage->canvas();
    canvas.brush = {background, plat::BrushStyle::Solid};
    canvas.pen = {};
    canvas.font = Sheet()->font();
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    plat::Canvas& symbol = ControlDecodeSymbolImage->canvas();
    symbol.brush = {background, plat::BrushStyle::Solid};
    symbol.pen = {DecodeSymbolColour, 1};
    symbol.FillRect(0, 0, symbol.Width(), symbol.Height());

    // Runs before the sensor pictures are painted, so their visibility is settled first.
    ArrangeSensorPictures();
    // The activation symbol is right-aligned: the plain layout's 30-wide picture gives left 0, and
    // the laser layout's 80-wide picture gives 80 - 30 - 10 = 40.
    const bool inverted = pages_.sensor && pages_.sensor->Sensor1Inversion->CmpValueActual();
    // The deactivation picture shows the opposite edge: the sensor ends decoding when it falls.
    PaintSensorImage(ControlActivationSensor1Image, ControlActivationSensor1->CmpValueActual(), !inverted,
                     ControlActivationSensor1Image->width() - SensorImage.width() - (HasLaser() ? 10 : 0));
    PaintSensorImage(ControlDeactivationSensor1Image, ControlDeactivationSensor1->CmpValueActual(), inverted, 0);

    // The logic takes the boxes as they stand, whether derived or set by the user.
    TControlSources sources;
    sources.sensorFunction = sensorFunction_;
    sources.activationSensor = ControlActivationSensor1->CmpValueActual();
    sources.activationCommand = ControlActivationCommandCharacter->CmpValueActual();
    sources.autostart = ControlActivationAutostartAfterEnd->CmpValueActual();
    sources.timeBetween = ControlActivationTimeBetweenDecodeActivation->CmpValueActual();
    sources.deactivationSensor = ControlDeactivationSensor1->CmpValueActual();
    sources.deactivationCommand = ControlDeactivationCommandCharacter->CmpValueActual();
    sources.readingSecurity = ControlDeactivationReadingSecurityValue->CmpValueActual();
    sources.decodeTimeout = ControlDeactivationDecodeTimeoutTime->CmpValueActual();
    sources.scansWithoutData = ControlDeactivationScansWithoutData->CmpValueActual();
    std::vector<TLogicInput> activation;
    std::vector<TLogicInput> deactivation;
    std::optional<int> gatedAutostart;
    // Pairs each flag with the y of the box at the same index, measured within its group box. Each
    // array below must list its boxes in the order the matching *InputsOn returns its flags, with
    // at least as many entries.
    const auto inputs = [](std::vector<TLogicInput>& into, const auto& on, const auto& boxes) {
        for (std::size_t i = 0; i < on.size(); ++i)
            into.push_back({on[i], boxes[i]->y()});
    };
    // With the laser, the reflector boxes join both lists: second in activation, third in
    // deactivation.
    if (HasLaser()) {
        sources.activationAutoreflact = ControlActivationAutoreflact->CmpValueActual();
        sources.deactivationAutoreflact = ControlDeactivationAutoreflact->CmpValueActual();
        inputs(activation, LaserActivationInputsOn(sources),
               std::array<const TZEB_CfgBit*, 5>{ControlActivationSensor1, ControlActivationAutoreflact,
                                                 ControlActivationCommandCharacter, ControlActivationAutostartAfterEnd,
                                                 ControlActivationTimeBetweenDecodeActivation});
        inputs(deactivation, LaserDeactivationInputsOn(sources),
               std::array<const TZEB_CfgBit*, 6>{
                   ControlDeactivationSensor1, ControlDeactivationCommandCharacter, ControlDeactivationAutoreflact,
                   ControlDeactivationReadingSecurityValue, ControlDeactivationDecodeTimeoutTime,
                   ControlDeactivationScansWithoutData});
        // For the autostart function the gate is drawn on the activation picture. gatedAutostart
        // gets the autostart box's row only when both sensor and autostart are ticked; otherwise
        // it stays empty.
        if (sensorFunction_ == SensorFunctionAutostart) {
            plat::Canvas& gate = ControlActivationSensor1Image->canvas();
            gate.font = Sheet()->font();
            DrawLogicStrokes(
                gate, AutostartGateStrokes(gate.Width(), gate.Height(), sources.activationSensor, sources.autostart),
                Qt::black);
            if (sources.activationSensor && sources.autostart)
                gatedAutostart = ControlActivationAutostartAfterEnd->y();
        }
    } else {
        // Without a laser the lists hold four and five inputs, with no reflector.
        inputs(activation, ActivationInputsOn(sources),
               std::array<const TZEB_CfgBit*, 4>{ControlActivationSensor1, ControlActivationCommandCharacter,
                                                 ControlActivationAutostartAfterEnd,
                                                 ControlActivationTimeBetweenDecodeActivation});
        inputs(deactivation, DeactivationInputsOn(sources),
               std::array<const TZEB_CfgBit*, 5>{ControlDeactivationSensor1, ControlDeactivationCommandCharacter,
                                                 ControlDeactivationReadingSecurityValue,
                                                 ControlDeactivationDecodeTimeoutTime,
                                                 ControlDeactivationScansWithoutData});
    }
    // The strokes are computed from both group boxes' geometry, so the picture follows the layout
    // chosen at construction.
    DrawLogicStrokes(canvas,
                     ControlLogicStrokes(ControlActivationGroupBox->geometry(), ControlDeactivationGroupBox->geometry(),
                                         activation, deactivation, gatedAutostart),
                     Qt::black);

    // The outline is drawn even when no language texts exist or the caption below fails.
    symbol.Polyline(DecodeSymbolOutline(symbol.Width()));
    try {
        if (LangTextsExist()) {
            symbol.font = ControlDecodeSymbolImage->font();
            symbol.fontColor = DecodeSymbolColour;
            // Fits the decode caption to the symbol's width, measuring with the symbol canvas's
            // own font through the callback.
            const QString text = DecodeSymbolText(LangText("CONFIGURATION", "decode"), symbol.Width(),
                                                  [&symbol](const QString& t) { return symbol.TextWidth(t); });
            // The caption starts 5 in and 40 down inside the 71 by 96 symbol.
            symbol.TextOut(5, 40, text);
        }
    } catch (...) {
        // The symbol stays without its caption.
    }
}
