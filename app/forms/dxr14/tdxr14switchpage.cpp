/*
 * Builds one switching-output page and keeps it in step with the configuration records. The
 * constructor lays out the widgets, binds each to a parameter under the SWITCH group for its index
 * and attaches captions. DisplayPageSwitchExecute reads the bound values back into the controls,
 * derives the read-only deactivation boxes from the ticked activations, and ends by repainting the
 * logic picture. User input flows the other way: track-bar moves and edit exits clamp the value
 * into the parameter's limits and commit it, while checkbox clicks go to the form's
 * ChangeCheckboxStateExecute. PaintSwitchLogicExecute reads only the widgets' current state, not
 * the records.
 */
#include "tdxr14switchpage.h"

#include "dxr14pictures.h"
#include "editevents.h"
#include "formbindings.h"
#include "formhost.h"
#include "plaincontrols.h"
#include "qt/canvas.h"
#include "qt/guardedslot.h"
#include "qt/picturewidget.h"
#include "tgraphicconfigformbase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

// Indexed alike with ActivationNames, ActivationKeys and DeactivationsOf: entry i of each
// describes the same event, and i also fixes the row of its checkbox.
constexpr const char* ActivationMembers[TDXR14SwitchPage::Activations] = {
    "GOOD_READ",    "BAD_READ",     "START_DECODING", "STOP_DECODING",
    "AUTO_CONTROL", "DEVICE_READY", "REF_CODE1",      "REF_CODE2"};
constexpr const char* ActivationNames[TDXR14SwitchPage::Activations] = {
    "ActGoodRead",    "ActBadRead",     "ActStartDecode",    "ActStoptDecode",
    "ActAutoControl", "ActDeviceReady", "ActReferencecode1", "ActReferencecode2"};
constexpr const char* ActivationKeys[TDXR14SwitchPage::Activations] = {
    "good_read",    "bad_read",     "start_decoding", "stop_decoding",
    "auto_control", "device_ready", "ref_code1",      "ref_code2"};
// The deactivation boxes an activation ticks: start decode 1, stop decode 2, command 4.
constexpr int DeactivationsOf[TDXR14SwitchPage::Activations] = {1, 1, 2, 1, 4, 4, 5, 5};
// Upper end of both width track bars in milliseconds; the lower end is 0, or FixedWidthMinimum for
// a profile with fixed track-bar ranges.
constexpr int WidthRange = 2500;
constexpr int FixedWidthMinimum = 100;

} // namespace

