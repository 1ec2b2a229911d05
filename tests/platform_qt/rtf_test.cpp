/*
 * Exercises plat::RtfWriter and plat::RtfReader on QTextDocument. A formatted document is written
 * and read back, then compared fragment by fragment through RunsOf. RTF from another writer must
 * keep its fonts and colours while unknown groups are skipped. Malformed, overly deep, non-RTF and
 * random input must be read as far as it goes, with Read returning false.
 */
#include "qt/rtfreader.h"
#include "qt/rtfwriter.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <random>

namespace {

// One fragment's text and the character format fields that the round trip must keep.
struct TextRun {
    QString text;
    QString family;
    double points;
    QColor color;
    bool bold, italic, underline, strike;
};

QTextCharFormat FormatOf(const TextRun& r)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{r.family});
    f.setFontPointSize(r.points);
    f.setForeground(r.color);
    f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(r.italic);
    f.setFontUnderline(r.underline);
    f.setFontStrikeOut(r.strike);
    return f;
}

// Every fragment of the document, paragraph ends as "\n" runs.
std::vector<TextRun> RunsOf(const QTextDocument& doc)
{
    std::vector<TextRun> runs;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // A "\n" run marks each paragraph break, so block boundaries compare like fragments.
        if (b != doc.begin())
            runs.push_back({"\n", {}, 0, {}, false, false, false, false});
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Only the first font family is compared, and bold is taken from the resolved font.
            runs.push_back({it.fragment().text(), f.fontFamilies().toStringList().value(0), f.fontPointSize(),
                            f.foreground().color(), f.font().bold(), f.fontItalic(), f.fontUnderline(),
                            f.fontStrikeOut()});
        }
    }
    return runs;
}

std::string TextOf(const QTextDocument& doc)
{
    return doc.toPlainText().toStdString();
}

TEST(RtfTest, RoundTripKeepsTextFontsSizesColoursAndStyles)
{
    // Each inner vector is one paragraph. The runs cover backslashes and braces, non-ASCII text, a
    // tab, U+2028, a fractional size of 12.5 points and an empty paragraph.
    const std::vector<TextRun> lines[] = {
        {{"0001 Tx ", "DejaVu Sans Mono", 10, QColor(0, 0, 255), false, false, false, false},
         {"<STX>SR{1}\\x<CR>", "DejaVu Sans Mono", 10, QColor(0, 0, 255), true, false, false, false}},
        {{"0002 Rx Überprüfung 25°", "DejaVu Serif", 12.5, QColor(0xF1, 0xF2, 0xB3), false, true, true, false},
         {"\tend\u2028next", "DejaVu Serif", 8, QColor(255, 0, 0), true, true, false, true}},
        {},
        {{"Ω", "DejaVu Sans", 9, QColor(0, 128, 0), false, false, false, false}},
    };
    QTextDocument doc;
    QTextCursor cursor(&doc);
    bool first = true;
    for (const auto& line : lines) {
        // A block is inserted before every paragraph but the first, so four lines give four
        // blocks.
        if (!first)
            cursor.insertBlock();
        first = false;
        for (const TextRun& r : line)
            cursor.insertText(r.text, FormatOf(r));
    }
    const QByteArray rtf = plat::RtfWriter::Write(doc);
    ASSERT_TRUE(rtf.startsWith("{\\rtf1"));
    QTextDocument back;
    ASSERT_TRUE(plat::RtfReader::Read(rtf, back)) << rtf.toStdString();
    EXPECT_EQ(TextOf(back), TextOf(doc));
    const auto want = RunsOf(doc), got = RunsOf(back);
    // Equal counts require the read-back document to keep the same fragment boundaries as the
    // original.
    ASSERT_EQ(got.size(), want.size()) << rtf.toStdString();
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].text.toStdString());
        EXPECT_EQ(got[i].text, want[i].text);
        // Break runs carry no format to compare.
        if (want[i].text == "\n")
            continue;
        EXPECT_EQ(got[i].family, want[i].family);
        EXPECT_DOUBLE_EQ(got[i].points, want[i].points);
        EXPECT_EQ(got[i].color, want[i].color);
        EXPECT_EQ(got[i].bold, want[i].bold);
        EXPECT_EQ(got[i].italic, want[i].italic);
        EXPECT_EQ(got[i].underline, want[i].underline);
        EXPECT_EQ(got[i].strike, want[i].strike);
    }
}

TEST(RtfTest, ReadsForeignRtfAndSkipsWhatItDoesNotKnow)
{
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                           "{\\f1\\fmodern{\\*\\panose 02070309020205020404}Courier New;}}\r\n"
                           "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
                           "{\\*\\generator Writer 5.1;}{\\info{\\title Log}}\\viewkind4\\uc1\\pard"
                           "\\cf1\\f1\\fs20 Tx\\cf2\\b  SR\\b0\\par\r\n\\cf0\\f0 x\\'e9\\u8364?y\\par\r\n}";
    QTextDocument doc;
    ASSERT_TRUE(plat::RtfReader::Read(rtf, doc));
    EXPECT_EQ(TextOf(doc), "Tx SR\nxé€y\n");
    const auto runs = RunsOf(doc);
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Tx");
    EXPECT_EQ(runs[0].family, "Courier New");
    EXPECT_EQ(runs[0].color, QColor(255, 0, 0));
    // \fs counts half-points, so fs20 is 10 points.
    EXPECT_DOUBLE_EQ(runs[0].points, 10);
    EXPECT_EQ(runs[1].text, " SR");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].color, QColor(0, 0, 128));
}

TEST(RtfTest, MalformedInputIsReadAsFarAsItGoes)
{
    QTextDocument doc;
    // Unclosed groups and a cut-off escape.
    EXPECT_FALSE(plat::RtfReader::Read("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf1 Hello {\\b world\\'4", doc));
    EXPECT_EQ(TextOf(doc), "Hello world");
    // Extra closing braces.
    EXPECT_FALSE(plat::RtfReader::Read("{\\rtf1 a}}}b", doc));
    EXPECT_EQ(TextOf(doc), "ab");
    // Nesting far deeper than the bound: the deep part is skipped, no crash.
    QByteArray deep = "{\\rtf1 top";
    // 100000 nested groups exceed the reader's depth bound, so "lost" is dropped while the text
    // around it stays.
    deep += QByteArray(100000, '{') + "lost" + QByteArray(100000, '}') + " end}";
    EXPECT_FALSE(plat::RtfReader::Read(deep, doc));
    EXPECT_EQ(TextOf(doc), "top end");
    // Not RTF at all: plain text.
    EXPECT_FALSE(plat::RtfReader::Read("just text", doc));
    EXPECT_EQ(TextOf(doc), "just text");
    // Garbage after the header.
    std::mt19937 random(7);
    QByteArray garbage = "{\\rtf1 ";
    for (int i = 0; i < 20000; ++i)
        garbage += char(random() % 256);
    plat::RtfReader::Read(garbage, doc);
    SUCCEED();
}

} // namespace
