#pragma once

// The logic of a switching output as plain drawing on a canvas: the set conditions feed two OR
// gates, which set and reset a flip-flop; its output passes a pulse block (Q or /Q) and a small pulse
// diagram to the port. Also the bit rules of the two condition lists. The switch page calls them
// with its controls' values; tests call them without a window.

#include "qt/canvas.h"

#include <QColor>
#include <QRect>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Pixels of the pulse diagram; the logic picture moves the pulse-width start on every full drawing.
struct TSwitchDiagramGeometry {
    int SwitchPulseWidthStart = 0;
    int SwitchPulseWidthRange = 180;
    int SwitchPulseWidthArrowY = 0;
    int SwitchPulseDelayStart = 0;
    int SwitchPulseDelayRange = 180;

    // Of the pulse-delay control's left and the pulse-width arrow's top.
    static TSwitchDiagramGeometry Of(int pulseDelayLeft, int pulseWidthArrowTop);
};

// The reader events that switch an output, in bit order (bit n has the value 2 to the power n);
// each is the last part of its activation and its deactivation path.
constexpr int SwitchEventCount = 10;
extern const std::array<const char*, SwitchEventCount> SwitchEventNames;
// "switch.switch<output>.activation." or ".deactivation." and the event's name.
std::string SwitchConditionPath(int output, bool activation, int event);
// The event whose bit value tag is, or -1 when tag is no single one of the ten bits.
int SwitchEventOfTag(int tag);
// How many of the ten event bits are set.
int SwitchConditionCount(unsigned bits);

// A condition that can switch an output on or off: the last part of its activation and
// deactivation path, its bit in a condition mask and its legend picture. A condition on a position
// limit shows the picture of that limit's switching mode (0 or 1) instead.
struct TSwitchCondition {
    const char* name;
    unsigned bit;
    int picture;
    int limit = -1;
    std::array<int, 2> modePictures{};
};
using TSwitchConditions = std::vector<TSwitchCondition>;
// The ten reader events, each with bit 2 to the power of its place and the picture of that number.
const TSwitchConditions& ReaderSwitchConditions();
// "switch.switch<output>.activation." or ".deactivation." and the condition's name.
std::string SwitchConditionPath(int output, bool activation, const TSwitchCondition& condition);
// The place of the condition whose bit value tag is, or -1.
int SwitchConditionOfBit(const TSwitchConditions& conditions, int tag);
// The bits of all the conditions.
unsigned SwitchConditionBits(const TSwitchConditions& conditions);

// A condition list's panel and scroll box: five or more entries scroll, so the panel widens for the
// scroll bar; the scroll range covers the entries. A model with wider lists adds its extra width.
struct TConditionListShape {
    int panelWidth;
    int scrollBoxWidth;
    int scrollRange;
};
TConditionListShape ConditionListShape(int entries, int extraWidth = 0);

// A box by its edges, as the drawing takes them.
struct TLogicBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Middle() const { return top + (bottom - top) / 2; }
};

struct TSwitchLogicInput {
    // Places in the group box; y values are taken less the picture's top.
    QRect activationPanel;
    QRect deactivationPanel;
    QRect portImage;
    int imageLeft = 0;
    int imageTop = 0;
    unsigned activation = 0;
    unsigned deactivation = 0;
    // The bits that stand for conditions; each set one draws an input line, four at the most.
    unsigned conditionBits = (1u << SwitchEventCount) - 1;
    bool paletteShown = false;
    bool inverted = false;
    // The pulse duration's control: value, maximum and sizes.
    std::int32_t pulseWidth = 0;
    std::int32_t pulseWidthMaximum = 0;
    int pulseWidthControlWidth = 0;
    int pulseWidthLabelSize = 0;
    int pulseWidthComponentSize = 0;
    int arrowWidth = 9;
    QColor background = Qt::lightGray;
    QColor general = Qt::black;
    QColor signal = Qt::red;
};

struct TSwitchLogicLayout {
    int yOut = 0; // the output line
    TLogicBox activationGate, deactivationGate, flipFlop, pulseBlock, diagramBox;
    // Where the controls follow the blocks (group coordinates).
    int signalInvertLeft = 0;
    int pulseWidthLeft = 0; // the pulse delay's too
    int pulseWidthUnitLeft = 0;
};
TSwitchLogicLayout LayOutSwitchLogic(const TSwitchLogicInput& in);

// What the drawing placed: the pulse-width arrow's left edge in the group (-1 with the palette
// shown, when the picture ends after the flip-flop).
struct TSwitchLogicPicture {
    TSwitchLogicLayout layout;
    int pulseWidthArrowLeft = -1;
};

// Draws the whole picture on canvas and, with the palette hidden, the pulse-width arrow's picture
// on arrow (when given); the pulse diagram's start goes into the geometry.
TSwitchLogicPicture PaintSwitchLogic(plat::Canvas& canvas, plat::Canvas* arrow, TSwitchDiagramGeometry& g,
                                     const TSwitchLogicInput& in);
// The pulse arrow's left edge for a value: start + value x range / maximum; at the start without a
// scale.
int PulseArrowLeft(int start, int range, std::int32_t value, std::int32_t maximum);
