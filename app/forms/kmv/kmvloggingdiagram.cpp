#include "kmvloggingdiagram.h"

#include "logicdrawing.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int Head = 3;
constexpr int AxisX = 10;
// The run over which the slope is k pixels, and the least and most slope.
constexpr int Run = 100;
constexpr std::int64_t LeastSlope = 10;
constexpr std::int64_t MostSlope = 1000;
const QColor Aqua(0, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Green(0, 128, 0);

// Rounds toward zero, so -2.7 becomes -2.
std::int64_t Trunc(double value)
{
    return static_cast<std::int64_t>(value);
}

int ToInt(std::int64_t value)
{
    // Clamping before narrowing returns the nearest int for a far-off point rather than an
    // out-of-range conversion.
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// The part of a line between two rows of pixels far outside the picture: values out of the picture's
// scale would otherwise be drawn pixel by pixel.
void LineWithin(plat::Canvas& canvas, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    // Clips the segment's parameter range [0, 1] against the rows -h and 2h. Each crossing raises
    // t0 where the line enters and lowers t1 where it leaves. E.g. with h 100 and y from -300 to
    // 100, the -100 row gives t 0.5 entering. The 200 row gives 1.25, so the segment is drawn from
    // halfway to its end.
    const double lo = -canvas.Height(), hi = 2.0 * canvas.Height();
    double t0 = 0, t1 = 1;
    const double dy = static_cast<double>(y2 - y1);
    for (const double edge : {lo, hi}) {
        // A horizontal segment is drawn whole, unless it lies beyond an edge; then nothing is
        // drawn.
        if (dy == 0) {
            if ((edge == lo && y1 < lo) || (edge == hi && y1 > hi))
                return;
            continue;
        }
        const double t = (edge - static_cast<double>(y1)) / dy;
        const bool entering = (edge == lo) == (dy > 0);
        if (entering)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // An empty range means the segment lies wholly outside the rows.
    if (t0 > t1)
        return;
    const auto at = [&](double t, std::int64_t a, std::int64_t b) {
        return static_cast<int>(static_cast<double>(a) + t * static_cast<double>(b - a));
    };
    Line(canvas, at(t0, x1, x2), at(t0, y1, y2), at(t1, x1, x2), at(t1, y1, y2));
}

} // namespace

TKMVLoggingDiagram PaintKMVLoggingDiagram(plat::Canvas& canvas, const TKMVLoggingInput& in, int bandHeight)
{
    TKMVLoggingDiagram out;
    const int w = canvas.Width(), h = canvas.Height();
    // xA is the x axis's arrow tip; xR, 10 left of it, is the P max line and the characteristic's
    // right end.
    const int xL = AxisX, xA = w - 10, xR = xA - 10;
    const int yT = 0, yB = h, yM = yT + (yB - yT) / 2;

    canvas.brush = {in.background, plat::BrushStyle::Solid};
    SetPen(canvas, Qt::black);
    canvas.FillRect(0, 0, w, h);
    Line(canvas, xL - Head, yT + Head, xL, yT);
    Line(canvas, xL + Head, yT + Head, xL, yT);
    Line(canvas, xL, yT, xL, yB);
    Line(canvas, xA - Head, yM - Head, xA, yM);
    Line(canvas, xA - Head, yM + Head, xA, yM);
    Line(canvas, xL - 1, yM, xA, yM);
    canvas.fontColor = Qt::black;
    canvas.TextOut(xL - 9, yM - 6, QStringLiteral("0"));
    // The band picture is centred vertically on the x axis; only its place is returned.
    out.band = {xL, yM - bandHeight / 2};
    SetPen(canvas, Qt::black, 1, plat::PenStyle::Dash);
    Line(canvas, xR, yT - 10, xR, yB);

    // Length units per pixel; a span narrower than the pixels has no scale, and nothing more is drawn.
    const std::int64_t span = std::llabs(in.pMax - in.pMin);
    // E.g. a span of 10000 over 200 pixels gives 50 units per pixel. A span under the pixel width
    // truncates to 0 and the diagram stops after the axes.
    const std::int64_t s = span / (xR - xL);
    if (s == 0)
        return out;
    const std::int64_t startPx = in.startValue / s;
    const std::int64_t presetPx = in.presetValue / s;
    // The offset counts only when the layout has it and the preset mode is nonzero. Dividing by
    // 100 turns it into length units, so 250000 gives 2500.
    const std::int64_t tiOff = in.hasPresetOffset && in.presetMode != 0 ? in.presetOffset / 100 : 0;
    const bool down = in.direction == 1;

    std::int64_t x1 = xL, x2 = xR;
    // Counting up, the line rises from the x axis at the left to the top at the right. Counting
    // down, it falls from the top to the x axis.
    std::int64_t y1 = down ? yT : yM, y2 = down ? yM : yT;
    std::int64_t dx = 0, dy = 0;
    bool drawLine = false;
    if (in.scaling > 0) {
        // The slope is scaling/10 pixels over Run. It is held at least LeastSlope below a scaling
        // of 1000 and at most MostSlope from 1000 up, and the top end moves down by Run - k. E.g.
        // scaling 500 gives k 50, lowering the top end 50 pixels.
        std::int64_t k = in.scaling / 10;
        k = in.scaling >= 1000 ? std::min(k, MostSlope) : std::max(k, LeastSlope);
        (down ? y1 : y2) += Run - k;
        drawLine = true;
    }
    if (tiOff != 0) {
        // E.g. an offset of 2500 over a span of 10000 gives dx = 2500 * 100 / 10000 = 25 pixels.
        dx = tiOff * Run / span;
        const double run = static_cast<double>(std::llabs(x2 - x1));
        const std::int64_t rise = std::llabs(y2 - y1);
        // The line moves along itself until it meets the x axis at the preset's band position.
        if (drawLine && rise != 0) {
            // m is pixels across per pixel of rise, so moving dx across shifts an end by dx / m
            // rows. dy keeps that shift, signed by direction, for the preset point's row; without
            // a sloped line it stays 0.
            const double m = run / static_cast<double>(rise);
            if (!down) {
                y2 = Trunc(static_cast<double>(y1) - (run - static_cast<double>(dx)) / m);
                y1 = Trunc(static_cast<double>(y1) + static_cast<double>(dx) / m);
                dy = Trunc(static_cast<double>(dx) / m);
            } else {
                y1 = Trunc(static_cast<double>(y2) - static_cast<double>(dx) / m);
                y2 = Trunc(static_cast<double>(y2) + (run - static_cast<double>(dx)) / m);
                dy = -Trunc(static_cast<double>(dx) / m);
            }
        }
    }

    if (tiOff != 0) {
        SetPen(canvas, Aqua);
        if (in.presetValue != 0) {
            // A nonzero preset value lifts the line by its pixels before the preset point is taken
            // from it.
            y1 -= presetPx;
            y2 -= presetPx;
        }
        // The preset point stands dx right of the y axis on the line's row there. A solid line
        // joins it to the y axis and a dotted one runs on to P max; the drop to the x axis is
        // drawn only with a nonzero preset value.
        const std::int64_t yP = y1 - dy;
        const std::int64_t xP = xL + dx;
        if (in.presetValue != 0) {
            out.presetSymbol = true;
            out.presetSymbolAt = {xL - 17, ToInt(yP - 5)};
            LineWithin(canvas, xP, yP, xP, yM);
        }
        LineWithin(canvas, xL, yP, xP, yP);
        SetPen(canvas, Aqua, 1, plat::PenStyle::Dot);
        LineWithin(canvas, xP, yP, xR, yP);
        SetPen(canvas, Aqua);
    } else if (in.startValue != 0) {
        // The output level of the end that was at the x axis.
        const std::int64_t yS = (down ? y2 : y1) - startPx;
        y1 -= startPx;
        y2 -= startPx;
        SetPen(canvas, Blue);
        LineWithin(canvas, xL, yS, xR, yS);
        out.startSymbol = true;
        out.startSymbolAt = {xL - 17, ToInt(yS - 5)};
    }
    if (drawLine) {
        SetPen(canvas, Green);
        out.line = true;
        out.from = {ToInt(x1), ToInt(y1)};
        out.to = {ToInt(x2), ToInt(y2)};
        // The returned ends are the unclipped ones clamped to int, even where LineWithin draws
        // less.
        LineWithin(canvas, x1, y1, x2, y2);
    }
    return out;
}

QString KMVIntegrationTimeText(std::int64_t skippedScans, std::int64_t depth)
{
    // E.g. 2 skipped scans at depth 10 give "  ( = 30 ms)".
    return QStringLiteral("  ( = ") + QString::number((skippedScans + 1) * depth) + QStringLiteral(" ms)");
}

// Clears the canvas, then draws one small circle high left, two low right and a slash across.
void PaintPerMilleSign(plat::Canvas& canvas, const QColor& background)
{
    canvas.brush = {background, plat::BrushStyle::Solid};
    SetPen(canvas, Qt::black);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    canvas.Ellipse(2, 2, 6, 6);
    canvas.Ellipse(6, 8, 10, 12);
    canvas.Ellipse(11, 8, 15, 12);
    Line(canvas, 2, 10, 10, 2);
}
