#pragma once

// The picture of a position limit on the Monitoring page as plain drawing: axes, the limit line with
// its hysteresis band and sign, and a position curve that crosses the band the way the limit's
// switching mode says. The page calls it with its controls' values; tests call it without a window.

#include "qt/canvas.h"

#include <QColor>

struct TKMVLimitPictureInput {
    // The switching mode: 1 falls below the limit, any other value rises above it.
    int mode = 0;
    // The limit is on; else everything is drawn in the disable colour.
    bool on = true;
    QColor background = Qt::lightGray;
    QColor general = Qt::black;
    QColor signal = Qt::green;
    QColor signalInvert = Qt::red;
    QColor disable = Qt::gray;
};

// Clears the canvas and draws the picture over its whole size.
void PaintKMVLimitPicture(plat::Canvas& canvas, const TKMVLimitPictureInput& in);
