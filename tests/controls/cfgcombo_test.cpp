/*
 * Tests the combo-box controls TZEB_CfgCombo and TZEB_CfgChar. It covers entry lists built from a
 * parameter's members or from character codes, and their texts in each radix picked from the radix
 * menu. It also covers how a user's choice is coerced or flagged against the range. Choose mimics
 * a user pick by setting the index and then emitting activated, because QComboBox emits that
 * signal only on user interaction. The fixture registers five parameters whose types and limits
 * come from ControlsLayout().
 */
#include "fakesource.h"
#include "tzeb_cfgchar.h"
#include "tzeb_cfgcombo.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// Collects the item texts in index order so that a whole list can be compared in one assertion.
QStringList Entries(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// What the user's choice of entry index does.
void Choose(TZEB_CfgComboBase& control, int index)
{
    // The index is set before the signal fires, so currentIndex and the signal's argument agree
    // when the handler runs.
    control.ComboBox()->setCurrentIndex(index);
    emit control.ComboBox()->activated(index);
}

} // namespace

class CfgCombo : public ::testing::Test {
protected:
    CfgCombo()
    {
        source.Values("MODE", "1", "0");
        source.Values("TWIN", "2", "2");
        source.Values("CH", "65", "65");
        source.Values("PRINT", "97", "32");
        source.Values("ANY", "97", "97");
    }
    FakeSource source{ControlsLayout()};
};

TEST_F(CfgCombo, SelectionItemsInEveryRadix)
{
    TZEB_CfgCombo control;
    EXPECT_EQ(control.ComboBox()->geometry(), QRect(2, 2, 146, 21));
    EXPECT_EQ(control.RadixPanel()->text(), "f");
    control.SetCmpCfgManName("MODE");
    EXPECT_EQ(Entries(control.ComboBox()), (QStringList{"A", "B", "C"}));
    // MODE's value 1 belongs to the second entry, at index 1.
    EXPECT_EQ(control.ComboBox()->currentIndex(), 1);
    // Each radix menu action rebuilds the entries in that radix and returns the new list.
    const auto radix = [&](int item) {
        control.RadixMenu()->actions()[item]->trigger();
        return Entries(control.ComboBox());
    };
    // The member values are 0, 1 and 5. Item 1 shows them unpadded, item 2 as two hex digits, and
    // item 4 as eight binary digits.
    EXPECT_EQ(radix(1), (QStringList{"0", "1", "5"}));
    EXPECT_EQ(radix(2), (QStringList{"00", "01", "05"}));
    EXPECT_EQ(radix(4), (QStringList{"00000000", "00000001", "00000101"}));
    EXPECT_EQ(control.RadixPanel()->text(), "b");
    Choose(control, 2);
    // Index 2 stores the member value 5, not the index.
    EXPECT_EQ(control.CmpValueActual(), 5);
    EXPECT_EQ(source.actual["MODE"], "5");
    control.SetCmpRadix(rmbHex);
    EXPECT_EQ(Entries(control.ComboBox()).front(), "00000000") << "the property leaves the entries as they are";
    EXPECT_EQ(control.RadixPanel()->text(), "x");

    // getRadixValue pads by the maximum: 255 gives four hex digits, 254 gives two, and 65535 in
    // octal gives ten.
    control.SetCmpValueMaximum(255);
    EXPECT_EQ(control.getRadixValue(255), "00FF");
    control.SetCmpValueMaximum(254);
    EXPECT_EQ(control.getRadixValue(254), "FE");
    control.SetCmpValueMaximum(65535);
    control.SetCmpRadix(rmbOct);
    EXPECT_EQ(control.getRadixValue(8), "0000000010") << "octal";
}

