#include "cfgdxr19conversion.h"
#include "cfgdxr19specialconversion.h"
#include "testimage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct Attr {
    int a, bs, dt, df, dsz, ds, dsp, sc;
};

std::string Hex(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}

// One element of a capture as the description reader writes it.
std::string Element(const std::string& name, const Attr& at)
{
    const char* names[] = {"a", "bs", "dt", "df", "dsz", "ds", "dsp", "sc"};
    const int values[] = {at.a, at.bs, at.dt, at.df, at.dsz, at.ds, at.dsp, at.sc};
    std::string text = "#ATR#" + name + "#";
    for (int i = 0; i < 8; ++i)
        if (values[i] >= 0)
            text += std::string(names[i]) + "=" + Hex(values[i]) + "#";
    return text;
}

constexpr int64_t groupStart = 0x40;
constexpr int64_t groupSize = 0x40;

class ConversionTest : public ::testing::Test {
protected:
    Bytes Read(int64_t from, size_t count) const
    {
        Bytes bytes;
        for (size_t i = 0; i < count; ++i)
            bytes.push_back(image.GetData()[from + static_cast<int64_t>(i)]);
        return bytes;
    }
    void Store(int64_t from, const Bytes& bytes)
    {
        VlCfgConfigData::Iterator it(&image);
        for (size_t i = 0; i < bytes.size(); ++i)
            it.Set(static_cast<uint32_t>(from + static_cast<int64_t>(i)), bytes[i]);
    }
    void Fill(uint8_t value) { Store(0, Bytes(image.GetSize(), value)); }
    bool ReadGroup(const std::string& group, const std::string& list, const std::string& text, int64_t size = groupSize)
    {
        return CfgDXR19Conversion::TextToGroupImage(image, list, text, groupStart, groupStart + size, group);
    }
    std::string WriteGroup(const std::string& group, const std::string& list, int64_t size = groupSize)
    {
        return CfgDXR19Conversion::GroupImageToText(image, group, groupStart, groupStart + size, list);
    }

    // Held by pointer: the image's destructor may throw, a fixture's may not.
    std::unique_ptr<TestImage> owned = std::make_unique<TestImage>(2048, 0x190);
    TestImage& image = *owned;
};

// A plain or special element read from text and written back from the bytes it stored.
struct RoundTrip {
    const char* group;
    const char* element;
    Attr attr;
    const char* text;   // as the device sends it
    Bytes bytes;        // stored from the element's offset on
    const char* writes; // written back from those bytes
};

