/*
 * Turns the Control page's check boxes into a list of drawing strokes and paints them. The
 * geometry comes from the activation and deactivation group boxes. Each selected source becomes a
 * line into its OR gate, the two gate outputs run to the set and reset inputs of a flip-flop, and
 * the flip-flop's output leads to the decoder outline. Building the strokes is kept apart from
 * drawing them, so DrawLogicStrokes needs only the finished list and a canvas.
 */
#include "dxr5xcontrollogic.h"

#include "qt/canvas.h"

namespace {

constexpr int ThickPen = 2;
constexpr int ThinPen = 1;
constexpr int InputOffset = 10;
// Each gate begins half of Spacing to the right of its group box; the flip-flop begins a full
// Spacing to the right of the activation gate.
constexpr int Spacing = 30;
constexpr int GateWidth = 40;
constexpr int GateMargin = 15;
constexpr int DecoderWidth = 80;
constexpr int EdgeInset = 5;
constexpr int ArrowSize = 3;

// Integer midpoint, truncated toward a when the span is odd and a < b: Middle(10, 15) is 12.
int Middle(int a, int b)
{
    return a + (b - a) / 2;
}

TLogicStroke Line(std::vector<QPoint> points, int width = ThinPen)
{
    return {TLogicStroke::Kind::Line, width, std::move(points), {}};
}

// Rectangles always use the thick pen; points hold the left-top and right-bottom corners.
TLogicStroke Box(int left, int top, int right, int bottom)
{
    return {TLogicStroke::Kind::Rectangle, ThickPen, {{left, top}, {right, bottom}}, {}};
}

TLogicStroke Text(int x, int y, const char* text)
{
    return {TLogicStroke::Kind::Text, ThinPen, {{x, y}}, QString::fromLatin1(text)};
}

// The input lines of one gate and the gate itself.
void Gate(std::vector<TLogicStroke>& strokes, const QRect& box, const std::vector<TLogicInput>& inputs, int left,
          int right, int top, int bottom)
{
    // Each line starts at the group box's right edge and ends at the gate's left edge, 10 pixels
    // below the top of its check box. Sources that are off leave no line, so the gate shows only
    // the active ones.
    const int boxRight = box.left() + box.width();
    for (const TLogicInput& input : inputs)
        if (input.on) {
            const int y = box.top() + input.top + InputOffset;
            strokes.push_back(Line({{boxRight, y}, {left, y}}));
            // The "1" sits 10 pixels left of the gate and 5 above the check box top, over its
            // line.
            strokes.push_back(Text(left - 10, box.top() + input.top - 5, "1"));
        }
    strokes.push_back(Box(left, top, right, bottom));
    strokes.push_back(Text(right - 30, top + 10, "OR"));
    strokes.push_back(Text(right - 10, Middle(top, bottom) - 8, "Q"));
}

} // namespace

// Example: an activation box with left 10, top 20, width 200 and height 100 gives a gate from x
// 225 to 265 and y 35 to 105. The flip-flop then starts at x 295, with its top at 105 - 30 = 75.
TControlLogicGeometry TControlLogicGeometry::Of(const QRect& a, const QRect& d)
{
    TControlLogicGeometry g;
    g.activationLeft = a.left() + a.width() + Spacing / 2;
    g.activationRight = g.activationLeft + GateWidth;
    g.activationTop = a.top() + GateMargin;
    g.activationBottom = a.top() + a.height() - GateMargin;
    g.deactivationLeft = d.left() + d.width() + Spacing / 2;
    // Both gates end where the activation gate does.
    g.deactivationRight = g.activationLeft + GateWidth;
    g.deactivationTop = d.top() + GateMargin;
    g.deactivationBottom = d.top() + d.height() - GateMargin;
    g.flipFlopLeft = g.activationRight + Spacing;
    g.flipFlopRight = g.flipFlopLeft + GateWidth;
    g.flipFlopTop = g.activationBottom - Spacing;
    // The flip-flop reaches from 30 above the activation gate's bottom to 30 below the
    // deactivation gate's top, so its height follows the gap between the two group boxes.
    g.flipFlopBottom = g.deactivationTop + Spacing;
    return g;
}

