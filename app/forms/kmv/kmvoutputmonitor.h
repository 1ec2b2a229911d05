#pragma once

// The SSI telegram of the KMV 47 and TQ20 SSI as plain logic: the functions an output module can
// carry, the bits each takes, the rule that keeps a telegram within 80 bits, and the bit picture with
// the SSI bit numbers under each module. The Output page calls them; tests call them without a
// window.

#include "qt/canvas.h"

#include <QColor>

#include <array>
#include <cstdint>

namespace plat {
class ImageList;
}

constexpr int KMVOutputModules = 10;
constexpr int KMVTelegramBits = 80;

struct TKMVOutputFunction {
    int code;
    const char* name; // of its language key
    int picture;      // of the module buttons' image list
    bool position;    // the output length's bits, else one bit
};
// None first, then the menu's functions in their order.
extern const std::array<TKMVOutputFunction, 11> KMVOutputFunctions;
// The function of a module value; null for a value that is none of them.
const TKMVOutputFunction* KMVOutputFunctionOfCode(std::int64_t code);

// The bits a module takes by its button's picture: the output length for a position, one for a flag,
// none for anything else.
int KMVModuleBits(int picture, int outputLength);

// The code a menu choice writes: the chosen one, or 0 when the telegram would exceed 80 bits once
// the module's present bits are replaced by the new function's.
int KMVChosenFunctionCode(int code, int telegramBits, int presentBits, int outputLength);

struct TKMVMonitorInput {
    std::array<int, KMVOutputModules> pictures{};
    int outputLength = 0;
    QColor background = Qt::lightGray;
    const plat::ImageList* icons = nullptr; // 25 x 25
};

// The bits of all modules.
int KMVTelegramBitCount(const TKMVMonitorInput& in);
// The bit picture's width: each module's box with its gap, and a margin.
int KMVMonitorWidth(const TKMVMonitorInput& in);
// Clears the canvas and draws the boxes, icons and bit numbers, module 1 with the highest bits.
void PaintKMVOutputMonitor(plat::Canvas& canvas, const TKMVMonitorInput& in);
