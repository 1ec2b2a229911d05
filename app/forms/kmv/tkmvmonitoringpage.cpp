/*
 * Builds the Monitoring page's controls and shows them from the configuration. The constructor
 * places a min/max box with a mode combo and a duration, then two limit boxes. Each limit box
 * holds an enable combo, a switching mode, a value, a hysteresis, unit labels and a picture, and
 * every combo and numeric is bound to a configuration path. DisplayPageMonitoringExecute re-reads
 * the controls inside DisplayFrame, sizes the min/max box by its mode, restacks the limit boxes
 * under it and then repaints each limit picture through PaintPageMonitoringExecute, which finds
 * the limit by its image. The box height has to be set before the restacking, because each box's
 * top is taken from the box above it.
 */
#include "tkmvmonitoringpage.h"

#include "formhost.h"
#include "kmvlimitpicture.h"
#include "qt/picturewidget.h"
#include "tgraphicconfigformbase.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// The min/max mode that counts over a duration.
constexpr int OverDuration = 2;
constexpr int MinMaxHeight = 75;
constexpr int MinMaxShortHeight = 45;
constexpr int BoxGap = 9;

// Creates a config control under parent with the given label and editor widths and a fixed editor
// height of 25, then moves it to left/top.
template <class Control>
Control* Placed(QWidget* parent, const QString& name, int left, int top, int label, int editor)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->SetCmpLabelSize(label);
    control->SetCmpComponentSize(editor);
    control->SetCmpComponentHeight(25);
    control->move(left, top);
    return control;
}

// The label is 170 by 17 at left/top; the limits' unit labels are narrowed afterwards to 25 wide.
QLabel* Unit(QWidget* parent, const QString& name, int left, int top, const char* text = "mm")
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(name);
    label->setGeometry(left, top, 170, 17);
    return label;
}

} // namespace

TKMVMonitoringPage::TKMVMonitoringPage(TGraphicConfigFormBase& form, const TKMVPages&)
    : TFormPage(form, "Monitoring", QStringLiteral("Monitoring"))
{
    MonitoringMinMaxFunctionGroupBox =
        Named<QGroupBox>(Sheet(), "MonitoringMinMaxFunctionGroupBox", {10, 6, 532, MinMaxHeight});
    QGroupBox* minMax = MonitoringMinMaxFunctionGroupBox;
    MonitoringMinMaxMode = Placed<TZEB_CfgCombo>(minMax, "MonitoringMinMaxMode", 3, 12, 230, 270);
    MonitoringMinMaxDuration = Placed<TZEB_CfgNumeric>(minMax, "MonitoringMinMaxDuration", 3, 41, 232, 90);
    // Given an empty text, this label gets its text only from the caption set below.
    MonitoringMinMaxDurationUnit = Unit(minMax, "MonitoringMinMaxDurationUnit", 350, 47, "");

    // Each limit box starts at 90 + n*114, that is 90 and 204, the same tops the display's
    // restacking gives while the min/max box has its full height of 75.
    for (int n = 0; n < 2; ++n) {
        TKMVLimit& limit = Limit[std::size_t(n)];
        const QString name = QStringLiteral("MonitoringLimit") + QString::number(n + 1);
        limit.GroupBox = Named<QGroupBox>(Sheet(), name + "GroupBox", {10, 90 + n * 114, 532, 105});
        QGroupBox* box = limit.GroupBox;
        limit.Image = NamedPicture(box, name + "Image", {375, 40, 150, 60});
        // All controls of a limit are named from the limit's number, e.g. MonitoringLimit2Value.
        limit.Enabled = Placed<TZEB_CfgCombo>(box, name + "Enabled", 3, 12, 50, 70);
        limit.Mode = Placed<TZEB_CfgCombo>(box, name + "Mode", 150, 12, 83, 270);
        limit.Value = Placed<TZEB_CfgNumeric>(box, name + "Value", 150, 41, 85, 90);
        limit.Unit = Unit(box, name + "Unit", 350, 47);
        limit.Hysterese = Placed<TZEB_CfgNumeric>(box, name + "Hysterese", 150, 71, 85, 90);
        limit.HystereseUnit = Unit(box, name + "HystereseUnit", 350, 77);
        for (QLabel* unit : {limit.Unit, limit.HystereseUnit})
            unit->resize(25, 17);
    }

    Caption(Sheet(), "CONFIGURATION", "kmv_measurement.value_monitoring");
    Caption(MonitoringMinMaxFunctionGroupBox, "CONFIGURATION", "kmv_measurement.value_monitoring.min_max_function");
    Caption(Limit[0].GroupBox, "CONFIGURATION", "kmv_measurement.value_monitoring.limit_1");
    Caption(Limit[1].GroupBox, "CONFIGURATION", "kmv_measurement.value_monitoring.limit_2");
    Caption(MonitoringMinMaxDurationUnit, "GR_CFG_MAIN_WINDOW", "kmv_4x_measurement_logging_measurements");

    // A limit's Enabled combo is bound to its .mode entry and its Mode combo to .switch_mode.
    Bind(MonitoringMinMaxMode, "kmv_measurement.value_monitoring.min_max_function.mode");
    Bind(MonitoringMinMaxDuration, "kmv_measurement.value_monitoring.min_max_function.duration");
    for (int n = 0; n < 2; ++n) {
        const std::string group = "kmv_measurement.value_monitoring.limit_" + std::to_string(n + 1);
        const TKMVLimit& limit = Limit[std::size_t(n)];
        Bind(limit.Enabled, group + ".mode");
        Bind(limit.Mode, group + ".switch_mode");
        Bind(limit.Value, group + ".value");
        Bind(limit.Hysterese, group + ".hysterese");
    }
}

