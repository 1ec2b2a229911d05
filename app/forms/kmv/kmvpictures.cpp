/*
 * Draws every picture of the positioning forms' image lists in code, at fixed sizes. Each picture
 * comes from Drawn, which makes a fresh RGB32 image, fills it with a background and hands a canvas
 * to a drawing callback. Every list picture uses the magenta Key both as its background and as the
 * list's transparent colour, so pixels left undrawn show through; only the band picture takes the
 * caller's background. The Add functions append in a fixed order, so a picture's index in its list
 * is its position in that order. The small helpers share one canvas, and Fill and Arrow set the
 * brush back to clear after a solid fill.
 */
#include "kmvpictures.h"

#include "logicdrawing.h"
#include "qt/canvas.h"
#include "qt/imagelist.h"

#include <functional>
#include <vector>

namespace {

using plat::Canvas;

// Every list picture starts filled with this colour, and each Add function makes it the list's
// transparent colour, so only the strokes drawn over it stay visible.
const QColor Key(255, 0, 255);
const QColor Ink(0, 0, 0);
const QColor Grey(110, 110, 110);
const QColor Silver(200, 200, 200);
const QColor Green(0, 150, 0);
const QColor Red(220, 0, 0);
const QColor Blue(0, 70, 220);
const QColor Yellow(250, 220, 40);

// Filling before drawing lets untouched pixels keep the background. The brush starts clear, so
// Outline and Ellipse draw unfilled unless a solid brush is set first. The 8-pixel bold font is
// what the labels in the 25-pixel icons are sized for.
QImage Drawn(int width, int height, const QColor& background, const std::function<void(Canvas&)>& draw)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    Canvas canvas(image);
    canvas.brush.style = plat::BrushStyle::Clear;
    canvas.font.setPixelSize(8);
    canvas.font.setBold(true);
    draw(canvas);
    return image;
}

// The font colour stays on the canvas after this call, so text drawn later without Word keeps it.
void Word(Canvas& c, int x, int y, const char* text, const QColor& colour)
{
    c.fontColor = colour;
    c.TextOut(x, y, QString::fromLatin1(text));
}

// The style goes back to clear but the brush colour stays set, so a later call that only switches
// the style to solid fills with this colour.
void Fill(Canvas& c, int left, int top, int right, int bottom, const QColor& colour)
{
    c.brush = {colour, plat::BrushStyle::Solid};
    c.FillRect(left, top, right, bottom);
    c.brush.style = plat::BrushStyle::Clear;
}

// An arrow to the right along y.
void Arrow(Canvas& c, int y, const QColor& colour)
{
    // The shaft is 2 pixels wide from x 3 to 19. The solid head runs from x 18 to the tip at 22
    // and spans y - 4 to y + 4, so it overlaps the end of the shaft.
    SetPen(c, colour, 2);
    Line(c, 3, y, 19, y);
    SetPen(c, colour);
    c.brush = {colour, plat::BrushStyle::Solid};
    c.Polygon({{18, y - 4}, {22, y}, {18, y + 4}});
    c.brush.style = plat::BrushStyle::Clear;
}

// The device: a box with a red cross in its corner.
void Device(Canvas& c)
{
    SetPen(c, Ink);
    Fill(c, 3, 2, 16, 11, Silver);
    Outline(c, 3, 2, 15, 10);
    // The 2-pixel cross spans x 16 to 23 and y 1 to 8, so it overlaps the box's right edge at x
    // 16.
    SetPen(c, Red, 2);
    Line(c, 16, 1, 23, 8);
    Line(c, 23, 1, 16, 8);
}

void Bits(Canvas& c)
{
    // Sits at y 13, just under the device box that ends at y 11.
    Word(c, 3, 13, "1101", Ink);
}

void LimitLine(Canvas& c, const char* name)
{
    Word(c, 2, 1, name, Red);
    SetPen(c, Red, 1, plat::PenStyle::Dash);
    // y grows downward, so the green curve starts below the dashed line at y 17 (y 22) and ends
    // above it (y 11). The curve crosses the limit rising.
    Line(c, 1, 17, 24, 17);
    SetPen(c, Green);
    c.Polyline({{2, 22}, {9, 20}, {14, 12}, {23, 11}});
}

} // namespace

QImage KMVBandPicture(int width, int height, const QColor& background)
{
    return Drawn(width, height, background, [width, height](Canvas& c) {
        // The yellow strip covers rows 1 to height - 1 and leaves the top row in the background.
        Fill(c, 0, 1, width, height - 1, Yellow);
        SetPen(c, Ink);
        Outline(c, 0, 1, width - 1, height - 2);
        // There is a tick every 6 pixels from x 4. When x % 12 == 4 the tick runs down to height -
        // 2, otherwise only to height / 2. For width 100 the ticks are at 4, 10, …, 94, and the
        // long ones are at 4, 16, …, 88.
        for (int x = 4; x < width - 2; x += 6)
            Line(c, x, 2, x, x % 12 == 4 ? height - 2 : height / 2);
    });
}

