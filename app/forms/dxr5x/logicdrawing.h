#pragma once

// Small steps the pages' logic pictures are drawn with.

#include "qt/canvas.h"

#include <QColor>

inline void SetPen(plat::Canvas& canvas, const QColor& colour, int width = 1,
                   plat::PenStyle style = plat::PenStyle::Solid)
{
    canvas.pen = {colour, width, style, plat::PenMode::Copy};
}

inline void Line(plat::Canvas& canvas, int x0, int y0, int x1, int y1)
{
    canvas.Polyline({{x0, y0}, {x1, y1}});
}

// A block's outline, from its top-left corner clockwise back to it.
inline void Outline(plat::Canvas& canvas, int left, int top, int right, int bottom)
{
    canvas.Polyline({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
}
