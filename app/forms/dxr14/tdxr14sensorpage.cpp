/*
 * Builds and runs the Sensor page. It has two identical group boxes, one per sensor input, bound
 * to SENSOR.SENSOR0 and SENSOR.SENSOR1. Each box has an enable box, an inversion box, and debounce
 * and delay-off times, each shown on both a slider and a digit edit. DisplayPageSensorExecute
 * loads the values into the controls, then repaints the timing diagrams, link boxes and input
 * symbols from what the controls show. Slider moves and edit exits both keep the number within the
 * parameter's limits, keep the slider and edit in step, and commit the value. Each link picture
 * switches the tab to the control page or the reference code page.
 */
#include "tdxr14sensorpage.h"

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
#include "tdxr14controlpage.h"
#include "tdxr14referencecodepage.h"
#include "tgraphicconfigformbase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

// Slider ranges in milliseconds. Debounce uses 0 to 250 and delay-off uses 0 to 2500.
constexpr int DebounceRange = 250;
constexpr int DelayOffRange = 2500;

// For example, k=2 and "Enabled" give "Sensor2Enabled".
QString Numbered(int k, const char* part)
{
    return QStringLiteral("Sensor") + QString::number(k) + QString::fromLatin1(part);
}

TPictureColours HostColours(const QColor& background)
{
    using Role = TFormHost::ColourRole;
    // Order: the host's general, disabled, signal and inverted-signal paint colours, then the
    // given background.
    return {TFormHost::Colour(Role::PaintGeneral), TFormHost::Colour(Role::PaintDisable),
            TFormHost::Colour(Role::PaintSignal), TFormHost::Colour(Role::PaintSignalInvert), background};
}

} // namespace

