/*
 * Draws the small pictures of the input and output pages in code, each on its own image, and adds
 * them to image lists. Sketch wraps a QImage and a canvas and offers the drawing primitives. The
 * picture functions draw one picture per mode, function or event number, and AddPictures adds them
 * in number order, so each image's index is its number. Key is the background of every list
 * picture, and each list declares it transparent, so anything painted in Key becomes a hole.
 */
#include "dxr5xiopictures.h"

#include "qt/canvas.h"
#include "qt/imagelist.h"

#include <vector>

namespace {

using plat::Canvas;

// Used only for the background and to cut holes; in a list that declares it transparent, it
// disappears.
const QColor Key(255, 0, 255);
const QColor Ink(0, 0, 0);
const QColor Paper(255, 255, 255);
const QColor Grey(128, 128, 128);
const QColor Light(210, 210, 210);
const QColor Green(20, 150, 40);
const QColor Red(210, 30, 30);
const QColor Blue(30, 90, 200);
const QColor Amber(230, 160, 20);

// One picture on a canvas of its own.
class Sketch {
public:
    // The canvas draws into image_, so image_ must be declared before canvas_. The background
    // fills the whole picture before any drawing.
    Sketch(int width, int height, const QColor& background = Key)
        : image_(width, height, QImage::Format_RGB32), canvas_(image_)
    {
        image_.fill(background);
        canvas_.font.setPixelSize(10);
        canvas_.font.setBold(true);
    }

    QImage Image() const { return image_; }

