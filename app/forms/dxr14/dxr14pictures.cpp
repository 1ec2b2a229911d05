/*
 * Draws the schematic pictures of the reader pages onto a plat::Canvas: a signal edge, OR gates
 * feeding a flip-flop, a sensor timing diagram, reference-code routing, switch logic with pulse
 * and pause waveforms, and the oscillating-mirror fan, plus two small bitmaps. Each painter takes
 * control rectangles and values in a plain input struct and derives every coordinate from them, so
 * the picture follows the page layout. Line and Frame wrap MoveTo/LineTo and a closed Polyline,
 * and ScaledPosition maps a track-bar value to pixels for both the timing and switch pictures.
 * Several painters return what the caller should show next, such as the decode box or which switch
 * or width controls to display.
 */
#include "dxr14pictures.h"

#include "qt/canvas.h"

namespace {

// Leaves the canvas's current position at (x1, y1).
void Line(plat::Canvas& c, int x0, int y0, int x1, int y1)
{
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

void Frame(plat::Canvas& c, int left, int top, int right, int bottom)
{
    // Outlines the rectangle by returning to the first corner, using only the current pen;
    // Rectangle is used elsewhere where a filled box is wanted.
    c.Polyline({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
}

} // namespace

void PaintEdgePicture(plat::Canvas& canvas, bool rising, const QColor& frame, const QColor& signal, const QColor& arrow)
{
    // The picture is 40 px wide and stops 6 px above the canvas bottom; m insets the trace 5 px
    // from the frame. For a canvas 30 px high, y1 = 24, xm = 20 and ym = 12.
    const int x0 = 0, x1 = 40, y0 = 0, y1 = canvas.Height() - 6, m = 5;
    const int xm = x0 + (x1 - x0) / 2, ym = y0 + (y1 - y0) / 2;
    canvas.pen = {frame, 1};
    Frame(canvas, x0, y0, x1, y1);
    canvas.pen = {signal, 2};
    // Rising starts low at the left, steps up at xm and runs high to the right; falling is the
    // same trace mirrored top to bottom.
    if (rising)
        canvas.Polyline({{x0 + m, y1 - m}, {xm, y1 - m}, {xm, y0 + m}, {x1 - m, y0 + m}});
    else
        canvas.Polyline({{x0 + m, y0 + m}, {xm, y0 + m}, {xm, y1 - m}, {x1 - m, y1 - m}});
    canvas.pen = {arrow, 2};
    // The arrowhead's tip is at the centre (xm, ym); wings 3 px below the tip point it up for a
    // rising edge, wings above point it down.
    const int dy = rising ? 3 : -3;
    canvas.Polyline({{xm - 3, ym + dy}, {xm, ym}, {xm + 3, ym + dy}});
}

QRect PaintControlLogic(plat::Canvas& c, const TControlLogicInput& in)
{
    const QRect& a = in.activation;
    const QRect& d = in.deactivation;
    // Each gate sits 15 px right of its group box and is inset 15 px from the box's top and
    // bottom.
    const int xa = a.x() + a.width() + 15;
    const int aTop = a.y() + 15, aBottom = a.y() + a.height() - 15;
    const int xd = d.x() + d.width() + 15;
    const int dTop = d.y() + 15, dBottom = d.y() + d.height() - 15;
    // For each ticked panel top, draws an input line from the group's right edge to the gate, 10
    // px below that top, and labels it "1" just above the line at the gate.
    const auto inputs = [&c](const QRect& group, int gateLeft, const std::vector<int>& tops) {
        for (int top : tops) {
            const int y = group.y() + top + 10;
            Line(c, group.x() + group.width(), y, gateLeft, y);
            c.TextOut(gateLeft - 10, group.y() + top - 5, QStringLiteral("1"));
        }
    };
    const auto gate = [&c](int left, int top, int bottom) {
        // Every gate is 40 px wide, which is why aRight and dRight below add 40.
        const int right = left + 40;
        Frame(c, left, top, right, bottom);
        c.TextOut(right - 30, top + 10, QStringLiteral("OR"));
        c.TextOut(right - 10, top + (bottom - top) / 2 - 8, QStringLiteral("Q"));
    };
    inputs(a, xa, in.activationTops);
    gate(xa, aTop, aBottom);
    inputs(d, xd, in.deactivationTops);
    gate(xd, dTop, dBottom);

    const int aRight = xa + 40, dRight = xd + 40;
    const int aMiddle = aTop + (aBottom - aTop) / 2, dMiddle = dTop + (dBottom - dTop) / 2;
    // The flip-flop starts 30 px right of the activation gate and reaches from 30 px above that
    // gate's bottom to 30 px below the deactivation gate's top, so it spans the gap between the
    // two.
    const int xf = aRight + 30;
    const int fTop = aBottom - 30, fBottom = dTop + 30, fMiddle = fTop + (fBottom - fTop) / 2;
    // Set and reset lines turn halfway between their gate and the flip-flop: with aRight 100 and
    // xf 130, xcSet is 115.
    const int xcSet = aRight + (xf - aRight) / 2;
    const int xcReset = dRight + (xf - dRight) / 2;
    // The S and R lines enter 25 px inside the flip-flop's top and bottom.
    c.Polyline({{aRight, aMiddle}, {xcSet, aMiddle}, {xcSet, fTop + 25}, {xf, fTop + 25}});
    c.TextOut(xf + 5, fTop + 20, QStringLiteral("S"));
    c.Polyline({{dRight, dMiddle}, {xcReset, dMiddle}, {xcReset, fBottom - 25}, {xf, fBottom - 25}});
    c.TextOut(xf + 5, fBottom - 30, QStringLiteral("R"));
    Frame(c, xf, fTop, xf + 40, fBottom);
    Line(c, xf + 40, fMiddle, xf + 40 + 15, fMiddle);
    c.TextOut(xf + 40 - 10, fMiddle - 8, QStringLiteral("Q"));
    // The decode box begins where the 15 px output line ends, is 75 px wide and matches the
    // flip-flop's height.
    const QRect decode(QPoint(xf + 40 + 15, fTop), QPoint(xf + 40 + 90, fBottom));
    Frame(c, decode.left(), decode.top(), decode.right(), decode.bottom());
    return decode;
}

int ScaledPosition(int x, int position, int minimum, int maximum, int width)
{
    // The range is taken in long long so maximum - minimum cannot overflow int before the zero
    // test.
    const long long range = static_cast<long long>(maximum) - minimum;
    if (range == 0)
        return x;
    // The scale is (width - 18) / range pixels per unit, times position itself rather than
    // position - minimum, truncated toward zero by the cast. Width 70, range 100, position 50
    // gives 52 / 100 * 50 = 26, so x + 26.
    return x + static_cast<int>((static_cast<double>(width - 18) / static_cast<double>(range)) * position);
}

void PaintSensorTiming(plat::Canvas& c, const TSensorTimingInput& in)
{
    // The logic element is 50 x 110 px from (x0, y0); ym is its middle. In the diagram yt is the
    // top of the time axis, ya the axis itself 50 px lower, yh the high level and yl the low level
    // just above the axis.
    const int x1 = in.x0 + 50, y1 = in.y0 + 110, ym = in.y0 + (y1 - in.y0) / 2;
    const int yt = in.y0 + 5, ya = yt + 50, yh = yt + 10, yl = ya - 1;
    // When disabled, general, signal and raw all use the disabled colour.
    const QColor general = in.enabled ? in.colours.general : in.colours.disabled;
    const QColor signal = in.enabled ? in.colours.signal : in.colours.disabled;
    const QColor raw = in.enabled ? in.colours.signalInvert : in.colours.disabled;
    c.brush = {in.colours.background, plat::BrushStyle::Solid};
    c.pen = {general, 1};
    c.fontColor = general;
    // The switch.
    const int el = in.el;
    Line(c, el - 3, ym, el + 7, ym);
    // Clear brush makes the two contact circles hollow; the blade lies level when enabled and
    // lifts 10 px at its left end when not.
    c.brush.style = plat::BrushStyle::Clear;
    c.Ellipse(el + 7, ym - 3, el + 13, ym + 3);
    Line(c, el + 13, in.enabled ? ym : ym - 10, el + 23, ym);
    c.Ellipse(el + 23, ym - 3, el + 29, ym + 3);
    Line(c, el + 29, ym, in.x0, ym);
    // The logic element.
    Frame(c, in.x0, in.y0, x1, y1);
    if (in.inverted) {
        c.Ellipse(x1, ym - 3, x1 + 6, ym + 3);
        Line(c, x1 + 6, ym, x1 + 15, ym);
    } else {
        Line(c, x1, ym, x1 + 15, ym);
    }
    c.brush.style = plat::BrushStyle::Solid;
    c.TextOut(in.x0 + (x1 - in.x0) / 2, ym - 5, QStringLiteral("1"));
    // The second frame runs from the end of the 15 px output stub to 15 px before xe, where the
    // output line at the end closes the gap.
    Frame(c, x1 + 15, in.y0, in.xe - 15, y1);
    // The axes.
    c.Polyline({{in.xt - 3, yt + 3}, {in.xt, yt}, {in.xt + 3, yt + 3}});
    Line(c, in.xt, yt, in.xt, ya + 5);
    Line(c, in.xt - 5, ya, in.xr, ya);
    Line(c, in.xr, ya, in.xr - 3, ya - 3);
    Line(c, in.xr, ya, in.xr - 3, ya + 3);
    // The font is saved and restored so only the "t" label is drawn at 8 points.
    const QFont font = c.font;
    c.font.setPointSize(8);
    c.TextOut(in.xr + 3, ya - 3, QStringLiteral("t"));
    c.font = font;
    // The bouncing raw signal.
    int x = in.xt;
    // With no debounce nothing bounces, x stays at xt and the debounced signal switches at the
    // very start of the axis.
    if (in.debounce != 0) {
        c.pen = {raw, 1};
        c.MoveTo(x, yh);
        // One bounce is 6 px wide: 3 px high, a drop to yl, 3 px low and back up to yh, ending on
        // the high level.
        const auto period = [&] {
            x += 3;
            c.LineTo(x, yh);
            c.LineTo(x, yl);
            x += 3;
            c.LineTo(x, yl);
            c.LineTo(x, yh);
        };
        period();
        period();
        // Two bounces (12 px) are always drawn and the scaled debounce is added after them. With x
        // = xt + 12 and a scaled 26, end = xt + 38: periods take x to 18, 24, 30 and 36, then the
        // remaining 2 px are drawn high to 38.
        const int end = ScaledPosition(x, in.debounce, in.debounceMin, in.debounceMax, in.debounceWidth);
        while (end > x) {
            if (end > x + 6) {
                period();
            } else {
                x = end;
                c.LineTo(end, yh);
            }
        }
    }
    // The debounced signal.
    const int rest = in.inverted ? yh : yl;
    const int active = in.inverted ? yl : yh;
    c.pen = {signal, 2};
    // The debounced signal switches at x, where the bouncing ended, and stays active until the
    // switch-off edge xd.
    c.MoveTo(in.xt, rest);
    c.LineTo(x, rest);
    c.LineTo(x, active);
    c.LineTo(in.xd, active);
    // The switch-off, delayed when there is a delay.
    if (in.delayOff != 0) {
        c.pen = {signal, 1, plat::PenStyle::Dot};
        c.LineTo(in.xd, rest);
        c.LineTo(in.xr - 5, rest);
        c.LineTo(in.xd, active);
        const int xd2 = ScaledPosition(in.xd, in.delayOff, in.delayOffMin, in.delayOffMax, in.delayOffWidth);
        c.pen = {signal, 2};
        c.LineTo(xd2, active);
        c.LineTo(xd2, rest);
    } else {
        c.LineTo(in.xd, rest);
    }
    // Either way the trace ends on the rest level 5 px short of the axis end.
    c.LineTo(in.xr - 5, rest);
    // The output line.
    c.pen = {general, 1};
    Line(c, in.xe - 15, ym, in.xe, ym);
}

std::optional<TSwitchPictures> PaintReferenceCodeLogic(plat::Canvas& c, const TReferenceCodeLogicInput& in)
{
    struct Box {
        int left, top, right, bottom;
        int Middle() const { return top + (bottom - top) / 2; }
    };
    const auto frame = [&c](const Box& b) { c.Rectangle(b.left, b.top, b.right, b.bottom); };
    // A code box reaches from 26 px above its type control to 4 px above the bottom of its info
    // control; its width comes from the label width.
    const Box code1{10, in.code1Type.y() - 26, in.code1LabelWidth + 17, in.code1Info.y() + in.code1Info.height() - 4};
    const Box code2{10, in.code2Type.y() - 26, in.code1LabelWidth + 17, in.code2Info.y() + in.code2Info.height() - 4};
    const int compareLeft = in.compare1.x() - 6;
    const int compareRight = compareLeft + in.compare1.width() + 9;
    const Box compare1{compareLeft, code1.top, compareRight, code1.bottom};
    const Box compare2{compareLeft, code2.top, compareRight, code2.bottom};
    // The result box is 40 px high and centred 10 px above the middle of the gap between the two
    // code boxes.
    const int resultTop = code1.bottom + (code2.top - code1.bottom) / 2 - 30;
    const Box result{10, resultTop, in.decodeResultWidth + 30, resultTop + 40};
    // The gate is 40 px wide, 20 px right of the compare boxes, and fills the vertical gap between
    // the code boxes.
    const Box gate{compare1.right + 20, code1.bottom, compare1.right + 60, code2.top};

    frame(code1);
    Line(c, code1.right, code1.top + 20, compare1.left, code1.top + 20);
    frame(code2);
    Line(c, code2.right, code2.bottom - 22, compare2.left, code2.bottom - 22);
    frame(compare1);
    frame(compare2);
    frame(result);
    // The result feeds both compare boxes over a shared vertical at code right + 10, entering
    // compare1 22 px above its bottom and compare2 20 px below its top.
    c.Polyline({{result.right, result.Middle()},
                {code1.right + 10, result.Middle()},
                {code1.right + 10, code1.bottom - 22},
                {compare1.left, code1.bottom - 22}});
    c.Polyline({{result.right, result.Middle()},
                {code2.right + 10, result.Middle()},
                {code2.right + 10, code2.top + 20},
                {compare2.left, code2.top + 20}});
    // No routing gives none, leaving the switch pictures as they are. Routing 0 shows neither
    // switch; 1 wires each compare box straight to its own switch; 2 to 5 go through the gate; any
    // other value gives none.
    if (!in.routing)
        return std::nullopt;
    const int r = *in.routing;
    if (r == 0)
        return TSwitchPictures{};
    if (r == 1) {
        Line(c, compare1.right, compare1.Middle(), in.switch1.x(), compare1.Middle());
        Line(c, compare2.right, compare2.Middle(), in.switch2.x(), compare2.Middle());
        return TSwitchPictures{true, true};
    }
    if (r < 2 || r > 5)
        return std::nullopt;
    // Routings 2 and 4 go to switch 1, 3 and 5 to switch 2; 2 and 3 label the gate AND, 4 and 5
    // label it OR.
    const bool toSwitch1 = r == 2 || r == 4;
    frame(gate);
    c.Polyline({{compare1.right, compare1.Middle()},
                {compare1.right + 12, compare1.Middle()},
                {compare1.right + 12, gate.top + 30},
                {gate.left, gate.top + 30}});
    c.TextOut(gate.left - 7, gate.top + 15, QStringLiteral("1"));
    c.Polyline({{compare2.right, compare2.Middle()},
                {compare2.right + 12, compare2.Middle()},
                {compare2.right + 12, gate.bottom - 30},
                {gate.left, gate.bottom - 30}});
    c.TextOut(gate.left - 7, gate.bottom - 45, QStringLiteral("1"));
    const int targetY = toSwitch1 ? code1.Middle() : code2.Middle();
    const QRect& target = toSwitch1 ? in.switch1 : in.switch2;
    c.Polyline({{gate.right, gate.Middle()},
                {gate.right + 10, gate.Middle()},
                {gate.right + 10, targetY},
                {target.x(), targetY}});
    c.TextOut(gate.left + 10, gate.Middle() - 35, r <= 3 ? QStringLiteral("AND") : QStringLiteral("OR"));
    c.TextOut(gate.left + 30, gate.Middle() - 8, QStringLiteral("Q"));
    return TSwitchPictures{toSwitch1, !toSwitch1};
}

TSwitchWidthControls PaintSwitchLogic(plat::Canvas& c, const TSwitchLogicInput& in)
{
    // The whole canvas is cleared with the background before drawing.
    const QColor line = in.enabled ? in.colours.general : in.colours.disabled;
    const QColor signal = in.enabled ? in.colours.signal : in.colours.disabled;
    c.brush = {in.colours.background, plat::BrushStyle::Solid};
    c.pen = {line, 1};
    c.fontColor = line;
    c.FillRect(0, 0, c.Width(), c.Height());
    const QRect& ag = in.activation;
    const QRect& dg = in.deactivation;
    const int a = ag.x() + ag.width(), d = dg.x() + dg.width();
    const int x1 = a + 10, x2 = x1 + 40;
    // The flip-flop reaches from 5 px above the activation group's top to 20 px above the
    // deactivation group's bottom.
    const int y1 = ag.y() + 10 - 15, y2 = dg.y() + dg.height() - 15 - 5;
    const int ym = y1 + (y2 - y1) / 2;
    // Pulse and pause boxes take the middle half of the flip-flop's height: with y1 0 and y2 200
    // they run from 50 to 150.
    const int yb1 = y1 + (y2 - y1) / 4, yb2 = y2 - (y2 - y1) / 4;
    // Each stage box is its panel's width plus 20, with 10 px gaps; the contact circles follow at
    // x7 and x8.
    const int x3 = x2 + 10, x4 = x3 + in.pulsePanel.width() + 20;
    const int x5 = x4 + 10, x6 = x5 + in.pausePanel.width() + 20;
    const int x7 = x6 + 5, x8 = x7 + 3 + 10;
    const int pw0 = in.pulsePanel.x() + 20, pw1 = pw0 + in.pulseEditWidth + 10;
    const int pp0 = in.pausePanel.x() + 20, pp1 = pp0 + in.pauseEditWidth + 10;
    // Both dimension arrows run from ya down to yd, which lies 17 px above the pulse panel;
    // waveforms swing between yu, 10 px below ya, and yl, just above yd.
    const int ya = yb1 + 15, yd = in.pulsePanel.y() - 15 - 2;
    const int yu = ya + 10, yl = yd - 1;
    for (int top : in.activationTops) {
        const int y = ag.y() + top - 5;
        Line(c, a, y, x1, y);
        c.TextOut(x1 - 10, y - 15, QStringLiteral("1"));
    }
    for (int top : in.deactivationTops) {
        const int y = dg.y() + top - 5;
        Line(c, d, y, x1, y);
        c.TextOut(x1 - 10, y - 15, QStringLiteral("1"));
    }
    c.Rectangle(x1, y1, x2, y2);
    c.TextOut(x1 + 3, y1 + 30, QStringLiteral("S"));
    c.TextOut(x1 + 3, y2 - 40, QStringLiteral("R"));
    c.TextOut(x2 - 10, ym - 5, QStringLiteral("Q"));
    if (in.inverted) {
        c.Ellipse(x2, ym - 3, x2 + 6, ym + 3);
        Line(c, x2 + 6, ym, x3, ym);
        c.TextOut(x2 - 15, ym - 5, QStringLiteral("/Q"));
    } else {
        Line(c, x2, ym, x3, ym);
        c.TextOut(x2 - 10, ym - 5, QStringLiteral("Q"));
    }
    Line(c, x6, ym, x7, ym);
    c.Ellipse(x7, ym - 3, x7 + 6, ym + 3);
    // The contact is closed when enabled and its blade ends 9 px higher when not; it connects on
    // to portLeft.
    Line(c, x7 + 6, ym, x8, in.enabled ? ym : ym - 9);
    c.Ellipse(x8, ym - 3, x8 + 6, ym + 3);
    Line(c, x8 + 6, ym, in.portLeft, ym);

    // Draws an arrowhead at x0 on ya, a line down to yd and across to xe, and a second arrowhead
    // there.
    const auto arrow = [&](int x0, int xe) {
        c.pen = {line, 1};
        Line(c, x0, ya, x0 - 5, ya + 5);
        Line(c, x0, ya, x0 + 5, ya + 5);
        c.Polyline({{x0, ya}, {x0, yd}, {xe, yd}});
        Line(c, xe, yd, xe - 5, yd - 5);
        Line(c, xe, yd, xe - 5, yd + 5);
    };
    // The step falls at the scaled position s from x0 and the trace runs on to the edit's width;
    // high picks whether it starts on yu or yl.
    const auto wave = [&](int x0, int editWidth, int position, int minimum, int maximum, int width, bool high) {
        c.pen = {signal, 2};
        const int s = ScaledPosition(0, position, minimum, maximum, width);
        const int first = high ? yu : yl, second = high ? yl : yu;
        c.Polyline({{x0, first}, {x0 + s, first}, {x0 + s, second}, {x0 + editWidth, second}});
    };
    // No number counts as 0: the flip-flop output runs straight to the contact and neither width
    // control shows. Count 1 adds only the pulse stage; any other count adds pulse and pause.
    const int count = in.pulseCount.value_or(0);
    if (count == 0) {
        Line(c, x3, ym, x7, ym);
        return {};
    }
    c.Rectangle(x3, yb1, x4, yb2);
    Line(c, x4, ym, x5, ym);
    arrow(pw0, pw1);
    if (count == 1) {
        Line(c, x5, ym, x7, ym);
        wave(pw0, in.pulseEditWidth, in.pulse, in.pulseMin, in.pulseMax, in.pulseWidth, !in.inverted);
        return {true, false};
    }
    c.Rectangle(x5, yb1, x6, yb2);
    arrow(pp0, pp1);
    // The pulse waveform starts high unless inverted and the pause waveform the opposite, so they
    // alternate.
    wave(pw0, in.pulseEditWidth, in.pulse, in.pulseMin, in.pulseMax, in.pulseWidth, !in.inverted);
    wave(pp0, in.pauseEditWidth, in.pause, in.pauseMin, in.pauseMax, in.pauseWidth, in.inverted);
    return {true, true};
}

void PaintOscillatingMirror(plat::Canvas& c, const TMirrorInput& in)
{
    const QColor yellow(255, 255, 0), orange(254, 77, 1), blue(0, 0, 255);
    c.brush = {in.background, plat::BrushStyle::Solid};
    c.pen = {Qt::black, 1};
    c.fontColor = Qt::black;
    c.FillRect(0, 0, c.Width(), c.Height());
    // The mirror bitmap is placed at (25, 157); every beam starts from (51, 169) on it.
    c.Draw(25, 157, in.mirror);
    c.pen = {yellow, 1};
    Line(c, 51, 169, 200, 95);
    Line(c, 51, 169, 200, 245);
    c.pen = {yellow, 1, plat::PenStyle::Dot};
    Line(c, 200, 95, 421, 95);
    Line(c, 200, 245, 421, 245);
    c.pen = {in.general, 1};
    c.Polyline({{196, 80}, {201, 75}, {206, 80}});
    c.Polyline({{201, 75}, {201, 246}, {421, 246}});
    c.Polyline({{421, 246}, {416, 241}, {421, 246}, {416, 251}});
    c.TextOut(186, 75, QStringLiteral("S"));
    c.TextOut(431, 246, QStringLiteral("t"));
    if (!in.start || !in.stop)
        return;
    // k maps a start or stop value of 95 to 150 px, the height of the 95 to 245 range at x 200: a
    // value of 19 gives 95 + 30 = 125. t scales the forward and backward times into the 220 px
    // time axis.
    const double k = 150.0 / 95.0, t = 220.0 / 190.0;
    const int s0 = *in.start, s1 = *in.stop;
    const int ys = 95 + static_cast<int>(s0 * k), ye = 95 + static_cast<int>(s1 * k);
    c.pen = {orange, 1};
    c.Polyline({{51, 169}, {200, ys}, {200, ye}, {51, 169}});
    // The fan is filled only when its ends are at least 2 px apart, so the seed at x 199 halfway
    // between them lies inside the orange border rather than on it.
    if (s1 - s0 >= 2 || s0 - s1 >= 2) {
        c.brush = {orange, plat::BrushStyle::Solid};
        c.FloodFill(199, ys + (s1 - s0) / 2, orange, plat::FillStyle::Border);
    }
    // The background brush is restored after the fill.
    c.brush = {in.background, plat::BrushStyle::Solid};
    c.pen = {yellow, 1, plat::PenStyle::Dot};
    Line(c, 51, 169, 421, 169);
    c.pen = {in.general, 2};
    c.Polyline({{171, 65}, {451, 65}, {451, 275}, {171, 275}, {171, 65}});
    if (!in.forward || !in.backward)
        return;
    c.pen = {blue, 2};
    // The blue trace rises from ys to ye over the scaled forward time, then returns to ys over the
    // scaled backward time; a forward of 95 spans 110 px.
    const int xf = 202 + static_cast<int>(*in.forward * t);
    c.Polyline({{202, ys}, {xf, ye}, {xf + static_cast<int>(*in.backward * t), ys}});
}

QImage MirrorPicture()
{
    QImage image(50, 50, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    plat::Canvas c(image);
    // The drive, its shaft and the mirror plate tilted towards the beam.
    c.brush = {QColor(90, 90, 90), plat::BrushStyle::Solid};
    c.pen = {Qt::black, 1};
    c.Rectangle(8, 20, 24, 36);
    c.pen = {Qt::black, 2};
    Line(c, 24, 28, 28, 28);
    c.pen = {QColor(40, 40, 160), 3};
    Line(c, 26, 4, 36, 22);
    c.pen = {Qt::black, 1};
    c.Ellipse(22, 8, 32, 18);
    return image;
}

QImage MirrorModePicture(int mode)
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    plat::Canvas c(image);
    c.pen = {Qt::black, 2};
    // One stroke per sweep; continuous runs on, start/stop waits between.
    switch (mode) {
    case 0:
        c.Polyline({{3, 18}, {12, 5}, {21, 18}});
        break;
    case 1:
        c.Polyline({{2, 18}, {7, 5}, {12, 18}, {17, 5}, {22, 18}});
        break;
    case 2:
        c.Polyline({{1, 18}, {5, 5}, {9, 18}, {13, 5}, {17, 18}, {21, 5}, {23, 10}});
        break;
    case 3:
        c.Polyline({{3, 12}, {21, 12}});
        break;
    default:
        c.Polyline({{2, 18}, {7, 5}, {12, 18}});
        c.brush = {Qt::black, plat::BrushStyle::Solid};
        c.Rectangle(15, 8, 21, 16);
        break;
    }
    return image;
}