TEST_F(ConversionTest, ElementsReadAndWriteByTheirAttributes)
{
    const RoundTrip cases[] = {
        // Plain kinds.
        {"XX", "T", {0, 2, 2, 0, 5, 0, 5, 0}, "T01234", {0x04, 0xD2}, "T01234"},
        {"XX", "T", {0, 1, 0, 0, 4, 1, 4, 0}, "T-005+003", {0xFB}, "T-005"},
        {"XX", "T", {0, 1, 0, 0, 4, 1, 4, 0}, "T+005", {0x05}, "T+005"},
        {"XX", "T", {0, 1, 0, 0, 4, 1, 4, 0}, "T+000", {0x00}, "T+000"},
        {"XX", "T", {0, 3, 1, 0, 3, 0, 2, 0}, "T05 06 07", {0x05, 0x06, 0x07}, "T050607"},
        {"XX", "T", {0, 4, 3, 1, 4, 0, 4, 0}, "T00FF1234", {0x00, 0xFF, 0x12, 0x34}, "T00FF1234"},
        {"XX", "T", {0, 4, 4, 1, 8, 0, 8, 0}, "T89ABCDEF", {0x89, 0xAB, 0xCD, 0xEF}, "T89ABCDEF"},
        {"XX", "T", {0, 2, 2, 0, 6, 1, 6, 0}, "T-00300", {0xFE, 0xD4}, "T-00300"},
        {"XX", "T", {0, 8, 5, 0, 3, 0, 3, 0}, "T001002", {0, 0, 0, 1, 0, 0, 0, 2}, "T001002"},
        {"XX", "T", {0, 2, 6, 1, 2, 0, 2, 0}, "T7F80", {0x7F, 0x80}, "T7F80"},
        // A number too wide for its byte keeps to the byte.
        {"XX", "T", {0, 1, 0, 0, 3, 0, 3, 0}, "T300", {0x2C}, "T044"},
        // "LK": letters and two-digit modes.
        {"LK", "S", {0, 1, 0, 0, 1, 0, 1, 1}, "S:", {10}, "S:"},
        {"LK", "S", {0, 1, 0, 0, 1, 0, 1, 1}, "S<", {12}, "S<"},
        {"LK", "S", {0, 1, 0, 0, 1, 0, 1, 1}, "S7", {7}, "S7"},
        {"LK", "S", {0, 1, 0, 0, 1, 0, 1, 1}, "S5", {5}, "S"},
        {"LK", "M", {0, 1, 0, 0, 2, 0, 2, 1}, "Maa", {3}, "Maa"},
        {"LK", "M", {0, 1, 0, 0, 2, 0, 2, 1}, "M12", {12}, "M12"},
        // "COn" / "C": one digit and six bytes.
        {"COn",
         "C",
         {0, 7, 1, 1, 2, 0, 2, 1},
         "C1A1B2C3D4E5F6",
         {0x01, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6},
         "C1A1B2C3D4E5F6"},
        // "TF" lists with mnemonics, ended by "00" or full.
        {"TF", "H", {0, 4, 3, 0, 2, 0, 2, 1}, "HCCNX1200", {0x80, 0, 0x84, 0, 0, 0x0C, 0, 0}, "HCCNX1200"},
        {"TF", "H", {0, 4, 3, 0, 2, 0, 2, 1}, "HCCGNNC12", {0x80, 0, 0x81, 0, 0x82, 0, 0, 0x0C}, "HCCGNNC12"},
        {"TF", "S", {0, 3, 3, 0, 2, 0, 2, 1}, "SINCA00", {0x94, 0, 0x80, 0, 0, 0}, "SINCA00"},
        {"TF", "T", {0, 2, 3, 0, 2, 0, 2, 1}, "TTT00", {0x8A, 0, 0, 0}, "TTT00"},
        {"TF", "H", {0, 2, 3, 0, 2, 0, 2, 1}, "H9700", {0, 0x61, 0, 0}, "H9700"},
        {"TF", "L", {0, 3, 1, 0, 2, 0, 2, 1}, "L010200", {1, 2, 0}, "L010200"},
        {"ES", "S", {0, 3, 1, 1, 2, 0, 2, 1}, "S0AFF0B", {0x0A, 0xFF, 0x0B}, "S0AFF0B"},
        {"O3", "P", {0, 2, 1, 0, 3, 0, 3, 1}, "P001000", {1, 0}, "P001000"},
        // "RK": a mode letter with a 16-bit and two 8-bit numbers; a digit and a byte.
        {"RK", "H", {0, 5, 0, 1, 1, 0, 1, 1}, "HA12345678", {1, 0x12, 0x34, 0x56, 0x78}, "HA12345678"},
        {"RK", "H", {0, 5, 0, 1, 1, 0, 1, 1}, "HM00120304", {3, 0x00, 0x12, 0x03, 0x04}, "HM00120304"},
        {"RK", "F", {0, 2, 0, 1, 1, 0, 1, 1}, "F31F", {3, 0x1F}, "F31F"},
        // "CV": counted texts and letters.
        {"CV", "C", {0, 5, 1, 0, 1, 0, 2, 1}, "C03abc", {0x61, 0x62, 0x63, 0, 0}, "C03abc"},
        {"CV", "D", {0, 5, 1, 0, 1, 0, 2, 1}, "D00", {0, 0, 0, 0, 0}, "D00"},
        {"CV", "C", {0, 2, 1, 0, 1, 0, 2, 1}, "C04wxyz", {'w', 'x'}, "C02wx"},
        {"CV", "I", {0, 1, 0, 0, 1, 0, 1, 1}, "Ix", {10}, "Ix"},
        {"CV", "J", {0, 1, 0, 0, 1, 0, 1, 1}, "Ja", {0}, "Ja"},
        // Values that stand without a name.
        {"GN", "V", {0, 1, 0, 0, 2, 0, 2, 0}, "05", {5}, "05"},
        {"BT", "V", {0, 1, 0, 0, 1, 0, 1, 0}, "7", {7}, "7"},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(std::string(c.group) + "/" + c.text);
        Fill(0xEE);
        std::string list = Element(c.element, c.attr);
        EXPECT_TRUE(ReadGroup(c.group, list, c.text));
        EXPECT_EQ(c.bytes, Read(groupStart, c.bytes.size()));
        EXPECT_EQ(0xEE, image.GetData()[groupStart + static_cast<int64_t>(c.bytes.size())]);
        Fill(0);
        Store(groupStart, c.bytes);
        EXPECT_EQ(c.writes, WriteGroup(c.group, list));
    }
}