TDXR14SwitchPage::TDXR14SwitchPage(TGraphicConfigFormBase& form, const TDXR14Profile& profile, int switchIndex)
    : TFormPage(form, switchIndex == 0 ? "Switch1" : "Switch2",
                switchIndex == 0 ? QStringLiteral("Switch 1") : QStringLiteral("Switch 2")),
      profile_(profile), index_(switchIndex)
{
    // Control names get the 1-based suffix (Switch1, Switch2), while the parameter and caption
    // paths further down use the 0-based switchIndex.
    const QString prefix = QStringLiteral("Switch") + QString::number(switchIndex + 1);
    const auto name = [&prefix](const char* part) { return prefix + QString::fromLatin1(part); };
    SwitchGroupBox = Named<QGroupBox>(Sheet(), name("GroupBox"), {10, 6, 532, 329});
    QGroupBox* box = SwitchGroupBox;
    SwitchImage = NamedPicture(box, name("Image"), {2, 15, 528, 312});
    // Builds a Box: a value panel whose marker is painted against the switch group box, the
    // checkbox inside that panel at x 16, and the label 2 pixels right of the panel; for Enabled
    // at {13, 20, 30, 16} the label starts at x 45.
    const auto check = [&](QWidget* parent, const QString& control, const QRect& panel, int labelWidth) {
        Box b;
        b.panel = AddValuePanel(parent, control + QStringLiteral("ErrorPanel"), control + QStringLiteral("ErrorImage"),
                                panel, box);
        b.box = Named<QCheckBox>(b.panel.panel, control, {16, 1, 14, 14});
        b.label = Named<QLabel>(parent, control + QStringLiteral("Label"),
                                {panel.x() + panel.width() + 2, panel.y(), labelWidth, 16});
        return b;
    };
    Enabled = check(box, name("EnabledCheckBox"), {13, 20, 30, 16}, 130);
    Invert = check(box, name("InvertCheckBox"), {183, 20, 30, 16}, 160);
    ActivationGroupBox = Named<QGroupBox>(box, name("ActivationGroupBox"), {10, 45, 200, 180});
    // Rows are 20 pixels apart from y 16, so the eighth row sits at y 156 and ends at 172, inside
    // the 180-high group box. Each activation click passes its own checkbox to the form.
    for (int i = 0; i < Activations; ++i) {
        Activation[size_t(i)] = check(ActivationGroupBox, name(ActivationNames[i]) + QStringLiteral("CheckBox"),
                                      {3, 16 + 20 * i, 30, 16}, 160);
        connect(Activation[size_t(i)].box, &QCheckBox::clicked, this,
                [this, i] { plat::RunGuarded([&] { Form().ChangeCheckboxStateExecute(Activation[size_t(i)].box); }); });
    }
    DeactivationGroupBox = Named<QGroupBox>(box, name("DeactivationGroupBox"), {10, 234, 200, 80});
    constexpr const char* DeactivationNames[3] = {"DeactStartDecode", "DeactStoptDecode", "DeactCommand"};
    for (int i = 0; i < 3; ++i)
        Deactivation[size_t(i)] = check(DeactivationGroupBox, name(DeactivationNames[i]) + QStringLiteral("CheckBox"),
                                        {3, 16 + 20 * i, 30, 16}, 160);
    // The deactivation boxes are display-only: they are never bound to a parameter, and
    // DisplayPageSwitchExecute sets them from the activations.
    DeactivationGroupBox->setEnabled(false);
    for (Box* b : {&Enabled, &Invert})
        connect(b->box, &QCheckBox::clicked, this,
                [this, b] { plat::RunGuarded([&] { Form().ChangeCheckboxStateExecute(b->box); }); });

    // The connected lambdas capture w by reference; w is the member PulseWidth or PauseWidth, so
    // they act on the same struct the display code updates. The pulse panel at x 275 and the pause
    // panel at x 387 share the row at y 195.
    const auto width = [&](Width& w, const char* part, const char* errorImage, int left) {
        w.panel =
            AddValuePanel(box, name(part) + QStringLiteral("ErrorPanel"), name(errorImage), {left, 195, 82, 39}, box);
        w.trackBar = Named<QSlider>(w.panel.panel, name(part) + QStringLiteral("TrackBar"), {16, 0, 70, 20});
        w.trackBar->setOrientation(Qt::Horizontal);
        // A model whose track bars keep the form's range runs them from 100 ms, in steps of 50.
        const bool fixed = profile.fixedTrackBarRanges;
        // Example: fixed ranges give 100..2500 with page step 50, otherwise 0..2500 with page step
        // 10; the parameter's own limits are still applied by ClampToLimits when a value is used.
        w.trackBar->setRange(fixed ? FixedWidthMinimum : 0, WidthRange);
        w.trackBar->setPageStep(fixed ? 50 : 10);
        w.edit = Named<QLineEdit>(w.panel.panel, name(part) + QStringLiteral("Edit"), {22, 16, 58, 21});
        w.label = Named<QLabel>(box, name(part) + QStringLiteral("Label"), {left, 105, 110, 16});
        w.unit = Named<QLabel>(box, name(part) + QStringLiteral("EditUnit"), {left + 84, 218, 25, 15});
        w.unit->setText(QStringLiteral("ms"));
        connect(w.trackBar, &QSlider::valueChanged, this, [this, &w] { plat::RunGuarded([&] { TrackBarChange(w); }); });
        // Both callbacks run WidthEditExit, so either way of finishing the edit handles the typed
        // value alike.
        InstallDigitEdit(
            w.edit, 4, [this, &w] { WidthEditExit(w); }, [this, &w] { WidthEditExit(w); });
    };
    // The first page's pulse-width image is named so by the design.
    width(PulseWidth, "PulseWidth", switchIndex == 0 ? "PulseWidthErrotImage" : "PulseWidthErrorImage", 275);
    width(PauseWidth, "PauseWidth", "PauseWidthErrorImage", 387);
    PulseCountLabel = Named<QLabel>(box, name("PulseCountLabel"), {265, 275, 125, 16});
    PulseCountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PulseCountPanel =
        AddValuePanel(box, name("PulseCountErrorPanel"), name("PulseCountErrorImage"), {393, 270, 76, 25}, box);
    PulseCount = Named<QLineEdit>(PulseCountPanel.panel, name("PulseCount"), {16, 2, 58, 21});
    InstallDigitEdit(
        PulseCount, 3, [this] { PulseCountExit(); }, [this] { PulseCountExit(); });
    PortImage = NamedPicture(box, name("PortImage"), {513, 174, 16, 16});

    const std::string group = "SWITCH.SWITCH" + std::to_string(switchIndex);
    // With fixed ranges the track bars are bound with the Value kind instead of TrackBar. Each
    // width is bound twice, through its bar and through its edit, to the same path.
    const TPlainKind bar = profile.fixedTrackBarRanges ? TPlainKind::Value : TPlainKind::TrackBar;
    BindPlain(Enabled.box, group + ".ENABLED");
    BindPlain(Invert.box, group + ".INVERSION");
    for (int i = 0; i < Activations; ++i)
        BindPlain(Activation[size_t(i)].box, group + ".ACTIVATION." + ActivationMembers[i]);
    BindPlain(PulseCount, group + ".PULSE_COUNT");
    BindPlain(PulseWidth.trackBar, group + ".PULSE_WIDTH", bar);
    BindPlain(PulseWidth.edit, group + ".PULSE_WIDTH");
    BindPlain(PauseWidth.trackBar, group + ".PAUSE_WIDTH", bar);
    BindPlain(PauseWidth.edit, group + ".PAUSE_WIDTH");

    const std::string key = "switch.switch" + std::to_string(switchIndex);
    Caption(Sheet(), "CONFIGURATION", key);
    Caption(Enabled.label, "CONFIGURATION", key + ".enabled");
    Caption(Invert.label, "CONFIGURATION", key + ".inversion");
    Caption(PulseWidth.label, "CONFIGURATION", key + ".pulse_width");
    Caption(PauseWidth.label, "CONFIGURATION", key + ".pause_width");
    Caption(PulseCountLabel, "CONFIGURATION", key + ".pulse_count");
    Caption(ActivationGroupBox, "CONFIGURATION", key + ".activation");
    for (int i = 0; i < Activations; ++i)
        Caption(Activation[size_t(i)].label, "CONFIGURATION", key + ".activation." + ActivationKeys[i]);
    // The deactivation captions use fixed keys, two of them switch0's activation texts, so both
    // pages show the same labels there.
    Caption(DeactivationGroupBox, "CONFIGURATION", "control.deactivation");
    Caption(Deactivation[0].label, "CONFIGURATION", "switch.switch0.activation.start_decoding");
    Caption(Deactivation[1].label, "CONFIGURATION", "switch.switch0.activation.stop_decoding");
    Caption(Deactivation[2].label, "CONFIGURATION", "control.deactivation.sensor0_char_off");
}

