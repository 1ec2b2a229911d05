/*
 * Exercises plat::Canvas drawing on a QImage and plat::ImageList drawing into it, plus the
 * WinColor conversions. Each test fills an RGB32 image with Blank, wraps it in a Canvas, draws,
 * then reads pixels back through Canvas::Pixel. The checks cover the pixel-exact rules: end points
 * and right and bottom edges left out, fills bounded by colour, raster pen modes, dash patterns
 * and opaque text boxes. Keep also saves some results as PNG files so a person can look at them.
 */
#include "qt/canvas.h"

#include "qt/imagelist.h"
#include "qt/wincolor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QToolButton>

namespace {

// Colours the pixel reads are compared with; the first test shows that the default pen draws
// kBlack.
const QColor kWhite(Qt::white), kBlack(Qt::black), kRed(Qt::red), kBlue(Qt::blue);

QImage Blank(int w, int h, const QColor& color = kWhite)
{
    // RGB32 has no alpha, so a read pixel compares equal to an opaque QColor.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Pictures also go to the build folder for a person to look at.
void Keep(const QImage& image, const char* name)
{
    // The folder is one level above the executable's folder, so it depends on where the build puts
    // the test binary.
    const QString dir = QCoreApplication::applicationDirPath() + "/../tests/platform_qt/pictures";
    QDir().mkpath(dir);
    image.save(dir + "/" + name + ".png");
}

TEST(CanvasTest, LineLeavesOutItsEndPixel)
{
    QImage image = Blank(20, 20);
    plat::Canvas canvas(image);
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 0);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(canvas.Pixel(x, 0), kBlack) << x;
    EXPECT_EQ(canvas.Pixel(10, 0), kWhite);
    EXPECT_EQ(canvas.PenPos(), QPoint(10, 0));
    // Vertical and diagonal lines too; a polyline continues and leaves out only the last point.
    canvas.Polyline({{0, 5}, {0, 10}, {5, 15}});
    EXPECT_EQ(canvas.Pixel(0, 5), kBlack);
    EXPECT_EQ(canvas.Pixel(0, 10), kBlack);
    // (4,14) is the last diagonal step before the excluded end point (5,15).
    EXPECT_EQ(canvas.Pixel(4, 14), kBlack);
    EXPECT_EQ(canvas.Pixel(5, 15), kWhite);
    // Polyline leaves the pen where LineTo put it.
    EXPECT_EQ(canvas.PenPos(), QPoint(10, 0)) << "polyline leaves the pen";
}

TEST(CanvasTest, RectangleOutlineAndFloodFillInside)
{
    QImage image = Blank(30, 30);
    plat::Canvas canvas(image);
    canvas.brush.style = plat::BrushStyle::Clear;
    canvas.Rectangle(5, 5, 15, 12);
    // The outline covers 5..14 and 5..11: the right and bottom edges are left out.
    for (int x = 5; x < 15; ++x) {
        EXPECT_EQ(canvas.Pixel(x, 5), kBlack) << x;
        EXPECT_EQ(canvas.Pixel(x, 11), kBlack) << x;
        EXPECT_EQ(canvas.Pixel(x, 12), kWhite) << x;
    }
    for (int y = 5; y < 12; ++y) {
        EXPECT_EQ(canvas.Pixel(5, y), kBlack) << y;
        EXPECT_EQ(canvas.Pixel(14, y), kBlack) << y;
        EXPECT_EQ(canvas.Pixel(15, y), kWhite) << y;
    }
    canvas.brush = {kRed, plat::BrushStyle::Solid};
    // A border fill from (8,8) spreads until it reaches black, so it stays inside the outline
    // drawn above.
    canvas.FloodFill(8, 8, kBlack, plat::FillStyle::Border);
    Keep(image, "floodfill");
    int red = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // The strict bounds leave out the outline columns 5 and 14 and the outline rows 5 and
            // 11.
            const bool inside = x > 5 && x < 14 && y > 5 && y < 11;
            if (canvas.Pixel(x, y) == kRed) {
                ++red;
                EXPECT_TRUE(inside) << x << "," << y;
            } else {
                EXPECT_FALSE(inside) << x << "," << y;
            }
        }
    // Columns 6..13 are 8 pixels and rows 6..10 are 5, so 40 pixels are red.
    EXPECT_EQ(red, 8 * 5);
    // Surface fill over the red area turns exactly it blue; a start on another colour does nothing.
    canvas.brush.color = kBlue;
    // (0,0) is white, not the red that the surface fill asks for, so nothing changes.
    canvas.FloodFill(0, 0, kRed, plat::FillStyle::Surface);
    EXPECT_EQ(canvas.Pixel(0, 0), kWhite);
    // The surface fill recolours the red area connected to the start pixel.
    canvas.FloodFill(7, 7, kRed, plat::FillStyle::Surface);
    EXPECT_EQ(canvas.Pixel(6, 6), kBlue);
    EXPECT_EQ(canvas.Pixel(13, 10), kBlue);
    // The outline is not red, so the surface fill leaves it as it was.
    EXPECT_EQ(canvas.Pixel(5, 5), kBlack);
}

