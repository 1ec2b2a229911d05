/*
 * Draws a switching output's logic picture and holds the bit and path rules of its condition
 * lists. LayOutSwitchLogic places the two OR gates behind the wider condition panel, then the
 * flip-flop, the pulse block and the pulse diagram centred on the port image's output line.
 * PaintSwitchLogic takes that layout and draws it on a canvas. It also writes the pulse diagram's
 * start into the shared TSwitchDiagramGeometry, so PulseArrowLeft places the arrow on the axis
 * just drawn. Conditions are identified by single-bit masks: the reader events use bit 2 to the
 * power of their place, and lookups compare a tag with those bits.
 */
#include "switchlogic.h"

#include "dragarrow.h"
#include "logicdrawing.h"

#include <algorithm>
#include <bit>

namespace {

using plat::Canvas;
using plat::PenStyle;

// The pulse diagram starts this far right of the pulse-delay control's left edge.
constexpr int PulseStartOffset = 4;
// Gap between the picture's elements and the width of a block.
constexpr int Gap = 20;
// Each block is 40 px wide. A gate draws at most four input lines, and arrow tips reach 3 px to
// each side.
constexpr int BlockWidth = 40;
constexpr int GateInputs = 4;
constexpr int ArrowHead = 3;
// List entries are 30 px high; five or more entries make the list scroll.
constexpr int EntryHeight = 30;
constexpr int ScrollingEntries = 5;

void Outline(Canvas& canvas, const TLogicBox& box)
{
    ::Outline(canvas, box.left, box.top, box.right, box.bottom);
}

// Converts a size to edges, e.g. Box(100, 40, 10, 60) gives {100, 10, 140, 70}.
TLogicBox Box(int left, int width, int top, int height)
{
    return {left, top, left + width, top + height};
}

// The gate's input lines, one per set condition up to four, each marked "1".
void GateInputLines(Canvas& canvas, const TLogicBox& gate, int inputStart, unsigned bits)
{
    // Each line gets a quarter of the gate's height, starting half a quarter down; an 80 px gate
    // puts lines at top + 10, 30, 50 and 70.
    const int q = (gate.bottom - gate.top) / 4;
    // Only the count of set bits matters, not which bits they are; a fifth or later condition
    // draws no line.
    const int rows = std::min(std::popcount(bits), GateInputs);
    for (int row = 0, y = gate.top + q / 2; row < rows; ++row, y += q) {
        Line(canvas, inputStart, y, gate.left, y);
        canvas.TextOut(gate.left - 10, y - 14, QStringLiteral("1"));
    }
}

} // namespace

// The index is the bit number, so SwitchEventOfTag and ReaderSwitchConditions rely on this order.
const std::array<const char*, SwitchEventCount> SwitchEventNames{
    "stop_decoding", "start_decoding", "pos_ref_code_1", "neg_ref_code_1",   "good_read",
    "bad_read",      "pos_ref_code_2", "neg_ref_code_2", "bad_auto_control", "good_auto_control"};

TSwitchDiagramGeometry TSwitchDiagramGeometry::Of(int pulseDelayLeft, int pulseWidthArrowTop)
{
    TSwitchDiagramGeometry g;
    // The pulse-delay range follows the width range, e.g. a control left of 100 gives width start
    // 104 and delay start 284.
    g.SwitchPulseWidthStart = pulseDelayLeft + PulseStartOffset;
    g.SwitchPulseWidthArrowY = pulseWidthArrowTop;
    g.SwitchPulseDelayStart = g.SwitchPulseWidthStart + g.SwitchPulseWidthRange;
    return g;
}

std::string SwitchConditionPath(int output, bool activation, int event)
{
    // at() throws std::out_of_range for an event outside 0..9.
    return "switch.switch" + std::to_string(output) + (activation ? ".activation." : ".deactivation.") +
           SwitchEventNames.at(static_cast<std::size_t>(event));
}

int SwitchEventOfTag(int tag)
{
    // Only an exact single bit matches: tag 16 gives 4, while tag 3 or 0 gives -1.
    for (int event = 0; event < SwitchEventCount; ++event)
        if (tag == 1 << event)
            return event;
    return -1;
}

int SwitchConditionCount(unsigned bits)
{
    // Bits above the ten events are ignored, e.g. 0x401 counts 1.
    return std::popcount(bits & ((1u << SwitchEventCount) - 1));
}

TConditionListShape ConditionListShape(int entries, int extraWidth)
{
    // A scrolling list is 16 px wider for the scroll bar, e.g. 6 entries give {61, 56, 183} and 3
    // give {45, 40, 91}.
    if (entries >= ScrollingEntries)
        return {61 + extraWidth, 56 + extraWidth, entries * EntryHeight + 3};
    return {45 + extraWidth, 40 + extraWidth, entries * EntryHeight + 1};
}

