// The Logging page: its characteristic as plain drawing, and the page over the shipped layout.
#include "kmvfixture.h"
#include "kmvloggingdiagram.h"
#include "qt/picturewidget.h"
#include "tkmvloggingpage.h"
#include "tzeb_cfgnumeric.h"

#include <QLabel>

#include <chrono>

namespace {

const QColor Background(240, 240, 240);
const QColor Green(0, 128, 0);
const QColor Aqua(0, 255, 255);
const QColor Blue(0, 0, 255);

struct Diagram {
    QImage image{130, 200, QImage::Format_RGB32};
    TKMVLoggingDiagram drawn;
    explicit Diagram(TKMVLoggingInput in)
    {
        plat::Canvas canvas(image);
        in.background = Background;
        drawn = PaintKMVLoggingDiagram(canvas, in, 10);
    }
    QColor At(int x, int y) const { return image.pixelColor(x, y); }
};

TKMVLoggingInput Band(std::int64_t pMax, std::int64_t scaling, int direction = 0)
{
    TKMVLoggingInput in;
    in.pMax = pMax;
    in.scaling = scaling;
    in.direction = direction;
    return in;
}

using LoggingPage = KmvFixture;

} // namespace

TEST(LoggingDiagram, TheScalingFactorGivesTheSlopeAndTheDirectionItsSense)
{
    struct Case {
        std::int64_t scaling;
        int direction;
        QPoint from, to;
    };
    for (const Case& c :
         {Case{1000, 0, {10, 100}, {110, 0}}, Case{500, 0, {10, 100}, {110, 50}}, Case{2000, 0, {10, 100}, {110, -100}},
          Case{50, 0, {10, 100}, {110, 90}}, Case{1000, 1, {10, 0}, {110, 100}}}) {
        const Diagram d(Band(10000, c.scaling, c.direction));
        ASSERT_TRUE(d.drawn.line) << c.scaling;
        EXPECT_EQ(d.drawn.from, c.from) << c.scaling << "/" << c.direction;
        EXPECT_EQ(d.drawn.to, c.to) << c.scaling << "/" << c.direction;
        EXPECT_FALSE(d.drawn.startSymbol);
        EXPECT_FALSE(d.drawn.presetSymbol);
    }
    const Diagram rising(Band(10000, 500));
    EXPECT_EQ(rising.At(60, 75), Green);
    // No scaling factor, no characteristic; the axes, "0", the band's place and the P max line stay.
    const Diagram flat(Band(10000, 0));
    EXPECT_FALSE(flat.drawn.line);
    EXPECT_EQ(flat.At(60, 75), Background);
    EXPECT_EQ(flat.At(10, 50), QColor(Qt::black));
    EXPECT_EQ(flat.drawn.band, QPoint(10, 95));
}

TEST(LoggingDiagram, TheStartValueAndThePresetPointAreMarked)
{
    // The start value lifts the line and is marked at the level of the end that was on the axis.
    TKMVLoggingInput start = Band(10000, 1000);
    start.startValue = 2000;
    const Diagram s(start);
    EXPECT_EQ(s.drawn.from, QPoint(10, 80));
    EXPECT_EQ(s.drawn.to, QPoint(110, -20));
    ASSERT_TRUE(s.drawn.startSymbol);
    EXPECT_EQ(s.drawn.startSymbolAt, QPoint(-7, 75));
    EXPECT_EQ(s.At(50, 80), Blue);

    // A preset 200 mm into a 400 mm band, preset value 120.
    TKMVLoggingInput preset = Band(400, 1000);
    preset.presetMode = 1;
    preset.hasPresetOffset = true;
    preset.presetOffset = 20000;
    preset.presetValue = 120;
    const Diagram p(preset);
    EXPECT_EQ(p.drawn.from, QPoint(10, 120));
    EXPECT_EQ(p.drawn.to, QPoint(110, 20));
    ASSERT_TRUE(p.drawn.presetSymbol);
    EXPECT_EQ(p.drawn.presetSymbolAt, QPoint(-7, 65));
    EXPECT_FALSE(p.drawn.startSymbol);
    EXPECT_EQ(p.At(60, 71), Aqua); // down to the axis
    EXPECT_EQ(p.At(60, 99), Aqua);
    EXPECT_EQ(p.At(30, 70), Aqua); // solid to the point
    preset.scaling = 500;
    const Diagram half(preset);
    EXPECT_EQ(half.drawn.from, QPoint(10, 95));
    EXPECT_EQ(half.drawn.to, QPoint(110, 45));
    // Without a preset value the level is the axis and nothing points down to it.
    preset.scaling = 1000;
    preset.presetValue = 0;
    const Diagram zero(preset);
    EXPECT_FALSE(zero.drawn.presetSymbol);
    EXPECT_EQ(zero.At(30, 100), Aqua);
    EXPECT_NE(zero.At(60, 95), Aqua);
    // Counting down, the falling line passes through the preset point too.
    preset.direction = 1;
    preset.presetValue = 120;
    const Diagram down(preset);
    const double slope = double(down.drawn.to.y() - down.drawn.from.y()) / (down.drawn.to.x() - down.drawn.from.x());
    EXPECT_GT(slope, 0);
    EXPECT_NEAR(down.drawn.from.y() + slope * 50, 70, 1);
    EXPECT_EQ(down.drawn.presetSymbolAt, QPoint(-7, 65));

    // A preset offset below 100, or no preset mode: the start value is marked instead.
    preset.presetOffset = 99;
    preset.startValue = 40;
    EXPECT_TRUE(Diagram(preset).drawn.startSymbol);
    preset.presetOffset = 20000;
    preset.presetMode = 0;
    EXPECT_TRUE(Diagram(preset).drawn.startSymbol);
}

