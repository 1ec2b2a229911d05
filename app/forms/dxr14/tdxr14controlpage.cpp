/*
 * Builds the Control page's widgets, binds each to its parameter path, and keeps the controls and
 * a logic picture in step with the configuration. Two group boxes hold rows of check box, label
 * and marker panel, with command-character lists and number edits beside some rows.
 * DisplayPageControlExecute reads every tagged value into its control and marker, then calls
 * PaintControlLogicExecute, which draws from the ticked boxes and from the Sensor page's invert
 * box reached through pages_. User changes go to the form's handlers, to
 * ChangeControlParameterExecute, or to TimeBoxMouseUp, which writes 0 when a time or count box is
 * unticked.
 */
#include "tdxr14controlpage.h"

#include "boxcaption.h"
#include "dxr14pictures.h"
#include "editevents.h"
#include "formbindings.h"
#include "formhost.h"
#include "langtext.h"
#include "plaincontrols.h"
#include "qt/canvas.h"
#include "qt/guardedslot.h"
#include "qt/picturewidget.h"
#include "tdxr14decodepage.h"
#include "tdxr14sensorpage.h"
#include "tgraphicconfigformbase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

// Left edge of every value panel inside a group box. Row labels start at x 36 with width ValueLeft
// - 38, so with 175 a label is 137 wide and ends at 173, two pixels short of the list or edit
// beside it.
constexpr int ValueLeft = 175;

} // namespace