// Enabled's own box and label are left out, so the output can be switched back on after being
// switched off.
std::vector<QWidget*> TDXR14SwitchPage::Dependents() const
{
    std::vector<QWidget*> widgets{Invert.box,          Invert.label,    PulseCount,       PulseCountLabel,
                                  PulseWidth.trackBar, PulseWidth.edit, PulseWidth.label, PulseWidth.unit,
                                  PauseWidth.trackBar, PauseWidth.edit, PauseWidth.unit,  PauseWidth.label,
                                  ActivationGroupBox};
    for (const Box& b : Activation) {
        widgets.push_back(b.box);
        widgets.push_back(b.label);
    }
    return widgets;
}

void TDXR14SwitchPage::DisplayPageSwitchExecute()
{
    DisplayFrame(nullptr, {}, [this] {
        try {
            DisplayBox(Enabled, true);
            DisplayBox(Invert, false);
            // All three deactivation boxes are cleared first, then each in-limits, non-zero
            // activation ORs in its bits. Example: AUTO_CONTROL has 4, bit 2, ticking the command
            // box; REF_CODE1 has 5, bits 0 and 2, ticking start decode and command. An
            // out-of-limits activation adds nothing.
            for (Box& d : Deactivation)
                ShowChecked(d.box, false);
            for (int i = 0; i < Activations; ++i) {
                Box& b = Activation[size_t(i)];
                DisplayBox(b, false);
                DialogValue value;
                if (ReadTaggedValue(b.box, value) && !OutOfLimits(value) && value.actual != 0)
                    for (int d = 0; d < 3; ++d)
                        if (DeactivationsOf[i] & (1 << d))
                            ShowChecked(Deactivation[size_t(d)].box, true);
            }
            DialogValue count;
            // An out-of-limits count shows "0" while the marker still reports its state; a count
            // with no bound value is left untouched.
            if (ReadTaggedValue(PulseCount, count)) {
                ShowEditText(PulseCount, OutOfLimits(count) ? QStringLiteral("0") : QString::number(count.actual));
                ShowMarker(ValueState(count), PulseCountPanel, SwitchGroupBox);
            }
            DisplayWidth(PulseWidth);
            DisplayWidth(PauseWidth);
        } catch (...) {
            // The controls not reached keep what they showed.
        }
        // Placed after the try block so the picture is repainted even when reading a value threw.
        PaintSwitchLogicExecute();
    });
}

