/*
 * Breaks a caption greedily into lines by measured width and paints it centred. It shrinks the
 * canvas font one point at a time and re-breaks until the caption fits, then restores the font.
 */
#include "boxcaption.h"

#include "qt/canvas.h"

#include <algorithm>

QStringList BoxCaptionLines(const plat::Canvas& canvas, const QString& text, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // An empty line always takes the word, so an over-wide word keeps a line to itself. With
        // width 50, words 20 wide and a 5-wide blank, "ab cd ef" gives "ab cd" (45) and "ef".
        if (line.isEmpty() || canvas.TextWidth(joined) <= width) {
            line = joined;
        } else {
            lines << line;
            line = word;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

namespace {

bool Fits(const plat::Canvas& canvas, const QStringList& lines, const QRect& area)
{
    // Multiplied in long long so a large line count times the line height cannot overflow int.
    if (static_cast<long long>(lines.size()) * canvas.TextHeight(QString()) > area.height())
        return false;
    return std::all_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return canvas.TextWidth(line) <= area.width(); });
}

} // namespace

void PaintBoxCaption(plat::Canvas& canvas, const QRect& area, const QString& text)
{
    const QFont font = canvas.font;
    QStringList lines = BoxCaptionLines(canvas, text, area.width());
    constexpr int SmallestPoints = 6;
    // Widths change with the font, so the lines are rebuilt at each step; a font set in pixels
    // reports -1 points and is never shrunk.
    while (!Fits(canvas, lines, area) && canvas.font.pointSize() > SmallestPoints) {
        canvas.font.setPointSize(canvas.font.pointSize() - 1);
        lines = BoxCaptionLines(canvas, text, area.width());
    }
    const int lineHeight = canvas.TextHeight(QString());
    int y = area.top() + (area.height() - static_cast<int>(lines.size()) * lineHeight) / 2;
    for (const QString& line : lines) {
        canvas.TextOut(area.left() + (area.width() - canvas.TextWidth(line)) / 2, y, line);
        y += lineHeight;
    }
    canvas.font = font;
}
