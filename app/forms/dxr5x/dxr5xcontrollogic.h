#pragma once

// The logic picture of a DXR 5x/6x Control page: every active activation source is a line marked
// "1" into an OR gate, every active deactivation source one into a second OR gate; the gates drive
// the set and reset inputs of a flip-flop whose output leads into the decoder box. The geometry
// follows the two group boxes the sources sit in. Plain logic: strokes on a canvas.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace plat {
class Canvas;
}

// A sensor function that makes the sensor start and stop decoding, and one that the autostart
// input gives way to.
constexpr int SensorFunctionDecoder = 1;
constexpr int SensorFunctionAutostart = 6;

// Gates and flip-flop from the activation box A and the deactivation box D (right = left + width).
struct TControlLogicGeometry {
    int activationLeft = 0, activationRight = 0, activationTop = 0, activationBottom = 0;
    int deactivationLeft = 0, deactivationRight = 0, deactivationTop = 0, deactivationBottom = 0;
    int flipFlopLeft = 0, flipFlopRight = 0, flipFlopTop = 0, flipFlopBottom = 0;

    static TControlLogicGeometry Of(const QRect& activation, const QRect& deactivation);
};

// What the check boxes of the page say, and the sensor's function.
struct TControlSources {
    int sensorFunction = 0;
    bool activationSensor = false;
    bool activationCommand = false;
    bool autostart = false;
    bool timeBetween = false;
    bool deactivationSensor = false;
    bool deactivationCommand = false;
    bool readingSecurity = false;
    bool decodeTimeout = false;
    bool scansWithoutData = false;
    // The laser's automatic reflector activation, on readers with a laser.
    bool activationAutoreflact = false;
    bool deactivationAutoreflact = false;
};

// The inputs that reach the gates. Activation: sensor, command character, autostart, time between
// decodings. Deactivation: sensor, command character, reading security, decode time-out, scans
// without data.
std::array<bool, 4> ActivationInputsOn(const TControlSources& sources);
std::array<bool, 5> DeactivationInputsOn(const TControlSources& sources);
// The same with the automatic reflector activation of a reader with a laser. Activation: sensor,
// reflector, command character, autostart, time between decodings. Deactivation: sensor, command
// character, reflector, reading security, decode time-out, scans without data.
std::array<bool, 5> LaserActivationInputsOn(const TControlSources& sources);
std::array<bool, 6> LaserDeactivationInputsOn(const TControlSources& sources);

struct TLogicStroke {
    enum class Kind { Line, Rectangle, Text };
    Kind kind = Kind::Line;
    int width = 1;
    // A line's points; a rectangle's two corners (right and bottom left out); a text's place.
    std::vector<QPoint> points;
    QString text;
};

// A source line into its gate: on or not, and the top of its check box inside its group box.
struct TLogicInput {
    bool on = false;
    int top = 0;
};

// The whole picture in drawing order. gatedAutostartTop: the top of the autostart box when the
// sensor and autostart gate (sensor function 6) feeds the activation gate with "1".
std::vector<TLogicStroke> ControlLogicStrokes(const QRect& activation, const QRect& deactivation,
                                              const std::vector<TLogicInput>& activationInputs,
                                              const std::vector<TLogicInput>& deactivationInputs,
                                              std::optional<int> gatedAutostartTop = std::nullopt);
// The gate of sensor function 6 in a picture of width x height: sensor AND autostart, each input
// marked "1" or "0", its output leaving at the right edge.
std::vector<TLogicStroke> AutostartGateStrokes(int width, int height, bool sensor, bool autostart);
// The strokes in colour, texts over the canvas brush.
void DrawLogicStrokes(plat::Canvas& canvas, const std::vector<TLogicStroke>& strokes, const QColor& colour);

// The edge symbol of a sensor picture of width x height: its frame, a rising (or falling) edge and
// the arrow head on it; left moves it right.
struct TSensorSymbol {
    std::vector<QPoint> frame;
    std::vector<QPoint> edge;
    std::vector<QPoint> arrow;
};
TSensorSymbol SensorSymbol(int width, int height, bool rising, int left = 0);

// The outline of the decode symbol in a picture width wide.
std::vector<QPoint> DecodeSymbolOutline(int width);
// The caption of the decode symbol: the text, or its first 8 characters and "..." when it is wider
// (by textWidth) than the picture less 10 pixels.
QString DecodeSymbolText(const QString& text, int pictureWidth, const std::function<int(const QString&)>& textWidth);