TDXR14SensorPage::TDXR14SensorPage(TGraphicConfigFormBase& form, const TDXR14Pages& pages, const TDXR14Profile& profile)
    : TFormPage(form, "Sensor", QStringLiteral("Sensor")), pages_(pages), profile_(profile)
{
    for (int k = 1; k <= 2; ++k) {
        Sensor& s = Sensors[size_t(k - 1)];
        // Sensor 1's box starts at y 6 and sensor 2's at y 175. All child positions are relative
        // to their box.
        s.groupBox = Named<QGroupBox>(Sheet(), Numbered(k, "GroupBox"), {10, k == 1 ? 6 : 175, 532, 160});
        QGroupBox* box = s.groupBox;
        s.image = NamedPicture(box, Numbered(k, "Image"), {2, 15, 528, 143});
        // The diagram is lowered behind the controls so that they stay visible and clickable above
        // it.
        s.image->lower();
        s.enabledImage = NamedPicture(box, Numbered(k, "EnabledImage"), {18, 86, 16, 16});
        s.enabledPanel = AddValuePanel(box, Numbered(k, "EnabledErrorPanel"), Numbered(k, "EnabledErrorImage"),
                                       {3, 18, 31, 17}, box);
        s.enabled = Named<QCheckBox>(s.enabledPanel.panel, Numbered(k, "Enabled"), {16, 1, 15, 15});
        s.enabledLabel = Named<QLabel>(box, Numbered(k, "EnabledLabel"), {36, 19, 68, 15});
        s.invertSignalPanel = AddValuePanel(box, Numbered(k, "InvertSignalErrorPanel"),
                                            Numbered(k, "InvertSignalErrorImage"), {107, 18, 31, 17}, box);
        s.invertSignal = Named<QCheckBox>(s.invertSignalPanel.panel, Numbered(k, "InvertSignal"), {16, 1, 15, 15});
        s.invertSignalLabel = Named<QLabel>(box, Numbered(k, "InvertSignalLabel"), {140, 19, 300, 15});
        const auto pair = [&](TimePair& p, const char* name, const char* panelName, int left, int maxLength, int range,
                              int labelWidth) {
            // The image name comes from the panel name with "Panel" replaced by "Image". For
            // example, "Sensor1DebounceTimeErrorPanel" becomes "Sensor1DebounceTimeErrorImage".
            p.panel = AddValuePanel(box, Numbered(k, panelName), Numbered(k, panelName).replace("Panel", "Image"),
                                    {left, 100, 82, 39}, box);
            p.trackBar = Named<QSlider>(p.panel.panel, Numbered(k, name) + QStringLiteral("TrackBar"), {16, 0, 70, 20});
            p.trackBar->setOrientation(Qt::Horizontal);
            p.trackBar->setRange(0, range);
            // The 2500-wide delay-off range pages in steps of 10. The 250-wide debounce range
            // pages in steps of 1.
            p.trackBar->setPageStep(range >= 1000 ? 10 : 1);
            p.edit = Named<QLineEdit>(p.panel.panel, Numbered(k, name) + QStringLiteral("Edit"), {22, 16, 58, 21});
            // Below the panel: above it runs the diagram's time axis.
            p.label = Named<QLabel>(box, Numbered(k, name) + QStringLiteral("Label"), {left + 4, 140, labelWidth, 16});
            p.label->setAutoFillBackground(true);
            p.unit = Named<QLabel>(box, Numbered(k, name) + QStringLiteral("UnitLabel"), {left + 82, 122, 30, 15});
            p.unit->setText(QStringLiteral("ms"));
            // The lambdas keep a reference to the pair inside the member array Sensors, which
            // lives as long as the page.
            connect(p.trackBar, &QSlider::valueChanged, this,
                    [this, &p] { plat::RunGuarded([&] { TrackBarChange(p); }); });
            InstallDigitEdit(
                p.edit, maxLength, [this, &p] { EditExit(p); }, [this, &p] { EditExit(p); });
        };
        // A maximum length of 3 digits fits the 250 range, and 4 digits fit 2500 for the delay-off
        // pair below.
        pair(s.debounce, "DebounceTime", "DebounceTimeErrorPanel", 200, 3, DebounceRange, 104);
        // The longer caption has the room up to the link picture.
        pair(s.delayOff, "DelayOffTime", "DelayOffTimeTrackBarErrorPanel", 310, 4, DelayOffRange, 124);
        s.link = NamedPicture(box, Numbered(k, "LinkToControlPageImage"), {450, 40, 70, 110});
        s.link->setCursor(Qt::PointingHandCursor);
        // Sensor 1 links to the control page and sensor 2 to the reference code page. Nothing
        // happens if either the tab control or the page is missing.
        connect(s.link, &plat::PictureWidget::mouseUp, this, [this, k] {
            QTabWidget* tabs = Form().PageControl();
            QWidget* target = k == 1 ? (pages_.control ? pages_.control->Sheet() : nullptr)
                                     : (pages_.referenceCode ? pages_.referenceCode->Sheet() : nullptr);
            if (tabs && target)
                tabs->setCurrentWidget(target);
        });
        connect(s.enabled, &QCheckBox::clicked, this,
                [this, &s] { plat::RunGuarded([&] { Form().ChangeCheckboxStateExecute(s.enabled); }); });
        connect(s.invertSignal, &QCheckBox::clicked, this,
                [this, &s] { plat::RunGuarded([&] { Form().ChangeCheckboxStateExecute(s.invertSignal); }); });

        // Configuration groups count from zero, so k=1 binds SENSOR.SENSOR0.
        const std::string group = "SENSOR.SENSOR" + std::to_string(k - 1);
        // The profile decides whether the sliders are bound as track bars or as plain values. The
        // edits are always bound as plain values.
        const TPlainKind bar = profile.fixedTrackBarRanges ? TPlainKind::Value : TPlainKind::TrackBar;
        BindPlain(s.enabled, group + ".ENABLED");
        BindPlain(s.invertSignal, group + ".INVERSION");
        BindPlain(s.debounce.trackBar, group + ".DEBOUNCE_TIME", bar);
        BindPlain(s.debounce.edit, group + ".DEBOUNCE_TIME");
        BindPlain(s.delayOff.trackBar, group + ".DELAY_OFF", bar);
        BindPlain(s.delayOff.edit, group + ".DELAY_OFF");

        const std::string key = "sensor.sensor" + std::to_string(k - 1);
        Caption(box, "CONFIGURATION", key);
        Caption(s.enabledLabel, "CONFIGURATION", key + ".enabled");
        Caption(s.invertSignalLabel, "CONFIGURATION", key + ".inversion");
        Caption(s.debounce.label, "CONFIGURATION", key + ".debounce_time");
        Caption(s.delayOff.label, "CONFIGURATION", key + ".delay_off");
        Caption(s.link, "CONFIGURATION", k == 1 ? "control" : "reference_code", TCaption::Kind::Hint, "|");
    }
    Caption(Sheet(), "CONFIGURATION", "sensor");
}

