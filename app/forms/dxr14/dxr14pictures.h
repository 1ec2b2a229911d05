#pragma once

// The logic and signal pictures of the older-generation reader pages, drawn on a canvas from plain
// inputs: the positions of the controls they frame and the states shown. Tests draw them without a
// page.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace plat {
class Canvas;
}

// The drawing colours of the main window.
struct TPictureColours {
    QColor general{Qt::black};
    QColor disabled{Qt::gray};
    QColor signal{0, 128, 0};
    QColor signalInvert{Qt::red};
    QColor background{Qt::lightGray};
};

// A sensor edge: a frame, the edge with its arrow; rising or falling.
void PaintEdgePicture(plat::Canvas& canvas, bool rising, const QColor& frame, const QColor& signal,
                      const QColor& arrow);

// The Control page's picture: the activation and deactivation inputs into two OR gates, the flip-flop
// they set and reset, and the decode box.
struct TControlLogicInput {
    QRect activation;                // the activation group box on the page
    QRect deactivation;              // the deactivation group box
    std::vector<int> activationTops; // the check-box panel tops of the ticked inputs, in the group
    std::vector<int> deactivationTops;
};
// The decode box (its rectangle on the page) is returned for the decode symbol it frames.
QRect PaintControlLogic(plat::Canvas& canvas, const TControlLogicInput& input);

// One sensor's timing picture: the switch symbol, the logic element with its inversion, and the
// timing diagram with the bouncing raw signal, the debounced signal and the delayed switch-off. The
// scale of each time is the track bar's: its width less 18 over its range (a range of 0 draws no
// time).
struct TSensorTimingInput {
    int xe = 0, x0 = 0, y0 = 0; // link picture left less 2; invert panel left + 13 and bottom - 10
    int xt = 0, xr = 0, xd = 0; // time axis start and end, the switch-off edge
    int el = 0;                 // right edge of the switch picture
    bool enabled = false;
    bool inverted = false;
    int debounce = 0, debounceMin = 0, debounceMax = 0, debounceWidth = 70;
    int delayOff = 0, delayOffMin = 0, delayOffMax = 0, delayOffWidth = 70;
    TPictureColours colours;
};
void PaintSensorTiming(plat::Canvas& canvas, const TSensorTimingInput& input);
// x + the track bar's scale times position, the fraction dropped; x for a range of 0.
int ScaledPosition(int x, int position, int minimum, int maximum, int width);

// The Reference code page's picture: the two reference codes compared with the decode result, the
// results routed to the switches directly or through an AND or OR gate. The bounds are those of the
// page's controls in the group box, used on the picture unshifted. Gives which switch pictures show:
// none for a routing that leaves them as they are.
struct TReferenceCodeLogicInput {
    QRect code1Type, code1Info, code2Type, code2Info, compare1, compare2;
    int code1LabelWidth = 0;
    int decodeResultWidth = 0;
    QRect switch1, switch2;
    std::optional<int> routing;
};
struct TSwitchPictures {
    bool switch1 = false;
    bool switch2 = false;
};
std::optional<TSwitchPictures> PaintReferenceCodeLogic(plat::Canvas& canvas, const TReferenceCodeLogicInput& input);

// A Switch page's picture: the activation and deactivation inputs into a set/reset flip-flop, its
// output (inverted or not), the pulse and pause stages by the pulse count with their dimension arrows
// and waveforms, and the output contact. Gives which width controls show: pulse and pause.
struct TSwitchLogicInput {
    QRect activation, deactivation;                    // the two group boxes
    std::vector<int> activationTops, deactivationTops; // panel tops of the ticked boxes
    QRect pulsePanel, pausePanel;                      // the width panels
    int pulseEditWidth = 58, pauseEditWidth = 58;
    int portLeft = 513;
    bool enabled = false;
    bool inverted = false;
    std::optional<int> pulseCount; // none when the edit holds no number
    int pulse = 0, pulseMin = 0, pulseMax = 0, pulseWidth = 70;
    int pause = 0, pauseMin = 0, pauseMax = 0, pauseWidth = 70;
    TPictureColours colours;
};
struct TSwitchWidthControls {
    bool pulse = false;
    bool pause = false;
};
TSwitchWidthControls PaintSwitchLogic(plat::Canvas& canvas, const TSwitchLogicInput& input);

// The Oscillating mirror page's picture: the mirror, the angle range, the selected area as a filled
// fan and one period of the mirror's motion. A value the page could not show stops the picture at
// the first step that needs it.
struct TMirrorInput {
    std::optional<int> start, stop, forward, backward;
    QImage mirror; // the 50 x 50 mirror drawing
    QColor general{Qt::black};
    QColor background{Qt::lightGray};
};
void PaintOscillatingMirror(plat::Canvas& canvas, const TMirrorInput& input);
// The drawings of the page: the mirror and the five operate modes (24 x 24).
QImage MirrorPicture();
QImage MirrorModePicture(int mode);