const TSwitchConditions& ReaderSwitchConditions()
{
    // Built once on first use; each entry's picture is its event number and its limit stays -1.
    static const TSwitchConditions conditions = [] {
        TSwitchConditions all;
        for (int event = 0; event < SwitchEventCount; ++event)
            all.push_back({SwitchEventNames[std::size_t(event)], 1u << event, event});
        return all;
    }();
    return conditions;
}

std::string SwitchConditionPath(int output, bool activation, const TSwitchCondition& condition)
{
    return "switch.switch" + std::to_string(output) + (activation ? ".activation." : ".deactivation.") + condition.name;
}

int SwitchConditionOfBit(const TSwitchConditions& conditions, int tag)
{
    for (std::size_t i = 0; i < conditions.size(); ++i)
        if (tag > 0 && static_cast<unsigned>(tag) == conditions[i].bit)
            return int(i);
    return -1;
}

unsigned SwitchConditionBits(const TSwitchConditions& conditions)
{
    unsigned bits = 0;
    for (const TSwitchCondition& condition : conditions)
        bits |= condition.bit;
    return bits;
}

int PulseArrowLeft(int start, int range, std::int32_t value, std::int32_t maximum)
{
    // The offset from ArrowOffset is added to the range's start.
    return start + ArrowOffset(value, maximum, range);
}

TSwitchLogicLayout LayOutSwitchLogic(const TSwitchLogicInput& in)
{
    TSwitchLogicLayout l;
    const int h = in.activationPanel.height();
    // The output line is the port image's vertical middle, in picture coordinates because imageTop
    // is subtracted.
    l.yOut = in.portImage.top() - in.imageTop + in.portImage.height() / 2;
    // Both gates stand in one column, behind the wider list.
    const int gateLeft = std::max(in.activationPanel.left() + in.activationPanel.width(),
                                  in.deactivationPanel.left() + in.deactivationPanel.width()) +
                         Gap;
    // Both gates use the activation panel's height, even for the deactivation gate.
    l.activationGate = Box(gateLeft, BlockWidth, in.activationPanel.top() - in.imageTop, h);
    l.deactivationGate = Box(gateLeft, BlockWidth, in.deactivationPanel.top() - in.imageTop, h);
    // The flip-flop, pulse block and diagram box are centred on the output line and spaced by Gap,
    // e.g. gates ending at 280 put the flip-flop at 300..340 and the pulse block at 360..400.
    const int rowTop = l.yOut - h / 2;
    l.flipFlop = Box(l.activationGate.right + Gap, BlockWidth, rowTop, h);
    l.pulseBlock = Box(l.flipFlop.right + Gap, BlockWidth, rowTop, h);
    // The diagram box stretches up to Gap short of the port image.
    l.diagramBox = {l.pulseBlock.right + Gap, rowTop, in.portImage.left() - Gap, rowTop + h};
    l.signalInvertLeft = l.pulseBlock.left - 18;
    l.pulseWidthLeft = l.diagramBox.left + 5;
    l.pulseWidthUnitLeft = l.pulseWidthLeft + in.pulseWidthControlWidth + 5;
    return l;
}

