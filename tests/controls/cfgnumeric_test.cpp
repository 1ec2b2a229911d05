/*
 * Tests TZEB_CfgNumeric, a line-edit number control with up and down buttons. It checks the text
 * of a value by radix and maximum, parsing typed text under each range-checking mode, and the key
 * filter that decides which characters reach the edit. It also checks the standard editing
 * shortcuts and stepping with the arrow buttons. Most cases build a control without a source and
 * compare its value and text. FakeSource is used only where the signedness or type of a bound
 * parameter matters.
 */
#include "fakesource.h"
#include "tzeb_cfgnumeric.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(CfgNumeric, TextOfAValueByRadixAndMaximum)
{
    struct Case {
        std::int32_t maximum;
        TRadixModeNumeric radix;
        std::int32_t value;
        const char* text;
        int maxLength;
    };
    // The padding width follows the maximum. Up to 254, hex uses 2 digits, octal 3 and binary 8.
    // From 255 to at least 1000 these become 4, 6 and 16. At 65535 they are 8, 12 and 32. Decimal
    // is never padded, and negative values in the other radixes show their two's-complement bits.
    const Case cases[] = {
        {254, rmcDec, 10, "10", 3},
        {254, rmcHex, 10, "0A", 2},
        {254, rmcOct, 10, "012", 3},
        {254, rmcBin, 10, "00001010", 8},
        {254, rmcBin, -1, "11111111", 8},
        {254, rmcDec, -100, "-100", 3},
        {255, rmcDec, 10, "10", 5},
        {255, rmcHex, 10, "000A", 4},
        {255, rmcOct, 10, "000012", 6},
        {255, rmcBin, 10, "0000000000001010", 16},
        {1000, rmcHex, 10, "000A", 4},
        {65535, rmcDec, 10, "10", 10},
        {65535, rmcHex, 10, "0000000A", 8},
        {65535, rmcOct, 10, "000000000012", 12},
        {65535, rmcBin, 5, "00000000000000000000000000000101", 32},
        {127, rmcHex, -1, "FFFFFFFF", 2},
        {127, rmcOct, -8, "37777777770", 3},
        {-5, rmcDec, -7, "-7", 3},
    };
    TZEB_CfgNumeric control;
    for (const Case& c : cases) {
        control.SetCmpValueMaximum(c.maximum);
        control.SetCmpRadix(c.radix);
        EXPECT_EQ(control.getRadixValue(c.value), c.text) << c.maximum << " " << c.radix << " " << c.value;
        // The panel letter is taken from "dxob" by the enum value, so the test relies on the order
        // Dec, Hex, Oct, Bin.
        EXPECT_EQ(control.RadixPanel()->text(), QString("dxob"[c.radix]));
    }
}

TEST(CfgNumeric, TakingATextAndCoercion)
{
    struct Case {
        TRadixModeNumeric radix;
        std::int32_t minimum, maximum;
        TCmpRangeChecking checking;
        const char* typed;
        std::int32_t value;
        const char* shown;
    };
    // An empty text commits as the minimum (0 or 5). Under rcCoerce 300 is held at 255, while
    // rcNotify keeps it. Hex FFFFFFFF reads back as -1 through 32 bits.
    const Case cases[] = {
        {rmcDec, 0, 255, rcCoerce, "300", 255, "255"},
        {rmcDec, 0, 255, rcNotify, "300", 300, "300"},
        {rmcDec, 0, 255, rcCoerce, "", 0, "0"},
        {rmcDec, 5, 255, rcCoerce, "", 5, "5"},
        {rmcDec, -128, 127, rcCoerce, "-5", -5, "-5"},
        {rmcHex, 0, 255, rcCoerce, "ff", 255, "00FF"},
        {rmcHex, 0, 65535, rcNotify, "FFFFFFFF", -1, "FFFFFFFF"},
        {rmcOct, 0, 255, rcCoerce, "17", 15, "000017"},
        {rmcBin, 0, 254, rcCoerce, "101", 5, "00000101"},
    };
    for (const Case& c : cases) {
        // A fresh control per case keeps values and limits from carrying over between cases.
        TZEB_CfgNumeric control;
        control.SetCmpValueMinimum(c.minimum);
        control.SetCmpValueMaximum(c.maximum);
        control.SetCmpRangeChecking(c.checking);
        control.SetCmpRadix(c.radix);
        // keyClicks inserts at the caret, so the edit is emptied first to get exactly the typed
        // text.
        control.Edit()->clear();
        QTest::keyClicks(control.Edit(), c.typed);
        // Return commits the text, which parses it and applies the range check.
        QTest::keyClick(control.Edit(), Qt::Key_Return);
        EXPECT_EQ(control.CmpValueActual(), c.value) << c.typed;
        EXPECT_EQ(control.Edit()->text(), c.shown) << c.typed;
    }
}

