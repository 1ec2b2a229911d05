/*
 * Lays out and paints the sensor timing diagram and the sensor logic block chain.
 * TSensorDiagramGeometry::Of splits the width into four time ranges. PaintSensorDiagram then moves
 * the delay-on, active and delay-off starts as it draws, each following the centre of the arrow
 * before it, so it writes back into both the geometry and arrowLeft. The debounce arrow's place is
 * read from arrowLeft and never computed here, so the caller must set it first.
 * TSensorLogicBlocks::Of places the four blocks in a row right of the sensor symbol for
 * PaintSensorLogic.
 */
#include "sensordiagram.h"

#include "dragarrow.h"
#include "logicdrawing.h"

namespace {

using plat::Canvas;
using plat::PenStyle;

// The debounce range starts here while there is a debounce time, else nearer the axis.
constexpr int DebounceStart = 15;
constexpr int DebounceStartWithoutTime = 2;
constexpr int ArrowHead = 3;

const QColor Aqua(0, 255, 255);
const QColor Blue(0, 0, 255);
const QColor DisabledGrey(128, 128, 128);

// Debounce and active arrows sit above the signal and point down; the others sit below it and
// point up.
bool Above(TSensorTime time)
{
    return time == stDebounce || time == stActive;
}

int MarkY(const TSensorDiagramGeometry& g, TSensorTime time)
{
    switch (time) {
    case stDebounce:
        return g.SensorDebounceMarkY;
    case stDelayOn:
        return g.SensorDelayOnMarkY;
    case stActive:
        return g.SensorSignalMarkY;
    default:
        return g.SensorDelayOffMarkY;
    }
}

} // namespace

TSensorDiagramGeometry TSensorDiagramGeometry::Of(int width, int height, int arrowHeight)
{
    TSensorDiagramGeometry g;
    g.SensorTimeLowY = height - 2 * g.SensorTimeTop - 1;
    // Each range is a quarter of the width left after five gaps. Debounce loses its start from
    // that quarter, so delay-on starts exactly at the quarter. Example: width 420 and gap 10 give
    // a quarter of 92, and with start 15 the debounce range is 77 wide.
    const int quarter = (width - 5 * g.SensorTimeGap) / 4;
    g.SensorDebounceWidth = quarter - g.SensorDebounceStart;
    g.SensorDebounceMarkY = g.SensorTimeTop - 2;
    g.SensorDelayOnStart = g.SensorDebounceStart + g.SensorDebounceWidth;
    g.SensorDelayOnWidth = quarter;
    // Delay-on and delay-off marks sit below the low line by the arrow height plus 5, and debounce
    // and active marks sit 2 above the top.
    g.SensorDelayOnMarkY = g.SensorTimeLowY + arrowHeight + 5;
    g.SensorSignalStart = g.SensorDelayOnStart + g.SensorDelayOnWidth;
    g.SensorSignalWidth = g.SensorDelayOnWidth;
    g.SensorSignalMarkY = g.SensorDebounceMarkY;
    g.SensorDelayOffStart = g.SensorSignalStart + g.SensorSignalWidth;
    g.SensorDelayOffWidth = g.SensorSignalWidth;
    g.SensorDelayOffMarkY = g.SensorDelayOnMarkY;
    return g;
}

void TSensorDiagramGeometry::SetDebounceRange(int width, std::int32_t debounce)
{
    // A zero debounce pulls the start in to 2 and widens the range by the same amount, so the
    // range still ends at the quarter.
    SensorDebounceStart = debounce == 0 ? DebounceStartWithoutTime : DebounceStart;
    SensorDebounceWidth = (width - 5 * SensorTimeGap) / 4 - SensorDebounceStart;
}

TSensorTimeRange SensorTimeRange(const TSensorDiagramGeometry& g, TSensorTime time)
{
    switch (time) {
    case stDebounce:
        return {g.SensorDebounceStart, g.SensorDebounceWidth};
    case stDelayOn:
        return {g.SensorDelayOnStart, g.SensorDelayOnWidth};
    case stActive:
        return {g.SensorSignalStart, g.SensorSignalWidth};
    default:
        return {g.SensorDelayOffStart, g.SensorDelayOffWidth};
    }
}

int SensorArrowLeft(const TSensorDiagramGeometry& g, TSensorTime time, TSensorTimeValue value)
{
    const TSensorTimeRange range = SensorTimeRange(g, time);
    // An active time of 0 puts the arrow at the range's right end, where the diagram draws an
    // open-ended signal.
    if (time == stActive && value.value == 0)
        return range.start + range.width;
    return range.start + ArrowOffset(value.value, value.maximum, range.width);
}