TSwitchLogicPicture PaintSwitchLogic(Canvas& canvas, Canvas* arrow, TSwitchDiagramGeometry& g,
                                     const TSwitchLogicInput& in)
{
    TSwitchLogicPicture picture;
    const TSwitchLogicLayout& l = picture.layout = LayOutSwitchLogic(in);
    const int h = in.activationPanel.height();
    canvas.brush = {in.background, plat::BrushStyle::Solid};
    canvas.fontColor = in.general;
    SetPen(canvas, in.general);
    // The fill clears anything drawn before, so the whole picture is redrawn on each call.
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());

    // Only bits that are also in conditionBits draw input lines.
    GateInputLines(canvas, l.activationGate, in.activationPanel.left() + 10, in.activation & in.conditionBits);
    GateInputLines(canvas, l.deactivationGate, in.deactivationPanel.left() + 10, in.deactivation & in.conditionBits);
    SetPen(canvas, in.general, 2);
    for (const TLogicBox* gate : {&l.activationGate, &l.deactivationGate}) {
        Outline(canvas, *gate);
        canvas.TextOut(gate->right - 30, gate->top + 10, QStringLiteral("OR"));
        canvas.TextOut(gate->right - 10, gate->Middle() - 8, QStringLiteral("Q"));
    }

    const TLogicBox& ff = l.flipFlop;
    // The set and reset inputs enter a quarter of the height from the flip-flop's top and bottom.
    const int set = ff.top + h / 4, reset = ff.bottom - h / 4;
    SetPen(canvas, in.general);
    for (const auto& [gate, y] : {std::pair{&l.activationGate, set}, std::pair{&l.deactivationGate, reset}}) {
        const int out = gate->top + h / 2;
        // Each gate's output runs 10 px right, then vertically to its flip-flop input, then into
        // the flip-flop.
        canvas.Polyline({{gate->right, out}, {gate->right + 10, out}, {gate->right + 10, y}, {ff.left, y}});
    }
    canvas.TextOut(ff.left + 5, set - 8, QStringLiteral("S"));
    canvas.TextOut(ff.left + 5, reset - 8, QStringLiteral("R"));
    SetPen(canvas, in.general, 2);
    Outline(canvas, ff);
    canvas.TextOut(ff.right - 10, ff.Middle() - 8, QStringLiteral("Q"));

    // The early return leaves pulseWidthArrowLeft at -1 and the geometry unchanged.
    if (in.paletteShown) {
        // The lists are being edited: the picture stops at a stub behind the flip-flop.
        SetPen(canvas, in.general, 1, PenStyle::Dot);
        Line(canvas, ff.right, l.yOut, ff.right + Gap, l.yOut);
        return picture;
    }

    const TLogicBox& pulse = l.pulseBlock;
    const TLogicBox& box = l.diagramBox;
    SetPen(canvas, in.general);
    Line(canvas, ff.right, l.yOut, pulse.left, l.yOut);
    SetPen(canvas, in.general, 2);
    Outline(canvas, pulse);
    canvas.TextOut(pulse.right - 23, pulse.top + 10, QStringLiteral("1"));
    SetPen(canvas, in.general);
    if (in.inverted) {
        canvas.TextOut(pulse.right - 15, pulse.Middle() - 8, QStringLiteral("/Q"));
        // The 6 px bubble marks the inversion, and the output line continues from its right edge.
        canvas.Ellipse(pulse.right, l.yOut - 3, pulse.right + 6, l.yOut + 3);
        Line(canvas, pulse.right + 6, l.yOut, box.left, l.yOut);
    } else {
        canvas.TextOut(pulse.right - 10, pulse.Middle() - 8, QStringLiteral("Q"));
        Line(canvas, pulse.right, l.yOut, box.left, l.yOut);
    }
    SetPen(canvas, in.general, 2);
    Outline(canvas, box);
    SetPen(canvas, in.general);
    Line(canvas, box.right, l.yOut, box.right + Gap, l.yOut);

    // The axes sit 10 px inside the box; the vertical axis runs from yt down past yb by one arrow
    // tip.
    const int x0 = box.left + 10, xe = box.right - 10;
    const int yt = box.top + 32, yb = box.bottom - 44;
    Line(canvas, x0, yt, x0 - ArrowHead, yt + ArrowHead);
    Line(canvas, x0, yt, x0 + ArrowHead, yt + ArrowHead);
    Line(canvas, x0, yt, x0, yb + ArrowHead);
    Line(canvas, x0 - ArrowHead, yb, xe, yb);
    Line(canvas, xe, yb, xe - ArrowHead, yb - ArrowHead);
    Line(canvas, xe, yb, xe - ArrowHead, yb + ArrowHead);
    // Later arrow placements measure from the vertical axis as drawn now.
    g.SwitchPulseWidthStart = x0;

    // The pulse-width arrow, and the leader from its control up to it.
    picture.pulseWidthArrowLeft =
        PulseArrowLeft(g.SwitchPulseWidthStart, g.SwitchPulseWidthRange, in.pulseWidth, in.pulseWidthMaximum);
    if (arrow)
        PaintArrowGlyph(*arrow, TArrowPointing::Up, in.signal, in.background);
    // xa is the arrow's centre: its left edge less imageLeft plus half the arrow width.
    const int xa = picture.pulseWidthArrowLeft - in.imageLeft + in.arrowWidth / 2;
    // The leader starts right of the control's label and half its component, then runs up 2 px,
    // across to the arrow and up again.
    const int xl = l.pulseWidthLeft + in.pulseWidthComponentSize / 2 + in.pulseWidthLabelSize + 20;
    const int y0 = g.SwitchPulseWidthArrowY + 5;
    SetPen(canvas, in.signal);
    canvas.Polyline({{xl, y0}, {xl, y0 - 2}, {xa, y0 - 2}, {xa, y0 - 4}});

    // The output's pulse: it falls at the arrow, or with a duration of 0 stays set (a broken line).
    const int on = in.inverted ? yb - 1 : yt + 12;
    const int off = in.inverted ? yt + 12 : yb - 1;
    SetPen(canvas, in.signal, 2, PenStyle::Dash);
    if (in.pulseWidth != 0) {
        canvas.Polyline({{x0 + 1, on}, {xa, on}, {xa, off}, {xe - 10, off}});
    } else {
        // The gap near the axes' middle carries two slanted strokes that mark a pulse with no end.
        const int xm = x0 + (xe - x0) / 2 - 10;
        Line(canvas, x0 + 1, on, xm - 10, on);
        Line(canvas, xm, on, xe - 10, on);
        SetPen(canvas, in.signal);
        Line(canvas, xm - 2, on - 3, xm - 6, on + 3);
        Line(canvas, xm - 4, on - 3, xm - 8, on + 3);
    }
    return picture;
}
