/*
 * Tests the element-number pickers: how the button and OEM forms correct an element count for each
 * code type, how counts become a text and how OEM texts are read back, and how the forms react to
 * clicks, drags, Clear and FREE. Some tests call the forms' handlers directly after FormShow;
 * others show the window and drive it with QTest mouse events. Each form keeps its chosen counts
 * in ElementNumberEdit and enables ButtonOK only for a choice it accepts.
 */
#include "elementnumberpicker.h"
#include "elementnumbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>

using Look = ElementNumberBoard::Look;

TEST(ElementNumbers, NormaliseAndValidity)
{
    struct Case {
        int type, count, button, oem;
    } cases[] = {
        {1, 7, 8, 8},    {6, 0, 0, 0},    {6, 5, 8, 8},    {6, 12, 12, 12}, {6, 20, 12, 12},
        {7, 12, 8, 8},   {7, 14, 13, 13}, {9, 40, 15, 15}, {10, 3, 2, 2},   {10, 6, 5, 5},
        {2, 63, 63, 49}, {2, 50, 50, 49}, {8, 70, 70, 50}, {1, 49, 50, 50}, {3, -4, -4, 0},
    };
    // Each row gives a code type, a raw count and the result of each form: type 6 moves 5 to 8 and
    // 20 to 12, type 2 keeps 63 in the button form but caps it at 49 in the OEM form, and a
    // negative count stays negative only in the button form.
    for (const auto& c : cases) {
        EXPECT_EQ(TCodeElementNumberButtonForm::NormaliseElementCount(c.type, c.count), c.button)
            << c.type << "/" << c.count;
        EXPECT_EQ(TCodeElementNumberOemForm::NormaliseElementCount(c.type, c.count), c.oem) << c.type << "/" << c.count;
    }
    // For code type 6, 8 is a valid count and 10 is not; for code type 1 a count of 0 is valid.
    EXPECT_FALSE(TCodeElementNumberButtonForm::IsElementCountValid(6, 10));
    EXPECT_TRUE(TCodeElementNumberButtonForm::IsElementCountValid(6, 8));
    EXPECT_TRUE(TCodeElementNumberButtonForm::IsElementCountValid(1, 0));
}

TEST(ElementNumbers, Texts)
{
    // The first argument picks the layout: 0 joins the counts with commas and 64 writes the first
    // two as a range, then a comma and the third when it is not 0.
    EXPECT_EQ(TCodeElementNumberButtonForm::FormatElementNumberText(0, 8, 12, 0), "8,12");
    EXPECT_EQ(TCodeElementNumberButtonForm::FormatElementNumberText(64, 4, 20, 0), "4-20");
    EXPECT_EQ(TCodeElementNumberButtonForm::FormatElementNumberText(64, 4, 20, 30), "4-20,30");
    EXPECT_EQ(TCodeElementNumberButtonForm::FormatElementNumberText(0, 0, 0, 0), "");
    // A leading 0 leaves its place empty but keeps the comma, so 0, 5 gives ",5", while three
    // zeros give an empty text.
    EXPECT_EQ(TCodeElementNumberButtonForm::FormatElementNumberText(0, 0, 5, 0), ",5");
    // The OEM form skips every 0 count, so 5, 0, 7, 0, 9 gives "5,7,9"; layout 2 gives "FREE"
    // whatever the counts, and layout 3 gives an empty text.
    EXPECT_EQ(TCodeElementNumberOemForm::FormatElementNumberText(0, 5, 0, 7, 0, 9), "5,7,9");
    EXPECT_EQ(TCodeElementNumberOemForm::FormatElementNumberText(1, 0, 9, 0, 0, 0), "9");
    EXPECT_EQ(TCodeElementNumberOemForm::FormatElementNumberText(2, 1, 2, 3, 4, 5), "FREE");
    EXPECT_EQ(TCodeElementNumberOemForm::FormatElementNumberText(3, 1, 2, 3, 4, 5), "");
}