// Every widget gets fixed geometry in its parent. The bindings and captions at the end are
// attached only after all widgets exist.
TDXR14ControlPage::TDXR14ControlPage(TGraphicConfigFormBase& form, const TDXR14Pages& pages)
    : TFormPage(form, "Control", QStringLiteral("Control")), pages_(pages)
{
    ControlImage = NamedPicture(Sheet(), "ControlImage", {0, 0, 552, 370});
    ControlActivationGroupBox = Named<QGroupBox>(Sheet(), "ControlActivationGroupBox", {10, 6, 320, 120});
    ControlDeactivationGroupBox = Named<QGroupBox>(Sheet(), "ControlDeactivationGroupBox", {10, 135, 320, 170});
    // One row is a marker panel at x 3 that holds the check box at x 16. Beside it is a
    // word-wrapped label raised 4 pixels, so its 26-pixel height straddles the 17-pixel panel.
    const auto box = [this](QGroupBox* group, const QString& name, int top) {
        Box b;
        b.panel = AddValuePanel(group, name + QStringLiteral("ErrorPanel"), name + QStringLiteral("ErrorImage"),
                                {3, top, 31, 17}, group);
        b.box = Named<QCheckBox>(b.panel.panel, name, {16, 1, 15, 15});
        b.label = Named<QLabel>(group, name + QStringLiteral("Label"), {36, top - 4, ValueLeft - 38, 26});
        b.label->setWordWrap(true);
        return b;
    };
    QGroupBox* act = ControlActivationGroupBox;
    QGroupBox* deact = ControlDeactivationGroupBox;
    // These tops become the panels' y values, which PaintControlLogicExecute collects for ticked
    // rows. Activation uses 28, 60 and 86; deactivation uses 28, 60, 86, 112 and 138.
    ControlActivationSensor1 = box(act, "ControlActivationSensor1", 28);
    ControlActivationCommandCharacter = box(act, "ControlActivationCommandCharacter", 60);
    ControlActivationTimeBetweenDecodeActivation = box(act, "ControlActivationTimeBetweenDecodeActivation", 86);
    ControlDeactivationSensor1 = box(deact, "ControlDeactivationSensor1", 28);
    ControlDeactivationCommandCharacter = box(deact, "ControlDeactivationCommandCharacter", 60);
    ControlDeactivationReadingSecurity = box(deact, "ControlDeactivationReadingSecurity", 86);
    ControlDeactivationDecodeTimeoutTime = box(deact, "ControlDeactivationDecodeTimeoutTime", 112);
    ControlDeactivationScansWithoutData = box(deact, "ControlDeactivationScansWithoutData", 138);
    // A command character always acts; the boxes only show it.
    for (QCheckBox* command : {ControlActivationCommandCharacter.box, ControlDeactivationCommandCharacter.box}) {
        command->setChecked(true);
        command->setEnabled(false);
    }
    // Both lists sit at y 56 in their group, 4 pixels above the command-character row at 60, and
    // start disabled. The marker is returned through panel so the caller's member is filled.
    const auto combo = [this](QGroupBox* group, const QString& name, TStateMarker& panel) {
        panel = AddValuePanel(group, name + QStringLiteral("ErrorPanel"), name + QStringLiteral("ErrorImage"),
                              {ValueLeft, 56, 138, 25}, group);
        auto* list = Named<QComboBox>(panel.panel, name, {16, 2, 120, 21});
        list->setEnabled(false);
        return list;
    };
    ControlActivationCommandCharacterValue =
        combo(act, "ControlActivationCommandCharacterValue", ControlActivationCommandCharacterValueErrorPanel);
    ControlDeactivationCommandCharacterValue =
        combo(deact, "ControlDeactivationCommandCharacterValue", ControlDeactivationCommandCharacterValueErrorPanel);
    // Both callbacks given to InstallDigitEdit end in ChangeControlParameterExecute on this edit;
    // only the first runs inside RunGuarded.
    const auto edit = [this](QGroupBox* group, const QString& name, int top, TStateMarker& panel, bool unit) {
        panel = AddValuePanel(group, name + QStringLiteral("ErrorPanel"), name + QStringLiteral("ErrorImage"),
                              {ValueLeft, top, 80, 25}, group);
        auto* value = Named<QLineEdit>(panel.panel, name, {16, 2, 62, 21});
        InstallDigitEdit(
            value, 3, [this, value] { plat::RunGuarded([&] { ChangeControlParameterExecute(value); }); },
            [this, value] { ChangeControlParameterExecute(value); });
        QLabel* label = nullptr;
        // The unit label goes at ValueLeft + 82 = 257, just right of the 80-wide panel. A row
        // without a unit returns a null label.
        if (unit) {
            label = Named<QLabel>(group, name + QStringLiteral("Unit"), {ValueLeft + 82, top + 5, 60, 15});
            label->setText(QStringLiteral("* 100 ms"));
        }
        return std::pair{value, label};
    };
    // The edit tops 82, 108 and 134 sit 4 pixels above their check-box rows at 86, 112 and 138,
    // the same offset as the labels.
    std::tie(ControlActivationTimeBetweenDecodeActivationValue, ControlActivationTimeBetweenDecodeActivationValueUnit) =
        edit(act, "ControlActivationTimeBetweenDecodeActivationValue", 82,
             ControlActivationTimeBetweenDecodeActivationValueErrorPanel, true);
    std::tie(ControlDeactivationDecodeTimeoutTimeValue, ControlDeactivationDecodeTimeoutTimeValueUnit) =
        edit(deact, "ControlDeactivationDecodeTimeoutTimeValue", 108,
             ControlDeactivationDecodeTimeoutTimeValueErrorPanel, true);
    // The scans count has no unit, so only the edit is kept. TimeBoxMouseUp relies on this by
    // giving this row a null unit label.
    ControlDeactivationScansWithoutDataValue = edit(deact, "ControlDeactivationScansWithoutDataValue", 134,
                                                    ControlDeactivationScansWithoutDataValueErrorPanel, false)
                                                   .first;
    ControlActivationSensor1Image = NamedPicture(act, "ControlActivationSensor1Image", {200, 15, 42, 40});
    ControlDeactivationSensor1Image = NamedPicture(deact, "ControlDeactivationSensor1Image", {200, 15, 42, 40});
    ControlDecodeSymbolImage = NamedPicture(Sheet(), "ControlDecodeSymbolImage", {472, 83, 71, 96});
    // The three pictures act as links. Releasing the mouse on the decode symbol selects the Decode
    // page's tab, and on either edge picture the Sensor page's tab. Nothing happens when the form
    // has no tab widget or the page pointer in pages_ is null.
    for (plat::PictureWidget* link :
         {ControlActivationSensor1Image, ControlDeactivationSensor1Image, ControlDecodeSymbolImage}) {
        link->setCursor(Qt::PointingHandCursor);
        connect(link, &plat::PictureWidget::mouseUp, this, [this, link] {
            QTabWidget* tabs = Form().PageControl();
            TFormPage* target = link == ControlDecodeSymbolImage ? static_cast<TFormPage*>(pages_.decode)
                                                                 : static_cast<TFormPage*>(pages_.sensor);
            if (tabs && target)
                tabs->setCurrentWidget(target->Sheet());
        });
    }

    // Both sensor boxes are bound below to the same SENSOR.SENSOR0.ENABLED parameter, so either
    // one changes the single sensor setting through the form's handler.
    for (QCheckBox* sensor : {ControlActivationSensor1.box, ControlDeactivationSensor1.box})
        connect(sensor, &QCheckBox::clicked, this,
                [this, sensor] { plat::RunGuarded([&] { Form().ChangeCheckboxStateExecute(sensor); }); });
    for (QComboBox* list : {ControlActivationCommandCharacterValue, ControlDeactivationCommandCharacterValue})
        connect(list, &QComboBox::activated, this,
                [this, list] { plat::RunGuarded([&] { Form().ChangeCharacterComboBoxExecute(list); }); });
    // Ticking a time or count box opens or zeroes its edit. Reading security has no edit and
    // commits straight from its box.
    for (QCheckBox* time : {ControlActivationTimeBetweenDecodeActivation.box, ControlDeactivationDecodeTimeoutTime.box,
                            ControlDeactivationScansWithoutData.box})
        OnBoxReleaseOrToggle(time, [this, time] { TimeBoxMouseUp(time); });
    OnBoxReleaseOrToggle(ControlDeactivationReadingSecurity.box,
                         [this] { ChangeControlParameterExecute(ControlDeactivationReadingSecurity.box); });

    // The command-character boxes and the three time or count boxes get no binding of their own;
    // their state is shown from the value beside them. Only the edits, the lists, the sensor boxes
    // and the reading-security box carry parameter tags.
    BindPlain(ControlActivationSensor1.box, "SENSOR.SENSOR0.ENABLED");
    BindPlain(ControlDeactivationSensor1.box, "SENSOR.SENSOR0.ENABLED");
    BindPlain(ControlActivationCommandCharacterValue, "CONTROL.ACTIVATION.SENSOR0_CHAR_ON");
    BindPlain(ControlActivationTimeBetweenDecodeActivationValue, "CONTROL.ACTIVATION.DECODE_DELAY_TIME");
    BindPlain(ControlDeactivationCommandCharacterValue, "CONTROL.DEACTIVATION.SENSOR0_CHAR_OFF");
    BindPlain(ControlDeactivationReadingSecurity.box, "CONTROL.DEACTIVATION.DEC_OUTPUT_TIME");
    BindPlain(ControlDeactivationDecodeTimeoutTimeValue, "CONTROL.DEACTIVATION.DECODE_TIMEOUT_TIME");
    BindPlain(ControlDeactivationScansWithoutDataValue, "CONTROL.DEACTIVATION.SCANS_WITHOUT_DATA");

    Caption(Sheet(), "CONFIGURATION", "control");
    Caption(act, "CONFIGURATION", "control.activation");
    Caption(deact, "CONFIGURATION", "control.deactivation");
    Caption(ControlActivationSensor1.label, "CONFIGURATION", "sensor.sensor0");
    Caption(ControlDeactivationSensor1.label, "CONFIGURATION", "sensor.sensor0");
    Caption(ControlActivationCommandCharacter.label, "CONFIGURATION", "control.activation.sensor0_char_on");
    Caption(ControlDeactivationCommandCharacter.label, "CONFIGURATION", "control.deactivation.sensor0_char_off");
    Caption(ControlActivationTimeBetweenDecodeActivation.label, "CONFIGURATION",
            "control.activation.decode_delay_time");
    Caption(ControlDeactivationReadingSecurity.label, "CONFIGURATION", "control.deactivation.dec_output_time");
    Caption(ControlDeactivationDecodeTimeoutTime.label, "CONFIGURATION", "control.deactivation.decode_timeout_time");
    Caption(ControlDeactivationScansWithoutData.label, "CONFIGURATION", "control.deactivation.scans_without_data");
    Caption(ControlActivationSensor1Image, "CONFIGURATION", "sensor", TCaption::Kind::Hint, "|");
    Caption(ControlDeactivationSensor1Image, "CONFIGURATION", "sensor", TCaption::Kind::Hint, "|");
    Caption(ControlDecodeSymbolImage, "CONFIGURATION", "decode", TCaption::Kind::Hint, "|");
}

