// The Control page: its logic picture as plain drawing, and the page over the shipped layout.
#include "kmvcontrollogic.h"
#include "kmvfixture.h"
#include "qt/picturewidget.h"
#include "tkmvcontrolpage.h"
#include "tkmvloggingpage.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QTabWidget>

namespace {

// The painter is given this background colour, so any pixel that still equals it was left
// unpainted.
const QColor Background(240, 240, 240);

// The picture with the page's places.
struct Drawn {
    // The symbol image is 70 by 136, the width and height of the symbol rectangle passed in below.
    QImage picture{528, 173, QImage::Format_RGB32};
    QImage symbol{70, 136, QImage::Format_RGB32};
    // Paints once, in the constructor. With started false the whole picture is expected in the
    // disable colour.
    explicit Drawn(bool started, const QString& caption = QStringLiteral("Measure"))
    {
        // Two canvases: the logic picture and the separate symbol image.
        plat::Canvas p(picture), s(symbol);
        TKMVControlLogicInput in;
        // These are the same rectangles the layout test uses. There {15, 50, 331, 27} becomes a
        // frame from x 10 to 351 and from y 30 to 67.
        in.activation = {15, 50, 331, 27};
        in.deactivation = {15, 120, 331, 27};
        in.symbol = {450, 30, 70, 136};
        in.imageTop = 15;
        in.started = started;
        in.caption = caption;
        in.background = Background;
        in.disable = Qt::gray;
        PaintKMVControlLogic(p, s, in);
    }
};

using ControlPage = KmvFixture;

} // namespace

// The deactivation frame keeps the activation frame's x range and sits 70 lower, at y 100 to 137.
// The flip-flop box spans x 376 to 426, and the symbol x 445 to 522.
TEST(ControlLogic, FramesBoxesAndWiresStandWhereTheControlsAre)
{
    const TKMVControlLogicLayout l =
        LayOutKMVControlLogic({15, 50, 331, 27}, {15, 120, 331, 27}, {450, 30, 70, 136}, 15);
    EXPECT_EQ((std::vector<int>{l.aL, l.aT, l.aR, l.aB, l.dL, l.dT, l.dR, l.dB}),
              (std::vector<int>{10, 30, 351, 67, 10, 100, 351, 137}));
    EXPECT_EQ((std::vector<int>{l.bL, l.bT, l.bR, l.bB, l.sL, l.sR}), (std::vector<int>{376, 13, 426, 153, 445, 522}));

    const Drawn on(true);
    // Frames 2 wide, the set line at y 48 and the reset line at y 118 into the flip-flop, the output at 83.
    EXPECT_EQ(on.picture.pixelColor(100, 30), QColor(Qt::black));
    // The frame is 2 pixels wide, so y 34 just inside the top edge is background again.
    EXPECT_EQ(on.picture.pixelColor(100, 34), Background);
    EXPECT_EQ(on.picture.pixelColor(360, 48), QColor(Qt::black));
    EXPECT_EQ(on.picture.pixelColor(370, 118), QColor(Qt::black));
    EXPECT_EQ(on.picture.pixelColor(435, 83), QColor(Qt::black));
    EXPECT_EQ(on.picture.pixelColor(200, 83), Background);
    // The folder in grey on the symbol.
    EXPECT_EQ(on.symbol.pixelColor(2, 60), QColor(128, 128, 128));
    EXPECT_EQ(on.symbol.pixelColor(15, 30), QColor(128, 128, 128));

    // Without a start mode the whole picture is grey.
    const Drawn off(false);
    // Without a start mode, the frame, the set line and the output are all drawn in the disable
    // colour, gray.
    for (const QPoint at : {QPoint(100, 30), QPoint(360, 48), QPoint(435, 83)})
        EXPECT_EQ(off.picture.pixelColor(at), QColor(Qt::gray)) << at.x() << "," << at.y();
}

