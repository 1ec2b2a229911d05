/*
 * Paints the small pictures of the output pages onto RGB32 images filled with
 * OutputGlyphBackground. Each glyph list is a static table of drawing functions, and an index
 * picks one entry. Drawn checks the index, Glyph gives the entry a fresh square and a canvas, and
 * the entry draws through the helpers below. Each helper sets the pen, brush or font it uses
 * rather than relying on what an earlier shape left. The count overloads send the last index of a
 * shorter set to the warning sign.
 */
#include "outputpictures.h"

#include "qt/canvas.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace {

const QColor Ink{0, 0, 0};
const QColor Paper{255, 255, 255};
const QColor Good{0, 96, 0};
const QColor Bad{210, 30, 30};
const QColor Signal{30, 90, 200};
const QColor Caution{250, 210, 40};
const QColor Grey{110, 110, 110};

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(OutputGlyphBackground);
    return image;
}

QImage Glyph(const std::function<void(plat::Canvas&)>& draw)
{
    QImage image = Blank(OutputGlyphSize, OutputGlyphSize);
    plat::Canvas canvas(image);
    // A null entry, such as index 0 of each table, leaves the glyph blank in the background
    // colour.
    if (draw)
        draw(canvas);
    return image;
}

void Line(plat::Canvas& c, int x0, int y0, int x1, int y1, const QColor& colour, int width = 1)
{
    // Width is set on every call as well as colour, so a thick line drawn earlier does not widen
    // the next one.
    c.pen.color = colour;
    c.pen.width = width;
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

void Box(plat::Canvas& c, int left, int top, int right, int bottom, const QColor& fill, const QColor& edge)
{
    // The edge pen is one pixel wide whatever was set before; the same colour for fill and edge
    // gives a plain block.
    c.brush = {fill, plat::BrushStyle::Solid};
    c.pen.color = edge;
    c.pen.width = 1;
    c.Rectangle(left, top, right, bottom);
}

void Disc(plat::Canvas& c, int left, int top, int size, const QColor& fill)
{
    c.brush = {fill, plat::BrushStyle::Solid};
    c.pen.color = Ink;
    c.pen.width = 1;
    // A circle of diameter size with its bounding square's top-left corner at (left, top).
    c.Ellipse(left, top, left + size, top + size);
}

void Text(plat::Canvas& c, int x, int y, const QString& text, int points, const QColor& colour = Ink)
{
    c.font.setPointSize(points);
    c.font.setBold(true);
    c.fontColor = colour;
    // Leaves the brush style clear; each helper that fills sets its own brush again.
    c.brush.style = plat::BrushStyle::Clear;
    c.TextOut(x, y, text);
}

// Bars of the pattern's widths (a gap after each), from left to right, top to bottom - 1.
void Bars(plat::Canvas& c, int left, int right, int top, int bottom, const QColor& colour = Ink)
{
    // Bar widths in pixels, used again from the start once exhausted.
    static const int pattern[] = {2, 1, 1, 3, 1, 2, 1, 1, 2, 3, 1, 1};
    c.brush = {colour, plat::BrushStyle::Solid};
    int x = left;
    for (int i = 0; x < right; i = (i + 1) % int(std::size(pattern))) {
        // The last bar is cut to end at right: with left 4 and right 5, the first width 2 becomes
        // 1 and the loop stops.
        const int w = std::min(pattern[i], right - x);
        c.FillRect(x, top, x + w, bottom);
        // One pixel of gap follows each bar and one more every third bar: from left 4 the bars
        // start at 4, 7 and 9, then 12.
        x += w + 1 + (i % 3 == 2 ? 1 : 0);
    }
}

void ArrowHead(plat::Canvas& c, int x, int y, int dx, const QColor& colour)
{
    // Four vertical strokes, each a pixel longer at both ends, step back from the tip at (x, y):
    // dx 1 steps left so the head points right, and dx -1 points it left.
    for (int i = 0; i < 4; ++i)
        Line(c, x - dx * i, y - i, x - dx * i, y + i + 1, colour);
}

void Warning(plat::Canvas& c)
{
    c.brush = {Caution, plat::BrushStyle::Solid};
    c.pen = {Ink, 1};
    c.Polygon({{15, 2}, {28, 26}, {2, 26}});
    c.brush.color = Ink;
    c.FillRect(14, 9, 17, 19);
    c.FillRect(14, 21, 17, 24);
}

void Token(plat::Canvas& c, const char* text)
{
    // The glyph is replaced by PaintOutputToken's result, refilled with its top-left pixel's
    // colour and carrying the quoted character.
    c.Image() = PaintOutputToken(c.Image(), QString::fromLatin1(text));
}

const std::vector<std::function<void(plat::Canvas&)>>& TitleDrawings()
{
    // Built once on first use; eight entries in glyph order, matching OutputTitleGlyphs, with
    // index 0 empty and the warning sign last.
    static const std::vector<std::function<void(plat::Canvas&)>> drawings{
        nullptr,
        [](plat::Canvas& c) { Token(c, "'1'"); },
        [](plat::Canvas& c) { Token(c, "'2'"); },
        // Number of labels: stacked labels with a count.
        [](plat::Canvas& c) {
            for (int i = 0; i < 3; ++i) {
                // Each label is shifted 2 right and 5 down and drawn over the one before, with its
                // bars inset two pixels.
                Box(c, 3 + 2 * i, 3 + 5 * i, 19 + 2 * i, 12 + 5 * i, Paper, Ink);
                Bars(c, 5 + 2 * i, 17 + 2 * i, 5 + 5 * i, 11 + 5 * i);
            }
            Text(c, 19, 14, QStringLiteral("n"), 9, Signal);
        },
        // Reading gate counter: a counter display.
        [](plat::Canvas& c) {
            Box(c, 2, 8, 28, 22, Paper, Ink);
            for (int i = 0; i < 3; ++i)
                Box(c, 4 + 8 * i, 10, 10 + 8 * i, 20, Ink, Ink);
            Text(c, 5, 9, QStringLiteral("1 2 3"), 6, Paper);
        },
        // Device address: the reader with its address tag.
        [](plat::Canvas& c) {
            Box(c, 3, 9, 21, 25, Grey, Ink);
            Box(c, 6, 12, 12, 18, Signal, Ink);
            Disc(c, 15, 19, 4, Good);
            Box(c, 16, 2, 28, 11, Paper, Ink);
            Text(c, 17, 1, QStringLiteral("@"), 6);
        },
        // Reading state: good and bad lamps.
        [](plat::Canvas& c) {
            Box(c, 9, 2, 21, 28, Grey, Ink);
            Disc(c, 11, 4, 8, Good);
            Disc(c, 11, 17, 8, Bad);
        },
        Warning,
    };
    return drawings;
}

const std::vector<std::function<void(plat::Canvas&)>>& LabelDrawings()
{
    // Sixteen entries in glyph order, matching OutputLabelGlyphs, with index 0 empty and the
    // warning sign last.
    static const std::vector<std::function<void(plat::Canvas&)>> drawings{
        nullptr,
        [](plat::Canvas& c) { Token(c, "'1'"); },
        [](plat::Canvas& c) { Token(c, "'2'"); },
        // Code type: a barcode with its type tag.
        [](plat::Canvas& c) {
            Bars(c, 3, 20, 4, 26);
            Box(c, 17, 14, 29, 26, Paper, Ink);
            Text(c, 18, 13, QStringLiteral("T"), 7, Signal);
        },
        // Label length: the span over the bars.
        [](plat::Canvas& c) {
            Bars(c, 4, 26, 13, 27);
            Line(c, 3, 7, 27, 7, Signal);
            ArrowHead(c, 3, 7, -1, Signal);
            ArrowHead(c, 26, 7, 1, Signal);
        },
        // Separator: the mark between two labels.
        [](plat::Canvas& c) {
            Bars(c, 2, 10, 6, 24);
            Bars(c, 20, 28, 6, 24);
            Line(c, 15, 3, 15, 27, Bad, 2);
        },
        // Reading quality: rising bars.
        [](plat::Canvas& c) {
            for (int i = 0; i < 4; ++i)
                Box(c, 3 + 6 * i, 22 - 5 * i, 8 + 6 * i, 27, i < 3 ? Good : Grey, Ink);
        },
        // Number of scans: scan lines across a barcode.
        [](plat::Canvas& c) {
            Bars(c, 5, 25, 4, 26);
            for (int y : {9, 15, 21})
                Line(c, 1, y, 29, y, Bad);
        },
        // Code position: a target on the barcode.
        [](plat::Canvas& c) {
            Bars(c, 4, 26, 6, 24, Grey);
            // A clear brush keeps the ring from covering the bars inside it.
            c.brush.style = plat::BrushStyle::Clear;
            c.pen = {Bad, 2};
            c.Ellipse(7, 7, 23, 23);
            Line(c, 15, 2, 15, 28, Bad);
            Line(c, 2, 15, 28, 15, Bad);
        },
        // Reading direction: forward and backward.
        [](plat::Canvas& c) {
            Line(c, 3, 10, 26, 10, Signal, 2);
            ArrowHead(c, 27, 10, 1, Signal);
            Line(c, 4, 20, 27, 20, Bad, 2);
            ArrowHead(c, 2, 20, -1, Bad);
        },
        // Code slot: the slot list with the slot that decoded.
        [](plat::Canvas& c) {
            for (int i = 0; i < 4; ++i)
                Box(c, 4, 3 + 6 * i, 26, 8 + 6 * i, i == 1 ? Signal : Paper, Ink);
        },
        // Reference code result: decoded against reference.
        [](plat::Canvas& c) {
            Bars(c, 2, 11, 4, 26);
            Bars(c, 19, 28, 4, 26);
            Box(c, 12, 9, 18, 12, Good, Good);
            Box(c, 12, 17, 18, 20, Good, Good);
        },
        // Good read character.
        [](plat::Canvas& c) {
            Line(c, 4, 15, 12, 24, Good, 3);
            Line(c, 12, 24, 26, 5, Good, 3);
        },
        // No read character.
        [](plat::Canvas& c) {
            Line(c, 5, 5, 25, 25, Bad, 3);
            Line(c, 25, 5, 5, 25, Bad, 3);
        },
        // Busy character: an hourglass.
        [](plat::Canvas& c) {
            c.brush = {Caution, plat::BrushStyle::Solid};
            c.pen = {Ink, 1};
            c.Polygon({{7, 3}, {23, 3}, {15, 15}});
            c.Polygon({{15, 15}, {23, 27}, {7, 27}});
            Line(c, 5, 3, 26, 3, Ink, 2);
            Line(c, 5, 27, 26, 27, Ink, 2);
        },
        Warning,
    };
    return drawings;
}

QImage Drawn(const std::vector<std::function<void(plat::Canvas&)>>& drawings, int index)
{
    // Indices out of range, negative ones included, give a null image.
    if (index < 0 || index >= int(drawings.size()))
        return QImage();
    return Glyph(drawings[size_t(index)]);
}

} // namespace

