#pragma once
// The terminal's rich-text logs (the terminal's own and the options dialog's sample): lines in the
// font of their direction, the line count and the background colour.
#include "terminaloptionstore.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

class QTextEdit;

namespace TerminalLog {

// The program's 8-bit texts at the Qt edge, every byte kept (NUL included).
QString Latin(const std::string& text);
std::string Bytes(const QString& text);

QFont Font(const TerminalFontOption& option);
TerminalFontOption FontOption(const QFont& font, const QColor& color);
// A colour value as the screen shows it; the system window colour is the palette's base colour.
QColor Color(uint32_t value);

// Appends one line after the last, in the font's name, size, colour and style.
void AppendLine(QTextEdit& log, const QString& line, const TerminalFontOption& font);
// The number of lines: 0 for an empty log.
int LineCount(const QTextEdit& log);
void SetBackground(QTextEdit& log, uint32_t color);
void SetWordWrap(QTextEdit& log, bool wrap);

} // namespace TerminalLog