void TKMVMonitoringPage::DisplayPageMonitoringExecute()
{
    try {
        DisplayFrame("kmv_measurement.value_monitoring", {}, [this] {
            // Without a current configuration source the page is left as it was shown.
            if (!CfgValueSource::Current().Exists())
                return;
            MonitoringMinMaxMode->reInitFromCongigManager();
            QGroupBox* minMax = MonitoringMinMaxFunctionGroupBox;
            // Only the over-duration mode shows the duration, and the box keeps its full height of
            // 75; any other mode shrinks it to 45.
            if (MonitoringMinMaxMode->CmpValueActual() == OverDuration) {
                minMax->resize(minMax->width(), MinMaxHeight);
                MonitoringMinMaxDuration->show();
                MonitoringMinMaxDuration->reInitFromCongigManager();
            } else {
                // The unit then lies below the box's visible area.
                minMax->resize(minMax->width(), MinMaxShortHeight);
                MonitoringMinMaxDuration->hide();
            }
            // Each limit box goes BoxGap below the one above. With the full box at top 6, limit 1
            // moves to 6+75+9 = 90 and limit 2 to 90+105+9 = 204; with the short box they move to
            // 60 and 174.
            const QWidget* above = minMax;
            for (TKMVLimit& limit : Limit) {
                limit.GroupBox->move(limit.GroupBox->x(), above->y() + above->height() + BoxGap);
                above = limit.GroupBox;
            }
            for (TKMVLimit& limit : Limit) {
                limit.Enabled->reInitFromCongigManager();
                // Any nonzero value of the Enabled combo counts as on; the controls of a limit
                // that is off are disabled but still re-read below.
                const bool on = limit.Enabled->CmpValueActual() != 0;
                for (QWidget* widget : std::initializer_list<QWidget*>{limit.Mode, limit.Value, limit.Hysterese,
                                                                       limit.Unit, limit.HystereseUnit})
                    widget->setEnabled(on);
                limit.Mode->reInitFromCongigManager();
                limit.Value->reInitFromCongigManager();
                limit.Hysterese->reInitFromCongigManager();
            }
            // Each image is passed as the sender so the painter finds its limit; this runs after
            // the re-reads because the picture uses the controls' current values.
            for (TKMVLimit& limit : Limit)
                PaintPageMonitoringExecute(limit.Image);
        });
    } catch (...) {
        // The page stays as far as it was shown.
    }
}

void TKMVMonitoringPage::PaintPageMonitoringExecute(QObject* sender)
{
    using Role = TFormHost::ColourRole;
    // A sender that is no limit's image paints nothing.
    for (TKMVLimit& limit : Limit) {
        if (limit.Image != sender)
            continue;
        TKMVLimitPictureInput in;
        // The values are taken from the controls as they stand, without re-reading the
        // configuration.
        in.mode = limit.Mode->CmpValueActual();
        in.on = limit.Enabled->CmpValueActual() != 0;
        in.background = Form().NeutralColour();
        in.general = TFormHost::Colour(Role::PaintGeneral);
        in.signal = TFormHost::Colour(Role::PaintSignal);
        in.signalInvert = TFormHost::Colour(Role::PaintSignalInvert);
        in.disable = TFormHost::Colour(Role::PaintDisable);
        // A failure while painting is caught here so it does not leave this method.
        try {
            PaintKMVLimitPicture(limit.Image->canvas(), in);
        } catch (...) {
            // What was drawn stays.
        }
    }
}
