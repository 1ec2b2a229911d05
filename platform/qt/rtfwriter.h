#pragma once

#include <QByteArray>

class QTextDocument;

namespace plat {

// Writes a document as rich text (RTF) for the terminal log files: a font table and a colour table,
// then every paragraph with its runs' font, size, colour, bold, italic, underline and strike-out.
// Control characters and characters beyond ASCII are written as Latin-1 escapes, beyond Latin-1 as Unicode
// escapes.
class RtfWriter {
public:
    static QByteArray Write(const QTextDocument& document);
};

} // namespace plat