void TDXR14SensorPage::InitLanguage()
{
    TFormPage::InitLanguage();
}

void TDXR14SensorPage::DisplayPageSensorExecute()
{
    DisplayFrame(nullptr, {}, [this] {
        // If a sensor throws, the sensors after it are not loaded, but the pictures are still
        // repainted.
        try {
            for (Sensor& s : Sensors)
                DisplaySensor(s);
        } catch (...) {
            // The rest of the page keeps what it showed; the pictures follow what is shown.
        }
        PaintSensorLogicExecute();
    });
}

void TDXR14SensorPage::DisplaySensor(Sensor& s)
{
    DialogValue value;
    if (ReadTaggedValue(s.enabled, value)) {
        // An out-of-limits value leaves both the box and the enabling of its dependent controls
        // unchanged. Only the marker reports the problem.
        if (!OutOfLimits(value)) {
            const bool on = value.actual != 0;
            ShowChecked(s.enabled, on);
            // The enable box and its panel stay active, so a disabled sensor can be switched on
            // again.
            for (QWidget* dependent : std::initializer_list<QWidget*>{
                     s.invertSignal, s.invertSignalLabel, s.debounce.label, s.delayOff.label, s.enabledImage,
                     s.debounce.trackBar, s.debounce.edit, s.debounce.unit, s.delayOff.trackBar, s.delayOff.edit,
                     s.delayOff.unit, s.link})
                dependent->setEnabled(on);
        }
        ShowMarker(ValueState(value), s.enabledPanel, s.groupBox);
    }
    if (ReadTaggedValue(s.invertSignal, value)) {
        if (!OutOfLimits(value))
            ShowChecked(s.invertSignal, value.actual != 0);
        ShowMarker(ValueState(value), s.invertSignalPanel, s.groupBox);
    }
    DisplayTime(s, s.debounce);
    DisplayTime(s, s.delayOff);
}

void TDXR14SensorPage::DisplayTime(const Sensor& s, TimePair& pair)
{
    DialogValue value;
    // The value is read through the slider's tag, and the edit only mirrors it. An out-of-limits
    // value shows 0 in both controls.
    if (!ReadTaggedValue(pair.trackBar, value))
        return;
    const bool error = OutOfLimits(value);
    ShowTrackPosition(pair.trackBar, error ? 0 : value.actual);
    ShowEditText(pair.edit, error ? QStringLiteral("0") : QString::number(value.actual));
    ShowMarker(ValueState(value), pair.panel, s.groupBox);
}

void TDXR14SensorPage::TrackBarChange(TimePair& pair)
{
    const Parameter* parameter = ParameterTag(pair.trackBar);
    if (!parameter)
        return;
    // The slider position is held within the parameter's minimum and maximum, and both controls
    // are rewritten with the result.
    const int position =
        ClampToLimits(pair.trackBar->value(), {0, 0, parameter->GetMinimum(), parameter->GetMaximum()});
    ShowTrackPosition(pair.trackBar, position);
    ShowEditText(pair.edit, QString::number(position));
    // While the form is initialising, the controls follow the slider but nothing is committed.
    if (!Form().Initialising())
        CommitParameterValue(*parameter, std::to_string(position), true);
}

