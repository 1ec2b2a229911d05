/*
 * Builds the body first, collecting every font family and foreground colour the fragments use. The
 * header with the font and colour tables is written after that, because the table indices are
 * known only once the body is done. Each fragment starts with \plain and restates all its
 * formatting, so no run depends on the one before it.
 */
#include "qt/rtfwriter.h"

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>
#include <vector>

namespace plat {

namespace {

QByteArray Escape(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Braces and backslashes are escaped so they read as text.
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator || u == '\n') {
            out += "\\line ";
        } else if (u == QChar::Nbsp) {
            out += "\\~";
        } else if (u >= 0x20 && u < 0x80) {
            // Printable ASCII is written as is. Other characters below 0x100 get two lowercase hex
            // digits: 0x07 gives \'07 and é gives \'e9.
            out += char(u);
        } else if (u < 0x100) {
            // Control characters of a frame shown as text are escaped too, so a saved log keeps them.
            out += "\\'" + QByteArray::number(u, 16).rightJustified(2, '0');
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

int IndexOf(std::vector<QColor>& colors, const QColor& c)
{
    // Colours are matched by rgb(). Indices start at 1 because colour-table entry 0 is the
    // automatic colour.
    for (std::size_t i = 0; i < colors.size(); ++i)
        if (colors[i].rgb() == c.rgb())
            return int(i) + 1;
    colors.push_back(c);
    return int(colors.size());
}

} // namespace

QByteArray RtfWriter::Write(const QTextDocument& document)
{
    // The document's default family is font 0, which is what \deff0 names.
    QStringList fonts{document.defaultFont().family()};
    std::vector<QColor> colors;
    QByteArray body;
    bool firstBlock = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // \par goes between paragraphs, so none follows the last one.
        if (!firstBlock)
            body += "\\par\n";
        firstBlock = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat f = fragment.charFormat();
            const QFont font = f.font();
            const QString family = f.fontFamilies().toStringList().value(0, font.family());
            if (!fonts.contains(family))
                fonts.append(family);
            // A font sized in pixels has no point size, so the document's default point size is
            // used.
            const double points = font.pointSizeF() > 0 ? font.pointSizeF() : document.defaultFont().pointSizeF();
            body += "\\plain\\f" + QByteArray::number(fonts.indexOf(family));
            // Half points, rounded: 10.5 points gives \fs21.
            body += "\\fs" + QByteArray::number(int(std::lround(points * 2)));
            // Only an explicit foreground gets \cf; other runs keep the automatic colour.
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                body += "\\cf" + QByteArray::number(IndexOf(colors, f.foreground().color()));
            if (font.bold())
                body += "\\b";
            if (font.italic())
                body += "\\i";
            if (font.underline())
                body += "\\ul";
            if (font.strikeOut())
                body += "\\strike";
            // Ends the last control word so the text is not read as part of it.
            body += ' ';
            body += Escape(fragment.text());
        }
    }
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fnil " + Escape(fonts[i]) + ";}";
    // The leading ';' is the automatic colour's empty entry.
    out += "}\n{\\colortbl ;";
    for (const QColor& c : colors)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
               QByteArray::number(c.blue()) + ";";
    out += "}\n" + body + "}\n";
    return out;
}

} // namespace plat
