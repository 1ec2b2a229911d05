/*
 * Computes the edges of the Control page's logic picture from the selector and symbol rectangles,
 * then draws on two canvases. The frames, wires, flip-flop and output go on the picture; the
 * folder and its caption go on the symbol. The painter takes every place from the layout function,
 * and the caption is shortened against the symbol canvas's own font.
 */
#include "kmvcontrollogic.h"

#include "logicdrawing.h"

namespace {

constexpr int Margin = 5;
constexpr int Gap = 25;
constexpr int FlipFlopWidth = 50;
// The set and reset inputs stand this far inside the flip-flop's top and bottom.
constexpr int InputInset = 35;
constexpr int CaptionCut = 8;
const QColor SymbolColour(128, 128, 128);

// Midpoint of p and q, rounded toward p: Half(10, 15) is 12 and Half(15, 10) is 13.
int Half(int p, int q)
{
    return p + (q - p) / 2;
}

} // namespace

// Each frame stands Margin outside its selector, and y values are moved up by imageTop. The
// flip-flop begins Gap right of the start frame, is FlipFlopWidth wide, and spans the symbol's
// height plus 2 above and below. E.g. a start selector at left 20, width 100 gives aL 15, aR 125,
// bL 150, bR 200.
TKMVControlLogicLayout LayOutKMVControlLogic(const QRect& a, const QRect& d, const QRect& s, int imageTop)
{
    TKMVControlLogicLayout l;
    l.aL = a.left() - Margin;
    l.aR = a.left() + a.width() + Margin;
    l.aT = a.top() - Margin - imageTop;
    l.aB = a.top() + a.height() + Margin - imageTop;
    l.dL = d.left() - Margin;
    l.dR = d.left() + d.width() + Margin;
    l.dT = d.top() - Margin - imageTop;
    l.dB = d.top() + d.height() + Margin - imageTop;
    l.bL = l.aR + Gap;
    l.bR = l.bL + FlipFlopWidth;
    l.bT = s.top() - 2 - imageTop;
    l.bB = l.bT + s.height() + 4;
    l.sL = s.left() - Margin;
    l.sR = l.sL + s.width() + 7;
    return l;
}

QString KMVSymbolCaption(const plat::Canvas& canvas, const QString& text, int width)
{
    if (canvas.TextWidth(text) <= width)
        return text;
    // Eight characters and the dots, fewer where those would still not fit.
    const QString dots = QStringLiteral("...");
    // Tries CaptionCut characters first, then fewer. At n == 1 it returns one character and the
    // dots even when that is still too wide.
    for (int n = CaptionCut; n > 0; --n)
        if (canvas.TextWidth(text.left(n) + dots) <= width || n == 1)
            return text.left(n) + dots;
    return dots;
}

void PaintKMVControlLogic(plat::Canvas& picture, plat::Canvas& symbol, const TKMVControlLogicInput& in)
{
    const TKMVControlLogicLayout l = LayOutKMVControlLogic(in.activation, in.deactivation, in.symbol, in.imageTop);
    // All lines and text on the picture take the general colour when started and the disable
    // colour otherwise; the folder outline always uses SymbolColour.
    const QColor pen = in.started ? in.general : in.disable;

    picture.brush = {in.background, plat::BrushStyle::Solid};
    picture.fontColor = pen;
    SetPen(picture, pen);
    picture.FillRect(0, 0, picture.Width(), picture.Height());
    symbol.brush = {in.background, plat::BrushStyle::Solid};
    SetPen(symbol, SymbolColour);
    // The symbol canvas is cleared over the symbol rectangle's size, not its own.
    symbol.FillRect(0, 0, in.symbol.width(), in.symbol.height());

    SetPen(picture, pen, 2);
    Outline(picture, l.aL, l.aT, l.aR, l.aB);
    Outline(picture, l.dL, l.dT, l.dR, l.dB);

    SetPen(picture, pen);
    // Each wire leaves its frame at mid height and turns halfway to the flip-flop. It enters
    // InputInset below the flip-flop's top for set, or above its bottom for reset.
    const int set = Half(l.aT, l.aB), reset = Half(l.dT, l.dB);
    picture.Polyline(
        {{l.aR, set}, {Half(l.aR, l.bL), set}, {Half(l.aR, l.bL), l.bT + InputInset}, {l.bL, l.bT + InputInset}});
    picture.TextOut(l.bL + 5, l.bT + 30, QStringLiteral("S"));
    picture.Polyline(
        {{l.dR, reset}, {Half(l.dR, l.bL), reset}, {Half(l.dR, l.bL), l.bB - InputInset}, {l.bL, l.bB - InputInset}});
    picture.TextOut(l.bL + 5, l.bB - 40, QStringLiteral("R"));

    SetPen(picture, pen, 2);
    Outline(picture, l.bL, l.bT, l.bR, l.bB);
    SetPen(picture, pen);
    const int out = Half(l.bT, l.bB);
    Line(picture, l.bR, out, l.sL, out);
    picture.TextOut(l.bR - 10, out - 8, QStringLiteral("Q"));
    SetPen(picture, pen, 2);
    Outline(picture, l.sL, l.bT, l.sR, l.bB);

    // The measurement: a folder with its caption.
    const int r = in.symbol.width() - 4;
    // The folder's tab runs from x 5 to 25 above a body from y 40 to 90, its right side 4 pixels
    // inside the symbol's width.
    symbol.Polyline({{2, 40}, {5, 40}, {5, 30}, {25, 30}, {25, 40}, {r, 40}, {r, 90}, {2, 90}, {2, 40}});
    symbol.fontColor = pen;
    symbol.TextOut(5, 60, KMVSymbolCaption(symbol, in.caption, in.symbol.width() - 10));
}