TEST(CanvasTest, FilledRectangleAndFillRectCoverTheirBox)
{
    QImage image = Blank(20, 20);
    plat::Canvas canvas(image);
    canvas.pen.color = kBlue;
    canvas.brush.color = kRed;
    // The box spans 2..7: the pen draws its edge at 2 and 7, the brush fills 3..6, and 8 lies
    // outside.
    canvas.Rectangle(2, 2, 8, 8);
    EXPECT_EQ(canvas.Pixel(2, 2), kBlue);
    EXPECT_EQ(canvas.Pixel(7, 7), kBlue);
    EXPECT_EQ(canvas.Pixel(3, 3), kRed);
    EXPECT_EQ(canvas.Pixel(6, 6), kRed);
    EXPECT_EQ(canvas.Pixel(8, 8), kWhite);
    // FillRect uses only the brush, with no outline; it covers x 10..11 and y 10..12.
    canvas.FillRect(10, 10, 12, 13);
    EXPECT_EQ(canvas.Pixel(10, 10), kRed);
    EXPECT_EQ(canvas.Pixel(11, 12), kRed);
    EXPECT_EQ(canvas.Pixel(12, 12), kWhite);
    EXPECT_EQ(canvas.Pixel(11, 13), kWhite);
    // Without a pen the fill is one pixel smaller.
    canvas.pen.style = plat::PenStyle::Clear;
    canvas.brush.color = kBlack;
    // Without a pen, the fill stops at x 15 and y 1, which is one pixel short of the box's own
    // right and bottom ends.
    canvas.Rectangle(14, 0, 17, 3);
    EXPECT_EQ(canvas.Pixel(15, 1), kBlack);
    EXPECT_EQ(canvas.Pixel(16, 1), kWhite);
    EXPECT_EQ(canvas.Pixel(15, 2), kWhite);
}

TEST(CanvasTest, PenModesAndStyles)
{
    QImage image = Blank(40, 10);
    plat::Canvas canvas(image);
    // In Xor mode a white pen on white gives black, and a second stroke over the same pixels turns
    // them back.
    canvas.pen.mode = plat::PenMode::Xor;
    canvas.pen.color = kWhite;
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 0);
    EXPECT_EQ(canvas.Pixel(3, 0), kBlack) << "white xor white";
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 0);
    EXPECT_EQ(canvas.Pixel(3, 0), kWhite) << "drawn twice, gone";
    canvas.brush.style = plat::BrushStyle::Clear;
    canvas.Rectangle(0, 2, 6, 6);
    canvas.Rectangle(0, 2, 6, 6);
    // After two identical xor frames, each top-edge pixel must have flipped an even number of
    // times.
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(canvas.Pixel(x, 2), kWhite) << "xor frame twice leaves no corner " << x;
    // Not mode inverts the destination whatever the pen colour is, so white turns black.
    canvas.pen.mode = plat::PenMode::Not;
    canvas.MoveTo(0, 8);
    canvas.LineTo(2, 8);
    EXPECT_EQ(canvas.Pixel(0, 8), kBlack);
    canvas.pen.mode = plat::PenMode::Copy;
    canvas.pen.color = kBlack;
    canvas.pen.style = plat::PenStyle::Dot;
    canvas.MoveTo(10, 4);
    canvas.LineTo(22, 4);
    // The dot style draws three pixels and then skips three; the 12 entries cover x 10..21, since
    // the end point 22 is left out.
    const bool dots[] = {true, true, true, false, false, false, true, true, true, false, false, false};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(canvas.Pixel(10 + i, 4) == kBlack, dots[i]) << i;
}

TEST(CanvasTest, OpaqueTextLeavesNoBackgroundPixel)
{
    // A red background shows any pixel that the opaque text box fails to paint.
    QImage image = Blank(200, 40, kRed);
    plat::Canvas canvas(image);
    canvas.brush.color = kWhite;
    canvas.fontColor = kBlack;
    const QString text = "Reading gate 12";
    canvas.TextOut(5, 5, text);
    Keep(image, "textout");
    const int w = canvas.TextWidth(text), h = canvas.TextHeight(text);
    ASSERT_GT(w, 20);
    ASSERT_GT(h, 5);
    int black = 0;
    // Only the white brush or the black font colour may appear in the w by h box, so a blended
    // edge colour would fail too.
    for (int y = 5; y < 5 + h; ++y)
        for (int x = 5; x < 5 + w; ++x) {
            const QColor c = canvas.Pixel(x, y);
            ASSERT_TRUE(c == kWhite || c == kBlack) << x << "," << y << " " << c.name().toStdString();
            black += c == kBlack;
        }
    EXPECT_GT(black, 20);
    // Nothing is painted outside the box, either just left of it or at x 5 + w.
    EXPECT_EQ(canvas.Pixel(4, 5), kRed);
    EXPECT_EQ(canvas.Pixel(5 + w, 5), kRed);
    // A clear brush keeps the background.
    canvas.brush.style = plat::BrushStyle::Clear;
    canvas.TextOut(5, 22, "i");
    EXPECT_EQ(canvas.Pixel(5, 22), kRed);
}