// The base class applies the language first; then both character lists are refilled so their items
// follow the new language.
void TDXR14ControlPage::InitLanguage()
{
    TFormPage::InitLanguage();
    FillCharacterCombo(ControlActivationCommandCharacterValue);
    FillCharacterCombo(ControlDeactivationCommandCharacterValue);
}

// Runs inside DisplayFrame. Each helper below returns early when its value cannot be read, which
// leaves that control and marker as they were. The single value is reused for every read.
void TDXR14ControlPage::DisplayPageControlExecute()
{
    DisplayFrame(nullptr, {}, [this] {
        try {
            DialogValue value;
            // A sensor value of 0 unticks the box and greys its edge picture. Any other value
            // ticks the box and enables the picture.
            const auto sensor = [&](Box& b, plat::PictureWidget* edge, QGroupBox* group) {
                if (!ReadTaggedValue(b.box, value))
                    return;
                const bool on = value.actual != 0;
                ShowChecked(b.box, on);
                edge->setEnabled(on);
                ShowMarker(ValueState(value), b.panel, group);
            };
            // The item index is the value itself, so a value of 2 selects the third item. A value
            // outside the limits shows no selection (index -1).
            const auto character = [&](QComboBox* list, std::initializer_list<const TStateMarker*> panels,
                                       QGroupBox* group) {
                if (!ReadTaggedValue(list, value))
                    return;
                ShowComboIndex(list, OutOfLimits(value) ? -1 : value.actual);
                for (const TStateMarker* panel : panels)
                    ShowMarker(ValueState(value), *panel, group);
            };
            // A value of 0 means off: the box is unticked and the edit is disabled while still
            // showing 0. A value of 5 shows "5", ticks the box and enables the edit. The edit's
            // marker and the box's marker get the same state.
            const auto timed = [&](QLineEdit* edit, Box& b, const TStateMarker& panel, QGroupBox* group) {
                if (!ReadTaggedValue(edit, value))
                    return;
                const bool on = value.actual != 0;
                ShowEditText(edit, QString::number(value.actual));
                ShowChecked(b.box, on);
                edit->setEnabled(on);
                ShowMarker(ValueState(value), panel, group);
                ShowMarker(ValueState(value), b.panel, group);
            };
            QGroupBox* act = ControlActivationGroupBox;
            QGroupBox* deact = ControlDeactivationGroupBox;
            sensor(ControlActivationSensor1, ControlActivationSensor1Image, act);
            // The activation command character also marks the panel of its fixed check box; the
            // deactivation one marks only its list's panel.
            character(ControlActivationCommandCharacterValue,
                      {&ControlActivationCommandCharacterValueErrorPanel, &ControlActivationCommandCharacter.panel},
                      act);
            timed(ControlActivationTimeBetweenDecodeActivationValue, ControlActivationTimeBetweenDecodeActivation,
                  ControlActivationTimeBetweenDecodeActivationValueErrorPanel, act);
            sensor(ControlDeactivationSensor1, ControlDeactivationSensor1Image, deact);
            character(ControlDeactivationCommandCharacterValue, {&ControlDeactivationCommandCharacterValueErrorPanel},
                      deact);
            // Only exactly 1 ticks the reading-security box; 0, 2 or any other value shows it
            // unticked.
            if (ReadTaggedValue(ControlDeactivationReadingSecurity.box, value)) {
                ShowChecked(ControlDeactivationReadingSecurity.box, value.actual == 1);
                ShowMarker(ValueState(value), ControlDeactivationReadingSecurity.panel, deact);
            }
            timed(ControlDeactivationDecodeTimeoutTimeValue, ControlDeactivationDecodeTimeoutTime,
                  ControlDeactivationDecodeTimeoutTimeValueErrorPanel, deact);
            timed(ControlDeactivationScansWithoutDataValue, ControlDeactivationScansWithoutData,
                  ControlDeactivationScansWithoutDataValueErrorPanel, deact);
        } catch (...) {
            // A value that cannot be read ends the display there; the picture stays as it was.
            return;
        }
        // Reached only when every read above ended without an exception, so a failed read leaves
        // the drawing unrepainted.
        PaintControlLogicExecute();
    });
}

