/*
 * Draws a position limit's picture at fixed pixel places; only the axes' right and bottom ends
 * follow the canvas size. Every coloured stroke goes through one helper, so a limit that is off is
 * drawn wholly in the disable colour.
 */
#include "kmvlimitpicture.h"

#include "logicdrawing.h"

namespace {

constexpr int Origin = 5;
constexpr int Head = 3;
constexpr int LimitY = 30;
constexpr int BandTop = 20;
constexpr int BandBottom = 40;
constexpr int BandEnd = 105;
const QColor Hysteresis(0, 0, 255);

} // namespace

void PaintKMVLimitPicture(plat::Canvas& canvas, const TKMVLimitPictureInput& in)
{
    // The axes' arrow tips stand 10 pixels inside the right and bottom edges.
    const int xe = canvas.Width() - 10, yb = canvas.Height() - 10;
    canvas.brush = {in.background, plat::BrushStyle::Solid};
    SetPen(canvas, Qt::black);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    const auto colour = [&](const QColor& c) { return in.on ? c : in.disable; };

    SetPen(canvas, colour(in.general));
    // Two strokes make the y axis's arrow head at the top-left origin; the axis then runs down
    // Head past the x axis.
    Line(canvas, Origin - Head, Origin + Head, Origin, Origin);
    Line(canvas, Origin + Head, Origin + Head, Origin, Origin);
    Line(canvas, Origin, Origin, Origin, yb + Head);
    Line(canvas, Origin - Head, yb, xe, yb);
    Line(canvas, xe - Head, yb - Head, xe, yb);
    Line(canvas, xe - Head, yb + Head, xe, yb);

    SetPen(canvas, colour(in.signalInvert));
    Line(canvas, Origin, LimitY, BandEnd, LimitY);
    const QColor band = colour(Hysteresis);
    // The hysteresis band is dashed 10 pixels above and below the limit line.
    SetPen(canvas, band, 1, plat::PenStyle::Dash);
    Line(canvas, Origin, BandTop, BandEnd, BandTop);
    Line(canvas, Origin, BandBottom, BandEnd, BandBottom);
    // The hysteresis sign beside the band.
    SetPen(canvas, band);
    // Four strokes draw a step between the band's bottom and top rows, right of the band's end.
    Line(canvas, 115, BandBottom, 130, BandBottom);
    Line(canvas, 125, BandTop, 140, BandTop);
    Line(canvas, 120, BandBottom, 125, BandTop);
    Line(canvas, 130, BandBottom, 135, BandTop);

    SetPen(canvas, colour(in.signal), 2);
    // Mode 1's curve starts above the band and ends near the bottom, crossing it downward. The
    // other curve mirrors it, starting low and ending above.
    if (in.mode == 1)
        canvas.Polyline({{5, 18}, {35, 11}, {55, yb - 15}, {95, yb - 5}, {115, yb - 15}});
    else
        canvas.Polyline({{5, yb - 5}, {35, yb - 15}, {55, 11}, {95, 18}, {115, 11}});
}
