#pragma once

#include <QByteArray>

class QTextDocument;

namespace plat {

// Reads rich text (RTF) into a document, tolerantly: font and colour tables, paragraphs, line breaks,
// tabs, bold, italic, underline, strike-out, size, font, colour, Latin-1 and Unicode escapes; every
// other control word and destination is skipped. Groups nested deeper than kMaxDepth are skipped
// whole. Input that is not RTF is taken as plain Latin-1 text.
class RtfReader {
public:
    static constexpr int kMaxDepth = 64;

    // Replaces the document's content. True when the input was well-formed RTF; on false the
    // document holds what could be read.
    static bool Read(const QByteArray& rtf, QTextDocument& document);
};

} // namespace plat