QColor SensorTimeColour(const TSensorDiagramInput& in, TSensorTime time)
{
    // Disabled grey overrides the colour of every time.
    if (!in.enabled)
        return DisabledGrey;
    switch (time) {
    case stDebounce:
        return in.colours.signalInvert;
    case stDelayOn:
        return Aqua;
    case stActive:
        return in.colours.signal;
    default:
        return Blue;
    }
}

void PaintSensorDiagram(Canvas& canvas, TSensorDiagramGeometry& g, const TSensorDiagramInput& in,
                        std::array<int, SensorTimeCount>& arrowLeft, const std::array<Canvas*, SensorTimeCount>& arrows)
{
    // Inversion swaps the high and low y values, so the drawing below never branches on it.
    const int high = in.inverted ? g.SensorTimeLowY : g.SensorTimeHighY;
    const int low = in.inverted ? g.SensorTimeHighY : g.SensorTimeLowY;
    const int first = g.SensorTimeGap + 1;
    const auto centre = [&](TSensorTime time) { return arrowLeft[time] + in.arrowWidth / 2; };
    // The arrow's picture and the leader from its control to it.
    const auto marks = [&](TSensorTime time) {
        const QColor colour = SensorTimeColour(in, time);
        if (Canvas* arrow = arrows[time])
            PaintArrowGlyph(*arrow, Above(time) ? TArrowPointing::Down : TArrowPointing::Up, colour,
                            in.colours.background);
        const int y0 = MarkY(g, time);
        // y grows downward, so the leaders of marks above the signal step down toward their arrow
        // and the others step up.
        const int step = Above(time) ? 2 : -2;
        SetPen(canvas, colour);
        canvas.Polyline({{in.leaderX[time], y0},
                         {in.leaderX[time], y0 + step},
                         {centre(time), y0 + step},
                         {centre(time), y0 + 2 * step}});
    };
    const auto place = [&](TSensorTime time) { arrowLeft[time] = SensorArrowLeft(g, time, in.times[time]); };

    // The input bounces until the debounce time has passed.
    marks(stDebounce);
    const int debounced = centre(stDebounce);
    // The trace starts high and draws a vertical stroke every 3 pixels, alternating direction,
    // until the debounce arrow's centre. The parity of k decides which level the last run ends on.
    canvas.MoveTo(first, high);
    int k = 1;
    for (int x = g.SensorTimeGap + 4; x < debounced; x += 3, ++k) {
        canvas.LineTo(x, k % 2 ? high : low);
        canvas.LineTo(x, k % 2 ? low : high);
    }
    canvas.LineTo(debounced, k % 2 ? high : low);
    // Must come before place(stDelayOn), which reads this start. The delay-on range begins 4 left
    // of where the bounce ends, not at the fixed quarter.
    g.SensorDelayOnStart = debounced - 4;
    place(stDelayOn);

    marks(stDelayOn);
    const int on = centre(stDelayOn);
    SetPen(canvas, SensorTimeColour(in, stDelayOn), 1, PenStyle::Dash);
    canvas.Polyline({{debounced, low}, {debounced, high}, {on, high}});
    // The active range starts SensorSignalOffset past the delay-on centre, less 4.
    g.SensorSignalStart = on + g.SensorSignalOffset - 4;
    place(stActive);

    // The output rises at the delay-on arrow and stays for the active time; without one it has no end.
    marks(stActive);
    const int active = centre(stActive);
    const QColor signal = SensorTimeColour(in, stActive);
    // rise equals on, the delay-on centre, because it takes back the offset and the 4 added above.
    const int rise = g.SensorSignalStart + 4 - g.SensorSignalOffset;
    SetPen(canvas, signal, 2);
    // With an active time, the output stays high up to the active arrow. Without one, it stops 32
    // short, two slanted strokes mark an open end, and the line resumes 22 before the arrow.
    if (in.times[stActive].value != 0) {
        canvas.Polyline({{first, low}, {rise, low}, {rise, high}, {active, high}});
    } else {
        canvas.Polyline({{first, low}, {rise, low}, {rise, high}, {active - 32, high}});
        SetPen(canvas, signal, 1);
        Line(canvas, active - 27, high - 3, active - 29, high + 3);
        Line(canvas, active - 24, high - 3, active - 26, high + 3);
        SetPen(canvas, signal, 2);
        Line(canvas, active - 22, high, active, high);
    }
    // Delay-off follows the active centre in the same way, 4 to its left.
    g.SensorDelayOffStart = active - 4;
    place(stDelayOff);

    marks(stDelayOff);
    const int off = centre(stDelayOff);
    SetPen(canvas, SensorTimeColour(in, stDelayOff), 1, PenStyle::Dash);
    canvas.Polyline({{active, high}, {active, low}, {off, low}});
    SetPen(canvas, signal, 2);
    // The output falls at the delay-off arrow and stays low until 2 gaps from the right edge.
    canvas.Polyline({{active, high}, {off, high}, {off, low}, {in.width - 2 * g.SensorTimeGap, low}});

    // The axes are drawn last, over the traces: the vertical axis with its arrowhead at the top
    // and the horizontal one with its arrowhead at the right, in the disable colour when not
    // enabled.
    const int x0 = g.SensorTimeGap, xe = in.width - g.SensorTimeGap;
    const int yt = g.SensorTimeTop, yb = in.height - 2 * g.SensorTimeTop;
    SetPen(canvas, in.enabled ? in.colours.general : in.colours.disable);
    Line(canvas, x0 - ArrowHead, yt + ArrowHead, x0, yt);
    Line(canvas, x0 + ArrowHead, yt + ArrowHead, x0, yt);
    Line(canvas, x0, yt, x0, yb + ArrowHead);
    Line(canvas, x0 - ArrowHead, yb, xe, yb);
    Line(canvas, xe - ArrowHead, yb - ArrowHead, xe, yb);
    Line(canvas, xe - ArrowHead, yb + ArrowHead, xe, yb);
}