// Eleven empty pictures come first, so the ten icons below land at indices 11 to 20. That gives
// the 21 pictures that KMVOutputFunctionPictures counts.
void AddKMVOutputFunctionPictures(plat::ImageList& list)
{
    list.SetTransparentColor(Key);
    const QImage empty = Drawn(25, 25, Key, [](Canvas&) {});
    // i runs from 0 to 10 inclusive, which makes 11 copies of the same empty image.
    for (int i = 0; i <= 10; ++i)
        list.Add(empty);
    // The position in this array plus 11 is the icon's list index. Reordering the array changes
    // which function gets which picture.
    const std::function<void(Canvas&)> icons[] = {
        [](Canvas& c) {
            Word(c, 3, 1, "ACT", Ink);
            Arrow(c, 17, Green);
        },
        [](Canvas& c) {
            Device(c);
            SetPen(c, Ink);
            // A grey block under the device, with short pins at x 7, 10, 13 and 16 above it (y
            // 12–14) and below it (y 23–25).
            Fill(c, 6, 14, 19, 23, Grey);
            for (int x = 7; x < 19; x += 3) {
                Line(c, x, 12, x, 14);
                Line(c, x, 23, x, 25);
            }
        },
        [](Canvas& c) {
            Device(c);
            SetPen(c, Ink);
            Line(c, 3, 23, 22, 23);
            Line(c, 3, 13, 3, 24);
            SetPen(c, Blue);
            c.Polyline({{4, 21}, {9, 16}, {13, 19}, {21, 13}});
        },
        [](Canvas& c) {
            Device(c);
            Bits(c);
        },
        [](Canvas& c) {
            Word(c, 2, 1, "MIN", Ink);
            Arrow(c, 17, Blue);
        },
        [](Canvas& c) {
            Word(c, 2, 1, "MAX", Ink);
            Arrow(c, 17, Blue);
        },
        [](Canvas& c) { LimitLine(c, "LIM 1"); },
        [](Canvas& c) { LimitLine(c, "LIM 2"); },
        [](Canvas& c) {
            Word(c, 1, 1, "HOLD", Ink);
            SetPen(c, Ink, 2);
            Line(c, 4, 17, 20, 17);
            Line(c, 4, 13, 4, 22);
            Line(c, 20, 13, 20, 22);
        },
        [](Canvas& c) {
            // The same box as Device draws, but without the cross. In its place is a white disc
            // with two strokes from its centre at (19, 4).
            SetPen(c, Ink);
            Fill(c, 3, 2, 16, 11, Silver);
            Outline(c, 3, 2, 15, 10);
            // Setting a solid white brush makes the following Ellipse filled. The brush is left
            // solid, and the Line and text calls after it draw no fill.
            c.brush = {Qt::white, plat::BrushStyle::Solid};
            c.Ellipse(15, 0, 24, 9);
            Line(c, 19, 4, 19, 1);
            Line(c, 19, 4, 22, 4);
            Bits(c);
        },
    };
    for (const auto& icon : icons)
        list.Add(Drawn(25, 25, Key, icon));
}

void AddKMVStatusPictures(plat::ImageList& list)
{
    list.SetTransparentColor(Key);
    // Index 0 is empty, for a control with no state.
    list.Add(Drawn(16, 16, Key, [](Canvas&) {}));
    // Out of range: a red disc with a white bar; differs from the standard: a blue not-equal sign.
    list.Add(Drawn(16, 16, Key, [](Canvas& c) {
        SetPen(c, Red);
        c.brush = {Red, plat::BrushStyle::Solid};
        // Pen and brush are both red, so the disc has no visible outline.
        c.Ellipse(1, 1, 15, 15);
        SetPen(c, Qt::white, 2);
        // A vertical bar from y 4 to 9, and a short stroke at y 11–12 as a dot beneath it.
        Line(c, 8, 4, 8, 9);
        Line(c, 8, 11, 8, 12);
    }));
    list.Add(Drawn(16, 16, Key, [](Canvas& c) {
        SetPen(c, Blue, 2);
        Line(c, 3, 6, 13, 6);
        Line(c, 3, 10, 13, 10);
        Line(c, 11, 2, 5, 14);
    }));
}

