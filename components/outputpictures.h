#pragma once

// The pictures of the Output pages: the element glyphs of the title and label parts (0
// empty, 1 and 2 the token characters, the warning sign last), the label's barcode, and the token
// glyphs painted with the characters of the actual set. Every picture is drawn on
// OutputGlyphBackground, which the image lists leave transparent.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

inline const QColor OutputGlyphBackground{255, 0, 255};
constexpr int OutputGlyphSize = 30;
constexpr int OutputTitleGlyphs = 8;
constexpr int OutputLabelGlyphs = 16;

QImage OutputTitleGlyph(int index);
QImage OutputLabelGlyph(int index);
// The glyph of a set that holds count glyphs: the same elements, the warning sign last.
QImage OutputTitleGlyph(int index, int count);
QImage OutputLabelGlyph(int index, int count);
// Bars and digits on white, framed by the background colour.
QImage OutputBarcodePicture(int width, int height, const QColor& background = OutputGlyphBackground);
// The glyph filled with the colour of its top-left pixel and the text written at (5, 5) in black, 12
// points.
QImage PaintOutputToken(const QImage& glyph, const QString& text);
// The same in a font of the caller's with the text's top-left corner at.
QImage PaintOutputToken(const QImage& glyph, const QString& text, const QFont& font, const QPoint& at);