TEST_F(ConversionTest, WritingGivesTheValuesOfTheImageOnly)
{
    struct Case {
        const char* group;
        const char* element;
        Attr attr;
        Bytes bytes;
        const char* writes;
    } cases[] = {
        {"LK", "S", {0, 1, 0, 0, 1, 0, 1, 1}, {13}, "S"},
        {"CV", "I", {0, 1, 0, 0, 1, 0, 1, 1}, {11}, "I"},
        {"RK", "H", {0, 5, 0, 1, 1, 0, 1, 1}, {4, 0xAB, 0xCD, 1, 2}, "HABCD0102"},
        {"XX", "T", {0, 1, 0, 1, 3, 0, 2, 0}, {0xAB}, "TAB"},
        {"XX", "T", {0, 1, 0, 0, 2, 0, 2, 0}, {200}, "T200"},
        // An unknown "dt" has no values.
        {"XX", "T", {0, 1, 9, 0, 2, 0, 2, 0}, {1}, "T"},
        // A code the table lacks is written as zero.
        {"TF", "H", {0, 2, 3, 0, 2, 0, 2, 1}, {0x90, 0, 0, 0}, "H0000"},
    };
    for (const Case& c : cases) {
        Fill(0);
        Store(groupStart, c.bytes);
        EXPECT_EQ(c.writes, WriteGroup(c.group, Element(c.element, c.attr))) << c.group << "/" << c.element;
    }
}

