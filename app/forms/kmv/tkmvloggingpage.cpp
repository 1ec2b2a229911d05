/*
 * Builds the Logging page: ten bound controls in rows 30 pixels apart, their units, and a diagram
 * picture with a band overlay and two floating symbols. Displaying updates the integration text
 * from a parameter read directly, paints the per-mille sign and then the diagram. The diagram
 * returns positions relative to LoggingImage, and the page turns them into group-box positions for
 * the band and the symbols.
 */
#include "tkmvloggingpage.h"

#include "kmvloggingdiagram.h"
#include "kmvpictures.h"
#include "parameterstate.h"
#include "qt/picturewidget.h"
#include "tgraphicconfigformbase.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace {

// The shared caption width. The editors start right after it, and the unit texts stand at x 277.
constexpr int CaptionWidth = 150;
// These two paths are read directly through LayoutNumber and are bound to no control.
constexpr const char* SkippedScans = "kmv_measurement.value_logging.scip_scans";
constexpr const char* PresetOffset = "kmv_measurement.value_logging.ti_preset_offset";

template <class Control>
Control* Placed(QWidget* parent, const char* name, int top, int editor)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    // Every control gets the same caption width, 25-pixel height and left edge at x 3, so only its
    // top and editor width vary.
    control->SetCmpLabelSize(CaptionWidth);
    control->SetCmpComponentSize(editor);
    control->SetCmpComponentHeight(25);
    control->move(3, top);
    return control;
}

QLabel* Text(QWidget* parent, const char* name, const char* text, int left, int top, int width = 40)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    // Every label is 17 pixels high and 40 wide unless a width is given.
    label->setGeometry(left, top, width, 17);
    return label;
}

QFrame* TopLine(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(left, top, width, 2);
    return line;
}

// The actual value of a parameter the page reads itself, when the layout has it.
bool LayoutNumber(const char* path, std::int64_t& value)
{
    // It returns false without touching value when there is no configuration source or the layout
    // lacks the path, so the caller's initial value stays.
    if (!CfgValueSource::Current().Exists() || !FindParameterByPath(path))
        return false;
    value = ActualParameterNumber(path);
    return true;
}

} // namespace

TKMVLoggingPage::TKMVLoggingPage(TGraphicConfigFormBase& form, const TKMVPages&)
    : TFormPage(form, "Logging", QStringLiteral("Logging"))
{
    LoggingGroupBox = Named<QGroupBox>(Sheet(), "LoggingGroupBox", {10, 6, 532, 353});
    QGroupBox* box = LoggingGroupBox;
    LoggingBevel = TopLine(box, "LoggingBevel", 10, 82, 512);
    Bevel1 = TopLine(box, "Bevel1", 10, 185, 340);
    // The caption covers the line it heads.
    LoggingPresetLabel = Text(box, "LoggingPresetLabel", "Preset", 16, 75);
    // The filled background paints over LoggingBevel at y 82, which the label's rows 75 to 92
    // span. adjustSize narrows the label so it covers only the width of its text.
    LoggingPresetLabel->setAutoFillBackground(true);
    LoggingPresetLabel->adjustSize();

    LoggingResolution = Placed<TZEB_CfgCombo>(box, "LoggingResolution", 15, 180);
    LoggingIntegrationDepth = Placed<TZEB_CfgNumeric>(box, "LoggingIntegrationDepth", 45, 100);
    // 240 pixels leave room for the integration-time text that replaces "ms" on display.
    LoggingIntegrationDepthUnit = Text(box, "LoggingIntegrationDepthUnit", "ms", 277, 50, 240);
    LoggingPresetMode = Placed<TZEB_CfgCombo>(box, "LoggingPresetMode", 90, 120);
    LoggingPresetSaveMode = Placed<TZEB_CfgCombo>(box, "LoggingPresetSaveMode", 120, 120);
    LoggingPresetValue = Placed<TZEB_CfgNumeric>(box, "LoggingPresetValue", 150, 100);
    LoggingPresetValueUnit = Text(box, "LoggingPresetValueUnit", "mm     (PO)", 277, 155, 85);
    LoggingCountDirection = Placed<TZEB_CfgCombo>(box, "LoggingCountDirection", 195, 120);
    LoggingScallingFactor = Placed<TZEB_CfgNumeric>(box, "LoggingScallingFactor", 225, 100);
    LoggingScallingFactorUnitImage = NamedPicture(box, "LoggingScallingFactorUnitImage", {277, 235, 16, 15});
    LoggingStartValue = Placed<TZEB_CfgNumeric>(box, "LoggingStartValue", 255, 100);
    LoggingStartValueUnit = Text(box, "LoggingStartValueUnit", "mm     (PS)", 277, 260, 85);
    LoggingMinMeasurementLength = Placed<TZEB_CfgNumeric>(box, "LoggingMinMeasurementLength", 285, 100);
    LoggingMinMeasurementLengthUnit = Text(box, "LoggingMinMeasurementLengthUnit", "mm     (P min)", 277, 290, 90);
    LoggingMaxMeasurementLength = Placed<TZEB_CfgNumeric>(box, "LoggingMaxMeasurementLength", 315, 100);
    LoggingMaxMeasurementLengthUnit = Text(box, "LoggingMaxMeasurementLengthUnit", "mm     (P max)", 277, 320, 90);

    LoggingImage = NamedPicture(box, "LoggingImage", {371, 130, 130, 200});
    LoggingBandImage = NamedPicture(box, "LoggingBandImage", {381, 225, 100, 10});
    // Drawn once, at the same 100 × 10 size as the widget, on the form's neutral colour.
    LoggingBandImage->SetPicture(KMVBandPicture(100, 10, form.NeutralColour()));
    LoggingImageYCoordinateLabel = Text(box, "LoggingImageYCoordinateLabel", "P out", 368, 110);
    LoggingImageXCoordinateLabel = Text(box, "LoggingImageXCoordinateLabel", "P band", 489, 223, 43);
    LoggingMinMeasurementLengthSymbol = Text(box, "LoggingMinMeasurementLengthSymbol", "P min", 371, 335);
    LoggingMaxMeasurementLengthSymbol = Text(box, "LoggingMaxMeasurementLengthSymbol", "P max", 469, 335);
    // The symbols start at (0, 0) and hidden. Only the diagram painting places and shows them. The
    // translucent background lets the diagram show around the text.
    LoggingPresetValueSymbol = Text(box, "LoggingPresetValueSymbol", "PO", 0, 0, 16);
    LoggingStartValueSymbol = Text(box, "LoggingStartValueSymbol", "PS", 0, 0, 16);
    for (QLabel* symbol : {LoggingPresetValueSymbol, LoggingStartValueSymbol}) {
        symbol->setAttribute(Qt::WA_TranslucentBackground);
        symbol->hide();
    }

    Caption(Sheet(), "CONFIGURATION", "kmv_measurement.value_logging");
    Caption(LoggingIntegrationDepthUnit, "GR_CFG_MAIN_WINDOW", "kmv_4x_measurement_logging_measurements");

    Bind(LoggingResolution, "kmv_measurement.value_logging.resolution");
    Bind(LoggingPresetMode, "kmv_measurement.value_logging.preset.mode");
    Bind(LoggingPresetSaveMode, "kmv_measurement.value_logging.preset.save_mode");
    Bind(LoggingPresetValue, "kmv_measurement.value_logging.preset.offset");
    Bind(LoggingStartValue, "kmv_measurement.value_logging.start_position");
    Bind(LoggingMaxMeasurementLength, "kmv_measurement.value_logging.max_measure_length");
    Bind(LoggingMinMeasurementLength, "kmv_measurement.value_logging.min_measure_length");
    Bind(LoggingIntegrationDepth, "kmv_measurement.value_logging.integration_depth");
    Bind(LoggingScallingFactor, "kmv_measurement.value_logging.scaling_factor");
    Bind(LoggingCountDirection, "kmv_measurement.value_logging.count_direction");
}