// A caption that fits in 60 pixels is kept as it is. A longer one is cut and ends with three dots.
TEST(ControlLogic, AWideCaptionIsCutToFitTheSymbol)
{
    QImage image(70, 136, QImage::Format_RGB32);
    plat::Canvas canvas(image);
    EXPECT_EQ(KMVSymbolCaption(canvas, QStringLiteral("Mess"), 60), QStringLiteral("Mess"));
    const QString cut = KMVSymbolCaption(canvas, QStringLiteral("kmv_measurement"), 60);
    // Either form is accepted because the cut point depends on the font's widths. The cut text
    // must still fit in 60 pixels.
    EXPECT_TRUE(cut == QStringLiteral("kmv_meas...") || (cut.endsWith("...") && cut.size() < 11)) << cut.toStdString();
    EXPECT_LE(canvas.TextWidth(cut), 60);
    // Eight characters and the dots where those fit.
    EXPECT_EQ(KMVSymbolCaption(canvas, QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"), 60),
              QStringLiteral("iiiiiiii..."));
}

// Each case pairs a start and stop mode with the expected enabled state and timeout visibility.
// Start mode 0 disables the stop and the symbol, and stop modes 2 and 3 show the timeout.
TEST_F(ControlPage, StartModeZeroDisablesTheStopAndTheSymbolAndStopModesTwoAndThreeShowTheTimeout)
{
    struct Case {
        int start;
        int stop;
        bool enabled;
        bool timeout;
    };
    TGraphicConfigKMVForm* form = Open();
    TKMVControlPage& page = *form->Pages().control;
    for (const Case& c : {Case{0, 2, false, true}, Case{1, 2, true, true}, Case{1, 3, true, true},
                          Case{2, 0, true, false}, Case{1, 1, true, false}, Case{1, 4, true, false}}) {
        Set("kmv_measurement.control.start_mode", std::to_string(c.start));
        Set("kmv_measurement.control.stop_mode", std::to_string(c.stop));
        // The timeout is set on every pass, so whenever the group box shows, it must show 1234.
        Set("kmv_measurement.control.timeout", "1234");
        page.DisplayPageControlExecute();
        EXPECT_EQ(page.ControlDeactivation->isEnabled(), c.enabled) << c.start << "/" << c.stop;
        EXPECT_EQ(page.ControlDecodeSymbolImage->isEnabled(), c.enabled);
        EXPECT_EQ(page.ControlTimeoutGroupBox->isVisibleTo(page.Sheet()), c.timeout);
        if (c.timeout) {
            EXPECT_EQ(page.ControlTimeout->CmpValueActual(), 1234);
        }
        // The flip-flop's outline at its top left, in the pen of the start mode.
        EXPECT_EQ(page.ControlImage->Picture().pixelColor(380, 13), c.enabled ? QColor(Qt::black) : QColor(Qt::gray));
    }
    // Displaying the page for all six cases records no change in the main window.
    EXPECT_TRUE(main.changes.empty());
}

// A click on the symbol switches to the logging page only while the start mode is nonzero.
TEST_F(ControlPage, TheSymbolOpensTheLoggingPageWhileAStartModeIsSet)
{
    TGraphicConfigKMVForm* form = Open();
    TKMVControlPage& page = *form->Pages().control;
    Set("kmv_measurement.control.start_mode", "1");
    page.DisplayPageControlExecute();
    page.ControlDecodeSymbolImageClick();
    EXPECT_EQ(form->GraphicConfigPageControl->currentWidget(), form->Pages().logging->Sheet());

    // Returns to the control sheet before the second click. A tab that stays on the control sheet
    // therefore shows the click was ignored.
    form->GraphicConfigPageControl->setCurrentWidget(page.Sheet());
    Set("kmv_measurement.control.start_mode", "0");
    page.DisplayPageControlExecute();
    page.ControlDecodeSymbolImageClick();
    EXPECT_EQ(form->GraphicConfigPageControl->currentWidget(), page.Sheet());
}

// While the source reports that it does not exist, displaying the page leaves the timeout box as
// it was, even though stop mode 0 would hide it.
TEST_F(ControlPage, WithoutAConfigurationManagerThePageStaysAsItWas)
{
    TGraphicConfigKMVForm* form = Open();
    TKMVControlPage& page = *form->Pages().control;
    Set("kmv_measurement.control.stop_mode", "2");
    page.DisplayPageControlExecute();
    ASSERT_TRUE(page.ControlTimeoutGroupBox->isVisibleTo(page.Sheet()));
    source.exists = false;
    Set("kmv_measurement.control.stop_mode", "0");
    page.DisplayPageControlExecute();
    EXPECT_TRUE(page.ControlTimeoutGroupBox->isVisibleTo(page.Sheet()));
    // Restored so the source is as the fixture set it up.
    source.exists = true;
}
