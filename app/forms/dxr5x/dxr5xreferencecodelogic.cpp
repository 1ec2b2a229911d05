/*
 * Decides which comparison preset six link-mode values show, and draws the reference code logic
 * picture on a canvas. RefCodeLogicGeometry derives every box from the control places, and both
 * paint functions take that geometry. PaintRefCodeLogicFixedPart fills the canvas and sets the pen
 * colour, so it must run before PaintRefCodeLogicSwitchPart, which draws on top with the pen
 * colour it finds.
 */
#include "dxr5xreferencecodelogic.h"

#include "boxcaption.h"
#include "qt/canvas.h"

#include <QColor>
#include <QRect>
#include <QString>

namespace {

// Which value of each member adds its bit to which sum.
struct TCompareRule {
    int flagOff;  // -1: the member is a mode
    int equal;    // the mode of "equal"
    int notEqual; // the mode of "not equal"
    int bit;
};
// A flag and its mode share one bit: type 1, length 2, info 4. A sum reaches AllBits only when all
// three members agree. The rows follow the order of RefCodeCompareMembers, which also indexes the
// values array.
constexpr std::array<TCompareRule, 6> CompareRules{{
    {0, -1, -1, 1}, // compare_type
    {-1, 2, 0, 1},  // type_mode
    {0, -1, -1, 2}, // compare_length
    {-1, 8, 0, 2},  // length_mode
    {0, -1, -1, 4}, // compare_info
    {-1, 2, 1, 4},  // info_mode
}};

// Rows line up with the items None, Equal and NotEqual, and each classifies as its own preset. Row
// 0 has all flags 0. Row 1 has flags 1 with the equal modes 2, 8 and 2. Row 2 has flags 1 with the
// not-equal modes 0, 0 and 1.
constexpr std::array<TRefCodeCompareValues, RefCodePresetCount> Presets{{
    {0, 2, 0, 8, 0, 2},
    {1, 2, 1, 8, 1, 2},
    {1, 0, 1, 0, 1, 1},
}};

// The three member bits, 1 | 2 | 4.
constexpr int AllBits = 7;
constexpr int BlockPen = 2;
constexpr int LinePen = 1;

// Draws the box with the thick pen, then sets the line pen back so the lines drawn after it stay
// thin.
void Box(plat::Canvas& canvas, const TRefCodeBox& box)
{
    canvas.pen.width = BlockPen;
    canvas.Rectangle(box.left, box.top, box.right, box.bottom);
    canvas.pen.width = LinePen;
}

void Lines(plat::Canvas& canvas, std::initializer_list<QPoint> points)
{
    canvas.pen.width = LinePen;
    canvas.Polyline(std::vector<QPoint>(points));
}

// Sets the brush, font colour and pen before filling the whole canvas, so every picture starts
// cleared and with a black pen.
void StartDrawing(plat::Canvas& canvas, const QColor& background, int penWidth)
{
    canvas.brush = {background, plat::BrushStyle::Solid};
    canvas.fontColor = Qt::black;
    canvas.pen = {Qt::black, penWidth, plat::PenStyle::Solid, plat::PenMode::Copy};
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
}

} // namespace

std::string RefCodeComparePath(int code, const char* member)
{
    return "reference_code.prororties.refcode" + std::to_string(code) + ".link_mode." + member;
}

std::string RefCodeInfoLengthPath(int code)
{
    return "reference_code.info.refcode" + std::to_string(code) + ".length";
}

const TRefCodeCompareValues& RefCodePresetValues(int item)
{
    // at() throws std::out_of_range for any item outside 0 to 2, RefCodePresetUser included.
    return Presets.at(static_cast<std::size_t>(item));
}