TEST_F(CfgCombo, ChoicesCoercedOrMarked)
{
    TZEB_CfgCombo control;
    int outOfRange = 0;
    control.OnComponentOutOfRange = [&](TZEB_CfgBase*) { ++outOfRange; };
    control.SetCmpCfgManName("TWIN");
    EXPECT_EQ(Entries(control.ComboBox()), (QStringList{"Y", "Y", "Z"})) << "both show the later member";
    Choose(control, 0);
    // Entry 0 stores the value 1, so for TWIN the entry index and the stored value differ.
    EXPECT_EQ(control.CmpValueActual(), 1);
    // The default mode is rcCoerce. With the maximum lowered to 1, choosing the entry of value 2
    // must be held at 1.
    control.SetCmpValueMaximum(1);
    Choose(control, 2);
    EXPECT_EQ(control.CmpValueActual(), 1) << "rcCoerce holds 2 at the maximum";
    // rcNotify keeps the out-of-range choice and marks the state instead.
    control.SetCmpRangeChecking(rcNotify);
    Choose(control, 2);
    EXPECT_EQ(control.CmpValueActual(), 2);
    EXPECT_EQ(control.ValidState(), vsOutOfRange);
    control.SetCmpValueActual(2);
    // The expected count of 2 is one from the choice and one from setting the same value again.
    EXPECT_EQ(outOfRange, 2) << "the same value checks the range again";
}

TEST_F(CfgCombo, CharacterParameterHas128Entries)
{
    TZEB_CfgCombo control;
    control.SetCmpCfgManName("CH");
    // A character parameter lists the codes 0 to 127, so each entry's index equals its code.
    ASSERT_EQ(control.ComboBox()->count(), 128);
    EXPECT_EQ(control.ComboBox()->itemText(65), "ascii_041") << "the key without language texts";
    EXPECT_EQ(control.ComboBox()->currentIndex(), 65);
    // 128 has no entry, so the selection clears instead of pointing at a wrong code.
    control.SetCmpValueActual(128);
    EXPECT_EQ(control.ComboBox()->currentIndex(), -1);
    Choose(control, 10);
    EXPECT_EQ(source.actual["CH"], "10");
    QStringList items;
    // Separators are recorded as "-", so the menu's order and grouping compare as a single list.
    for (QAction* a : control.PropertyMenu()->actions())
        items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items, (QStringList{"Property", "-", "Display radix mode", "-", "Set standard value"}));
}

TEST_F(CfgCombo, CharacterControlListsItsLimits)
{
    TZEB_CfgChar control;
    EXPECT_EQ(control.RadixPanel()->text(), "a");
    control.SetCmpCfgManName("PRINT");
    // PRINT gets 95 entries starting at code 32. The index is the code minus 32, so 97 sits at
    // index 65.
    ASSERT_EQ(control.ComboBox()->count(), 95);
    EXPECT_EQ(control.ComboBox()->itemText(0), "char_020") << "the blank";
    EXPECT_EQ(control.ComboBox()->currentIndex(), 97 - 32);
    // 31 lies below the first entry and 127 above the last, and each clears the selection.
    control.SetCmpValueActual(31);
    EXPECT_EQ(control.ComboBox()->currentIndex(), -1);
    control.SetCmpValueActual(127);
    EXPECT_EQ(control.ComboBox()->currentIndex(), -1);
    // After switching to hex, entry 10 is code 32 + 10.
    control.RadixMenu()->actions()[2]->trigger();
    EXPECT_EQ(control.ComboBox()->itemText(10 - 0), "2A") << "code 42";
    // With the maximum at 126, hex pads to two digits, while the decimal action shows 10 unpadded.
    control.SetCmpValueMaximum(126);
    EXPECT_EQ(control.getRadixValue(10), "0A");
    control.RadixMenu()->actions()[1]->trigger();
    EXPECT_EQ(control.getRadixValue(10), "10");

    TZEB_CfgChar any;
    any.SetCmpCfgManName("ANY");
    // ANY lists all 128 codes, so a choice stores its own index as the code.
    ASSERT_EQ(any.ComboBox()->count(), 128);
    EXPECT_EQ(any.ComboBox()->currentIndex(), 97) << "a lower-case letter shows by its own entry";
    Choose(any, 65);
    EXPECT_EQ(any.CmpValueActual(), 65);
    Choose(any, 97);
    EXPECT_EQ(any.CmpValueActual(), 97);

    TZEB_CfgChar wrongType;
    source.Values("SPEED", "7", "7");
    wrongType.SetCmpCfgManName("SPEED");
    // SPEED is not a character parameter, so no entries are built.
    EXPECT_EQ(wrongType.ComboBox()->count(), 0);
    EXPECT_EQ(wrongType.CmpValueActual(), 7) << "reading still works";
}
