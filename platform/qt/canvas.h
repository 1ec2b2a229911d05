#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

namespace plat {

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
enum class PenMode { Copy, Xor, Not };
enum class BrushStyle { Solid, Clear };
// Border: fill up to pixels of the given colour. Surface: fill the pixels of the given colour.
enum class FillStyle { Border, Surface };

struct Pen {
    QColor color = Qt::black;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
};

struct Brush {
    QColor color = Qt::white;
    BrushStyle style = BrushStyle::Solid;
};

// Drawing on a picture with the Windows rules the forms' diagrams are built on: no antialiasing; a line
// leaves out its end pixel; a rectangle or ellipse (left, top, right, bottom) covers left .. right - 1
// and top .. bottom - 1; styled (dashed, dotted) lines only at width 1; the pen mode applies to lines,
// outlines and brush fills; text is drawn over a brush-coloured box unless the brush is clear. The
// canvas draws into an image it does not own (converted to 32-bit RGB when it is not).
class Canvas {
public:
    explicit Canvas(QImage& image);

    Pen pen;
    Brush brush;
    QFont font;
    QColor fontColor = Qt::black;

    QImage& Image() { return *image_; }
    int Width() const { return image_->width(); }
    int Height() const { return image_->height(); }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    QPoint PenPos() const { return penPos_; }
    // Lines through the points, the last point itself left out; the pen ends at the last point.
    void Polyline(const std::vector<QPoint>& points);
    // Filled with the brush (alternate rule) and outlined with the pen, closed.
    void Polygon(const std::vector<QPoint>& points);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // Fills left .. right - 1, top .. bottom - 1 with the brush colour (even when the brush is clear).
    void FillRect(int left, int top, int right, int bottom);

    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // Draws a picture with its top-left corner at (x, y); transparent pixels of the picture leave the
    // canvas as it was.
    void Draw(int x, int y, const QImage& picture);

    // Reading outside the picture gives an invalid colour; writing there does nothing.
    QColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, const QColor& color);

    // Scan-line fill with the brush colour from (x, y), over the 4-connected pixels that are not the
    // colour (Border) or that are the colour (Surface).
    void FloodFill(int x, int y, const QColor& color, FillStyle style);

private:
    void Plot(int x, int y, QRgb color);
    void Span(int x0, int x1, int y, QRgb color);
    void Line1(int x0, int y0, int x1, int y1);
    void WideLine(int x0, int y0, int x1, int y1);
    void Outline(int left, int top, int right, int bottom);
    bool StyleOn();
    QFont TextFont() const;

    QImage* image_;
    QPoint penPos_;
    int styleStep_ = 0;
};

} // namespace plat