TEST(CanvasTest, EllipseStaysInsideItsBox)
{
    QImage image = Blank(20, 20);
    plat::Canvas canvas(image);
    canvas.brush.color = kRed;
    // As with Rectangle, the right and bottom ends 12 are left out, so column 12 and row 12 stay
    // white, while the corner (2,2) lies outside the curve.
    canvas.Ellipse(2, 2, 12, 12);
    EXPECT_EQ(canvas.Pixel(7, 7), kRed);
    EXPECT_EQ(canvas.Pixel(2, 2), kWhite);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(canvas.Pixel(12, i), kWhite) << i;
        EXPECT_EQ(canvas.Pixel(i, 12), kWhite) << i;
    }
    EXPECT_NE(canvas.Pixel(7, 2), kWhite);
    EXPECT_NE(canvas.Pixel(11, 7), kWhite);
}

TEST(CanvasTest, WinColorIsBlueGreenRed)
{
    // The value is read with red in the low byte: 0x0000FF is red, and 0xB3F2F1 gives R F1, G F2,
    // B B3. WinColorValue packs a colour back into that form.
    EXPECT_EQ(plat::WinColor(0x0000FF), kRed);
    EXPECT_EQ(plat::WinColor(0xB3F2F1), QColor(0xF1, 0xF2, 0xB3));
    EXPECT_EQ(plat::WinColorValue(QColor(0xF1, 0xF2, 0xB3)), 0xB3F2F1u);
    // The top byte is dropped, which leaves FF in the blue byte.
    EXPECT_EQ(plat::WinColor(0x80FF0000), kBlue) << "system-colour flag ignored";
}

TEST(ImageListTest, DrawsWithTransparentColourAndReplaces)
{
    // The list holds 4x4 cells; pic is grey with one blue pixel at (1,1).
    plat::ImageList list(4, 4);
    QImage pic = Blank(4, 4, QColor(Qt::gray));
    pic.setPixel(1, 1, kBlue.rgb());
    EXPECT_EQ(list.Add(pic), 0);
    EXPECT_EQ(list.Count(), 1);
    QImage image = Blank(10, 10);
    plat::Canvas canvas(image);
    // The picture's bottom-left colour (grey) is transparent, so only the blue pixel lands on the
    // canvas, at (2+1,2+1).
    list.Draw(canvas, 2, 2, 0);
    EXPECT_EQ(canvas.Pixel(3, 3), kBlue);
    EXPECT_EQ(canvas.Pixel(2, 2), kWhite) << "bottom-left colour is transparent";
    // With a background colour, transparent pixels take that colour instead of being skipped.
    list.Draw(canvas, 2, 2, 0, kRed);
    EXPECT_EQ(canvas.Pixel(2, 2), kRed) << "background fills the cell";
    // Index 5 does not exist, so the canvas is untouched and Image returns a null image.
    list.Draw(canvas, 6, 6, 5, kRed);
    EXPECT_EQ(canvas.Pixel(6, 6), kWhite) << "missing index draws nothing";
    EXPECT_TRUE(list.Image(5).isNull());

    QAction action("Clear");
    QToolButton button;
    // Once bound, the action's and the button's icons follow image 0 of the list.
    list.Bind(&action, 0);
    list.Bind(&button, 0);
    EXPECT_EQ(QColor(action.icon().pixmap(4, 4).toImage().pixel(1, 1)), kBlue);
    int told = -1;
    QObject::connect(&list, &plat::ImageList::changed, [&](int i) { told = i; });
    // Replace emits changed with the index and scales the 8x8 picture to the 4x4 cell size; the
    // bound icons are then rebuilt from it.
    EXPECT_TRUE(list.Replace(0, Blank(8, 8, kBlack)));
    EXPECT_EQ(told, 0);
    EXPECT_EQ(list.Image(0).size(), QSize(4, 4));
    EXPECT_EQ(QColor(action.icon().pixmap(4, 4).toImage().pixel(1, 1)), kBlack) << "bound action re-read it";
    EXPECT_EQ(QColor(button.icon().pixmap(4, 4).toImage().pixel(1, 1)), kBlack) << "bound button re-read it";
    // Index 3 is out of range, so Replace fails.
    EXPECT_FALSE(list.Replace(3, pic));
    // Once white is the transparent colour, the all-black picture is drawn whole.
    list.SetTransparentColor(kWhite);
    list.Draw(canvas, 0, 0, 0);
    EXPECT_EQ(canvas.Pixel(0, 0), kBlack);

    // Bound again, the button follows its new index only.
    list.Add(pic);
    // Rebinding moves the button to index 1, so replacing image 0 leaves its icon showing pic's
    // blue pixel.
    list.Bind(&button, 1);
    EXPECT_EQ(plat::ImageList::BoundIndex(&button), 1);
    EXPECT_TRUE(list.Replace(0, Blank(4, 4, kRed)));
    EXPECT_EQ(QColor(button.icon().pixmap(4, 4).toImage().pixel(1, 1)), kBlue);
}

} // namespace
