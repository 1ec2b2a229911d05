/*
 * Converts between packed 0x00BBGGRR integers and QColor by byte shifts, red in the low byte;
 * QColor alpha is not stored.
 */
#include "qt/wincolor.h"

namespace plat {

QColor WinColor(std::uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

std::uint32_t WinColorValue(const QColor& color)
{
    return std::uint32_t(color.red()) | (std::uint32_t(color.green()) << 8) | (std::uint32_t(color.blue()) << 16);
}

} // namespace plat
