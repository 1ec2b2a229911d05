#pragma once

// The logic picture of the positioning forms' Control page as plain drawing: the start and the stop
// mode selectors framed and wired to the set and reset inputs of a flip-flop whose output leads to
// the measurement symbol, a folder with its caption. The page calls it with its controls' places;
// tests call it without a window.

#include "qt/canvas.h"

#include <QColor>
#include <QRect>
#include <QString>

// Edges of the frames and boxes: x as the controls' left values stand, y relative to the picture.
struct TKMVControlLogicLayout {
    int aL = 0, aR = 0, aT = 0, aB = 0; // start mode frame
    int dL = 0, dR = 0, dT = 0, dB = 0; // stop mode frame
    int bL = 0, bR = 0, bT = 0, bB = 0; // flip-flop
    int sL = 0, sR = 0;                 // symbol frame, bT .. bB high
};

// From the places of the start and stop mode selectors and the symbol in the group, and the
// picture's top in it.
TKMVControlLogicLayout LayOutKMVControlLogic(const QRect& activation, const QRect& deactivation, const QRect& symbol,
                                             int imageTop);

struct TKMVControlLogicInput {
    QRect activation;
    QRect deactivation;
    QRect symbol;
    int imageTop = 0;
    // The start mode is not 0; else the picture is drawn in the disable colour.
    bool started = true;
    // The symbol's caption as the language gives it.
    QString caption;
    QColor background = Qt::lightGray;
    QColor general = Qt::black;
    QColor disable = Qt::gray;
};

// A caption wider than width on the canvas is cut to its first 8 characters and "...", or fewer
// where those are still too wide for the symbol.
QString KMVSymbolCaption(const plat::Canvas& canvas, const QString& text, int width);

// Clears and draws the picture and the symbol.
void PaintKMVControlLogic(plat::Canvas& picture, plat::Canvas& symbol, const TKMVControlLogicInput& in);