TRefCodePreset ClassifyRefCodeComparison(const std::array<std::optional<int>, 6>& values)
{
    int flagsOff = 0, equal = 0, notEqual = 0;
    // Example: the values {1, 2, 0, 8, 1, 2}. compare_length is 0, so flagsOff = 2. All three
    // modes are "equal", so equal = 7. Because flagsOff is neither 0 nor 7, the result is User.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i])
            continue;
        const TCompareRule& rule = CompareRules[i];
        const int value = *values[i];
        // A flag member counts only toward flagsOff. A mode value that matches neither its equal
        // nor its not-equal mode adds to no sum, which keeps that sum below 7.
        if (rule.flagOff >= 0) {
            if (value == rule.flagOff)
                flagsOff |= rule.bit;
        } else if (value == rule.equal) {
            equal |= rule.bit;
        } else if (value == rule.notEqual) {
            notEqual |= rule.bit;
        }
    }
    // This is checked first because, with all three flags 0, the modes do not matter.
    if (flagsOff == AllBits)
        return RefCodePresetNone;
    if (flagsOff == 0 && equal == AllBits)
        return RefCodePresetEqual;
    if (flagsOff == 0 && notEqual == AllBits)
        return RefCodePresetNotEqual;
    return RefCodePresetUser;
}

TRefCodeLogicGeometry RefCodeLogicGeometry(const TRefCodeLogicControls& c)
{
    TRefCodeLogicGeometry g;
    // Each reference code box starts 26 above its type control and ends 4 above its info control's
    // bottom. R2 takes R1's right edge, so both boxes have the same width.
    g.R1 = {10, c.code1TypeTop - 26, c.code1LabelWidth + 17, c.code1InfoBottom - 4};
    g.R2 = {10, c.code2TypeTop - 26, g.R1.right, c.code2InfoBottom - 4};
    const int compareLeft = c.comparePanelLeft - 3;
    const int compareRight = c.comparePanelLeft + c.comparePanelWidth + 4;
    g.C1 = {compareLeft, g.R1.top, compareRight, g.R1.bottom};
    g.C2 = {compareLeft, g.R2.top, compareRight, g.R2.bottom};
    // The decode box stands 30 above the middle of the gap between R1 and R2 and is 40 high.
    // Example: R1.bottom 100 and R2.top 200 give a top of 100 + 50 - 30 = 120.
    const int decodeTop = g.R1.bottom + (g.R2.top - g.R1.bottom) / 2 - 30;
    g.D = {10, decodeTop, c.decodeLabelWidth + 30, decodeTop + 40};
    // The gate fills the vertical gap between R1 and R2, from 20 to 60 right of the compare boxes.
    g.G = {g.C1.right + 20, g.R1.bottom, g.C1.right + 60, g.R2.top};
    g.switch1Left = c.switch1Left;
    g.switch2Left = c.switch2Left;
    return g;
}

TRefCodeSwitchPart RefCodeSwitchPart(std::optional<int> mode)
{
    if (!mode)
        return {};
    // Fields are known, switch1, switch2, direct, gate and target. Mode 1 shows both switches.
    // Modes 2 to 5 show only the switch the gate feeds.
    switch (*mode) {
    case 0:
        return {true, false, false, false, nullptr, 0};
    case 1:
        return {true, true, true, true, nullptr, 0};
    case 2:
        return {true, true, false, false, "AND", 1};
    case 3:
        return {true, false, true, false, "AND", 2};
    case 4:
        return {true, true, false, false, "OR", 1};
    case 5:
        return {true, false, true, false, "OR", 2};
    default:
        // An unknown mode returns known = false, just like a missing mode.
        return {};
    }
}

