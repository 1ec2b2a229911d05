#pragma once

// The pictures of a switching input, as plain drawing on a canvas: the block picture of the input
// path (sensor, inversion, mode, timing, function) and the timing diagram in which an arrow stands
// for each of the four times. The sensor page calls them with its controls' values; tests call them
// without a window.

#include "qt/canvas.h"

#include <QColor>
#include <QRect>

#include <array>
#include <cstdint>

// Pixels of the timing diagram, from the sizes of its picture and arrows. The drawing moves the
// debounce range and the starts of the later ranges to where the arrows before them stand.
struct TSensorDiagramGeometry {
    int SensorTimeGap = 5;
    int SensorTimeTop = 12;
    int SensorTimeHighY = 25;
    int SensorTimeLowY = 0;
    int SensorDebounceStart = 15;
    int SensorDebounceWidth = 0;
    int SensorDebounceMarkY = 0;
    int SensorDelayOnStart = 0;
    int SensorDelayOnWidth = 0;
    int SensorDelayOnMarkY = 0;
    int SensorSignalOffset = 10;
    int SensorSignalStart = 0;
    int SensorSignalWidth = 0;
    int SensorSignalMarkY = 0;
    int SensorDelayOffStart = 0;
    int SensorDelayOffWidth = 0;
    int SensorDelayOffMarkY = 0;

    // Of a timing picture width x height and a delay-on arrow arrowHeight high.
    static TSensorDiagramGeometry Of(int width, int height, int arrowHeight);
    // The debounce range of a picture width pixels wide: it starts nearer the axis while the debounce
    // time is 0, so that no bouncing is drawn.
    void SetDebounceRange(int width, std::int32_t debounce);
};

// The four times in the order the diagram draws them.
enum TSensorTime { stDebounce, stDelayOn, stActive, stDelayOff };
constexpr int SensorTimeCount = 4;

// A time as its control holds it: the value and the parameter's maximum.
struct TSensorTimeValue {
    std::int32_t value = 0;
    std::int32_t maximum = 0;
};

// Where the arrow of a time may stand: its left edge from start to start + width, relative to the
// timing picture.
struct TSensorTimeRange {
    int start;
    int width;
};
TSensorTimeRange SensorTimeRange(const TSensorDiagramGeometry& g, TSensorTime time);
// The arrow's left edge relative to the picture for the time's value. An active time of 0 (no end)
// stands at the right end of its range; a maximum of 0 or below keeps the arrow at the start.
int SensorArrowLeft(const TSensorDiagramGeometry& g, TSensorTime time, TSensorTimeValue value);

// The shared drawing colours and the form's background.
struct TSensorPictureColours {
    QColor background = Qt::lightGray;
    QColor general = Qt::black;
    QColor disable = Qt::gray;
    QColor signal = Qt::red;
    QColor signalInvert = Qt::darkGreen;
};

struct TSensorDiagramInput {
    int width = 0; // of the timing picture
    int height = 0;
    std::array<TSensorTimeValue, SensorTimeCount> times{};
    // Where each time's leader line leaves its control, in picture coordinates.
    std::array<int, SensorTimeCount> leaderX{};
    bool inverted = false;
    // The mode is not 0; else the diagram is grey.
    bool enabled = true;
    int arrowWidth = 9;
    TSensorPictureColours colours;
};

// The colour of a time's arrow, leader and input curve.
QColor SensorTimeColour(const TSensorDiagramInput& in, TSensorTime time);

// Draws the diagram on a cleared picture: each time's arrow picture (when its canvas is given) and
// leader, then its part of the curve, then the next time's range starts where this arrow stands and
// its arrow is placed from its value; the axes last. The debounce arrow stands at
// arrowLeft[stDebounce] already; the other three are written.
void PaintSensorDiagram(plat::Canvas& canvas, TSensorDiagramGeometry& g, const TSensorDiagramInput& in,
                        std::array<int, SensorTimeCount>& arrowLeft,
                        const std::array<plat::Canvas*, SensorTimeCount>& arrows);

// How a model draws the block picture: the joins between the blocks, the first block's start
// relative to the join before it, the blocks' widths, how far they reach above and below the line,
// and whether the inversion block names its output (Q or /Q) and its "1" at the top.
struct TSensorLogicStyle {
    enum { Inversion, Mode, Timing, Function, Count };
    int join = 25;
    int firstOffset = 0;
    std::array<int, Count> widths{40, 69, 225, 69};
    int above = 62;
    int below = 58;
    bool namedOutput = false;
};

// The blocks of the block picture, from the sensor symbol's place (its group coordinates serve as
// canvas coordinates): the line from the symbol runs from x1 to x2 at y; block i spans left[i] ..
// right[i] and top .. bottom, each joined to the next by a line at y.
struct TSensorLogicBlocks {
    enum { Inversion, Mode, Timing, Function, Count };
    int x1 = 0, x2 = 0, y = 0, top = 0, bottom = 0;
    std::array<int, Count> left{}, right{};

    static TSensorLogicBlocks Of(const QRect& sensorSymbol, const TSensorLogicStyle& style = {});
};

struct TSensorLogicInput {
    QRect sensorSymbol;
    bool inverted = false;
    bool enabled = true;
    // A mode that combines two inputs links the other input's line (at this y) into the mode block;
    // -1 for none. The upper input's link runs down from below its line, the lower one's up.
    int linkedLineY = -1;
    bool lowerInput = false;
    TSensorPictureColours colours;
    TSensorLogicStyle style;
};

void PaintSensorLogic(plat::Canvas& canvas, const TSensorLogicInput& in);