TEST_F(ConversionTest, SpecialReadingsLeaveOrEatTheirCharacters)
{
    struct Case {
        const char* group;
        const char* element;
        Attr attr;
        const char* text;
        const char* hex;
        const char* left;
    } cases[] = {
        {"LK", "S", {0, 1, 0, 0, 1, 0, 1, 1}, "S:M12", "0a", ":M12"},
        {"LK", "S", {0, 1, 0, 0, 1, 0, 1, 1}, "S8M12", "08", "M12"},
        {"LK", "M", {0, 1, 0, 0, 2, 0, 2, 1}, "Maa", "03", "aa"},
        {"TF", "H", {0, 4, 3, 0, 2, 0, 2, 1}, "HCC00L01", "8000000000000000", "L01"},
        {"TF", "H", {0, 2, 3, 0, 2, 0, 2, 1}, "HCCCCL01", "80008000", "L01"},
        // A full "TF" / "L" list still skips an end mark's two characters.
        {"TF", "L", {0, 2, 1, 0, 2, 0, 2, 1}, "L0102M01", "0102", "1"},
        {"ES", "S", {0, 3, 1, 0, 2, 0, 2, 1}, "S0100X", "010000", "00X"},
        {"CV", "C", {0, 3, 1, 0, 1, 0, 2, 1}, "C00D", "000000", "00D"},
        {"CV", "I", {0, 1, 0, 0, 1, 0, 1, 1}, "IqJ", "09", "qJ"},
        {"RK", "F", {0, 2, 0, 1, 1, 0, 1, 1}, "F31FH", "031f", "H"},
        {"COa", "LM", {0, 1, 0, 0, 2, 0, 2, 0}, "LI01 02", "01", "LI01 02"},
        {"COa", "LE", {1, 5, 1, 0, 3, 0, 2, 0}, "LI01 02", "0000000000", "LI01 02"},
        {"GN", "V", {0, 1, 0, 0, 2, 0, 2, 0}, "1299", "0c", ""},
        // Nothing: an unknown letter or element, a missing attribute, a list too long for the image.
        {"CV", "I", {0, 1, 0, 0, 1, 0, 1, 1}, "Iz", "", "z"},
        {"RK", "H", {0, 5, 0, 1, 1, 0, 1, 1}, "HZ12345678", "", "Z12345678"},
        {"LK", "Q", {0, 1, 0, 0, 1, 0, 1, 1}, "Q1", "", "1"},
        {"COa", "LM", {0, 1, 0, 0, 2, 0, 2, 0}, "LX", "", "LX"},
        {"XX", "T", {0, 1, 0, 0, 2, -1, 2, 0}, "T12", "", "T12"},
        {"XX", "T", {0, 1, 0, 0, 2, 0, 0x41, 0}, "T12", "", "T12"},
        {"XX", "T", {0, 0x10000, 1, 0, 2, 0, 2, 0}, "T12", "", "12"},
        {"TF", "H", {0, 0x7FFFFFFF, 3, 0, 2, 0, 2, 1}, "H12", "", "12"},
        {"TF", "H", {0, 2, 1, 0, 2, 0, 2, 1}, "HCC", "", "CC"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        CfgDXR19ElementAttributes at;
        at.a = c.attr.a, at.bs = c.attr.bs, at.dt = c.attr.dt, at.df = c.attr.df;
        at.dsz = c.attr.dsz, at.ds = c.attr.ds, at.dsp = c.attr.dsp, at.sc = c.attr.sc;
        EXPECT_EQ(c.hex, CfgDXR19Conversion::ElementTextToHex(image, c.group, c.element, text, at))
            << c.group << "/" << c.text;
        EXPECT_EQ(c.left, text) << c.group << "/" << c.text;
    }
}

TEST_F(ConversionTest, LengthGroupsCarryTheirLengthsWithTheMode)
{
    const std::string list = Element("LM", {0, 1, 0, 0, 2, 0, 2, 0}) + Element("LE", {1, 5, 1, 0, 3, 0, 2, 0}) +
                             Element("LI", {6, 2, 1, 0, 3, 0, 2, 0}) + Element("CS", {8, 1, 0, 0, 1, 0, 1, 0});
    Fill(0);
    Store(groupStart, {0, 5, 6, 7, 8, 9, 3, 4, 1});
    EXPECT_EQ("LE05 06 07 08 09CS1", WriteGroup("COa", list));
    Store(groupStart, {1});
    EXPECT_EQ("LI03 04CS1", WriteGroup("COf", list));
    Store(groupStart, {2});
    EXPECT_EQ("LFCS1", WriteGroup("COn", list));
    Store(groupStart, {7});
    EXPECT_EQ("LM07CS1", WriteGroup("COq", list));
    // Outside the ten groups "LE" and "LI" are ordinary elements.
    EXPECT_EQ("LM07LE0506070809LI0304CS1", WriteGroup("XX", list));

    Fill(0xEE);
    EXPECT_TRUE(ReadGroup("COa", list, "LE05 06 07 08 09CS1"));
    EXPECT_EQ((Bytes{0, 5, 6, 7, 8, 9, 0, 0, 1}), Read(groupStart, 9));
    Fill(0xEE);
    EXPECT_TRUE(ReadGroup("COb", list, "LI03 04CS1"));
    EXPECT_EQ((Bytes{1, 0, 0, 0, 0, 0, 3, 4, 1}), Read(groupStart, 9));
}

TEST_F(ConversionTest, ReadingStopsWhereTheTextOrTheDescriptionEnds)
{
    const std::string list = Element("A", {0, 1, 0, 0, 2, 0, 2, 0}) + Element("B", {1, 1, 0, 0, 2, 0, 2, 0}) +
                             Element("C", {2, 1, 0, 0, 2, 0, 2, 0});
    // A value text without an element's name ends the group; what follows keeps its bytes.
    Fill(0xEE);
    EXPECT_TRUE(ReadGroup("XX", list, "A01C03"));
    EXPECT_EQ((Bytes{1, 0xEE, 0xEE}), Read(groupStart, 3));
    // Leftover text: the last element converts again while it finds its name.
    Fill(0xEE);
    EXPECT_TRUE(ReadGroup("XX", list, "A01B02C03C04xyz"));
    EXPECT_EQ((Bytes{1, 2, 4}), Read(groupStart, 3));
    // An element reaching past the group's block ends it before anything of it is stored.
    Fill(0xEE);
    EXPECT_TRUE(ReadGroup("XX", list, "A01B02C03", 2));
    EXPECT_EQ((Bytes{1, 2, 0xEE}), Read(groupStart, 3));
    // A last element that eats nothing ends the group instead of running for ever.
    const std::string lengths = Element("LM", {0, 1, 0, 0, 2, 0, 2, 0}) + Element("LI", {6, 2, 1, 0, 3, 0, 2, 0});
    Fill(0xEE);
    EXPECT_TRUE(ReadGroup("COa", lengths, "LFzz"));
    EXPECT_EQ((Bytes{2, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0, 0}), Read(groupStart, 8));
    // A field past the image ends the group, in both directions.
    Fill(0xEE);
    const std::string edge = Element("T", {0, 4, 1, 0, 2, 0, 2, 0});
    EXPECT_TRUE(CfgDXR19Conversion::TextToGroupImage(image, edge, "T01020304", 2046, 2050, "XX"));
    EXPECT_EQ((Bytes{0xEE, 0xEE}), Read(2046, 2));
    EXPECT_EQ("", CfgDXR19Conversion::GroupImageToText(image, "XX", 2046, 2050, edge));
    // A list without elements stores nothing.
    EXPECT_TRUE(ReadGroup("XX", "#CMD_GRP#XX#", "A01"));
    EXPECT_EQ(0xEE, image.GetData()[groupStart]);
}

TEST_F(ConversionTest, GroupWriteFailsOnAnyUnwritableElement)
{
    Fill(0);
    const std::string good = Element("A", {0, 1, 0, 0, 2, 0, 2, 0});
    EXPECT_EQ("A00", WriteGroup("LK", good));
    EXPECT_EQ("", WriteGroup("LK", good + Element("Q", {1, 1, 0, 0, 1, 0, 1, 1})));
    EXPECT_EQ("", WriteGroup("LK", good + Element("B", {-1, 1, 0, 0, 2, 0, 2, 0})));
    EXPECT_EQ("", WriteGroup("LK", good, 0));
    // A digit layout no value has is not written out at any width.
    EXPECT_EQ("", WriteGroup("TF", Element("H", {0, 2, 3, 0, 2, 0, 0x7FFFFFFF, 1})));
    EXPECT_EQ("", WriteGroup("LK", ""));
}

TEST_F(ConversionTest, BigEndianReadsUpToFourBytes)
{
    Store(10, {0x12, 0x34, 0x56, 0x78, 0x9A});
    EXPECT_EQ(0u, CfgDXR19Conversion::ReadBigEndian(image, 10, 0));
    EXPECT_EQ(0x12u, CfgDXR19Conversion::ReadBigEndian(image, 10, 1));
    EXPECT_EQ(0x1234u, CfgDXR19Conversion::ReadBigEndian(image, 10, 2));
    EXPECT_EQ(0x12345678u, CfgDXR19Conversion::ReadBigEndian(image, 10, 4));
    EXPECT_EQ(0x0u, CfgDXR19Conversion::ReadBigEndian(image, 2048, 2));
}

} // namespace