TSensorLogicBlocks TSensorLogicBlocks::Of(const QRect& sensorSymbol, const TSensorLogicStyle& style)
{
    TSensorLogicBlocks b;
    // The chain starts 3 inside the symbol's right edge and 15 above its middle.
    b.x1 = sensorSymbol.left() + sensorSymbol.width() - 3;
    b.x2 = b.x1 + style.join + style.firstOffset;
    b.y = sensorSymbol.top() + sensorSymbol.height() / 2 - 15;
    b.top = b.y - style.above;
    b.bottom = b.y + style.below;
    int left = b.x2;
    // Blocks sit in index order, each one join after the previous. The first starts at x2, which
    // is join plus firstOffset from x1.
    for (int i = 0; i < Count; ++i) {
        b.left[i] = left;
        b.right[i] = left + style.widths[std::size_t(i)];
        left = b.right[i] + style.join;
    }
    return b;
}

void PaintSensorLogic(Canvas& canvas, const TSensorLogicInput& in)
{
    using B = TSensorLogicBlocks;
    const B b = B::Of(in.sensorSymbol, in.style);
    const QColor& general = in.colours.general;
    const auto block = [&](int i) { Outline(canvas, b.left[i], b.top, b.right[i], b.bottom); };
    canvas.brush = {in.colours.background, plat::BrushStyle::Solid};
    canvas.fontColor = general;

    SetPen(canvas, general);
    Line(canvas, b.x1, b.y, b.x2, b.y);
    SetPen(canvas, general, 2);
    block(B::Inversion);
    SetPen(canvas, general);
    const int out = b.right[B::Inversion];
    // An inverted output adds a 6-pixel circle at the inversion block's right and starts the line
    // after it.
    if (in.inverted) {
        canvas.Ellipse(out, b.y - 3, out + 6, b.y + 3);
        Line(canvas, out + 6, b.y, b.left[B::Mode], b.y);
    } else {
        Line(canvas, out, b.y, b.left[B::Mode], b.y);
    }
    const int middle = b.left[B::Inversion] + (out - b.left[B::Inversion]) / 2;
    if (in.style.namedOutput) {
        canvas.TextOut(middle + (in.inverted ? 7 : 12), b.y - 5,
                       in.inverted ? QStringLiteral("/Q") : QStringLiteral("Q"));
        canvas.TextOut(middle - 2, b.top + 10, QStringLiteral("1"));
    } else {
        canvas.TextOut(middle, b.y - 5, QStringLiteral("1"));
    }
    // A negative linkedLineY means there is no link.
    if (in.linkedLineY >= 0) {
        // The two links meet the other line at different places, so they never overlap.
        const int from = b.y + (in.lowerInput ? -15 : 15);
        const int x = b.left[B::Mode] - (in.lowerInput ? 16 : 8);
        canvas.Polyline({{b.left[B::Mode], from}, {x, from}, {x, in.linkedLineY}});
    }
    SetPen(canvas, general, 2);
    block(B::Mode);

    // Only the timing and function blocks and the lines into them take the disable colour; the
    // sensor line, the inversion and the mode block stay in the general colour.
    const QColor after = in.enabled ? general : in.colours.disable;
    SetPen(canvas, after);
    Line(canvas, b.right[B::Mode], b.y, b.left[B::Timing], b.y);
    SetPen(canvas, after, 2);
    block(B::Timing);
    SetPen(canvas, after);
    Line(canvas, b.right[B::Timing], b.y, b.left[B::Function], b.y);
    SetPen(canvas, after, 2);
    block(B::Function);
}