// The sender's tag gives the parameter. An untagged sender, or any sender other than the
// reading-security box or a line edit, writes nothing.
void TDXR14ControlPage::ChangeControlParameterExecute(QObject* sender)
{
    const Parameter* parameter = ParameterTag(sender);
    if (!parameter)
        return;
    std::int64_t value = 0;
    if (sender == ControlDeactivationReadingSecurity.box) {
        // Ticked is the minimum: reading security waits the shortest.
        value = ControlDeactivationReadingSecurity.box->isChecked() ? parameter->GetMinimum() : parameter->GetMaximum();
    } else if (auto* edit = qobject_cast<QLineEdit*>(sender)) {
        // Text that EditNumber cannot read writes nothing.
        if (!EditNumber(edit->text(), value))
            return;
    } else {
        return;
    }
    // The value is clamped into the parameter's minimum and maximum before it is written. With
    // limits 1 to 99, a typed 150 is committed as "99".
    CommitParameterValue(*parameter,
                         std::to_string(ClampToLimits(value, {0, 0, parameter->GetMinimum(), parameter->GetMaximum()})),
                         true);
}

void TDXR14ControlPage::TimeBoxMouseUp(QCheckBox* box)
{
    // Any box other than the first two is taken as the scans-without-data box, which has no unit
    // label.
    QLineEdit* edit = box == ControlActivationTimeBetweenDecodeActivation.box
                          ? ControlActivationTimeBetweenDecodeActivationValue
                      : box == ControlDeactivationDecodeTimeoutTime.box ? ControlDeactivationDecodeTimeoutTimeValue
                                                                        : ControlDeactivationScansWithoutDataValue;
    QLabel* unit = box == ControlActivationTimeBetweenDecodeActivation.box
                       ? ControlActivationTimeBetweenDecodeActivationValueUnit
                   : box == ControlDeactivationDecodeTimeoutTime.box ? ControlDeactivationDecodeTimeoutTimeValueUnit
                                                                     : nullptr;
    const bool on = box->isChecked();
    edit->setEnabled(on);
    if (unit)
        unit->setEnabled(on);
    if (on) {
        // Nothing is written until the edit is left.
        edit->setFocus();
        return;
    }
    // Unticking shows 0 and commits it through the same path as typing. After clamping, a
    // parameter whose minimum is 1 receives 1.
    ShowEditText(edit, QStringLiteral("0"));
    ChangeControlParameterExecute(edit);
}