std::array<bool, 4> ActivationInputsOn(const TControlSources& s)
{
    // The sensor counts only with sensor function 1. Autostart is left out with function 6, where
    // it reaches the gate through the sensor-and-autostart gate and the gatedAutostartTop line
    // instead.
    return {s.activationSensor && s.sensorFunction == SensorFunctionDecoder, s.activationCommand,
            s.autostart && s.sensorFunction != SensorFunctionAutostart, s.timeBetween};
}

std::array<bool, 5> DeactivationInputsOn(const TControlSources& s)
{
    return {s.deactivationSensor && s.sensorFunction == SensorFunctionDecoder, s.deactivationCommand, s.readingSecurity,
            s.decodeTimeout, s.scansWithoutData};
}

std::array<bool, 5> LaserActivationInputsOn(const TControlSources& s)
{
    const std::array<bool, 4> on = ActivationInputsOn(s);
    // The reflector input goes second, and the other four keep their order behind it.
    return {on[0], s.activationAutoreflact, on[1], on[2], on[3]};
}

std::array<bool, 6> LaserDeactivationInputsOn(const TControlSources& s)
{
    const std::array<bool, 5> on = DeactivationInputsOn(s);
    // Here the reflector input goes third, after the sensor and the command character.
    return {on[0], on[1], s.deactivationAutoreflact, on[2], on[3], on[4]};
}

std::vector<TLogicStroke> ControlLogicStrokes(const QRect& activation, const QRect& deactivation,
                                              const std::vector<TLogicInput>& activationInputs,
                                              const std::vector<TLogicInput>& deactivationInputs,
                                              std::optional<int> gatedAutostartTop)
{
    const TControlLogicGeometry g = TControlLogicGeometry::Of(activation, deactivation);
    std::vector<TLogicStroke> strokes;
    if (gatedAutostartTop) {
        // The gate's output enters level with its middle, just above the autostart box.
        const int y = activation.top() + *gatedAutostartTop - 2;
        strokes.push_back(Line({{activation.left() + activation.width(), y}, {g.activationLeft, y}}));
        strokes.push_back(Text(g.activationLeft - 10, activation.top() + *gatedAutostartTop - 16, "1"));
    }
    Gate(strokes, activation, activationInputs, g.activationLeft, g.activationRight, g.activationTop,
         g.activationBottom);
    Gate(strokes, deactivation, deactivationInputs, g.deactivationLeft, g.deactivationRight, g.deactivationTop,
         g.deactivationBottom);

    // The set line leaves the activation gate at its middle and turns halfway to the flip-flop. It
    // enters 25 below the flip-flop top, beside the "S".
    const int setY = Middle(g.activationTop, g.activationBottom);
    const int setX = Middle(g.activationRight, g.flipFlopLeft);
    strokes.push_back(Line(
        {{g.activationRight, setY}, {setX, setY}, {setX, g.flipFlopTop + 25}, {g.flipFlopLeft, g.flipFlopTop + 25}}));
    // The reset line does the same from the deactivation gate, entering 25 above the flip-flop
    // bottom beside the "R".
    const int resetY = Middle(g.deactivationTop, g.deactivationBottom);
    const int resetX = Middle(g.deactivationRight, g.flipFlopLeft);
    strokes.push_back(Line({{g.deactivationRight, resetY},
                            {resetX, resetY},
                            {resetX, g.flipFlopBottom - 25},
                            {g.flipFlopLeft, g.flipFlopBottom - 25}}));

    // The box is filled, so the input names go on after it.
    strokes.push_back(Box(g.flipFlopLeft, g.flipFlopTop, g.flipFlopRight, g.flipFlopBottom));
    strokes.push_back(Text(g.flipFlopLeft + 5, g.flipFlopTop + 20, "S"));
    strokes.push_back(Text(g.flipFlopLeft + 5, g.flipFlopBottom - 30, "R"));
    const int outY = Middle(g.flipFlopTop, g.flipFlopBottom);
    // A 15-pixel stub carries the output to the decoder outline.
    strokes.push_back(Line({{g.flipFlopRight, outY}, {g.flipFlopRight + GateMargin, outY}}));
    strokes.push_back(Text(g.flipFlopRight - 10, outY - 8, "Q"));

    const int decoderLeft = g.flipFlopRight + GateMargin;
    // The decoder is 75 wide and drawn as a closed polyline in the thick pen rather than as a
    // Rectangle stroke. Its bottom edge lies 1 below the flip-flop's.
    const int decoderRight = decoderLeft + DecoderWidth - 5;
    strokes.push_back(Line({{decoderLeft, g.flipFlopTop},
                            {decoderRight, g.flipFlopTop},
                            {decoderRight, g.flipFlopBottom + 1},
                            {decoderLeft, g.flipFlopBottom + 1},
                            {decoderLeft, g.flipFlopTop}},
                           ThickPen));
    return strokes;
}

