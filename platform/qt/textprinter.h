#pragma once

#include <QFont>
#include <QString>

class QPrinter;
class QTextDocument;

namespace plat {

// Prints a rich-text document page by page on a printer (a real one set up through the prompts, or a
// PDF file): every page gets a frame around the printable area and a header band 10 mm high with the
// title centred and the file name below it, then the document's text, in its own fonts and colours,
// as far as the page holds it. An empty document prints one page.
class TextPrinter {
public:
    struct Header {
        QString title;
        QString fileName;
        QFont font;
    };

    // The number of pages printed; 0 when the printer cannot be started.
    static int Print(QPrinter& printer, const QTextDocument& document, const Header& header);
    // The default printer's name; empty when there is none.
    static QString DefaultPrinterName();
};

} // namespace plat
