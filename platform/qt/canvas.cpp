/*
 * Draws on a 32-bit RGB image with Windows-style pixel rules. Single-pixel lines, frames,
 * rectangle fills and FillRect go through Plot, which writes the scan line directly and applies
 * the pen mode. Wide lines, polygon fills and ellipses use a short-lived QPainter with
 * antialiasing off and a composition mode taken from the pen mode; text and pictures also use a
 * QPainter. The pen position and the dash counter styleStep_ are shared state: MoveTo resets the
 * counter, and each plotted step advances it, so a pattern continues across connected LineTo
 * segments. FloodFill scans the pixels directly with its own visited map.
 */
#include "qt/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <utility>

namespace plat {

namespace {

// On/off run lengths of the styled cosmetic pens, as the Windows drawing layer uses them.
std::vector<int> StylePattern(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash:
        return {18, 6};
    case PenStyle::Dot:
        return {3, 3};
    case PenStyle::DashDot:
        return {9, 6, 3, 6};
    case PenStyle::DashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

QPainter::CompositionMode PainterMode(PenMode mode)
{
    switch (mode) {
    case PenMode::Xor:
        return QPainter::RasterOp_SourceXorDestination;
    case PenMode::Not:
        return QPainter::RasterOp_NotDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

} // namespace

Canvas::Canvas(QImage& image) : image_(&image)
{
    if (image_->format() != QImage::Format_RGB32)
        *image_ = image_->convertToFormat(QImage::Format_RGB32);
}

void Canvas::Plot(int x, int y, QRgb color)
{
    if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height())
        return;
    // The constructor guarantees Format_RGB32, so each scan line is an array of QRgb.
    QRgb& p = reinterpret_cast<QRgb*>(image_->scanLine(y))[x];
    switch (pen.mode) {
    case PenMode::Copy:
        // Alpha is forced to opaque, as RGB32 expects.
        p = color | 0xFF000000u;
        break;
    case PenMode::Xor:
        p = (p ^ color) | 0xFF000000u;
        break;
    case PenMode::Not:
        // Not inverts the pixel and ignores color.
        p = ~p | 0xFF000000u;
        break;
    }
}

void Canvas::Span(int x0, int x1, int y, QRgb color)
{
    for (int x = x0; x <= x1; ++x)
        Plot(x, y, color);
}

bool Canvas::StyleOn()
{
    const std::vector<int> pattern = StylePattern(pen.style);
    if (pattern.empty())
        return true;
    int total = 0;
    for (int run : pattern)
        total += run;
    // Even-indexed runs are on, odd ones off. Dash: total 24, step 20 gives at 20, past the 18
    // on-run, then 2 < 6 in run 1, so off.
    int at = styleStep_++ % total;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i])
            return i % 2 == 0;
        at -= pattern[i];
    }
    return true;
}