void TKMVLoggingPage::DisplayPageLoggingExecute()
{
    try {
        DisplayFrame("kmv_measurement.value_logging", BoundControls(), [this] {
            std::int64_t skipped = 0;
            // When the layout has no skipped-scans parameter, the unit text keeps what it showed
            // before.
            if (LayoutNumber(SkippedScans, skipped))
                LoggingIntegrationDepthUnit->setText(
                    KMVIntegrationTimeText(skipped, LoggingIntegrationDepth->CmpValueActual()));
            PaintPerMilleSign(LoggingScallingFactorUnitImage->canvas(), Form().NeutralColour());
            PaintLoggingDiagramExecute();
        });
    } catch (...) {
        // What was shown before the failure stays.
    }
}

void TKMVLoggingPage::PaintLoggingDiagramExecute()
{
    // Both symbols are hidden first, so one that the new diagram omits does not linger from the
    // last paint.
    LoggingPresetValueSymbol->hide();
    LoggingStartValueSymbol->hide();
    TKMVLoggingInput in;
    in.pMax = LoggingMaxMeasurementLength->CmpValueActual();
    in.pMin = LoggingMinMeasurementLength->CmpValueActual();
    in.startValue = LoggingStartValue->CmpValueActual();
    in.presetValue = LoggingPresetValue->CmpValueActual();
    in.scaling = LoggingScallingFactor->CmpValueActual();
    in.direction = LoggingCountDirection->CmpValueActual();
    in.presetMode = LoggingPresetMode->CmpValueActual();
    in.background = Form().NeutralColour();
    try {
        // A preset mode of 0 skips the lookup entirely. LayoutNumber can still throw on reading,
        // which the catch turns into no offset.
        in.hasPresetOffset = in.presetMode != 0 && LayoutNumber(PresetOffset, in.presetOffset);
    } catch (...) {
        // An unreadable offset counts as none.
        in.hasPresetOffset = false;
    }
    // For example, if the diagram returned the band at (10, 95), adding LoggingImage's origin
    // (371, 130) would give (381, 225), the place the band widget was created at.
    const TKMVLoggingDiagram drawn = PaintKMVLoggingDiagram(LoggingImage->canvas(), in, LoggingBandImage->height());
    const QPoint origin = LoggingImage->pos();
    LoggingBandImage->move(origin + drawn.band);
    // Raised so the band stays above the diagram picture it overlaps. The symbols are raised in
    // the same way when shown.
    LoggingBandImage->raise();
    if (drawn.presetSymbol) {
        LoggingPresetValueSymbol->move(origin + drawn.presetSymbolAt);
        LoggingPresetValueSymbol->show();
        LoggingPresetValueSymbol->raise();
    }
    if (drawn.startSymbol) {
        LoggingStartValueSymbol->move(origin + drawn.startSymbolAt);
        LoggingStartValueSymbol->show();
        LoggingStartValueSymbol->raise();
    }
}