// Without a bound value nothing changes. Only for the Enabled box (isEnabled true) does a non-zero
// value enable, and zero disable, every widget from Dependents. An out-of-limits value leaves the
// tick and the dependents as they were but still updates the marker.
void TDXR14SwitchPage::DisplayBox(Box& b, bool isEnabled)
{
    DialogValue value;
    if (!ReadTaggedValue(b.box, value))
        return;
    if (!OutOfLimits(value)) {
        ShowChecked(b.box, value.actual != 0);
        if (isEnabled)
            for (QWidget* widget : Dependents())
                widget->setEnabled(value.actual != 0);
    }
    ShowMarker(ValueState(value), b.panel, SwitchGroupBox);
}

// The value is read through the track bar's tag, which is bound to the same path as the edit. Out
// of limits, the edit shows "0" and the bar stays where it was; otherwise both show the value.
void TDXR14SwitchPage::DisplayWidth(Width& w)
{
    DialogValue value;
    if (!ReadTaggedValue(w.trackBar, value))
        return;
    if (OutOfLimits(value)) {
        ShowEditText(w.edit, QStringLiteral("0"));
    } else {
        ShowTrackPosition(w.trackBar, value.actual);
        ShowEditText(w.edit, QString::number(value.actual));
    }
    ShowMarker(ValueState(value), w.panel, SwitchGroupBox);
}

// Clamps into the parameter's minimum and maximum, not the bar's range: with the bar at 2500 and a
// parameter maximum of 2000, the bar is set back to 2000 and the edit shows 2000. While the form
// is initialising the position is only shown, so values loaded into the bars are not written back.
void TDXR14SwitchPage::TrackBarChange(Width& w)
{
    const Parameter* parameter = ParameterTag(w.trackBar);
    if (!parameter)
        return;
    const int position = ClampToLimits(w.trackBar->value(), {0, 0, parameter->GetMinimum(), parameter->GetMaximum()});
    ShowTrackPosition(w.trackBar, position);
    ShowEditText(w.edit, QString::number(position));
    if (!Form().Initialising())
        CommitParameterValue(*parameter, std::to_string(position), true);
}

