#pragma once

// The output characteristic of the Logging page as plain drawing: the output value over the band
// position between the minimum and the maximum measuring length, rising or falling with the counting
// direction, its slope from the scaling factor, with the start value or the preset point marked. The
// page calls it with its controls' values; tests call it without a window.

#include "qt/canvas.h"

#include <QColor>
#include <QPoint>

#include <cstdint>

struct TKMVLoggingInput {
    std::int64_t pMax = 0;
    std::int64_t pMin = 0;
    std::int64_t startValue = 0;  // PS
    std::int64_t presetValue = 0; // PO
    std::int64_t scaling = 0;     // per mille
    int direction = 0;            // 1 counts down
    int presetMode = 0;
    // The preset's band position in 1/100 of the length unit, when the layout has it.
    bool hasPresetOffset = false;
    std::int64_t presetOffset = 0;
    QColor background = Qt::lightGray;
};

// What the drawing placed, relative to the picture's top-left corner.
struct TKMVLoggingDiagram {
    QPoint band; // the band picture's place
    bool startSymbol = false;
    QPoint startSymbolAt; // "PS"
    bool presetSymbol = false;
    QPoint presetSymbolAt; // "PO"
    bool line = false;     // the characteristic
    QPoint from, to;
};

// Clears and draws the diagram; bandHeight is that of the band picture. A measuring span narrower
// than the picture's span of pixels leaves only the axes, "0" and the P max line.
TKMVLoggingDiagram PaintKMVLoggingDiagram(plat::Canvas& canvas, const TKMVLoggingInput& in, int bandHeight);

// The integration time of a depth with skipped scans, as the page's unit label shows it.
QString KMVIntegrationTimeText(std::int64_t skippedScans, std::int64_t depth);

// The per-mille sign on a 16 x 15 picture.
void PaintPerMilleSign(plat::Canvas& canvas, const QColor& background);