void DrawLogicStrokes(plat::Canvas& canvas, const std::vector<TLogicStroke>& strokes, const QColor& colour)
{
    // Colour, style and mode are set once, and only the width changes per stroke. The brush is
    // left as the caller set it, so whatever fills a rectangle comes from the caller.
    canvas.pen.color = colour;
    canvas.pen.style = plat::PenStyle::Solid;
    canvas.pen.mode = plat::PenMode::Copy;
    canvas.fontColor = colour;
    for (const TLogicStroke& stroke : strokes) {
        canvas.pen.width = stroke.width;
        switch (stroke.kind) {
        case TLogicStroke::Kind::Line:
            canvas.Polyline(stroke.points);
            break;
        case TLogicStroke::Kind::Rectangle:
            // A Rectangle stroke must hold two points and a Text stroke one; the code indexes them
            // without checking.
            canvas.Rectangle(stroke.points[0].x(), stroke.points[0].y(), stroke.points[1].x(), stroke.points[1].y());
            break;
        case TLogicStroke::Kind::Text:
            canvas.TextOut(stroke.points[0].x(), stroke.points[0].y(), stroke.text);
            break;
        }
    }
    // The width goes back to thin, so the canvas is not left with the last stroke's width.
    canvas.pen.width = ThinPen;
}

// Example: a 30 x 20 picture gives w 28 and h 18, a step at x 14 between y 13 and y 5, and the
// arrow tip at (14, 9).
TSensorSymbol SensorSymbol(int width, int height, bool rising, int left)
{
    const int w = width - 2;
    const int h = height - 2;
    const int m = w / 2;
    const int n = h / 2;
    TSensorSymbol symbol;
    symbol.frame = {{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}};
    const int low = h - EdgeInset;
    const int high = EdgeInset;
    symbol.edge = rising ? std::vector<QPoint>{{EdgeInset, low}, {m, low}, {m, high}, {w - EdgeInset, high}}
                         : std::vector<QPoint>{{EdgeInset, high}, {m, high}, {m, low}, {w - EdgeInset, low}};
    // Rising puts the arrow's wings 3 below the tip, so the arrow points up (y grows downwards);
    // falling puts them above.
    const int offset = rising ? ArrowSize : -ArrowSize;
    symbol.arrow = {{m - ArrowSize, n + offset}, {m, n}, {m + ArrowSize, n + offset}};
    // The shift comes last and applies to all three point lists, so every coordinate above is
    // relative to the symbol's own left edge.
    for (std::vector<QPoint>* points : {&symbol.frame, &symbol.edge, &symbol.arrow})
        for (QPoint& p : *points)
            p.rx() += left;
    return symbol;
}

std::vector<TLogicStroke> AutostartGateStrokes(int width, int height, bool sensor, bool autostart)
{
    // Only the output depends on the size. With height 50 the middle is 3 + 22 = 25, and the
    // output line runs from the right edge at width - 1 to the gate's right side at 60.
    const int middle = 3 + (height - 6) / 2;
    return {Box(20, 3, 60, height - 6),
            Text(28, 8, "AND"),
            Line({{1, 13}, {20, 13}}),
            Line({{1, 37}, {20, 37}}),
            Text(10, 0, sensor ? "1" : "0"),
            Text(10, 24, autostart ? "1" : "0"),
            Line({{width - 1, middle}, {60, middle}}),
            Text(65, middle - 13, "Q")};
}

std::vector<QPoint> DecodeSymbolOutline(int width)
{
    // A tab from x 5 to x 25 rises 10 above the body, which spans y 20 to y 70. The last point
    // repeats the first to close the outline.
    return {{2, 20}, {5, 20}, {5, 10}, {25, 10}, {25, 20}, {width - 4, 20}, {width - 4, 70}, {2, 70}, {2, 20}};
}

QString DecodeSymbolText(const QString& text, int pictureWidth, const std::function<int(const QString&)>& textWidth)
{
    // The cut counts characters, not pixels; the shortened text is not measured again.
    if (textWidth(text) > pictureWidth - 10)
        return text.left(8) + QStringLiteral("...");
    return text;
}
