/*
 * Tests TZEB_CfgString, a line-edit control for text parameters that can also show the text as
 * pairs of hex digits (rmsAsciiHex). Typed sends keys through QTest into the edit and returns its
 * text, so each step of hex entry can be checked. The fixture counts change and out-of-range
 * callbacks. NAME holds "AB" padded with code 0 to ten bytes and SHORT holds "ABC", which gives
 * the size limits 10 and 3. The tests cover hex entry and backspace, cut and undo, and how commits
 * by code, by stringChange and by Return treat a text longer than the size.
 */
#include "fakesource.h"
#include "tzeb_cfgstring.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::string_literals;

class CfgString : public ::testing::Test {
protected:
    CfgString()
    {
        // The s suffix makes std::string literals, so the embedded zero bytes are kept instead of
        // ending the text at the first one.
        source.Values("NAME", "AB\0\0\0\0\0\0\0\0"s, "AB\0\0\0\0\0\0\0\0"s);
        source.Values("SHORT", "ABC", "ABC");
        control.OnComponentChange = [this](TZEB_CfgBase*) { ++changes; };
        control.OnComponentOutOfRange = [this](TZEB_CfgBase*) { ++outOfRange; };
    }
    QString Typed(const char* keys)
    {
        QTest::keyClicks(control.Edit(), keys);
        return control.Edit()->text();
    }
    FakeSource source{ControlsLayout()};
    TZEB_CfgString control;
    int changes = 0;
    int outOfRange = 0;
};

TEST_F(CfgString, HexEntryDigitByDigit)
{
    control.SetCmpCfgManName("NAME");
    EXPECT_EQ(control.CmpValueActual(), "AB") << "the characters before the first code 0";
    // The size counts all ten bytes, the trailing zeros included.
    EXPECT_EQ(control.CmpValueSize(), 10);
    // Emptying the value and clearing the counters ensures that later writes and changes come from
    // the hex typing alone.
    control.SetCmpValueActual("");
    source.writes.clear();
    changes = 0;
    control.SetCmpRadix(rmsAsciiHex);
    EXPECT_EQ(control.Edit()->text(), " ") << "the empty text";
    EXPECT_EQ(control.RadixPanel()->text(), "a");
    control.Edit()->clear();
    EXPECT_EQ(Typed("4"), "4");
    // A second digit completes a pair and appends the separating blank.
    EXPECT_EQ(Typed("1"), "41 ");
    EXPECT_EQ(Typed("4"), "41 4");
    EXPECT_EQ(Typed("2"), "41 42 ");
    EXPECT_EQ(Typed("8 "), "41 42 ") << "a first digit above 7 and the blank are refused";
    EXPECT_EQ(Typed("4G"), "41 42 40 ") << "a second key that is no digit completes with 0";
    // No write while typing; the text is only converted on commit.
    EXPECT_TRUE(source.writes.empty());
    QTest::keyClick(control.Edit(), Qt::Key_Return);
    // The pairs 41, 42 and 40 commit as "AB@".
    EXPECT_EQ(control.CmpValueActual(), "AB@");
    EXPECT_EQ(source.writes.back().second, "AB@");
    EXPECT_EQ(changes, 1);

    control.SetCmpValueActual("");
    control.Edit()->setText("41 4");
    // stringChange performs the commit directly, without a key press.
    control.stringChange();
    EXPECT_EQ(control.CmpValueActual(), "A") << "a pending digit is ignored";
}

TEST_F(CfgString, HexBackspaceAndLengthLimit)
{
    control.SetCmpCfgManName("SHORT");
    control.SetCmpRadix(rmsAsciiHex);
    EXPECT_EQ(control.Edit()->text(), "41 42 43 ");
    EXPECT_EQ(Typed("4"), "41 42 43 ") << "three characters fill a 3-character parameter";
    // Each call restores "ABC" first, so every backspace starts from the same three pairs.
    const auto backspaceAt = [&](int caret) {
        control.SetCmpValueActual("ABC");
        control.Edit()->setCursorPosition(caret);
        QTest::keyClick(control.Edit(), Qt::Key_Backspace);
        return control.Edit()->text();
    };
    EXPECT_EQ(backspaceAt(3), "42 43 ") << "caret at a pair's start: the character before it";
    EXPECT_EQ(backspaceAt(4), "41 43 ") << "caret inside a pair: the character under it";
    EXPECT_EQ(backspaceAt(9), "41 42 ");
    // At caret 0 there is nothing before the caret, so the text is unchanged.
    EXPECT_EQ(backspaceAt(0), "41 42 43 ");
    control.SetCmpValueActual("A");
    // end(false) moves the caret to the end without selecting.
    control.Edit()->end(false);
    EXPECT_EQ(Typed("4"), "41 4");
    QTest::keyClick(control.Edit(), Qt::Key_Backspace);
    EXPECT_EQ(control.Edit()->text(), "41 ") << "a pending digit is deleted by the edit";
    EXPECT_EQ(Typed("42"), "41 42 ");
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QString(QChar(0xE4)));
    QApplication::sendEvent(control.Edit(), &umlaut);
    EXPECT_EQ(control.Edit()->text(), "41 42 ") << "8-bit keys are refused";
}