QImage OutputTitleGlyph(int index)
{
    return Drawn(TitleDrawings(), index);
}

QImage OutputLabelGlyph(int index)
{
    return Drawn(LabelDrawings(), index);
}

QImage OutputTitleGlyph(int index, int count)
{
    // The last index of a set maps to the table's last entry: with count 5, index 4 gives 7, and
    // indices 0 to 3 stay as they are.
    return OutputTitleGlyph(index == count - 1 ? OutputTitleGlyphs - 1 : index);
}

QImage OutputLabelGlyph(int index, int count)
{
    return OutputLabelGlyph(index == count - 1 ? OutputLabelGlyphs - 1 : index);
}

QImage OutputBarcodePicture(int width, int height, const QColor& background)
{
    QImage image = Blank(width, height);
    // Fills with the caller's background; the white box then leaves a one-pixel frame of it at the
    // edge.
    image.fill(background);
    plat::Canvas c(image);
    Box(c, 1, 1, width - 1, height - 1, Paper, Paper);
    // Room for the digits is kept only from height 24: at height 30 the bars run from 3 to 19 and
    // the text starts at y 17, while at height 20 the bars reach 17 and no text is drawn.
    const int digits = height >= 24 ? 8 : 0;
    Bars(c, 4, width - 4, 3, height - 3 - digits);
    if (digits > 0)
        Text(c, width / 2 - 14, height - 3 - digits - 2, QStringLiteral("4711"), 6);
    return image;
}

QImage PaintOutputToken(const QImage& glyph, const QString& text)
{
    QFont font;
    font.setPointSize(12);
    return PaintOutputToken(glyph, text, font, QPoint(5, 5));
}

QImage PaintOutputToken(const QImage& glyph, const QString& text, const QFont& font, const QPoint& at)
{
    // Works on a converted copy; a null glyph comes back null undrawn.
    QImage image = glyph.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return image;
    plat::Canvas c(image);
    // This fill wipes everything drawn before, leaving only the text on a plain background.
    c.brush = {QColor(image.pixel(0, 0)), plat::BrushStyle::Solid};
    c.FillRect(0, 0, image.width(), image.height());
    c.font = font;
    c.fontColor = Ink;
    c.TextOut(at.x(), at.y(), text);
    return image;
}