    // Each primitive sets what it draws with, so none depends on what an earlier call left on the
    // canvas.
    void Line(int x0, int y0, int x1, int y1, const QColor& colour, int width = 1)
    {
        canvas_.pen = {colour, width, plat::PenStyle::Solid, plat::PenMode::Copy};
        canvas_.MoveTo(x0, y0);
        canvas_.LineTo(x1, y1);
    }
    void Box(int left, int top, int right, int bottom, const QColor& fill, const QColor& frame)
    {
        canvas_.pen = {frame, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
        canvas_.brush = {fill, plat::BrushStyle::Solid};
        canvas_.Rectangle(left, top, right, bottom);
    }
    void Disc(int left, int top, int right, int bottom, const QColor& fill, const QColor& frame)
    {
        canvas_.pen = {frame, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
        canvas_.brush = {fill, plat::BrushStyle::Solid};
        canvas_.Ellipse(left, top, right, bottom);
    }
    void Shape(const std::vector<QPoint>& points, const QColor& fill)
    {
        // The outline takes the fill colour, so a shape has no visible border.
        canvas_.pen = {fill, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
        canvas_.brush = {fill, plat::BrushStyle::Solid};
        canvas_.Polygon(points);
    }
    void Text(int x, int y, const QString& text, const QColor& colour)
    {
        // A clear brush keeps the text background from covering what lies beneath; the next Box,
        // Disc or Shape sets a solid brush again.
        canvas_.brush.style = plat::BrushStyle::Clear;
        canvas_.fontColor = colour;
        canvas_.TextOut(x, y, text);
    }

    // A label's bars on white.
    void Barcode(int left, int top, int right, int bottom)
    {
        Box(left, top, right, bottom, Paper, Grey);
        // Widths cycle through this pattern: even positions are black bars and odd ones are gaps.
        // From left + 2 this gives a 1-pixel bar, a 2-pixel gap, then a 1-pixel bar at left + 5,
        // continuing until 2 pixels before the right edge.
        static constexpr int bars[] = {1, 2, 1, 1, 3, 1, 2, 1, 1, 2, 1, 3};
        constexpr int count = int(std::size(bars));
        int x = left + 2;
        for (int i = 0; x < right - 2; x += bars[i % count], ++i)
            for (int k = 0; i % 2 == 0 && k < bars[i % count] && x + k < right - 2; ++k)
                Line(x + k, top + 2, x + k, bottom - 2, Ink);
    }
    void Check(int x, int y)
    {
        Line(x, y + 4, x + 3, y + 7, Green, 2);
        Line(x + 3, y + 7, x + 8, y, Green, 2);
    }
    void Cross(int x, int y)
    {
        Line(x, y, x + 7, y + 7, Red, 2);
        Line(x, y + 7, x + 7, y, Red, 2);
    }
    void Start(int x, int y, int size) { Shape({{x, y}, {x + size, y + size}, {x, y + 2 * size}}, Green); }
    void Stop(int x, int y, int size) { Box(x, y, x + size, y + size, Red, Red); }
    // A light barrier: its housing with the lens, and the beam to the right.
    void Sensor(int x, int y, const QColor& housing)
    {
        Box(x, y, x + 9, y + 12, housing, Ink);
        Disc(x + 2, y + 3, x + 7, y + 8, Blue, Ink);
    }
    // A memory the code is taught into.
    void Memory(int x, int y)
    {
        Box(x, y, x + 12, y + 8, Amber, Ink);
        for (int k = x + 2; k < x + 11; k += 3) {
            Line(k, y - 2, k, y, Ink);
            Line(k, y + 8, k, y + 10, Ink);
        }
    }
    // An arrow turning round: polling again and again.
    void Cycle(int x, int y)
    {
        // Two rings one pixel apart make a 2-pixel circle. A Key box then erases its top right,
        // and the triangle turns the gap into an arrow head; the rings' Key inside stays a hole.
        Disc(x, y, x + 12, y + 12, Key, Blue);
        Disc(x + 1, y + 1, x + 11, y + 11, Key, Blue);
        Box(x + 7, y - 1, x + 13, y + 5, Key, Key);
        Shape({{x + 6, y - 1}, {x + 10, y + 2}, {x + 6, y + 5}}, Blue);
    }
    void Arrow(int x0, int x1, int y, const QColor& colour)
    {
        Line(x0, y, x1, y, colour, 2);
        // head is -4 when the arrow points right, so the triangle's base lies 4 behind the tip.
        // The tip reaches 1 past x1 to cover the end of the line.
        const int head = x1 > x0 ? -4 : 4;
        Shape({{x1 + (x1 > x0 ? 1 : -1), y}, {x1 + head, y - 4}, {x1 + head, y + 4}}, colour);
    }

private:
    QImage image_;
    Canvas canvas_;
};

// Two inputs drawn as numbered boxes.
void TwoInputs(Sketch& s)
{
    s.Box(2, 3, 13, 14, Light, Ink);
    s.Text(4, 3, QStringLiteral("1"), Ink);
    s.Box(2, 18, 13, 29, Light, Ink);
    s.Text(4, 18, QStringLiteral("2"), Ink);
}

QImage ModePicture(int mode)
{
    Sketch s(40, 32);
    switch (mode) {
    case 0:
        s.Sensor(4, 10, Light);
        s.Cross(24, 12);
        break;
    case 1:
        s.Sensor(4, 10, Light);
        s.Arrow(15, 35, 16, Green);
        break;
    case 2:
    case 3:
        TwoInputs(s);
        s.Line(13, 8, 22, 12, Ink);
        s.Line(13, 23, 22, 19, Ink);
        s.Box(22, 7, 37, 25, Paper, Ink);
        s.Text(mode == 2 ? 26 : 23, 10, mode == 2 ? QStringLiteral("&") : QStringLiteral("\u22651"), Ink);
        break;
    default: {
        // One input after the other: the arrow runs from the first to the second.
        TwoInputs(s);
        // Mode 4 draws the arrow from input 1 down to input 2; every higher mode draws it upwards.
        const bool downwards = mode == 4;
        s.Line(20, downwards ? 8 : 23, 20, downwards ? 21 : 10, Blue, 2);
        s.Shape(downwards ? std::vector<QPoint>{{16, 20}, {24, 20}, {20, 26}}
                          : std::vector<QPoint>{{16, 11}, {24, 11}, {20, 5}},
                Blue);
        s.Arrow(26, 37, 16, Green);
        break;
    }
    }
    return s.Image();
}

QImage FunctionPicture(int function)
{
    Sketch s(40, 32);
    switch (function) {
    case 0:
        // A grey ring with a slash, its inside left in Key.
        s.Disc(12, 6, 29, 23, Key, Grey);
        s.Line(15, 20, 27, 8, Grey, 2);
        break;
    case 1:
        s.Barcode(2, 6, 22, 26);
        s.Start(26, 5, 5);
        s.Stop(26, 19, 8);
        break;
    case 2:
        s.Barcode(2, 4, 18, 22);
        // An arrow points down from the label into the memory chip below it.
        s.Line(27, 3, 27, 14, Blue, 2);
        s.Shape({{23, 13}, {31, 13}, {27, 18}}, Blue);
        s.Memory(21, 21);
        break;
    case 3: {
        // A wheel with its teeth: the reader sets itself up.
        s.Disc(10, 6, 31, 27, Grey, Ink);
        // Four thick lines (vertical, horizontal and the two diagonals) stick out of the disc as
        // teeth. The Key hub drawn after them cuts out the centre.
        for (const auto& [x0, y0, x1, y1] : {std::array{20, 2, 20, 31}, std::array{6, 16, 35, 16},
                                             std::array{10, 6, 31, 27}, std::array{10, 27, 31, 6}})
            s.Line(x0, y0, x1, y1, Grey, 3);
        s.Disc(15, 11, 26, 22, Key, Ink);
        break;
    }
    case 4:
        s.Barcode(2, 6, 20, 26);
        s.Cycle(24, 10);
        break;
    case 5:
        s.Barcode(2, 3, 16, 17);
        s.Memory(3, 22);
        s.Cycle(24, 10);
        break;
    default:
        s.Start(4, 8, 8);
        s.Cycle(22, 10);
        break;
    }
    return s.Image();
}

QImage EventPicture(int event)
{
    Sketch s(32, 24);
    // Events 2, 3, 6 and 7 compare with reference code 1 or 2.
    const auto reference = [&s](const char* digit) {
        s.Barcode(1, 3, 11, 20);
        // The digit to the right of the small label names the reference code.
        s.Text(13, 5, QString::fromLatin1(digit), Blue);
    };
    switch (event) {
    case 0:
        s.Barcode(1, 2, 17, 21);
        s.Stop(21, 7, 9);
        break;
    case 1:
        s.Barcode(1, 2, 17, 21);
        s.Start(21, 5, 6);
        break;
    case 2:
    case 6:
        reference(event == 2 ? "1" : "2");
        s.Check(21, 7);
        break;
    case 3:
    case 7:
        reference(event == 3 ? "1" : "2");
        s.Cross(22, 8);
        break;
    case 4:
        s.Barcode(1, 2, 17, 21);
        s.Check(20, 7);
        break;
    case 5:
        s.Barcode(1, 2, 17, 21);
        s.Cross(21, 8);
        break;
    default: {
        // The quality monitor's bars: low and red, or high and green.
        const bool good = event == 9;
        // Bars are 8 pixels apart and grow by 5, with tops at y 14, 9 and 4, all ending at y 21.
        const int heights[] = {6, 11, 16};
        for (int i = 0; i < 3; ++i)
            s.Box(4 + i * 8, 20 - heights[i], 10 + i * 8, 21, good || i == 0 ? (good ? Green : Red) : Light, Ink);
        break;
    }
    }
    return s.Image();
}

void AddPictures(plat::ImageList& list, int count, QImage (*draw)(int))
{
    list.SetTransparentColor(Key);
    // Pictures go in in number order, so the picture for number i sits at index i.
    for (int i = 0; i < count; ++i)
        list.Add(draw(i));
}

} // namespace

void AddSensorModePictures(plat::ImageList& list)
{
    AddPictures(list, SensorModePictures, ModePicture);
}

void AddSensorFunctionPictures(plat::ImageList& list)
{
    AddPictures(list, SensorFunctionPictures, FunctionPicture);
}

void AddSwitchEventPictures(plat::ImageList& list)
{
    AddPictures(list, SwitchEventPictures, EventPicture);
}

void AddListButtonPictures(plat::ImageList& list)
{
    list.SetTransparentColor(Key);
    // Index 0 holds the arrow pointing right and index 1 the one pointing left.
    for (const bool right : {true, false}) {
        Sketch s(16, 16);
        s.Arrow(right ? 2 : 13, right ? 13 : 2, 8, Blue);
        list.Add(s.Image());
    }
}

QImage SensorSymbolPicture(const QColor& background)
{
    Sketch s(16, 16, background);
    s.Sensor(1, 2, Light);
    // Short red dashes starting at x 11, 13 and 15 draw the beam.
    for (int x = 11; x < 16; x += 2)
        s.Line(x, 8, x + 1, 8, Red);
    return s.Image();
}

QImage SwitchPortPicture(const QColor& background)
{
    Sketch s(16, 16, background);
    // A short lead from the left edge runs into a light ring with a black centre.
    s.Line(0, 8, 4, 8, Ink);
    s.Disc(3, 2, 16, 15, Light, Ink);
    s.Disc(7, 6, 12, 11, Ink, Ink);
    return s.Image();
}

QImage LaserReflectorPicture(int size, const QColor& background)
{
    Sketch s(size, size, background);
    // With size 16 the frame spans x 2 to 14, and the stripes below it run at y 4, 8 and 12,
    // stopping before size - 3.
    s.Box(2, 1, size - 2, size - 1, Light, Ink);
    // The reflecting stripes.
    for (int y = 4; y < size - 3; y += 4)
        s.Line(4, y, size - 4, y, Amber, 2);
    return s.Image();
}

QImage LaserPollingPicture(bool fast, const QColor& background)
{
    Sketch s(25, 25, background);
    // Each pass draws one chevron 6 wide: fast draws two, at x 5 and 12, and slow draws a single
    // one at x 9.
    for (int left : fast ? std::vector<int>{5, 12} : std::vector<int>{9}) {
        s.Line(left, 6, left + 6, 12, Ink, 2);
        s.Line(left + 6, 12, left, 18, Ink, 2);
    }
    return s.Image();
}