void PaintRefCodeLogicFixedPart(plat::Canvas& canvas, const TRefCodeLogicGeometry& g, const QColor& background)
{
    StartDrawing(canvas, background, LinePen);
    const TRefCodeBox &r1 = g.R1, &r2 = g.R2, &d = g.D;
    Box(canvas, r1);
    Lines(canvas, {{r1.right, r1.top + 20}, {g.C1.left, r1.top + 20}});
    Box(canvas, r2);
    Lines(canvas, {{r2.right, r2.bottom - 22}, {g.C2.left, r2.bottom - 22}});
    Box(canvas, g.C1);
    Box(canvas, g.C2);
    Box(canvas, d);
    // The decode result goes to the other input of each compare box.
    const int bus = r1.right + 10;
    Lines(canvas, {{d.right, d.Mid()}, {bus, d.Mid()}, {bus, r1.bottom - 22}, {g.C1.left, r1.bottom - 22}});
    Lines(canvas, {{d.right, d.Mid()}, {bus, d.Mid()}, {bus, r2.top + 20}, {g.C2.left, r2.top + 20}});
}

void PaintRefCodeLogicSwitchPart(plat::Canvas& canvas, const TRefCodeLogicGeometry& g, const TRefCodeSwitchPart& part)
{
    const TRefCodeBox &c1 = g.C1, &c2 = g.C2, &gate = g.G;
    // In direct mode each compare box's middle runs straight to its own switch, and no gate is
    // drawn.
    if (part.direct) {
        Lines(canvas, {{c1.right, c1.Mid()}, {g.switch1Left, c1.Mid()}});
        Lines(canvas, {{c2.right, c2.Mid()}, {g.switch2Left, c2.Mid()}});
        return;
    }
    // Mode 0 and unknown modes draw nothing here.
    if (!part.gate)
        return;
    Box(canvas, gate);
    // The gate's texts sit close to its edges; drawn without their background box they never cut an
    // edge, whatever the width of the font.
    const plat::Brush brush = canvas.brush;
    canvas.brush.style = plat::BrushStyle::Clear;
    Lines(
        canvas,
        {{c1.right, c1.Mid()}, {c1.right + 12, c1.Mid()}, {c1.right + 12, gate.top + 30}, {gate.left, gate.top + 30}});
    canvas.TextOut(gate.left - 7, gate.top + 15, QStringLiteral("1"));
    Lines(canvas, {{c2.right, c2.Mid()},
                   {c2.right + 12, c2.Mid()},
                   {c2.right + 12, gate.bottom - 30},
                   {gate.left, gate.bottom - 30}});
    canvas.TextOut(gate.left - 7, gate.bottom - 45, QStringLiteral("1"));
    // The gate output runs to the middle of the target's reference code box.
    const bool first = part.target == 1;
    const int targetMid = first ? g.R1.Mid() : g.R2.Mid();
    Lines(canvas, {{gate.right, gate.Mid()},
                   {gate.right + 10, gate.Mid()},
                   {gate.right + 10, targetMid},
                   {first ? g.switch1Left : g.switch2Left, targetMid}});
    canvas.TextOut(gate.left + 10, gate.Mid() - 35, QString::fromLatin1(part.gate));
    canvas.TextOut(gate.left + 30, gate.Mid() - 8, QStringLiteral("Q"));
    // Puts back the brush saved before the texts, so later drawing gets the caller's fill.
    canvas.brush = brush;
}

void PaintRefCodeSwitch(plat::Canvas& canvas, const QColor& background)
{
    const int w = canvas.Width(), h = canvas.Height();
    StartDrawing(canvas, background, BlockPen);
    canvas.Rectangle(1, 1, w - 3, h - 3);
    canvas.pen = {QColor(128, 128, 128), LinePen, plat::PenStyle::Solid, plat::PenMode::Copy};
    // A grey outline of a tab page: a tab from x 7 to 27 above y 20, and a body from y 20 to 50
    // ending 8 from the right edge.
    canvas.Polyline({{4, 20}, {7, 20}, {7, 10}, {27, 10}, {27, 20}, {w - 8, 20}, {w - 8, 50}, {4, 50}, {4, 20}});
}

void PaintRefCodeSwitchCaption(plat::Canvas& canvas, const QString& caption)
{
    // Inside the folder outline, whole on as many lines as it needs.
    PaintBoxCaption(canvas, QRect(6, 22, canvas.Width() - 15, 27), caption);
}
