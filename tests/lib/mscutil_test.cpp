/*
 * Unit tests for small helpers: the 16-bit CRC, the shared character table and upper-casing,
 * trimming, MscBitField, the MscRing buffer, time text and object names, and the global progress
 * counter. Each test uses fixed inputs with their expected outputs written out, so a change in any
 * helper's rules shows up as a changed value.
 */
#include "mscasciitable.h"
#include "mscbitfield.h"
#include "msccrc.h"
#include "mscring.h"
#include "mscsysteminfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace {
// The length comes from strlen, so the text can hold no zero byte; start is the CRC to continue
// from.
uint16_t Crc(const char* text, uint16_t start = 0)
{
    return MscCRC().Compute(reinterpret_cast<const uint8_t*>(text), static_cast<uint32_t>(std::strlen(text)), start);
}
} // namespace

TEST(MscCRC, CheckValuesAndChaining)
{
    EXPECT_EQ(Crc("123456789"), 0x31C3);
    EXPECT_EQ(Crc("123456789", 0xFFFF), 0x29B1);
    EXPECT_EQ(Crc("abc"), 0x9DD6);
    // Empty input gives 0 even with a non-zero start, and a null pointer gives 0 whatever length
    // is passed.
    EXPECT_EQ(Crc("", 0x1234), 0);
    EXPECT_EQ(MscCRC().Compute(nullptr, 5, 0x1234), 0);
    // Split input chained through the start value equals one pass.
    EXPECT_EQ(Crc("56789", Crc("1234")), 0x31C3);
}

TEST(MscCRC, AssignmentDropsStoredData)
{
    const uint8_t data[] = {'a', 'b', 'c'};
    MscCRC source;
    source.SetData(data, 3);
    EXPECT_EQ(source.ComputeStored(), 0x9DD6);
    MscCRC target;
    // Assignment does not carry over the data set with SetData, so the target computes over
    // nothing and gives 0.
    target = source;
    EXPECT_EQ(target.ComputeStored(), 0);
}

TEST(MscAsciiTable, UpperCaseIsFixedTable)
{
    std::string text = "abz\xF6\x94\xE9"
                       "09!";
    // Only letters change: a, b, z and two of the high bytes get their upper-case partners, while
    // 0xE9, the digits and '!' stay.
    UpperCaseString(text);
    EXPECT_EQ(text, "ABZ\xD6\x99\xE9"
                    "09!");
    const auto& table = MscAsciiTable::Shared();
    // The pairing runs one way: 154 names 129 as its lower case, yet 129 lists itself as lower and
    // 154 lists itself as upper.
    EXPECT_EQ(table.GetLower(154), 129);
    EXPECT_EQ(table.GetEntry(129).lower, 129); // only the partner columns are paired
    EXPECT_EQ(table.GetEntry(154).upper, 154);
}

TEST(MscStringHelpers, TrimBlanksAndTabsOnly)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{" \t a b \t", "a b"}, {" \t \t", ""}, {"", ""}, {"\r\nx\r\n", "\r\nx\r\n"}, {"x", "x"}};
    for (const auto& c : cases) {
        std::string s = c.in;
        // Only blanks and tabs are removed from both ends; CR and LF count as text.
        TrimString(s);
        EXPECT_EQ(s, c.out) << '"' << c.in << '"';
    }
}

TEST(MscBitField, RangeCheckedBitsAndText)
{
    MscBitField<unsigned char> flags(0x80);
    EXPECT_TRUE(flags.Test(7));
    try {
        // Bit 8 is out of range for an 8-bit field, so Set throws.
        flags.Set(8);
        FAIL();
    } catch (const MscBitFieldExceptions::EX_InvalidBitNr& e) {
        EXPECT_NE(e.GetText().find("the given bit-number 8 is invalid"), std::string::npos);
    }
    // -1 becomes 4294967295 and is refused too; neither failed call changes the value 0x80.
    EXPECT_THROW(flags.Clear(static_cast<uint32_t>(-1)), MscBitFieldExceptions::EX_InvalidBitNr);
    EXPECT_EQ(flags.GetValue(), 0x80);
    // ToString prints every bit of the type, most significant first, padded with zeros: 5 gives
    // 00000101.
    EXPECT_EQ(MscBitField<unsigned char>(5).ToString(), "00000101");
    EXPECT_EQ(MscBitField<unsigned short>(0xC003).ToString(), "1100000000000011");
}

TEST(MscRing, FifoWithOldestDropped)
{
    MscRing<char> ring(3);
    EXPECT_EQ(ring.Count(), 0);
    EXPECT_THROW(ring.Get(), std::runtime_error);
    // Four puts into capacity 3: 'a' is dropped and 'b' becomes the oldest.
    for (char c : std::string("abcd"))
        ring.Put(c);
    EXPECT_EQ(ring.Count(), 3);
    EXPECT_EQ(ring.Get(), 'b');
    EXPECT_EQ(ring.Get(), 'c');
    EXPECT_EQ(ring.Get(), 'd');
    try {
        ring.Get();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no new contents in ring");
    }
    for (int i = 0; i < 10; ++i) {
        // Alternating Put and Get wraps the positions round the ring several times, while the
        // count stays 1.
        ring.Put(static_cast<char>('0' + i));
        EXPECT_EQ(ring.Count(), 1);
        EXPECT_EQ(ring.Get(), '0' + i);
    }
    ring.Put('x');
    ring.Put('y');
    ring.Put('z');
    ring.Clear();
    EXPECT_EQ(ring.Count(), 0);
    EXPECT_THROW(ring.Get(), std::runtime_error);

    // Capacity 1 keeps only the latest value.
    MscRing<int> one(1);
    one.Put(1);
    one.Put(2);
    EXPECT_EQ(one.Count(), 1);
    EXPECT_EQ(one.Get(), 2);
}

TEST(MscSystemInfo, TimeText)
{
    // The 30 seconds are not shown.
    EXPECT_EQ(MscSystemInfo::Time(5, 3, 2001, 9, 7, 30).ToText(), "05.03.2001 09:07");
    std::ostringstream out;
    // The year is printed without padding: 987 stays three digits.
    out << MscSystemInfo::Time(12, 11, 987, 23, 59, 0);
    EXPECT_EQ(out.str(), "12.11.987 23:59");
    const auto now = MscSystemInfo::Now();
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    // Object names are the process id, ':', the name, a blank and the number.
    EXPECT_EQ(MscMakeObjectName("lang-lock", 57), std::to_string(MscSystemInfo::GetProcessId()) + ":lang-lock 57");
}

TEST(MscProgress, PositionsClampAndZeroTotalIsComplete)
{
    // Progress is global state, so each Start resets it for the next check.
    MscProgressStart(200);
    MscProgressSetPosition(100);
    EXPECT_EQ(MscProgressPercentage(), 50u);
    // Positions beyond the total clamp to it: 500 of 200 becomes 200, which is 100%.
    MscProgressSetPosition(500);
    EXPECT_EQ(MscProgressPercentage(), 100u);
    EXPECT_EQ(MscProgressPosition(), 200u);
    MscProgressStart(10);
    MscProgressStep(7);
    // 7 + 7 = 14, clamped to 10.
    MscProgressStep(7);
    EXPECT_EQ(MscProgressPosition(), 10u);
    EXPECT_EQ(MscProgressPercentage(), 100u);
    // A total of 0 counts as complete, and steps past it do not change that.
    MscProgressStart(0);
    MscProgressSetPosition(0);
    EXPECT_EQ(MscProgressPercentage(), 100u);
    MscProgressStep(1);
    EXPECT_EQ(MscProgressPercentage(), 100u);
}
