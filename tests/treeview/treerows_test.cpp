/*
 * Checks the row-text builder on its own: the static number-to-text conversions, reading manager
 * texts into numbers with range and sign handling, column indexes that shift as optional columns
 * are switched on, and the texts and state Make gives one parameter's row in each display format.
 * Row stores one actual and standard pair in the fixture source and builds the row from it, so
 * every case starts from freshly set values.
 */
#include "treefixture.h"
#include "treerows.h"

namespace {

class TreeRowsTest : public TreeFixture {
protected:
    TreeRowTexts Row(const std::string& path, TreeDisplayFormat format, const std::string& actual,
                     const std::string& standard)
    {
        Source().Values(P(path).GetFullName(), actual, standard);
        return TreeRows::Make(P(path), format, Source());
    }
};

} // namespace

TEST(TreeRowsNumbers, FourOperations)
{
    EXPECT_EQ(TreeRows::IntToDecString(-5, 1, '0'), "-5");
    EXPECT_EQ(TreeRows::IntToDecString(7, 3, '0'), "007");
    // -1 in hex gives eight digits although width 2 was asked for, so for hex the width is only a
    // minimum.
    EXPECT_EQ(TreeRows::IntToHexString(-1, 2, '0'), "FFFFFFFF");
    EXPECT_EQ(TreeRows::IntToHexString(171, 4, '0'), "00AB");
    EXPECT_EQ(TreeRows::IntToOctString(255, 12, '0'), "000000000377");
    // In binary the width bounds the result: -1 at width 8 gives exactly eight ones.
    EXPECT_EQ(TreeRows::IntToBinString(-1, 8), "11111111");
    EXPECT_EQ(TreeRows::IntToBinString(10, 16), "0000000000001010");
    EXPECT_EQ(TreeRows::IntToHexString(4294967295LL, 8, '0'), "FFFFFFFF");
    // Among these stored values only 2 maps to a format of its own, OCT; the others, unknown ones
    // included, fall back to DATA_SPECIFIC.
    for (int32_t stored : {-1, 4, 5, 100})
        EXPECT_EQ(TreeRows::FormatOf(stored), DATA_SPECIFIC);
    EXPECT_EQ(TreeRows::FormatOf(2), OCT);
}

TEST(TreeRowsNumbers, ManagerTextsAsNumbers)
{
    std::istringstream text("<0 >FFFFFFFF \"U\" \"DWORD\" 0\nS \"S\" \"DWORD\" 4\n");
    VlCfgConfigLayout layout(text);
    const auto& unsignedWord = *layout.FindParameter("U");
    const auto& signedWord = *layout.FindParameter("S");
    // An unsigned DWORD takes 3000000000 and reads -1 as its maximum 4294967295, while a signed
    // one reads 4294967295 as -1.
    EXPECT_EQ(TreeRows::Number(unsignedWord, "3000000000"), 3000000000LL);
    EXPECT_EQ(TreeRows::Number(unsignedWord, "-1"), 4294967295LL);
    EXPECT_EQ(TreeRows::Number(signedWord, "4294967295"), -1);
    EXPECT_EQ(TreeRows::Maximum(unsignedWord), 4294967295LL);
    // An empty text, trailing letters, one past the 32-bit range and a leading space all throw.
    for (const char* bad : {"", "12a", "4294967296", " 1"})
        EXPECT_THROW(TreeRows::Number(signedWord, bad), std::invalid_argument) << bad;
}

TEST(TreeRowsColumns, IndexesFollowTheSwitches)
{
    TreeColumns columns; // address, actual, standard
    EXPECT_EQ(columns.Count(), 4);
    EXPECT_EQ(columns.Index(TreeColumns::Address), 1);
    EXPECT_EQ(columns.Index(TreeColumns::Actual), 2);
    // A column that is switched off has index 0.
    EXPECT_EQ(columns.Index(TreeColumns::Format), 0);
    columns.format = columns.maximum = true;
    EXPECT_EQ(columns.Index(TreeColumns::Address), 2);
    // With format and maximum on, format comes before address, moving address to 2, and maximum is
    // last at 5 of six columns.
    EXPECT_EQ(columns.Index(TreeColumns::Maximum), 5);
    EXPECT_EQ(columns.Count(), 6);
}

