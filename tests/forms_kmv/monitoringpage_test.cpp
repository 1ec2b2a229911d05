// The Monitoring page: the limit picture as plain drawing, and the page over the shipped layout.
#include "kmvfixture.h"
#include "kmvlimitpicture.h"
#include "qt/picturewidget.h"
#include "tkmvmonitoringpage.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// Passed in as the picture's background, so pixels the painter clears read as this colour rather
// than the white fill.
const QColor Background(240, 240, 240);

// Paints a 150 by 60 limit picture over a white fill, with gray as the disable colour.
QImage Limit(int mode, bool on)
{
    QImage image(150, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    plat::Canvas canvas(image);
    TKMVLimitPictureInput in;
    in.mode = mode;
    in.on = on;
    in.background = Background;
    in.disable = Qt::gray;
    PaintKMVLimitPicture(canvas, in);
    return image;
}

using MonitoringPage = KmvFixture;

} // namespace

TEST(LimitPicture, TheCurveCrossesTheBandAsTheSwitchingModeSays)
{
    // Mode 1 starts above the band and falls to the base line; every other mode rises.
    const QImage falling = Limit(1, true);
    EXPECT_EQ(falling.pixelColor(6, 18), QColor(Qt::green));
    EXPECT_EQ(falling.pixelColor(6, 45), Background);
    for (int mode : {0, 2, 7}) {
        const QImage rising = Limit(mode, true);
        EXPECT_EQ(rising.pixelColor(6, 45), QColor(Qt::green)) << mode;
        EXPECT_EQ(rising.pixelColor(6, 18), Background) << mode;
    }
    const QImage on = Limit(0, true);
    EXPECT_EQ(on.pixelColor(80, 30), QColor(Qt::red));    // the limit
    EXPECT_EQ(on.pixelColor(6, 20), QColor(0, 0, 255));   // the band, dashed
    EXPECT_EQ(on.pixelColor(117, 40), QColor(0, 0, 255)); // the sign
    EXPECT_EQ(on.pixelColor(5, 35), QColor(Qt::black));   // the axis
    // Redrawn from a cleared picture: no trace of the other curve.
    QImage image(150, 60, QImage::Format_RGB32);
    plat::Canvas canvas(image);
    TKMVLimitPictureInput in;
    in.background = Background;
    in.mode = 1;
    PaintKMVLimitPicture(canvas, in);
    in.mode = 0;
    PaintKMVLimitPicture(canvas, in);
    EXPECT_EQ(image.pixelColor(6, 18), Background);

    // A limit that is off is drawn in the disable colour only.
    const QImage off = Limit(0, false);
    // Curve, limit, band and axis points all read gray, including the axis, which is black when
    // the limit is on.
    for (const QPoint at : {QPoint(6, 45), QPoint(80, 30), QPoint(6, 20), QPoint(5, 45)})
        EXPECT_EQ(off.pixelColor(at), QColor(Qt::gray)) << at.x() << "," << at.y();
}

// In mode 2 the box grows from 45 to 75 pixels and both limit boxes move down by the difference of
// 30, e.g. 60 to 90 and 174 to 204. The last case repeats mode 2 after modes 0 and 1, so the
// widening must be recomputed on each display rather than kept from the first pass.
TEST_F(MonitoringPage, TheDurationModeWidensTheMinMaxBoxAndTheLimitsStackUnderIt)
{
    struct Case {
        int mode;
        int height;
        bool duration;
        int limit1, limit2;
    };
    TGraphicConfigKMVForm* form = Open();
    TKMVMonitoringPage& page = *form->Pages().monitoring;
    for (const Case& c : {Case{2, 75, true, 90, 204}, Case{0, 45, false, 60, 174}, Case{1, 45, false, 60, 174},
                          Case{2, 75, true, 90, 204}}) {
        Set("kmv_measurement.value_monitoring.min_max_function.mode", std::to_string(c.mode));
        page.DisplayPageMonitoringExecute();
        EXPECT_EQ(page.MonitoringMinMaxFunctionGroupBox->height(), c.height) << c.mode;
        EXPECT_EQ(page.MonitoringMinMaxDuration->isVisibleTo(page.Sheet()), c.duration) << c.mode;
        EXPECT_EQ(page.Limit[0].GroupBox->y(), c.limit1) << c.mode;
        EXPECT_EQ(page.Limit[1].GroupBox->y(), c.limit2) << c.mode;
    }
}

TEST_F(MonitoringPage, ALimitThatIsOffGreysItsControlsAndPicture)
{
    TGraphicConfigKMVForm* form = Open();
    TKMVMonitoringPage& page = *form->Pages().monitoring;
    // Limit 1 is switched on with falling switching; limit 2 is off but holds a value, so the test
    // can check that disabled controls still show it.
    Set("kmv_measurement.value_monitoring.limit_1.mode", "1");
    Set("kmv_measurement.value_monitoring.limit_1.switch_mode", "1");
    Set("kmv_measurement.value_monitoring.limit_2.mode", "0");
    Set("kmv_measurement.value_monitoring.limit_2.value", "4321");
    page.DisplayPageMonitoringExecute();
    const TKMVLimit& on = page.Limit[0];
    const TKMVLimit& off = page.Limit[1];
    for (QWidget* w : std::initializer_list<QWidget*>{on.Mode, on.Value, on.Hysterese, on.Unit, on.HystereseUnit})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{off.Mode, off.Value, off.Hysterese, off.Unit, off.HystereseUnit})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The disabled controls still show their values.
    EXPECT_EQ(off.Value->CmpValueActual(), 4321);
    // The page paints in its own colours: at (80, 30), which is red in the plain picture, the on
    // limit shows dark green, and its falling curve at (6, 18) shows red.
    EXPECT_EQ(on.Image->Picture().pixelColor(80, 30), QColor(Qt::darkGreen));
    EXPECT_EQ(off.Image->Picture().pixelColor(80, 30), QColor(Qt::gray));
    // Limit 1 switches falling: its curve starts above the band.
    EXPECT_EQ(on.Image->Picture().pixelColor(6, 18), QColor(Qt::red));
    // Displaying the page only reads values, so the main window records no changes.
    EXPECT_TRUE(main.changes.empty());
}
