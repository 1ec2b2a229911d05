/*
 * Tests PtkDXRFrame::FramingParameter, which holds a frame prefix and suffix, a check-character
 * mode, and an address mode, format and number. Compose builds a frame from a payload. Validate
 * checks a received body, strips the address and check character, and posts the result to the hub.
 * Write and Read convert the settings to and from a brace-delimited hex text form. The cases pin
 * the exact bytes of each mode, so any change in a rule shows as a changed frame or value.
 */
#include "protocol/ptkdxrframe.h"
#include "support/simhub.h"

#include <gtest/gtest.h>

#include <sstream>

using Framing = PtkDXRFrame::FramingParameter;
using testsupport::HubRecorder;

namespace {

// Constructor order: prefix, suffix, check mode, a fourth value kept at 0, address mode, address
// format, address.
Framing Make(uint8_t bcc, uint8_t mode = 0, uint8_t format = 0, uint8_t address = 0)
{
    return Framing("\x02", "\r\n", bcc, 0, mode, format, address);
}

// Builds bytes from ints, for values such as 0x00 or 0xFF that are awkward in string literals.
std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

} // namespace

TEST(FramingParameter, DefaultsAndSetterLimits)
{
    Framing f;
    EXPECT_EQ(f.GetPrefix(), "\x02");
    EXPECT_EQ(f.GetSuffix(), "\r\n");
    EXPECT_EQ(f.GetChecksumMode() | f.GetChecksum() | f.GetAddressMode() | f.GetAddressFormat() | f.GetAddress(), 0);

    // Address setters depend on the current mode: with mode 0 the address stays 0, and
    // out-of-range modes and formats are ignored.
    f.SetAddress(7); // mode still 0
    EXPECT_EQ(f.GetAddress(), 0);
    f.SetAddressMode(5);
    EXPECT_EQ(f.GetAddressMode(), 0);
    f.SetAddressFormat(3);
    EXPECT_EQ(f.GetAddressFormat(), 0);
    f.SetAddressMode(2);
    f.SetAddress(12);
    // Mode 2 allows at most 9 and mode 1 at most 31; larger values are cut to the limit.
    EXPECT_EQ(f.GetAddress(), 9);
    f.SetAddressMode(1);
    f.SetAddress(40);
    EXPECT_EQ(f.GetAddress(), 31);
}

TEST(FramingParameter, ChecksumModes)
{
    struct Case {
        std::string text;
        int mode0, mode1, mode2, mode3;
    } cases[] = {
        {"PT", 0, '4', '$', '$'},  {"p", 0, 0x60, 0x70, 0x70},           {Bytes({0x7E, 0x01}), 0, 0x6F, 0x7F, 0x20},
        {"", 0, 0x30, 0x20, 0x20}, {Bytes({0xFF}), 0, 0x6F, 0x7F, 0x20}, // bit 7 never counts
    };
    // For "PT" the two bytes XOR to 0x04, which the unknown mode 9 returns unchanged; modes 1 to 3
    // turn it into the printable '4', '$' and '$'.
    for (const auto& c : cases) {
        int expected[] = {c.mode0, c.mode1, c.mode2, c.mode3};
        for (uint8_t mode = 0; mode < 4; ++mode)
            EXPECT_EQ(Make(mode).ComputeChecksum(c.text), expected[mode])
                << "mode " << int(mode) << " '" << c.text << "'";
    }
    EXPECT_EQ(Make(9).ComputeChecksum("PT"), 0x04); // unknown mode: x unchanged
}

TEST(FramingParameter, ComposeByAddressMode)
{
    struct Case {
        Framing framing;
        std::string payload, frame;
    } cases[] = {
        {Framing(), "V", Bytes({0x02, 'V', 0x0D, 0x0A})},
        {Make(1, 1, 1, 7), "PT",
         "\x02"
         "07PT3\r\n"},
        {Make(0, 1, 1, 40), "PT",
         "\x02"
         "00PT\r\n"},
        {Make(0, 1, 2, 0), "PT", Bytes({0x02, 0x00, 'P', 'T', 0x0D, 0x0A})},
        {Make(0, 1, 0, 5), "PT", "\x02PT\r\n"},
        {Make(1, 2, 0, 3), "H", "\x02S3HX\r\n"},
        {Make(0, 2, 0, 10), "H", "\x02S:H\r\n"},
    };
    // The address is part of the check: '0' ^ '7' ^ 'P' ^ 'T' = 0x03, written as '3' in mode 1.
    // Address 40 from the constructor comes out as "00"; format 2 writes the address as one raw
    // byte, format 0 writes none, and mode 2 writes 'S' then '0' plus the address, so 10 gives
    // ':'.
    for (const auto& c : cases)
        EXPECT_EQ(c.framing.Compose(c.payload), c.frame) << c.payload;
}

