#pragma once

// Captions written inside the small boxes of the logic pictures: whole, broken at blanks onto as many
// lines as the box needs, never cut off with "...".

#include <QRect>
#include <QString>
#include <QStringList>

namespace plat {
class Canvas;
}

// The text broken at blanks into lines no wider than width in the canvas's font. A word wider than width
// keeps a line of its own rather than being split.
QStringList BoxCaptionLines(const plat::Canvas& canvas, const QString& text, int width);

// Writes the lines centred in area, one under the other, the block centred vertically. When a word does
// not fit the width, or the lines not the height, the font is made smaller (down to 6 points) so that the
// caption still shows whole.
void PaintBoxCaption(plat::Canvas& canvas, const QRect& area, const QString& text);
