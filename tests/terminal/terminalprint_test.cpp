// Printing the terminal log, to PDF: pages, each with its frame, header band, title and file name.
#include "terminalfixture.h"

#include <QByteArray>
#include <QPrinter>
#include <QRegularExpression>
#include <QtEndian>

namespace {

// Sets the printer up for a PDF file instead of asking.
class PdfPrompts : public testsupport::ScriptedPrompts {
public:
    explicit PdfPrompts(QString path) : path_(std::move(path)) {}
    bool SetUpPrinter(QPrinter& printer) override
    {
        ++setUps;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path_);
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    }
    int setUps = 0;

private:
    QString path_;
};

// What one page of the PDF draws: its stroked rectangles and its text objects (glyph by glyph).
struct PdfPage {
    std::vector<QString> rectangles;
    std::vector<QString> texts;
};

// The page content streams of a PDF as the printer layer writes them (Flate-compressed).
std::vector<PdfPage> Pages(const std::string& path)
{
    const QByteArray pdf = QByteArray::fromStdString(testsupport::ReadFile(path));
    std::vector<PdfPage> pages;
    static const QRegularExpression stream("stream\\r?\\n(.*?)endstream",
                                           QRegularExpression::DotMatchesEverythingOption);
    for (auto it = stream.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const QByteArray data = it.next().captured(1).toLatin1();
        if (!data.startsWith('\x78'))
            continue; // not zlib: fonts and pictures
        QByteArray sized(4, 0);
        qToBigEndian<quint32>(quint32(data.size()) * 8, sized.data());
        const QString content = QString::fromLatin1(qUncompress(sized + data));
        static const QRegularExpression rectangle("([-\\d. ]+) re\\nS");
        static const QRegularExpression text("BT\\n(.*?)ET", QRegularExpression::DotMatchesEverythingOption);
        PdfPage page;
        for (auto r = rectangle.globalMatch(content); r.hasNext();)
            page.rectangles.push_back(r.next().captured(1));
        for (auto t = text.globalMatch(content); t.hasNext();) {
            static const QRegularExpression glyph("<[0-9A-F]+> Tj");
            QString glyphs;
            for (auto g = glyph.globalMatch(t.next().captured(1)); g.hasNext();)
                glyphs += g.next().captured(0);
            page.texts.push_back(glyphs);
        }
        if (!page.rectangles.empty())
            pages.push_back(page);
    }
    return pages;
}

class TerminalPrint : public TerminalFixture {
protected:
    void Fill(int lines)
    {
        for (int i = 0; i < lines; ++i)
            MscSingleInstance<NotificationBase>::GetUser()->Notify(
                new NotificationMsgDXR(1, NOTIFY_FRAME_RECEIVED, 0, "answer " + std::to_string(i)));
        ASSERT_TRUE(WaitFor([this, lines] { return LogLines().size() == size_t(lines); }));
    }
};

TEST_F(TerminalPrint, ALongLogPrintsOnSeveralPagesEachFramedAndTitled)
{
    OpenTerminal();
    Fill(150);
    const std::string path = root / "log.pdf";
    PdfPrompts pdf(QString::fromStdString(path));
    terminal->printerPortTest = [] { return true; };
    terminal->TerminalPrintExecute();
    EXPECT_TRUE(terminal->TerminalPrint->isEnabled());
    const std::vector<PdfPage> pages = Pages(path);
    ASSERT_GE(pages.size(), 3u);
    for (size_t i = 0; i < pages.size(); ++i) {
        const PdfPage& page = pages[i];
        // The frame around the printable area, then the header band of the same width.
        ASSERT_EQ(page.rectangles.size(), 2u) << "page " << i;
        const QStringList frame = page.rectangles[0].split(' ', Qt::SkipEmptyParts);
        const QStringList band = page.rectangles[1].split(' ', Qt::SkipEmptyParts);
        ASSERT_EQ(frame.size(), 4);
        ASSERT_EQ(band.size(), 4);
        EXPECT_EQ(band[2], frame[2]);
        EXPECT_LT(band[3].toDouble(), frame[3].toDouble() / 10);
        // The title and the file name first, the same on every page.
        ASSERT_GE(page.texts.size(), 3u) << "page " << i;
        EXPECT_EQ(page.texts[0].count("Tj"), QString("Quarn Terminal File").size());
        EXPECT_EQ(page.texts[1].count("Tj"), QString("Default.qtf").size());
        EXPECT_EQ(page.texts[0], pages[0].texts[0]);
        EXPECT_EQ(page.texts[1], pages[0].texts[1]);
    }
    // The pages go on where the one before stopped: no line is printed twice.
    size_t lines = 0;
    for (const PdfPage& page : pages)
        lines += page.texts.size() - 2;
    EXPECT_EQ(lines, 150u);
}

TEST_F(TerminalPrint, NothingIsPrintedWithoutAPrinterOrWhenTheSetUpIsCancelled)
{
    OpenTerminal();
    const std::string path = root / "none.pdf";
    PdfPrompts pdf(QString::fromStdString(path));
    terminal->printerPortTest = [] { return false; };
    terminal->TerminalPrintExecute();
    EXPECT_EQ(pdf.setUps, 0);
    terminal->printerPortTest = [] { return true; };
    plat::Prompts::SetCurrent(&prompts); // answers no printer
    terminal->TerminalPrintExecute();
    EXPECT_EQ(prompts.unanswered, 1);
    EXPECT_TRUE(testsupport::ReadFile(path).empty());
    EXPECT_TRUE(terminal->TerminalPrint->isEnabled());

    // An empty log prints one page; the header names the last loaded log file.
    root.WriteFile("loaded.qtf", "{\\rtf1 }");
    prompts.AnswerFile(QString::fromStdString(root / "loaded.qtf"));
    terminal->TerminalLoadFileExecute();
    plat::Prompts::SetCurrent(&pdf);
    terminal->TerminalPrintExecute();
    const std::vector<PdfPage> pages = Pages(path);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].texts.size(), 2u);
    EXPECT_EQ(pages[0].texts[1].count("Tj"), QString::fromStdString(root / "loaded.qtf").size());
    plat::Prompts::SetCurrent(&prompts);
}

} // namespace