TEST_F(TreeRowsTest, ValueTextsInEachFormat)
{
    struct Case {
        const char* path;
        const char* value;
        TreeDisplayFormat format;
        std::string shown;
    };
    // Widths follow the type: a BYTE pads to two hex, three octal and eight binary digits, a WORD
    // to sixteen binary digits, and a BIT shows one digit. A negative signed byte shows all 32
    // bits in hex but 8 in binary. MODE's value 2 matches none of its choices and shows empty in
    // DATA_SPECIFIC, and a STRING ignores the format.
    const Case cases[] = {
        {"BYTEVAL", "10", DEC, "10"},
        {"BYTEVAL", "10", HEX, "0A"},
        {"BYTEVAL", "10", OCT, "012"},
        {"BYTEVAL", "10", BIN, "00001010"},
        {"BYTEVAL", "10", DATA_SPECIFIC, "10"},
        {"SPEED", "10", BIN, "0000000000001010"},
        {"COUNT", "255", OCT, "000000000377"},
        {"COUNT", "3000000000", DEC, "3000000000"},
        {"COUNT", "3000000000", HEX, "B2D05E00"},
        {"SIGNED", "-1", HEX, "FFFFFFFF"},
        {"SIGNED", "-1", BIN, "11111111"},
        {"SIGNED", "-1", DEC, "-1"},
        {"FLAG", "1", HEX, "1"},
        {"FLAG", "1", BIN, "1"},
        {"FLAG", "1", DATA_SPECIFIC, Text("CONFIGURATION", "datatype_bool_true")},
        {"MODE", "3", DATA_SPECIFIC, P("MODE").GetParamList()[2]->GetCaption()},
        {"MODE", "2", DATA_SPECIFIC, ""},
        {"MODE", "2", HEX, "0002"},
        {"CH", "13", DATA_SPECIFIC, Text("ASCII", "ascii_00d")},
        {"CH", "65", HEX, "41"},
        {"NAME", "abc", HEX, "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Row(c.path, c.format, c.value, c.value).actual.toStdString(), c.shown)
            << c.path << " " << c.value << " in " << int(c.format);
    // This pins the ascii_00d text that the case for character 13 expects.
    EXPECT_EQ(Text("ASCII", "ascii_00d"), "CR");
}

TEST_F(TreeRowsTest, LimitsAddressAndFormatCells)
{
    // A BIT's limits show as the false and true texts, and its address is the byte offset 18 read
    // as 24, followed by the bit index 3.
    TreeRowTexts flag = Row("FLAG", DATA_SPECIFIC, "0", "1");
    EXPECT_EQ(flag.minimum.toStdString(), Text("CONFIGURATION", "datatype_bool_false"));
    EXPECT_EQ(flag.maximum.toStdString(), Text("CONFIGURATION", "datatype_bool_true"));
    EXPECT_EQ(flag.address, "24.3");
    EXPECT_EQ(flag.format.toStdString(), Text("CONFIG_TREE_OPTIONS_FORM", "data_format_data_spec"));
    TreeRowTexts name = Row("NAME", HEX, "x", "x");
    // NAME's limits 0 and A show in HEX as two digits, even though NAME is a string.
    EXPECT_EQ(name.minimum, "00");
    EXPECT_EQ(name.maximum, "0A");
    EXPECT_EQ(Row("COUNT", DEC, "1", "1").maximum, "4294967295");
}

TEST_F(TreeRowsTest, MarksOfTheActualCell)
{
    const std::string outOfRange = Text("CONFIGURATION", "data_out_of_range");
    for (TreeDisplayFormat format : {DEC, HEX, OCT, BIN, DATA_SPECIFIC}) {
        // 8 is above GAIN's limit 7, so every format shows the out-of-range text instead of the
        // value.
        TreeRowTexts row = Row("GAIN", format, "8", "8");
        EXPECT_EQ(row.actual.toStdString(), outOfRange);
        EXPECT_EQ(row.state, TreeCellState::OutOfRange);
    }
    EXPECT_EQ(Row("NOLIMIT", DEC, "0", "0").state, TreeCellState::OutOfRange) << "no limits: 0..-1";
    EXPECT_EQ(Row("BYTEVAL", DEC, "5", "5").state, TreeCellState::Standard);
    EXPECT_EQ(Row("BYTEVAL", DEC, "5", "6").state, TreeCellState::Differs);
    EXPECT_EQ(Row("NAME", DEC, "abc", "abc").state, TreeCellState::Standard);
    EXPECT_EQ(Row("NAME", DEC, "abc", "abd").state, TreeCellState::Differs);
    // The DWORD maximum is in range, so against standard 0 the row differs rather than being out
    // of range.
    EXPECT_EQ(Row("COUNT", DEC, "4294967295", "0").state, TreeCellState::Differs) << "unsigned DWORD maximum";
    EXPECT_EQ(TreeRows::Make(P("ZONE"), DEC, Source()).state, TreeCellState::Structure);
    EXPECT_TRUE(TreeRows::Make(P("ZONE"), DEC, Source()).actual.isEmpty());
    // A value that cannot be read is marked, not thrown: the tree goes on filling.
    TreeRowTexts broken = Row("SPEED", DEC, "", "0");
    EXPECT_EQ(broken.state, TreeCellState::OutOfRange);
    EXPECT_EQ(broken.actual.toStdString(), outOfRange);
}
