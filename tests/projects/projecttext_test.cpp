/*
 * Tests the low-level reader and writer of the project text format: skipping to a brace,
 * eight-digit hex numbers, quoted strings that may span lines, blank-delimited words and bracketed
 * tags, with every malformed item thrown as EX_InvalidProjectStream. A last test checks the date
 * and time text produced under a test clock.
 */
#include "appprojectbase.h"
#include "projecttext.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace ProjectText;

TEST(ProjectText, ItemsReadAsTheFormatSays)
{
    // ReadQuoted stops at the first closing quote, so "a " gives a blank-ended string and the word
    // b" follows; the next quoted string keeps its newline.
    std::istringstream in("junk { 0000000a\n ffffffff \"a \"b\" x \"two\nlines\" word1 [TAG] 7");
    SkipTo(in, '{');
    EXPECT_EQ(ReadNumber(in), 10u);
    EXPECT_EQ(ReadNumber(in), 0xFFFFFFFFu);
    EXPECT_EQ(ReadQuoted(in), "a ");
    EXPECT_EQ(ReadWord(in), "b\""); // a word stops at a blank only
    EXPECT_EQ(ReadQuoted(in), "two\nlines");
    EXPECT_EQ(ReadWord(in), "word1");
    ReadTag(in, "TAG");
    EXPECT_EQ(ReadNumber(in), 7u);
}

TEST(ProjectText, MalformedItemsAreStreamErrors)
{
    struct Case {
        const char* text;
        int item; // 0 number, 1 quoted, 2 tag "MAIN_PROJECT", 3 brace
    } cases[] = {
        {"", 0},
        {"x1", 0},
        {"\t1", 0},
        {"123456789", 0},
        {"\"open", 1},
        {"no quote", 1},
        {"[main_project]", 2},
        {"[MAIN_PROJECT", 2},
        {"nothing", 3},
    };
    // Each case runs the one call its item selects and must throw: for numbers empty input, a
    // leading letter, a tab before the digits and nine digits; a string without quotes; a tag in
    // lower case or without its closing bracket; and text with no brace.
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        EXPECT_THROW(
            {
                switch (c.item) {
                case 0:
                    ReadNumber(in);
                    break;
                case 1:
                    ReadQuoted(in);
                    break;
                case 2:
                    ReadTag(in, "MAIN_PROJECT");
                    break;
                default:
                    SkipTo(in, '{');
                }
            },
            AppProjectBase::EX_InvalidProjectStream)
            << c.text;
    }
}

TEST(ProjectText, WritesEightDigitLowerCaseNumbers)
{
    std::ostringstream out;
    // Numbers are always eight lower-case hex digits, padded with zeros.
    WriteNumber(out, 0x11100000);
    out << ' ';
    WriteNumber(out, 10);
    out << ' ';
    WriteNumber(out, 0xFFFFFFFF);
    EXPECT_EQ(out.str(), "11100000 0000000a ffffffff");
}

namespace {
// tm_mon counts from 0, so 11 is December and 0 January; the time of day is fixed, so only the
// date varies between cases.
std::tm Day(int mday, int mon, int year)
{
    std::tm t{};
    t.tm_mday = mday;
    t.tm_mon = mon;
    t.tm_year = year - 1900;
    t.tm_hour = 21;
    t.tm_min = 5;
    t.tm_sec = 9;
    t.tm_wday = 1;
    return t;
}
std::tm g_fixed;
std::tm Fixed()
{
    return g_fixed;
}
} // namespace

TEST(ProjectText, DateAndTimeAsCtimeGivesThem)
{
    struct Case {
        int day, month, year;
        const char* date;
    } cases[] = {{4, 11, 2026, " 4.Dec.2026"}, {14, 11, 2026, "14.Dec.2026"}, {9, 0, 2027, " 9.Jan.2027"}};
    for (const auto& c : cases) {
        g_fixed = Day(c.day, c.month, c.year);
        AppProjectBase::SetClockForTests(Fixed);
        std::string date, time;
        AppProjectBase::CurrentDateTime(date, time);
        EXPECT_EQ(date, c.date);
        EXPECT_EQ(time, "21:05:09");
    }
    // Removes the test clock so it does not reach later tests.
    AppProjectBase::SetClockForTests(nullptr);
}
