/*
 * Paints the viewer's pictures in code instead of loading files. It builds a toolbar strip of
 * eight 30 x 25 cells, each filled by its own drawing function at its cell's x offset, and two 64
 * x 64 round logos from one shared painter routine that differ only in colour and letter. All the
 * drawings use the same few fixed colours, and coordinates inside a cell are relative to its left
 * edge.
 */
#include "viewerpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <array>
#include <functional>

namespace ViewerPictures {

namespace {

// Size of one picture cell; each drawing stays inside 0..29 by 0..24 relative to its cell offset.
constexpr int kW = 30;
constexpr int kH = 25;

const QColor kGreen(20, 150, 40);
const QColor kRed(210, 30, 30);
const QColor kBlue(30, 90, 200);
const QColor kDark(60, 60, 60);

// A magnifier with a sign: '+', '-', or none.
void Magnifier(QPainter& p, int x, char sign)
{
    p.setPen(QPen(kDark, 2));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(x + 5, 3, 14, 14);
    p.drawLine(x + 17, 15, x + 25, 22);
    p.setPen(QPen(kBlue, 2));
    // The bar is drawn for both signs and crossed only for '+'; any other char, such as the blank
    // the zoom-area picture passes, leaves a plain lens.
    if (sign == '+' || sign == '-')
        p.drawLine(x + 8, 10, x + 16, 10);
    if (sign == '+')
        p.drawLine(x + 12, 6, x + 12, 14);
}

} // namespace

QImage ToolStrip()
{
    // One drawing per cell, in strip order; inserting one shifts every later picture one cell to
    // the right and widens the strip by 30 pixels.
    const std::function<void(QPainter&, int)> pictures[] = {
        [](QPainter& p, int x) { // start: a green triangle
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen);
            p.drawPolygon(QPolygon({QPoint(x + 9, 3), QPoint(x + 23, 12), QPoint(x + 9, 21)}));
        },
        [](QPainter& p, int x) { // stop: a red square
            p.fillRect(x + 8, 5, 15, 15, kRed);
        },
        [](QPainter& p, int x) { // zoom all: four arrows outwards
            p.setPen(QPen(kBlue, 2));
            p.drawRect(x + 9, 7, 12, 11);
            // Each arrow starts at a corner of the rectangle and runs 4 pixels diagonally
            // outwards, e.g. the top-left one from (9,7) to (5,3).
            for (auto [x0, y0, dx, dy] : {std::array{9, 7, -1, -1}, std::array{21, 7, 1, -1}, std::array{9, 18, -1, 1},
                                          std::array{21, 18, 1, 1}})
                p.drawLine(x + x0, y0, x + x0 + 4 * dx, y0 + 4 * dy);
        },
        [](QPainter& p, int x) { Magnifier(p, x, '+'); },
        [](QPainter& p, int x) { Magnifier(p, x, '-'); },
        [](QPainter& p, int x) { // zoom area: a dashed rectangle with a magnifier
            p.setPen(QPen(kDark, 1, Qt::DashLine));
            p.drawRect(x + 2, 2, 25, 20);
            Magnifier(p, x, ' ');
        },
        [](QPainter& p, int x) { // options: a sheet with ticks
            p.setPen(QPen(kDark, 1));
            p.setBrush(Qt::white);
            p.drawRect(x + 7, 2, 16, 21);
            p.setPen(QPen(kBlue, 2));
            for (int y : {7, 12, 17})
                p.drawLine(x + 10, y, x + 20, y);
        },
        [](QPainter& p, int x) { // exit: a door with an arrow
            p.setPen(QPen(kDark, 2));
            p.drawRect(x + 5, 3, 12, 19);
            p.setPen(QPen(kRed, 2));
            p.drawLine(x + 13, 12, x + 26, 12);
            p.drawLine(x + 22, 8, x + 26, 12);
            p.drawLine(x + 22, 16, x + 26, 12);
        },
    };
    // The width follows the number of drawings: 8 x 30 = 240 pixels. RGB32 has no alpha, so the
    // white fill is the background every picture sits on.
    QImage strip(kW * int(std::size(pictures)), kH, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (size_t i = 0; i < std::size(pictures); ++i)
        pictures[i](painter, int(i) * kW);
    return strip;
}

namespace {

// A round mark with the initial of the name.
QImage Logo(const QColor& colour, const QString& initial)
{
    // ARGB filled transparent, so the corners outside the 60-pixel disc stay see-through.
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(2, 2, 60, 60);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(40);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 64, 64), Qt::AlignCenter, initial);
    return image;
}

} // namespace

QImage MakerLogo()
{
    return Logo(kRed, QStringLiteral("Q"));
}

QImage FirmLogo()
{
    return Logo(kBlue, QStringLiteral("V"));
}

} // namespace ViewerPictures
