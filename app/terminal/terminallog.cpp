/*
 * Converts between the program's Latin-1 byte strings and Qt text, and between stored font options
 * and Qt fonts and colours, and appends styled lines to a QTextEdit. Colour values with the top
 * bit set come from the application palette; all others go through plat::WinColor. Each appended
 * line is one text block, which is what LineCount counts.
 */
#include "terminallog.h"

#include "qt/wincolor.h"

#include <QApplication>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace TerminalLog {

QString Latin(const std::string& text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::string Bytes(const QString& text)
{
    // Characters outside Latin-1 cannot round-trip; Qt's conversion replaces them.
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

QFont Font(const TerminalFontOption& option)
{
    QFont font(QString::fromLatin1(option.name.c_str()));
    // The stored face may be missing here; a fixed-pitch face stands in for it.
    font.setStyleHint(QFont::TypeWriter);
    // A size of 0 or less keeps Qt's default size.
    if (option.size > 0)
        font.setPointSize(option.size);
    font.setBold((option.style & kStyleBold) != 0);
    font.setItalic((option.style & kStyleItalic) != 0);
    font.setUnderline((option.style & kStyleUnderline) != 0);
    font.setStrikeOut((option.style & kStyleStrikeOut) != 0);
    return font;
}

TerminalFontOption FontOption(const QFont& font, const QColor& color)
{
    TerminalFontOption option;
    option.name = font.family().toLatin1().toStdString();
    // A font sized in pixels reports pointSize -1, so the option keeps its own default size.
    option.size = font.pointSize() > 0 ? font.pointSize() : option.size;
    option.color = plat::WinColorValue(color);
    option.style = (font.bold() ? kStyleBold : 0) | (font.italic() ? kStyleItalic : 0) |
                   (font.underline() ? kStyleUnderline : 0) | (font.strikeOut() ? kStyleStrikeOut : 0);
    return option;
}

QColor Color(uint32_t value)
{
    // With the top bit set, the low byte selects a system colour: 5 gives the palette's base
    // colour and every other index the window colour. Example: 0x80000005 gives Base and
    // 0x8000000F gives Window.
    if (value & 0x80000000u)
        return QApplication::palette().color((value & 0xFF) == 5 ? QPalette::Base : QPalette::Window);
    return plat::WinColor(value);
}

void AppendLine(QTextEdit& log, const QString& line, const TerminalFontOption& font)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{QString::fromLatin1(font.name.c_str())});
    if (font.size > 0)
        format.setFontPointSize(font.size);
    format.setForeground(Color(font.color));
    format.setFontWeight((font.style & kStyleBold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic((font.style & kStyleItalic) != 0);
    format.setFontUnderline((font.style & kStyleUnderline) != 0);
    format.setFontStrikeOut((font.style & kStyleStrikeOut) != 0);
    QTextCursor cursor(log.document());
    cursor.movePosition(QTextCursor::End);
    // A new block starts only after existing text, so the first line has no empty line above it
    // and every line is one block.
    if (!log.document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line, format);
}

int LineCount(const QTextEdit& log)
{
    // An empty document still has one block, hence the explicit 0.
    return log.document()->isEmpty() ? 0 : log.document()->blockCount();
}

void SetBackground(QTextEdit& log, uint32_t color)
{
    QPalette palette = log.palette();
    // Only Base changes; that is the colour a QTextEdit paints its text area with.
    palette.setColor(QPalette::Base, Color(color));
    log.setPalette(palette);
}

void SetWordWrap(QTextEdit& log, bool wrap)
{
    log.setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

} // namespace TerminalLog