void Canvas::Line1(int x0, int y0, int x1, int y1)
{
    const QRgb color = pen.color.rgb();
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0, y = y0;
    // Bresenham's algorithm; the loop stops on reaching (x1, y1) before plotting it, so the end
    // pixel is left out and a zero-length line draws nothing.
    while (x != x1 || y != y1) {
        if (StyleOn())
            Plot(x, y, color);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// QPainter draws the whole line with round caps, end pixel included, and always solid, whatever
// the pen style.
void Canvas::WideLine(int x0, int y0, int x1, int y1)
{
    QPainter p(image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(PainterMode(pen.mode));
    p.setPen(QPen(pen.color, pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(x0, y0, x1, y1);
}

void Canvas::MoveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
    styleStep_ = 0;
}

void Canvas::LineTo(int x, int y)
{
    // A clear pen draws nothing but still moves the position.
    if (pen.style != PenStyle::Clear) {
        if (pen.width > 1)
            WideLine(penPos_.x(), penPos_.y(), x, y);
        else
            Line1(penPos_.x(), penPos_.y(), x, y);
    }
    penPos_ = QPoint(x, y);
}

void Canvas::Polyline(const std::vector<QPoint>& points)
{
    if (points.empty())
        return;
    const QPoint keep = penPos_;
    MoveTo(points[0].x(), points[0].y());
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].x(), points[i].y());
    // The pen position is put back to what it was before the call.
    penPos_ = keep;
}

void Canvas::Polygon(const std::vector<QPoint>& points)
{
    if (points.size() < 2)
        return;
    // Fewer than three points enclose no area; two points only get the outline, drawn there and
    // back.
    if (brush.style == BrushStyle::Solid && points.size() >= 3) {
        QPainter p(image_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setCompositionMode(PainterMode(pen.mode));
        p.setPen(Qt::NoPen);
        p.setBrush(brush.color);
        p.drawPolygon(QPolygon(QList<QPoint>(points.begin(), points.end())), Qt::OddEvenFill);
    }
    const QPoint keep = penPos_;
    MoveTo(points[0].x(), points[0].y());
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].x(), points[i].y());
    LineTo(points[0].x(), points[0].y());
    penPos_ = keep;
}

void Canvas::Outline(int left, int top, int right, int bottom)
{
    // Each pixel of the frame once, so that an exclusive-or frame drawn twice disappears.
    if (right - left < 1 || bottom - top < 1)
        return;
    // right and bottom are exclusive, so r and b are the last covered column and row. Each Line1
    // leaves out its end, which is the start of the next, so the four sides cover every frame
    // pixel once.
    const int r = right - 1, b = bottom - 1;
    styleStep_ = 0;
    // A one-pixel-wide or one-pixel-high frame is a single line; for left 0, right 1, top 0,
    // bottom 5, Line1 plots rows 0 to 3 and Plot adds (0, 4).
    if (r == left || b == top) {
        Line1(left, top, r, b);
        Plot(r, b, pen.color.rgb());
        return;
    }
    Line1(left, top, r, top);
    Line1(r, top, r, b);
    Line1(r, b, left, b);
    Line1(left, b, left, top);
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    if (pen.style == PenStyle::Clear) {
        // Without a pen the filled area is one pixel smaller in each direction.
        if (brush.style == BrushStyle::Solid)
            for (int y = top; y < bottom - 1; ++y)
                Span(left, right - 2, y, brush.color.rgb());
        return;
    }
    const int width = std::max(1, pen.width);
    // The frame grows out pixels outward and in pixels inward from the nominal edge; width 3 gives
    // out 1, in 1 and frames at k = -1, 0, 1; width 1 gives one frame at k 0.
    const int out = (width - 1) / 2, in = width / 2;
    if (brush.style == BrushStyle::Solid)
        for (int y = top + 1 + in; y < bottom - 1 - in; ++y)
            Span(left + 1 + in, right - 2 - in, y, brush.color.rgb());
    const PenStyle style = pen.style;
    // Dash patterns apply only at width 1, so stacked frames are drawn solid, and the style is
    // restored afterwards.
    if (width > 1)
        pen.style = PenStyle::Solid;
    for (int k = -out; k <= in; ++k)
        Outline(left + k, top + k, right - k, bottom - k);
    pen.style = style;
}

void Canvas::Ellipse(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    if (right - left < 1 || bottom - top < 1)
        return;
    QPainter p(image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(PainterMode(pen.mode));
    if (pen.style == PenStyle::Clear)
        p.setPen(Qt::NoPen);
    else
        p.setPen(QPen(pen.color, pen.width > 1 ? pen.width : 0));
    p.setBrush(brush.style == BrushStyle::Solid ? QBrush(brush.color) : QBrush(Qt::NoBrush));
    // The rectangle passed is one pixel narrower and shorter than the exclusive bounds.
    p.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void Canvas::FillRect(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    for (int y = top; y < bottom; ++y)
        Span(left, right - 1, y, brush.color.rgb());
}

QFont Canvas::TextFont() const
{
    QFont f = font;
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

int Canvas::TextWidth(const QString& text) const
{
    return QFontMetrics(TextFont()).horizontalAdvance(text);
}

int Canvas::TextHeight(const QString& text) const
{
    Q_UNUSED(text);
    // The height is the font's line height; the text does not change it.
    return QFontMetrics(TextFont()).height();
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    const QFont f = TextFont();
    const QFontMetrics metrics(f);
    QPainter p(image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    if (brush.style == BrushStyle::Solid)
        p.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), brush.color);
    p.setFont(f);
    p.setPen(fontColor);
    // y is the top of the text box, while drawText takes the baseline, hence the ascent.
    p.drawText(x, y + metrics.ascent(), text);
}

void Canvas::Draw(int x, int y, const QImage& picture)
{
    if (picture.isNull())
        return;
    QPainter p(image_);
    // Default SourceOver composition blends the picture by its alpha.
    p.drawImage(x, y, picture);
}

QColor Canvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height())
        return QColor();
    return QColor(image_->pixel(x, y));
}

void Canvas::SetPixel(int x, int y, const QColor& color)
{
    if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height())
        return;
    image_->setPixel(x, y, color.rgb() | 0xFF000000u);
}

void Canvas::FloodFill(int x, int y, const QColor& color, FillStyle style)
{
    const int w = image_->width(), h = image_->height();
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    // Colours are compared without alpha.
    const QRgb target = color.rgb() & 0xFFFFFFu;
    const QRgb fill = brush.color.rgb() | 0xFF000000u;
    // Marks filled pixels so that none is taken twice; otherwise a Border fill, or a Surface fill
    // whose brush colour equals the target, would find its own pixels fillable again and never
    // end.
    std::vector<bool> done(std::size_t(w) * std::size_t(h), false);
    auto at = [&](int px, int py) -> QRgb& { return reinterpret_cast<QRgb*>(image_->scanLine(py))[px]; };
    auto fillable = [&](int px, int py) {
        if (done[std::size_t(py) * std::size_t(w) + std::size_t(px)])
            return false;
        const bool same = (at(px, py) & 0xFFFFFFu) == target;
        return style == FillStyle::Border ? !same : same;
    };
    if (!fillable(x, y))
        return;
    std::vector<QPoint> seeds{QPoint(x, y)};
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        const int sy = seed.y();
        if (!fillable(seed.x(), sy))
            continue;
        int x0 = seed.x(), x1 = seed.x();
        // Widens the seed to the whole run of fillable pixels on its row.
        while (x0 > 0 && fillable(x0 - 1, sy))
            --x0;
        while (x1 < w - 1 && fillable(x1 + 1, sy))
            ++x1;
        for (int px = x0; px <= x1; ++px) {
            done[std::size_t(sy) * std::size_t(w) + std::size_t(px)] = true;
            at(px, sy) = fill;
        }
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            bool inRun = false;
            for (int px = x0; px <= x1; ++px) {
                const bool f = fillable(px, ny);
                // One seed per run of fillable pixels on the neighbouring row; the run is widened
                // when the seed is popped.
                if (f && !inRun)
                    seeds.emplace_back(px, ny);
                inRun = f;
            }
        }
    }
}

} // namespace plat
