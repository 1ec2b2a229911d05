/*
 * Prints a clone of a rich-text document, so the caller's document keeps its own layout. Page
 * measures in twips are turned into printer pixels, and the clone is laid out to the text
 * rectangle that results. Each page then gets a frame, a header band holding the title and file
 * name, and its slice of the document. The slice is moved into place by translating the painter
 * and cut off by a clip rectangle.
 */
#include "qt/textprinter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <memory>

namespace plat {

namespace {

// Page measures in twips (1/1440 inch), as the log's page layout gives them.
constexpr int kMarginTwips = 56;
constexpr int kTextTopTwips = 622; // the header band of 566 plus the margin
constexpr int kBottomTwips = 112;
constexpr double kHeaderMm = 10.0;

int Twips(int twips, int dpi)
{
    // The multiply comes before the integer divide to keep precision; at 600 dpi the 622-twip top
    // gives 622*600/1440 = 259 pixels.
    return twips * dpi / 1440;
}

} // namespace

int TextPrinter::Print(QPrinter& printer, const QTextDocument& document, const Header& header)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const int dpiX = printer.logicalDpiX(), dpiY = printer.logicalDpiY();
    const QRect printable(0, 0, printer.width(), printer.height());
    // 10 mm at 600 dpi gives 600*10/25.4 = 236 pixels.
    const int band = int(dpiY * kHeaderMm / 25.4);
    const QRect text(Twips(kMarginTwips, dpiX), Twips(kTextTopTwips, dpiY),
                     printable.width() - 2 * Twips(kMarginTwips, dpiX),
                     printable.height() - Twips(kTextTopTwips, dpiY) - Twips(kBottomTwips, dpiY));

    std::unique_ptr<QTextDocument> doc(document.clone());
    // With the printer as paint device, the layout uses the printer's font metrics, so page breaks
    // fall where the printed text really breaks.
    doc->documentLayout()->setPaintDevice(&printer);
    doc->setPageSize(QSizeF(text.width(), text.height()));
    // Forces at least one page, so a document that lays out to no pages still gets its frame and
    // header.
    const int pages = std::max(1, doc->pageCount());

    QFont headerFont = header.font;
    // A font sized in pixels reports a point size of -1 and gets 10 points instead.
    headerFont.setPointSizeF(header.font.pointSizeF() > 0 ? header.font.pointSizeF() : 10);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer.newPage())
            break;
        painter.save();
        // The pen is about 1/144 inch wide: 4 pixels at 600 dpi, and never thinner than 1 pixel,
        // as it would be at 72 dpi.
        painter.setPen(QPen(Qt::black, std::max(1, dpiX / 144)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(printable.adjusted(0, 0, -1, -1));
        painter.drawRect(QRect(0, 0, printable.width() - 1, band));
        painter.setFont(QFont(headerFont, &printer));
        const QFontMetrics metrics(painter.font(), &printer);
        // Centred across the page, with the baseline raised by the descent so the title sits in
        // the upper half of the band.
        painter.drawText((printable.width() - metrics.horizontalAdvance(header.title)) / 2,
                         band / 2 - metrics.descent(), header.title);
        painter.drawText(Twips(kMarginTwips, dpiX), band - Twips(kMarginTwips, dpiY) - metrics.descent(),
                         header.fileName);
        painter.restore();

        painter.save();
        // Page p shows document lines from p*height to (p+1)*height; the translation puts that
        // stretch at the top of the text rectangle, and the clip hides the lines of the pages next
        // to it.
        painter.translate(text.left(), text.top() - page * text.height());
        const QRectF clip(0, page * text.height(), text.width(), text.height());
        painter.setClipRect(clip);
        doc->drawContents(&painter, clip);
        painter.restore();
    }
    painter.end();
    return pages;
}

QString TextPrinter::DefaultPrinterName()
{
    return QPrinterInfo::defaultPrinter().printerName();
}

} // namespace plat