TEST_F(CfgString, CutAndUndoKeepTheHexBufferInStep)
{
    control.SetCmpCfgManName("NAME");
    control.SetCmpRadix(rmsAsciiHex);
    EXPECT_EQ(control.Edit()->text(), "41 42 ");
    // Start 3, length 3 covers "42 ", the second pair.
    control.Edit()->setSelection(3, 3);
    QTest::keyClick(control.Edit(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(control.Edit()->text(), "41 ");
    EXPECT_EQ(Typed("43"), "41 43 ") << "typing goes on after what the cut left";
    // Select-all then cut empties the buffer, so typing starts a fresh first pair.
    QTest::keyClick(control.Edit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control.Edit(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Typed("44"), "44 ");
    QTest::keyClick(control.Edit(), Qt::Key_Return);
    // The single pair 44 commits as "D".
    EXPECT_EQ(control.CmpValueActual(), "D");
}

TEST_F(CfgString, ALongValueSetByCodeIsShownWhole)
{
    control.SetCmpCfgManName("NAME");
    // With the manager link off, setting a 12-character text from code shows it whole and flags it
    // against the size 10.
    control.SetCmpCfgManEnabled(false);
    control.SetCmpValueActual("123456789012");
    EXPECT_EQ(control.Edit()->text(), "123456789012");
    EXPECT_EQ(control.ValidState(), vsOutOfRange);
    EXPECT_EQ(outOfRange, 1);
    EXPECT_TRUE(source.writes.empty());
}

TEST_F(CfgString, CommitCutsUnderCoerceAndKeepsUnderNotify)
{
    control.SetCmpCfgManName("NAME");
    // Under the default rcCoerce, the 12 characters are cut to the size of 10 before the write.
    control.Edit()->setText("123456789012");
    control.stringChange();
    EXPECT_EQ(control.CmpValueActual(), "1234567890");
    EXPECT_EQ(source.actual["NAME"], "1234567890");

    // With rcNotify and the link off, all 12 characters are kept and the state is marked.
    control.SetCmpRangeChecking(rcNotify);
    control.SetCmpCfgManEnabled(false);
    control.Edit()->setText("123456789012");
    control.stringChange();
    EXPECT_EQ(control.CmpValueActual(), "123456789012");
    EXPECT_EQ(control.ValidState(), vsOutOfRange);
    EXPECT_EQ(outOfRange, 1);

    control.SetCmpValueActual("short");
    // With the link on, 13 characters are refused by the manager and stringChange throws
    // EX_Component.
    control.SetCmpCfgManEnabled(true);
    control.Edit()->setText("1234567890123");
    EXPECT_THROW(control.stringChange(), TZEB_CfgBase::EX_Component) << "the manager refuses a long text";
    EXPECT_EQ(outOfRange, 1) << "the failure comes before the state check";

    control.Edit()->setText("abcdefghijklmn");
    QTest::keyClick(control.Edit(), Qt::Key_Return);
    EXPECT_EQ(source.actual["NAME"], "short") << "a refused user commit changes nothing and throws no further";
}

TEST_F(CfgString, TypingIsBoundByTheSize)
{
    control.SetCmpCfgManName("SHORT");
    control.Edit()->clear();
    // Keys beyond the size of 3 are dropped by the edit.
    EXPECT_EQ(Typed("WXYZ"), "WXY");
    control.SetCmpValueActual("A\tB");
    EXPECT_FALSE(control.UsesTerminalFont()) << "a new value is formatted before it is stored";
    // Setting the same text a second time turns the terminal font on, because the font follows the
    // value stored before the call.
    control.SetCmpValueActual("A\tB");
    EXPECT_TRUE(control.UsesTerminalFont());
}