void TDXR14SensorPage::EditExit(TimePair& pair)
{
    const Parameter* parameter = ParameterTag(pair.trackBar);
    if (!parameter)
        return;
    // Empty text counts as the slider's minimum. Text that does not parse leaves everything
    // unchanged, including the text as typed.
    std::int64_t typed = pair.trackBar->minimum();
    if (!pair.edit->text().isEmpty() && !EditNumber(pair.edit->text(), typed))
        return;
    const int position = ClampToLimits(typed, {0, 0, parameter->GetMinimum(), parameter->GetMaximum()});
    ShowEditText(pair.edit, QString::number(position));
    // A value equal to the slider's current position is only reformatted in the edit and is not
    // committed.
    if (position == pair.trackBar->value())
        return;
    ShowTrackPosition(pair.trackBar, position);
    CommitParameterValue(*parameter, std::to_string(position), true);
}

void TDXR14SensorPage::PaintSensorLogicExecute()
{
    // Both boxes share one layout, so sensor 1's control geometry places the diagram for both.
    const Sensor& first = Sensors[0];
    const QRect invert = first.invertSignalPanel.panel->geometry();
    const QRect debounce = first.debounce.panel.panel->geometry();
    const QRect delayOff = first.delayOff.panel.panel->geometry();
    const QRect delayEdit = first.delayOff.edit->geometry();
    for (const Sensor& s : Sensors) {
        TSensorTimingInput in;
        // With the layout set in the constructor, these are xe 448, x0 120 and y0 25 (107+13 and
        // 18+17-10), xt 210 (200+22-12), xr 400 (310+22+58+10), xd 333 and el 34.
        in.xe = first.link->x() - 2;
        in.x0 = invert.x() + 13;
        in.y0 = invert.y() + invert.height() - 10;
        in.xt = debounce.x() + first.debounce.edit->x() - 12;
        in.xr = delayOff.x() + delayEdit.x() + delayEdit.width() + 10;
        in.xd = delayOff.x() + delayEdit.x() + 1;
        in.el = s.enabledImage->x() + s.enabledImage->width();
        // The diagram follows the checked and slider states the controls show, not the stored
        // values.
        in.enabled = s.enabled->isChecked();
        in.inverted = s.invertSignal->isChecked();
        in.debounce = s.debounce.trackBar->value();
        in.debounceMin = s.debounce.trackBar->minimum();
        in.debounceMax = s.debounce.trackBar->maximum();
        in.debounceWidth = s.debounce.trackBar->width();
        in.delayOff = s.delayOff.trackBar->value();
        in.delayOffMin = s.delayOff.trackBar->minimum();
        in.delayOffMax = s.delayOff.trackBar->maximum();
        in.delayOffWidth = s.delayOff.trackBar->width();
        in.colours = HostColours(Form().NeutralColour());
        plat::Canvas& canvas = s.image->canvas();
        canvas.brush = {in.colours.background, plat::BrushStyle::Solid};
        canvas.pen = {};
        canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
        PaintSensorTiming(canvas, in);

        plat::Canvas& link = s.link->canvas();
        // The link box and the input symbol are drawn in the disabled colour while the sensor is
        // unchecked.
        const QColor general = in.enabled ? in.colours.general : in.colours.disabled;
        link.brush = {in.colours.background, plat::BrushStyle::Solid};
        link.pen = {general, 1};
        link.fontColor = general;
        link.FillRect(0, 0, link.Width(), link.Height());
        link.Rectangle(0, 0, link.Width() - 1, link.Height() - 1);
        if (LangTextsExist()) {
            // The caption is chosen by the sensor's position in the array, matching the page each
            // link opens.
            const QString caption = LangText("CONFIGURATION", &s == &Sensors[0] ? "control" : "reference_code");
            PaintBoxCaption(link, QRect(3, 3, link.Width() - 6, link.Height() - 6), caption);
        }
        // The switch picture stands for the input itself.
        plat::Canvas& symbol = s.enabledImage->canvas();
        symbol.brush = {in.colours.background, plat::BrushStyle::Solid};
        symbol.FillRect(0, 0, symbol.Width(), symbol.Height());
        symbol.pen = {general, 1};
        // A small box inside the 16-by-16 picture, drawn in the same colour as the link.
        symbol.Rectangle(1, 3, 15, 13);
    }
}
