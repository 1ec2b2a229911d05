/*
 * Checks that the text printer breaks a document into PDF pages and returns its page count, by
 * printing generated monospace lines and counting the page objects in the written file.
 */
#include "qt/textprinter.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

namespace {

int PdfPages(const std::string& path)
{
    const QString pdf = QString::fromLatin1(testsupport::ReadFile(path));
    // Counts page objects in the raw PDF; the lookahead skips the /Type /Pages tree node, so each
    // match is one printed page.
    return int(pdf.count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

int PrintLines(int lines, const std::string& path)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat format;
    format.setFont(QFont("DejaVu Sans Mono", 10));
    for (int i = 0; i < lines; ++i) {
        if (i > 0)
            cursor.insertBlock();
        // Each line is its own block in one fixed-pitch font, so every line has the same height
        // and the page count depends only on the number of lines.
        cursor.insertText(QString("%1 Tx <STX>SR<CR><LF>").arg(i), format);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Returns the page count the text printer reports; the three header fields are passed through
    // as given.
    return plat::TextPrinter::Print(printer, doc, {"Quarn Terminal File", "Default.qtf", QFont("DejaVu Sans", 10)});
}

TEST(TextPrinterTest, PrintsPageByPageToPdf)
{
    testsupport::TempDir dir;
    // Find how many lines one page holds (the most that still print on one page), then print a few
    // lines less than three pages' worth.
    int lo = 1, hi = 400;
    ASSERT_EQ(PrintLines(lo, dir / "probe.pdf"), 1);
    ASSERT_GT(PrintLines(hi, dir / "probe.pdf"), 1);
    // Binary search keeps lo at a count that fits one page and hi at one that does not; from 1 and
    // 400 it tries 200, then halves the gap until the two are adjacent, leaving lo as the lines
    // per page.
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (PrintLines(mid, dir / "probe.pdf") == 1 ? lo : hi) = mid;
    }
    const int perPage = lo;
    ASSERT_GT(perPage, 10);
    // 3 * perPage - 2 lines are more than two full pages but fewer than three, so exactly three
    // pages must come out.
    EXPECT_EQ(PrintLines(3 * perPage - 2, dir / "three.pdf"), 3);
    EXPECT_EQ(PdfPages(dir / "three.pdf"), 3);
    EXPECT_EQ(PrintLines(0, dir / "empty.pdf"), 1) << "an empty log prints one page";
    EXPECT_EQ(PdfPages(dir / "empty.pdf"), 1);
}

} // namespace