TEST(ElementNumbers, OemTextReadsWhatThePickerWrites)
{
    using Kind = ElementNumbers::TOemElementNumbers::Kind;
    struct Case {
        const char* text;
        Kind kind;
        std::array<int, 5> counts;
    } cases[] = {
        {"5,10,15", Kind::List, {5, 10, 15, 0, 0}},
        {"20-10", Kind::Range, {20, 10, 0, 0, 0}}, // the page orders the bounds
        {"15-", Kind::Range, {15, 0, 0, 0, 0}},
        {"-15", Kind::Range, {15, 0, 0, 0, 0}},
        {"0", Kind::None, {}},
        {"00", Kind::None, {}},
        {"", Kind::None, {}},
        {",", Kind::List, {}},
        {"FREE", Kind::Free, {}},
        {"FRE", Kind::Free, {}},
        {"12,F", Kind::Free, {}},
        {"free", Kind::None, {}}, // only an upper-case F means FREE; the other letters pass by
        {"8,8", Kind::List, {8, 8, 0, 0, 0}},
        {"1,2,3,4,5,6", Kind::List, {1, 2, 3, 4, 5}},
        {"5,10-20", Kind::List, {5, 20, 0, 0, 0}},  // 10 is dropped at the "-"
        {"5-10,20", Kind::Range, {5, 10, 0, 0, 0}}, // 20 is dropped at the end
        {"0,5", Kind::List, {5, 0, 0, 0, 0}},
        {"1 2", Kind::List, {12, 0, 0, 0, 0}},
        {"\xff"
         "7\x80,9",
         Kind::List,
         {7, 9, 0, 0, 0}},
    };
    // The table shows how the reader behaves: at most five counts are kept, 0 entries are dropped,
    // a space inside digits joins them into 12, and bytes that are not ASCII digits, commas,
    // dashes or F are skipped.
    for (const Case& c : cases) {
        const auto read = ElementNumbers::ReadOemText(c.text);
        EXPECT_EQ(read.kind, c.kind) << '"' << c.text << '"';
        EXPECT_EQ(std::to_array(read.counts), c.counts) << '"' << c.text << '"';
    }
    // Pasted digits of any length saturate instead of wrapping around.
    const std::string huge(1000, '9');
    // Each of the three numbers is 1000 nines long, far beyond the range of int.
    const auto read = ElementNumbers::ReadOemText(huge + "," + huge + "-" + huge);
    EXPECT_EQ(read.counts[0], ElementNumbers::TOemElementNumbers::SaturatedCount);
    EXPECT_EQ(read.counts[1], ElementNumbers::TOemElementNumbers::SaturatedCount);
    // A saturated count is still corrected to the type's limit, here 50 for code type 8.
    EXPECT_EQ(TCodeElementNumberOemForm::NormaliseElementCount(8, read.counts[0]), 50);
    // What the picker writes reads back as what it shows.
    const int lengths[5] = {4, 9, 0, 0, 0};
    // A list text written by the picker reads its second count, 9, back in the same place.
    EXPECT_EQ(ElementNumbers::ReadOemText(ElementNumbers::FormatOemText(0, lengths)).counts[1], 9);
    EXPECT_EQ(ElementNumbers::ReadOemText(ElementNumbers::FormatOemText(1, lengths)).kind, Kind::Range);
    const int upper[5] = {0, 9, 0, 0, 0};
    // With a lower bound of 0, the range text reads back as a list rather than a range.
    EXPECT_EQ(ElementNumbers::ReadOemText(ElementNumbers::FormatOemText(1, upper)).kind, Kind::List);
}

TEST(ElementNumberButtonForm, CodeTypeSixOffersEightAndTwelve)
{
    TCodeElementNumberButtonForm form;
    form.CodeType = 6;
    // FormShow is called directly, without showing the window, to apply the code type to the
    // button board.
    form.FormShow();
    for (int n = 1; n <= 63; ++n)
        EXPECT_EQ(form.ButtonsGroupBox->IsEnabled(n), n == 8 || n == 12) << n;
    // An end of drag with 0 as its second number counts as a click on one button.
    form.ElementNumberButton1EndDrag(8, 0);
    form.ElementNumberButton1EndDrag(12, 0);
    EXPECT_EQ(form.ElementNumberEdit->text(), "8,12");
    EXPECT_TRUE(form.ButtonOK->isEnabled());
    // Clear empties the text and disables OK, since an empty choice cannot be accepted.
    form.ButtonClearClick();
    EXPECT_EQ(form.ElementNumberEdit->text(), "");
    EXPECT_FALSE(form.ButtonOK->isEnabled());
}