// Empty text stands for the bar's minimum (100 or 0, as set in the constructor); text EditNumber
// cannot read is ignored and nothing changes. Example: typing 30 where the parameter minimum is
// 100 shows 100. The commit happens only when the result differs from the bar's current position.
void TDXR14SwitchPage::WidthEditExit(Width& w)
{
    const Parameter* parameter = ParameterTag(w.trackBar);
    if (!parameter)
        return;
    std::int64_t typed = w.trackBar->minimum();
    if (!w.edit->text().isEmpty() && !EditNumber(w.edit->text(), typed))
        return;
    const int position = ClampToLimits(typed, {0, 0, parameter->GetMinimum(), parameter->GetMaximum()});
    ShowEditText(w.edit, QString::number(position));
    if (position == w.trackBar->value())
        return;
    ShowTrackPosition(w.trackBar, position);
    CommitParameterValue(*parameter, std::to_string(position), true);
}

// Like WidthEditExit, but empty text means the parameter's minimum, the clamped value is committed
// even when unchanged, and the edit text is not rewritten.
void TDXR14SwitchPage::PulseCountExit()
{
    const Parameter* parameter = ParameterTag(PulseCount);
    if (!parameter)
        return;
    std::int64_t typed = parameter->GetMinimum();
    if (!PulseCount->text().isEmpty() && !EditNumber(PulseCount->text(), typed))
        return;
    CommitParameterValue(*parameter,
                         std::to_string(ClampToLimits(typed, {0, 0, parameter->GetMinimum(), parameter->GetMaximum()})),
                         true);
}

// Gathers the controls' geometry and current values into TSwitchLogicInput and lets
// PaintSwitchLogic draw on SwitchImage's canvas. Only checked boxes contribute their panel's y
// position. A pulse count EditNumber cannot read leaves the input's default.
void TDXR14SwitchPage::PaintSwitchLogicExecute()
{
    using Role = TFormHost::ColourRole;
    TSwitchLogicInput in;
    in.activation = ActivationGroupBox->geometry();
    in.deactivation = DeactivationGroupBox->geometry();
    for (const Box& b : Activation)
        if (b.box->isChecked())
            in.activationTops.push_back(b.panel.panel->y());
    for (const Box& b : Deactivation)
        if (b.box->isChecked())
            in.deactivationTops.push_back(b.panel.panel->y());
    in.pulsePanel = PulseWidth.panel.panel->geometry();
    in.pausePanel = PauseWidth.panel.panel->geometry();
    in.pulseEditWidth = PulseWidth.edit->width();
    in.pauseEditWidth = PauseWidth.edit->width();
    in.portLeft = PortImage->x();
    in.enabled = Enabled.box->isChecked();
    in.inverted = Invert.box->isChecked();
    std::int64_t count = 0;
    if (EditNumber(PulseCount->text(), count))
        in.pulseCount = int(count);
    in.pulse = PulseWidth.trackBar->value();
    in.pulseMin = PulseWidth.trackBar->minimum();
    in.pulseMax = PulseWidth.trackBar->maximum();
    in.pulseWidth = PulseWidth.trackBar->width();
    in.pause = PauseWidth.trackBar->value();
    in.pauseMin = PauseWidth.trackBar->minimum();
    in.pauseMax = PauseWidth.trackBar->maximum();
    in.pauseWidth = PauseWidth.trackBar->width();
    // Colour order: general, disabled, signal, inverted signal, then the group box background.
    in.colours = {TFormHost::Colour(Role::PaintGeneral), TFormHost::Colour(Role::PaintDisable),
                  TFormHost::Colour(Role::PaintSignal), TFormHost::Colour(Role::PaintSignalInvert),
                  SwitchGroupBox->palette().color(QPalette::Window)};
    const TSwitchWidthControls shown = PaintSwitchLogic(SwitchImage->canvas(), in);
    // PaintSwitchLogic reports which widths apply; each width's panel, label and unit are shown or
    // hidden to match, and the track bar and edit follow because they sit inside the panel.
    for (auto [width, visible] : {std::pair{&PulseWidth, shown.pulse}, std::pair{&PauseWidth, shown.pause}})
        for (QWidget* widget : std::initializer_list<QWidget*>{width->panel.panel, width->label, width->unit})
            widget->setVisible(visible);
}
