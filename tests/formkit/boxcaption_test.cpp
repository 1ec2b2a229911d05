#include "boxcaption.h"
#include "qt/canvas.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The rectangle of the pixels that are not white.
QRect Ink(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

TEST(BoxCaption, BreaksAtBlanksKeepingEveryWord)
{
    QImage image(70, 73, QImage::Format_RGB32);
    const plat::Canvas canvas(image);
    for (const QString& text : {QStringLiteral("Sortie de commutation 1"), QStringLiteral("Schaltausgang 2"),
                                QStringLiteral("Switching output 1"), QStringLiteral("Code de référence")}) {
        const int width = canvas.TextWidth(QStringLiteral("commutation"));
        const QStringList lines = BoxCaptionLines(canvas, text, width);
        EXPECT_EQ(lines.join(QLatin1Char(' ')), text);
        for (const QString& line : lines)
            EXPECT_TRUE(canvas.TextWidth(line) <= width || !line.contains(QLatin1Char(' '))) << line.toStdString();
        // Greedy: no line could have taken the next line's first word.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            EXPECT_GT(canvas.TextWidth(lines[i] + QLatin1Char(' ') + lines[i + 1].section(QLatin1Char(' '), 0, 0)),
                      width);
    }
    EXPECT_EQ(BoxCaptionLines(canvas, QStringLiteral("  Decode  "), 200), QStringList{QStringLiteral("Decode")});
    EXPECT_TRUE(BoxCaptionLines(canvas, QString(), 50).isEmpty());
    // A word wider than the box is never split.
    EXPECT_EQ(BoxCaptionLines(canvas, QStringLiteral("a Referenzcodevergleich b"), 10),
              (QStringList{"a", "Referenzcodevergleich", "b"}));
}

TEST(BoxCaption, PaintsWholeInsideTheArea)
{
    struct Case {
        QSize box;
        QString text;
        int lines; // at the canvas's own font size
    };
    QImage probe(1, 1, QImage::Format_RGB32);
    const plat::Canvas measure(probe);
    const int wide = measure.TextWidth(QStringLiteral("Sortie de"));
    for (const Case& c :
         {Case{{wide + 6, 200}, QStringLiteral("Sortie de commutation 1"), 3},
          Case{{wide + 6, 200}, QStringLiteral("Sortie"), 1},
          // Too narrow for the long word: a smaller font rather than a cut.
          Case{{measure.TextWidth(QStringLiteral("Referenzcodevergleich")) * 3 / 4 + 6, 200},
               QStringLiteral("Referenzcodevergleich"),
               0},
          // Too low for three lines at this size.
          Case{{wide + 6, measure.TextHeight({}) * 2 + 6}, QStringLiteral("Sortie de commutation 1"), 0}}) {
        QImage image(c.box, QImage::Format_RGB32);
        image.fill(Qt::white);
        plat::Canvas canvas(image);
        canvas.brush = {Qt::white, plat::BrushStyle::Solid};
        const QFont before = canvas.font;
        const QRect area(3, 3, c.box.width() - 6, c.box.height() - 6);
        if (c.lines > 0) {
            EXPECT_EQ(BoxCaptionLines(canvas, c.text, area.width()).size(), c.lines);
        }
        PaintBoxCaption(canvas, area, c.text);
        EXPECT_EQ(canvas.font, before);
        const QRect ink = Ink(image);
        EXPECT_FALSE(ink.isEmpty()) << c.text.toStdString();
        EXPECT_TRUE(area.contains(ink)) << c.text.toStdString();
        // Centred: about as much room left as right.
        EXPECT_LE(std::abs((ink.left() - area.left()) - (area.right() - ink.right())), 4) << c.text.toStdString();
    }
}