TEST(FramingParameter, ValidateStripsAndNotifies)
{
    HubRecorder hub;
    struct Case {
        Framing framing;
        std::string body;
        bool valid;
        std::string payload; // body after a valid call
    } cases[] = {
        {Make(1, 1, 1, 7), "07PT3", true, "PT"},
        {Make(1, 1, 1, 7), "07PT4", false, "07PT4"},
        {Make(0, 1, 1, 7), "08PT", false, "08PT"},
        {Make(0, 1, 1, 40), "00PT", true, "PT"},
        {Make(0, 1, 1, 40), "31PT", false, "31PT"},
        {Make(0, 1, 2, 4), Bytes({4, 'A'}), true, "A"},
        {Make(1, 2, 0, 3), "S3HX", true, "H"},
        {Make(0, 2, 0, 3), "S", false, "S"}, // too short for the address
        {Make(1), "", false, ""},
        {Make(0), "", true, ""},
        {Make(2), "PT$", true, "PT"},
    };
    // Each Validate posts exactly one received notification, carrying the body as it came in with
    // ok 1 or 0.
    for (const auto& c : cases) {
        hub.Clear();
        std::string body = c.body;
        // On success the body is cut to the payload, so "07PT3" with address 7 becomes "PT"; a
        // wrong check character ("07PT4") or address ("08PT") is refused, and an empty body fails
        // only when a check character is required.
        EXPECT_EQ(c.framing.Validate(body), c.valid) << c.body;
        if (c.valid) {
            EXPECT_EQ(body, c.payload) << c.body;
        }
        auto received = hub.Messages(NOTIFY_FRAME_RECEIVED);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].text, c.body);
        EXPECT_EQ(received[0].ok, c.valid ? 1 : 0);
    }
}

TEST(FramingParameter, ValidateWithoutHubThrowsAndPostSentSwallows)
{
    std::string body = "PT";
    // Validate announces the frame, so without a hub it throws; PostSent swallows the same
    // failure.
    EXPECT_THROW(Framing().Validate(body), MscSingleInstanceExceptions::EX_InstanceNotExists);
    EXPECT_NO_THROW(Framing().PostSent("PT"));
}

TEST(FramingParameter, PostSentCarriesFrameWithoutPrefixAndSuffix)
{
    HubRecorder hub;
    Make(1, 1, 1, 7).PostSent("PT");
    auto sent = hub.Messages(NOTIFY_FRAME_SENT);
    ASSERT_EQ(sent.size(), 1u);
    // The posted text is the composed frame without prefix and suffix: address, payload and check
    // character.
    EXPECT_EQ(sent[0].text, "07PT3");
    EXPECT_EQ(sent[0].ok, 1);
}

TEST(FramingParameter, TextFormWrite)
{
    std::ostringstream out;
    EXPECT_TRUE(Framing().Write(out));
    // Prefix and suffix are written as a byte count followed by two-digit hex bytes, the five
    // numbers as eight hex digits each, with a blank after the closing brace.
    EXPECT_EQ(out.str(), "{ 01 02 02 0d 0a 00000000 00000000 00000000 00000000 00000000 } ");
    out << 255; // back in decimal
    EXPECT_EQ(out.str().substr(out.str().size() - 3), "255");

    std::ostringstream failed;
    failed.setstate(std::ios::badbit);
    // A stream already in a bad state makes Write return false.
    EXPECT_FALSE(Framing().Write(failed));
}