TEST(CfgNumeric, KeyFilter)
{
    FakeSource source(ControlsLayout());
    source.Values("SIGNED", "0", "0");
    source.Values("SMALL", "0", "0");
    TZEB_CfgNumeric control;
    const auto typed = [&](const char* keys) {
        control.Edit()->clear();
        QTest::keyClicks(control.Edit(), keys);
        return control.Edit()->text();
    };
    control.SetCmpValueMaximum(254);
    control.SetCmpValueActual(0); // showing a value sets the length limit
    EXPECT_EQ(typed("-12x"), "-12") << "unbound: the minus passes; letters are dropped";
    EXPECT_EQ(typed("-100"), "-10") << "three characters at most below 255";
    // After binding, whether the minus key passes depends on whether the bound parameter is
    // signed.
    control.SetCmpCfgManName("SMALL");
    EXPECT_EQ(typed("-12"), "12") << "unsigned parameter";
    control.SetCmpCfgManName("SIGNED");
    EXPECT_EQ(typed("-12"), "-12") << "signed parameter";
    // Each radix keeps only its own digits: G, 8 and 2 are dropped, and the hex letter shows in
    // upper case.
    control.SetCmpRadix(rmcHex);
    EXPECT_EQ(typed("aG"), "A");
    control.SetCmpRadix(rmcOct);
    EXPECT_EQ(typed("78"), "7");
    control.SetCmpRadix(rmcBin);
    EXPECT_EQ(typed("1021"), "101");
    // Typing alone never writes to the source; only a commit does.
    EXPECT_TRUE(source.writes.empty());

    source.Values("BYTEVAL", "7", "7");
    control.SetCmpCfgManName("BYTEVAL");
    control.SetCmpRadix(rmcDec);
    // "300" fits the three-character limit. Return then holds it at 255 and writes that value.
    typed("300");
    QTest::keyClick(control.Edit(), Qt::Key_Return);
    EXPECT_EQ(control.Edit()->text(), "255") << "a BYTE with maximum 255";
    ASSERT_EQ(source.writes.size(), 1u);
    EXPECT_EQ(source.writes[0].second, "255");
}

// Control shortcuts must get past the key filter: select-all, copy, cut and undo behave as in a
// plain QLineEdit.
TEST(CfgNumeric, EditingShortcutsPassTheKeyFilter)
{
    TZEB_CfgNumeric control;
    control.SetCmpValueMaximum(65535);
    control.SetCmpValueActual(0);
    QLineEdit* edit = control.Edit();
    edit->clear();
    QTest::keyClicks(edit, "1234");
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), "1234");
    QApplication::clipboard()->clear();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1234");
    // Start 1, length 2 selects "23", so cutting leaves "14".
    edit->setSelection(1, 2);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "14");
    EXPECT_EQ(QApplication::clipboard()->text(), "23");
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "1234");
    // Read-only, nothing is cut.
    edit->setReadOnly(true);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "1234");
}

TEST(CfgNumeric, ArrowsStepAndCheckTwice)
{
    TZEB_CfgNumeric control;
    control.SetCmpValueMinimum(0);
    control.SetCmpValueMaximum(10);
    control.SetCmpValueIncrement(4);
    // Starting at 8 with a step of 4, one click overshoots the maximum of 10.
    control.SetCmpValueActual(8);
    int outOfRange = 0;
    control.OnComponentOutOfRange = [&](TZEB_CfgBase*) { ++outOfRange; };
    control.UpButton()->click();
    EXPECT_EQ(control.CmpValueActual(), 10) << "held at the maximum";
    control.SetCmpRangeChecking(rcNotify);
    // Under rcNotify, 10 plus 4 gives 14, which is kept and flagged.
    control.UpButton()->click();
    EXPECT_EQ(control.CmpValueActual(), 14);
    EXPECT_EQ(control.ValidState(), vsOutOfRange);
    EXPECT_EQ(outOfRange, 2) << "once by the click, once by taking the text";
    control.SetCmpRangeChecking(rcCoerce);
    // Under rcCoerce, 2 minus 4 is held at the minimum 0.
    control.SetCmpValueActual(2);
    control.DownButton()->click();
    EXPECT_EQ(control.CmpValueActual(), 0);
    control.SetCmpRadix(rmcHex);
    EXPECT_EQ(control.CmpValueActual(), 0) << "the radix changes only the display";
}