TEST(ElementNumberButtonForm, MouseDragMakesRangeThenClickAddsThird)
{
    TCodeElementNumberButtonForm form;
    form.CodeType = 2;
    // The window must be shown and exposed for the global mapping of button positions to work.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QLabel* from = form.ButtonsGroupBox->Button(5);
    QLabel* to = form.ButtonsGroupBox->Button(17);
    QTest::mousePress(from, Qt::LeftButton, {}, QPoint(15, 15));
    // The pointer moves from the label of button 5 to the position of button 17, and the buttons
    // in between, such as 11, are highlighted while the drag goes on.
    QTest::mouseMove(from, from->mapFromGlobal(to->mapToGlobal(QPoint(15, 15))));
    EXPECT_TRUE(form.ButtonsGroupBox->IsHighlighted(11));
    QTest::mouseRelease(from, Qt::LeftButton, {}, from->mapFromGlobal(to->mapToGlobal(QPoint(15, 15))));
    EXPECT_EQ(form.ElementNumberEdit->text(), "5-17");
    for (int n : {5, 11, 17})
        EXPECT_EQ(form.ButtonsGroupBox->GetLook(n), Look::Chosen) << n;
    // Button 18 lies past the end of the range, so it stays only offered.
    EXPECT_EQ(form.ButtonsGroupBox->GetLook(18), Look::Offered);

    QLabel* thirty = form.ButtonsGroupBox->Button(30);
    QTest::mouseClick(thirty, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(form.ElementNumberEdit->text(), "5-17,30");
    // After a range and one more count, the picker is full and every button is disabled.
    for (int n = 1; n <= 63; ++n)
        EXPECT_FALSE(form.ButtonsGroupBox->IsEnabled(n)) << n;
    EXPECT_TRUE(form.ButtonOK->isEnabled());
}

TEST(ElementNumberButtonForm, UnchangedChoiceKeepsOkDisabledCorrectedOneEnablesIt)
{
    TCodeElementNumberButtonForm form;
    form.CodeType = 6;
    form.Length1 = 8;
    // Length 8 is already valid for code type 6, so nothing changes and OK stays disabled.
    form.FormShow();
    EXPECT_FALSE(form.ButtonOK->isEnabled());
    form.CodeType = 1;
    form.Length1 = 7;
    // Length 7 is not valid for code type 1, so it is corrected to 8, and since the choice
    // changed, OK is enabled.
    form.FormShow();
    EXPECT_EQ(form.ElementNumberEdit->text(), "8");
    EXPECT_TRUE(form.ButtonOK->isEnabled());
    // A drag while a length is chosen is refused.
    EXPECT_FALSE(form.ElementNumberButton1DragOver(20, 10));
}

TEST(ElementNumberOemForm, FreeOnlyAfterClear)
{
    TCodeElementNumberOemForm form;
    form.CodeType = 8;
    form.Length1 = 5;
    // A length is given, so the FREE button stays disabled until Clear removes it.
    form.FormShow();
    EXPECT_FALSE(form.ElementNumberButtonFree->isEnabled());
    form.ButtonClearClick();
    EXPECT_TRUE(form.ElementNumberButtonFree->isEnabled());
    form.ElementNumberButtonFreeClick();
    EXPECT_EQ(form.ElementNumberEdit->text(), "FREE");
    // FREE marks the whole board as chosen, from the first button to the last.
    for (int n : {1, 25, 50})
        EXPECT_EQ(form.ButtonsGroupBox->GetLook(n), Look::Chosen);
    EXPECT_TRUE(form.ButtonOK->isEnabled());
}

TEST(ElementNumberOemForm, CodeTypeSevenTakesClicksOnly)
{
    TCodeElementNumberOemForm form;
    form.CodeType = 7;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (int n = 1; n <= 50; ++n)
        EXPECT_EQ(form.ButtonsGroupBox->IsEnabled(n), n == 8 || n == 13) << n;
    QLabel* eight = form.ButtonsGroupBox->Button(8);
    // A press alone already picks the count, and LengthMode stays 0, the list mode.
    QTest::mousePress(eight, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(form.ElementNumberEdit->text(), "8");
    EXPECT_EQ(form.LengthMode, 0);
}

TEST(ElementNumberOemForm, RangeAndFiveCounts)
{
    TCodeElementNumberOemForm form;
    form.CodeType = 8;
    form.FormShow();
    form.ElementNumberButton1EndDrag(3, 9);
    EXPECT_EQ(form.ElementNumberEdit->text(), "3-9");
    // A drag from 3 to 9 sets LengthMode to 1, the range mode, and no button is offered after it.
    EXPECT_EQ(form.LengthMode, 1);
    for (int n = 1; n <= 50; ++n)
        EXPECT_FALSE(form.ButtonsGroupBox->IsEnabled(n));
    form.ButtonClearClick();
    for (int n : {1, 2, 3, 4, 5, 6})
        form.ElementNumberButton1EndDrag(n, 0);
    EXPECT_EQ(form.ElementNumberEdit->text(), "1,2,3,4,5");
    EXPECT_FALSE(form.ButtonsGroupBox->IsEnabled(30));
}