TEST(FramingParameter, TextFormRead)
{
    std::istringstream in("abc { 01 02 02 0d 0a 0 0 0 0 0 } tail");
    Framing f("x", "y", 3, 3, 2, 2, 2);
    // Read skips the text before '{' and stops after '}', leaving " tail" in the stream; every
    // field is overwritten.
    ASSERT_TRUE(f.Read(in));
    EXPECT_EQ(f, Framing());
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, " tail");

    std::istringstream zeros("{ 2 00 02 1 0D 1ff 0 1 2 3 }"); // a 0 is skipped, values keep their low byte
    ASSERT_TRUE(f.Read(zeros));
    // Prefix count 2 with bytes 00 and 02 keeps only 0x02, and 1ff keeps its low byte 0xff.
    EXPECT_EQ(f, Framing("\x02", "\r", 0xff, 0, 1, 2, 3));

    // A missing brace, a record cut off before its values or before '}', and non-hex text all
    // fail.
    for (const char* bad : {"no brace", "{ 01 02 02 0d", "{ 01 02 02 0d 0a 0 0 0 0 0", "{ zz }"}) {
        std::istringstream badIn(bad);
        Framing g;
        EXPECT_FALSE(g.Read(badIn)) << bad;
    }
}

// The text comes from a project file: a record that would make every byte a frame is refused whole, and
// the address settings get the bounds their setters give.
TEST(FramingParameter, TextFormReadRefusesAnEmptySuffixAndBoundsTheAddress)
{
    // Each record leaves an empty suffix: a count of 0, only zero bytes, or values whose low byte
    // is 0 (100 and f00).
    for (const char* empty : {"{ 01 02 00 0 0 0 0 0 }", "{ 01 02 02 00 00 0 0 0 0 0 }", "{ 0 0 0 0 0 0 0 }",
                              "{ 01 02 02 100 f00 0 0 0 0 0 }"}) {
        std::istringstream in(std::string(empty) + " tail");
        Framing f("x", "y", 3, 3, 2, 2, 2);
        EXPECT_FALSE(f.Read(in)) << empty;
        // A refused record changes nothing in f.
        EXPECT_EQ(f, Framing("x", "y", 3, 3, 2, 2, 2)) << empty;
    }
    const struct {
        const char* text;
        Framing read;
    } bounded[] = {
        {"{ 01 02 02 0d 0a 0 0 7 0 5 }", Framing("\x02", "\r\n", 0, 0, 0, 0, 0)},   // mode 7 is none
        {"{ 01 02 02 0d 0a 0 0 1 9 ff }", Framing("\x02", "\r\n", 0, 0, 1, 0, 31)}, // format 9 none, at most 31
        {"{ 01 02 02 0d 0a 0 0 2 1 0c }", Framing("\x02", "\r\n", 0, 0, 2, 1, 9)},  // a daisy chain ends at 9
        {"{ 01 02 02 0d 0a 0 0 0 2 0c }", Framing("\x02", "\r\n", 0, 0, 0, 2, 0)},  // no address mode: 0
    };
    // Out-of-range values are bounded as the setters bound them; an unknown address mode becomes
    // 0, and then the address is 0 as well.
    for (const auto& c : bounded) {
        std::istringstream in(c.text);
        Framing f;
        ASSERT_TRUE(f.Read(in)) << c.text;
        EXPECT_EQ(f, c.read) << c.text;
    }
}

TEST(FramingParameter, TextFormRoundTrip)
{
    // The cases include prefix bytes 0x7F, 0x01 and 0xFE and a 0x80 suffix, so both high and low
    // bytes must survive the hex form.
    Framing cases[] = {Framing(), Make(3, 1, 2, 31), Framing("AB", "\x03", 1, 0, 2, 0, 9),
                       Framing(Bytes({0x7F, 0x01, 0xFE}), Bytes({0x80}), 2, 0x55, 1, 1, 12)};
    for (const auto& f : cases) {
        std::stringstream s;
        ASSERT_TRUE(f.Write(s));
        // Starting from all-9 settings shows that Read sets every field rather than keeping any
        // earlier one.
        Framing back("q", "q", 9, 9, 9, 9, 9);
        ASSERT_TRUE(back.Read(s)) << s.str();
        EXPECT_EQ(back, f) << s.str();
    }
}