namespace {

// A limit condition: its name over the dashed limit and the curve through the points.
QImage LimitCondition(const char* name, const std::vector<QPoint>& curve)
{
    // The curve vector is captured by value. The dashed limit is at y 15, and the caller's points
    // decide which side the curve starts and ends on.
    return Drawn(32, 24, Key, [name, curve](Canvas& c) {
        Word(c, 1, 0, name, Red);
        SetPen(c, Red, 1, plat::PenStyle::Dash);
        Line(c, 1, 15, 31, 15);
        SetPen(c, Green, 2);
        c.Polyline(curve);
    });
}

// An error condition: the device over its chart or bits, with a cross (error) or a tick (none).
QImage ErrorCondition(bool chart, bool error)
{
    // chart picks the axes and blue curve over the "101" text. error picks a red cross over a
    // green tick to the right of the box.
    return Drawn(32, 24, Key, [chart, error](Canvas& c) {
        SetPen(c, Ink);
        Fill(c, 2, 2, 17, 12, Silver);
        Outline(c, 2, 2, 16, 11);
        if (chart) {
            Line(c, 3, 22, 17, 22);
            Line(c, 3, 14, 3, 23);
            SetPen(c, Blue);
            c.Polyline({{4, 20}, {8, 16}, {12, 19}, {17, 14}});
        } else {
            Word(c, 2, 13, "101", Ink);
        }
        if (error) {
            SetPen(c, Red, 2);
            Line(c, 21, 8, 29, 16);
            Line(c, 29, 8, 21, 16);
        } else {
            SetPen(c, Green, 2);
            Line(c, 20, 12, 24, 16);
            Line(c, 24, 16, 30, 7);
        }
    });
}

} // namespace

// Seven 40 × 32 pictures, appended in the order the header lists them.
void AddKMVSensorFunctionPictures(plat::ImageList& list)
{
    list.SetTransparentColor(Key);
    const auto picture = [](const std::function<void(Canvas&)>& draw) { return Drawn(40, 32, Key, draw); };
    // teach returns a drawing that differs only in the limit name shown in red. A green stroke
    // runs down from y 12 to 23 and stops above the dashed line at y 26.
    const auto teach = [](const char* limit) {
        return [limit](Canvas& c) {
            Word(c, 3, 1, "TEACH", Ink);
            Word(c, 3, 11, limit, Red);
            SetPen(c, Red, 1, plat::PenStyle::Dash);
            Line(c, 2, 26, 38, 26);
            SetPen(c, Green, 2);
            Line(c, 32, 12, 32, 23);
        };
    };
    // Index 0, "none", is a single grey dash.
    list.Add(picture([](Canvas& c) {
        SetPen(c, Grey, 2);
        Line(c, 12, 16, 28, 16);
    }));
    // A blue arrow pointing down onto the baseline at y 26.
    list.Add(picture([](Canvas& c) {
        Word(c, 4, 2, "PRESET", Ink);
        SetPen(c, Ink);
        Line(c, 4, 26, 36, 26);
        SetPen(c, Blue, 2);
        Line(c, 20, 13, 20, 24);
        c.brush = {Blue, plat::BrushStyle::Solid};
        c.Polygon({{16, 21}, {20, 25}, {24, 21}});
    }));
    list.Add(picture([](Canvas& c) {
        Word(c, 3, 2, "MIN", Blue);
        Word(c, 17, 16, "MAX", Blue);
        SetPen(c, Green, 2);
        Line(c, 4, 26, 13, 17);
        Line(c, 13, 17, 8, 17);
        Line(c, 13, 17, 13, 22);
    }));
    list.Add(picture([](Canvas& c) {
        Word(c, 6, 2, "HOLD", Ink);
        SetPen(c, Ink, 2);
        Line(c, 8, 22, 32, 22);
        Line(c, 8, 17, 8, 27);
        Line(c, 32, 17, 32, 27);
    }));
    list.Add(picture([](Canvas& c) {
        SetPen(c, Green);
        c.brush = {Green, plat::BrushStyle::Solid};
        c.Polygon({{6, 7}, {18, 16}, {6, 25}});
        Fill(c, 23, 10, 35, 22, Red);
    }));
    list.Add(picture(teach("LIM 1")));
    list.Add(picture(teach("LIM 2")));
}

void AddKMVSwitchConditionPictures(plat::ImageList& list)
{
    list.SetTransparentColor(Key);
    // With the limit at y 15 and y growing downward, falls goes from 9 to 21. staysAbove dips only
    // to 13. rises goes from 21 to 9. staysBelow comes up only to 17.
    const std::vector<QPoint> falls{{2, 9}, {16, 12}, {30, 21}};
    const std::vector<QPoint> staysAbove{{2, 9}, {16, 13}, {30, 9}};
    const std::vector<QPoint> rises{{2, 21}, {16, 18}, {30, 9}};
    const std::vector<QPoint> staysBelow{{2, 21}, {16, 17}, {30, 21}};
    // Limit 1 takes indices 0 to 3 in the order falls, staysAbove, rises, staysBelow. Limit 2
    // takes 4 to 7 in the opposite sense, starting with rises.
    for (const auto& curve : {falls, staysAbove, rises, staysBelow})
        list.Add(LimitCondition("LIM 1", curve));
    for (const auto& curve : {rises, staysBelow, falls, staysAbove})
        list.Add(LimitCondition("LIM 2", curve));
    // The nested loops give indices 8 (chart, error), 9 (chart, none), 10 (bits, error) and 11
    // (bits, none).
    for (const bool chart : {true, false})
        for (const bool error : {true, false})
            list.Add(ErrorCondition(chart, error));
}
