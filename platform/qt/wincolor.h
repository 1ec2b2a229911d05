#pragma once

#include <QColor>

#include <cstdint>

namespace plat {

// Colours are kept as Windows-style integers 0x00BBGGRR where the program stores them; these two
// functions are the only place they turn into QColor and back. The top byte (system colour flags)
// is ignored.
QColor WinColor(std::uint32_t bgr);
std::uint32_t WinColorValue(const QColor& color);

} // namespace plat