TEST(LoggingDiagram, ASpanNarrowerThanThePicturesPixelsDrawsOnlyTheAxes)
{
    for (std::int64_t pMax : {99, 0}) {
        TKMVLoggingInput in = Band(pMax, 1000);
        in.startValue = 50;
        in.presetMode = 1;
        in.hasPresetOffset = true;
        in.presetOffset = 5000;
        const Diagram d(in);
        EXPECT_FALSE(d.drawn.line) << pMax;
        EXPECT_FALSE(d.drawn.startSymbol);
        EXPECT_FALSE(d.drawn.presetSymbol);
        EXPECT_EQ(d.At(110, 150), QColor(Qt::black)) << pMax; // the P max line
    }
    // A span the wrong way round counts by its size.
    TKMVLoggingInput reversed = Band(0, 1000);
    reversed.pMin = 10000;
    EXPECT_TRUE(Diagram(reversed).drawn.line);
}

TEST(LoggingDiagram, ValuesFarOutsideThePictureDrawAtOnce)
{
    TKMVLoggingInput in = Band(100, 10000);
    in.presetValue = 10'000'000;
    in.presetMode = 1;
    in.hasPresetOffset = true;
    in.presetOffset = 1'000'000'000;
    const auto begin = std::chrono::steady_clock::now();
    const Diagram d(in);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(200));
    EXPECT_TRUE(d.drawn.line);
    EXPECT_EQ(KMVIntegrationTimeText(1, 10), QStringLiteral("  ( = 20 ms)"));
}

TEST_F(LoggingPage, ShowsTheIntegrationTimeAndPlacesTheSymbols)
{
    TGraphicConfigKMVForm* form = Open();
    TKMVLoggingPage& page = *form->Pages().logging;
    Set("kmv_measurement.value_logging.scip_scans", "1");
    Set("kmv_measurement.value_logging.integration_depth", "10");
    Set("kmv_measurement.value_logging.max_measure_length", "10000");
    Set("kmv_measurement.value_logging.scaling_factor", "1000");
    Set("kmv_measurement.value_logging.start_position", "2000");
    page.DisplayPageLoggingExecute();
    EXPECT_EQ(page.LoggingIntegrationDepthUnit->text(), QStringLiteral("  ( = 20 ms)"));
    EXPECT_TRUE(page.LoggingStartValueSymbol->isVisibleTo(page.Sheet()));
    EXPECT_FALSE(page.LoggingPresetValueSymbol->isVisibleTo(page.Sheet()));
    EXPECT_EQ(page.LoggingStartValueSymbol->pos(), QPoint(364, 205));
    EXPECT_EQ(page.LoggingBandImage->pos(), QPoint(381, 225));
    EXPECT_EQ(page.LoggingImage->Picture().pixelColor(60, 80), Blue);

    // The preset point instead of the start value.
    Set("kmv_measurement.value_logging.max_measure_length", "400");
    Set("kmv_measurement.value_logging.preset.mode", "1");
    Set("kmv_measurement.value_logging.ti_preset_offset", "20000");
    Set("kmv_measurement.value_logging.preset.offset", "120");
    page.DisplayPageLoggingExecute();
    EXPECT_FALSE(page.LoggingStartValueSymbol->isVisibleTo(page.Sheet()));
    EXPECT_TRUE(page.LoggingPresetValueSymbol->isVisibleTo(page.Sheet()));
    EXPECT_EQ(page.LoggingPresetValueSymbol->y(), 195);

    // A skipped-scans value that is no number ends the display quietly.
    Set("kmv_measurement.value_logging.scip_scans", "x");
    Set("kmv_measurement.value_logging.integration_depth", "11");
    page.DisplayPageLoggingExecute();
    EXPECT_EQ(page.LoggingIntegrationDepthUnit->text(), QStringLiteral("  ( = 20 ms)"));
    EXPECT_TRUE(main.changes.empty());
}