// All four pictures are cleared to the activation group's window colour before drawing, so nothing
// of an earlier picture remains.
void TDXR14ControlPage::PaintControlLogicExecute()
{
    using Role = TFormHost::ColourRole;
    const QColor background = ControlActivationGroupBox->palette().color(QPalette::Window);
    for (plat::PictureWidget* picture :
         {ControlImage, ControlActivationSensor1Image, ControlDeactivationSensor1Image, ControlDecodeSymbolImage}) {
        plat::Canvas& c = picture->canvas();
        c.brush = {background, plat::BrushStyle::Solid};
        c.pen = {};
        c.FillRect(0, 0, c.Width(), c.Height());
    }
    // Without a Sensor page the signal counts as not inverted. Only the first sensor's invert box
    // is consulted.
    const bool inverted = pages_.sensor && pages_.sensor->Sensors[0].invertSignal->isChecked();
    const QColor pureGreen(0, 128, 0);
    for (auto [b, image, activation] :
         {std::tuple{&ControlActivationSensor1, ControlActivationSensor1Image, true},
          std::tuple{&ControlDeactivationSensor1, ControlDeactivationSensor1Image, false}}) {
        // A row's edge picture uses the general and signal colours when its sensor box is ticked,
        // and the disable colour otherwise.
        const bool on = b->box->isChecked();
        const QColor frame = TFormHost::Colour(on ? Role::PaintGeneral : Role::PaintDisable);
        const QColor signal = TFormHost::Colour(on ? Role::PaintSignal : Role::PaintDisable);
        // Activation follows the sensor's edge, deactivation the opposite one; inverted, both turn.
        const bool rising = activation != inverted;
        // Traced: activation, not inverted gives true != false, a rising edge. Deactivation,
        // inverted gives false != true, also rising. When inverted, the last colour is the fixed
        // green (0, 128, 0).
        PaintEdgePicture(image->canvas(), rising, frame, signal, inverted ? pureGreen : signal);
    }
    // The logic drawing gets both groups' geometry and, per group, the y of each ticked row's
    // panel in top-to-bottom order. Those y values are relative to the group box, e.g. 28 and 86
    // when the activation sensor and delay boxes are ticked.
    TControlLogicInput in;
    in.activation = ControlActivationGroupBox->geometry();
    in.deactivation = ControlDeactivationGroupBox->geometry();
    for (const Box* b :
         {&ControlActivationSensor1, &ControlActivationCommandCharacter, &ControlActivationTimeBetweenDecodeActivation})
        if (b->box->isChecked())
            in.activationTops.push_back(b->panel.panel->y());
    for (const Box* b :
         {&ControlDeactivationSensor1, &ControlDeactivationCommandCharacter, &ControlDeactivationReadingSecurity,
          &ControlDeactivationDecodeTimeoutTime, &ControlDeactivationScansWithoutData})
        if (b->box->isChecked())
            in.deactivationTops.push_back(b->panel.panel->y());
    plat::Canvas& canvas = ControlImage->canvas();
    canvas.pen = {Qt::black, 1};
    canvas.fontColor = Qt::black;
    PaintControlLogic(canvas, in);
    // The decode symbol gets its caption only when language texts exist, drawn 3 pixels inside the
    // picture's edge.
    if (LangTextsExist()) {
        plat::Canvas& symbol = ControlDecodeSymbolImage->canvas();
        symbol.fontColor = Qt::black;
        PaintBoxCaption(symbol, QRect(3, 3, symbol.Width() - 6, symbol.Height() - 6),
                        LangText("CONFIGURATION", "decode"));
    }
}
