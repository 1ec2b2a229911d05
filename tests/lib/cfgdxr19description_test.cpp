/*
 * Tests the reader that picks one wanted command group out of an XML description and flattens it
 * into a capture text: a "#CMD_GRP#" head with the group's attributes, then one "#ATR#" entry per
 * nested element, in document order. GetDescriptionAttribute reads hex values back out of that
 * text. The fixture sets the wanted group before each parse, and the parse result is checked
 * through GetCapture, GetErrors, IsCapturing and GetWantedGroup. The cases cover repeated and
 * nested groups, large files read in chunks, syntax errors reported with their line, and a parse
 * cache that readers share and that is renewed when the file changes. The last test loads the
 * program's own description for every group of the simulated device and requires each group's
 * block to fit the image, overlap no other block, and read and write back its device text.
 */
#include "cfgdxr19conversion.h"
#include "cfgdxr19description.h"
#include "support/sim19device.h"
#include "support/tempdir.h"
#include "testimage.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using testsupport::TempDir;

namespace {

// Its capture below keeps attribute values as written, so "a=10" is later read as hex 16.
const char* const lkDocument = "<dxr19><LK a='10' bs='3'><S a='0' bs='1' dt='0'/><M a='1' bs='2'/></LK></dxr19>";
const char* const lkCapture = "#CMD_GRP#LK#a=10#bs=3##ATR#S#a=0#bs=1#dt=0##ATR#M#a=1#bs=2#";

class DescriptionTest : public ::testing::Test {
protected:
    // SetWantedGroup has to come before the load; the stream overload parses the given text
    // directly.
    bool Parse(const std::string& group, const std::string& document)
    {
        reader.SetWantedGroup(group);
        std::istringstream in(document);
        return reader.LoadCommandGroupDescription(in);
    }

    CfgDXR19Description reader;
};

TEST_F(DescriptionTest, CapturesTheWantedGroupWithItsNestedElements)
{
    ASSERT_TRUE(Parse("LK", lkDocument));
    EXPECT_EQ(lkCapture, reader.GetCapture());
    EXPECT_EQ(16, GetDescriptionAttribute(reader.GetCapture(), "a="));
    EXPECT_EQ(3, GetDescriptionAttribute(reader.GetCapture(), "bs="));
    // A finished group ends the capture and clears the wanted group.
    EXPECT_FALSE(reader.IsCapturing());
    EXPECT_EQ("", reader.GetWantedGroup());
    EXPECT_TRUE(reader.GetErrors().empty());
}

// A marker only counts at the text's start or right after a '#', which the "ba=" and "dsz=" cases
// rely on.
TEST(DescriptionAttribute, ReadsHexUpToTheFirstNonDigitAndMissesGiveMinusOne)
{
    struct Case {
        const char* text;
        const char* marker;
        int32_t expected;
    } cases[] = {
        {"LE#bs=5#", "a=", -1},                // no "a" of its own
        {"LE#ba=5#bs=2#", "a=", -1},           // another attribute's name does not hide one
        {"LE#ba=5#a=1A#", "a=", 0x1A},         // upper- and lower-case digits
        {"LE#a=ff#", "a=", 0xFF},              //
        {"LE#a=#bs=2#", "a=", -1},             // no digit
        {"LE#a=zz#", "a=", -1},                //
        {"LE#a=3#a=4#", "a=", 3},              // the first occurrence decides
        {"a=12#bs=1#", "a=", 0x12},            // a text that starts with the marker
        {"X#dsz=3#ds=1#", "ds=", 1},           // "dsz=" is not "ds="
        {"X#a=FFFFFFFFFF#", "a=", 0x7FFFFFFF}, // saturates
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, GetDescriptionAttribute(c.text, c.marker)) << c.text << " " << c.marker;
}

// A parse that lacks the wanted group still succeeds but keeps the earlier capture, while a
// missing file gives false and changes nothing.
TEST_F(DescriptionTest, MissingGroupKeepsThePreviousCaptureAndMissingFileTouchesNothing)
{
    ASSERT_TRUE(Parse("LK", lkDocument));
    EXPECT_TRUE(Parse("TF", lkDocument));
    EXPECT_EQ(lkCapture, reader.GetCapture());
    EXPECT_EQ("TF", reader.GetWantedGroup());

    TempDir dir;
    reader.SetWantedGroup("LK");
    EXPECT_FALSE(reader.LoadCommandGroupDescription(dir / "none.xml"));
    EXPECT_EQ(lkCapture, reader.GetCapture());
    // A path that starts by leaving the working directory also gives false.
    EXPECT_FALSE(reader.LoadCommandGroupDescription("../outside.xml"));
}

// Only the first group of a name is kept; a nested group of the same name starts the capture over,
// so the outer group's "S" and the later sibling "T" are both lost.
TEST_F(DescriptionTest, LaterGroupOfTheSameNameIsIgnoredAndNestedOneRestarts)
{
    ASSERT_TRUE(Parse("LK", "<r><LK a='1' bs='1'><S a='0'/></LK><LK a='2' bs='2'><M a='1'/></LK></r>"));
    EXPECT_EQ("#CMD_GRP#LK#a=1#bs=1##ATR#S#a=0#", reader.GetCapture());

    ASSERT_TRUE(Parse("LK", "<r><LK a='1' bs='4'><S a='0'/><LK a='2' bs='2'><M a='1'/></LK><T a='3'/></LK></r>"));
    EXPECT_EQ("#CMD_GRP#LK#a=2#bs=2##ATR#M#a=1#", reader.GetCapture());
}

TEST_F(DescriptionTest, ChunkedParseMatchesTheDocumentAcrossChunkBorders)
{
    // A group of some 280 KB: its tags straddle the borders of the growing chunks.
    std::string document = "<?xml version='1.0'?>\n<dxr19>\n<!-- comment --><GN a='0' bs='1'><V a='0'/></GN>\n";
    // Values stay text: "a=100" is read back as 0x100 further down.
    std::string expected = "#CMD_GRP#TF#a=100#bs=80#";
    document += "<TF a='100' bs='80'>text\n";
    for (int i = 0; i < 4000; ++i) {
        std::string name = "E" + std::to_string(i);
        document +=
            "  <" + name + " a='" + std::to_string(i) + "' bs='1' dt='0' df='1' dsz='2' ds='0' dsp='2' sc='0'/>\n";
        expected += "#ATR#" + name + "#a=" + std::to_string(i) + "#bs=1#dt=0#df=1#dsz=2#ds=0#dsp=2#sc=0#";
    }
    document += "</TF>\n<LK a='1' bs='1'/></dxr19>\n";
    ASSERT_GT(document.size(), 200000u);

    TempDir dir;
    dir.WriteFile("cfg_data/dxr19/big.xml", document);
    reader.SetWantedGroup("TF");
    // The file is written under lower-case directory names but loaded through upper-case ones, and
    // the load must still succeed.
    ASSERT_TRUE(reader.LoadCommandGroupDescription(dir / "CFG_DATA/DXR19/big.xml"));
    EXPECT_EQ(expected, reader.GetCapture());
    EXPECT_EQ(0x100, GetDescriptionAttribute(reader.GetCapture(), "a="));
    // The same file yields another group, which lies after the large one.
    reader.SetWantedGroup("LK");
    ASSERT_TRUE(reader.LoadCommandGroupDescription(dir / "CFG_DATA/DXR19/big.xml"));
    EXPECT_EQ("#CMD_GRP#LK#a=1#bs=1#", reader.GetCapture());
}

TEST_F(DescriptionTest, SyntaxErrorReportsItsLine)
{
    std::string document =
        "<dxr19>\n<LK a='1' bs='2'>\n<S a='0'/>\n</LK>\n<TF a='3' bs='4'>\n<H a='0'/>\n<H a='1' </TF>\n";
    // "</dxr19>\n" is 9 characters, so the padding brings the document to exactly 1024 bytes.
    document += std::string(1024 - document.size() - 9, ' ') + "</dxr19>\n";

    // The single error message must appear on stderr once, identical to GetErrors()[0] followed by
    // a newline.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Parse("LK", document));
    std::string stderrText = testing::internal::GetCapturedStderr();
    ASSERT_EQ(1u, reader.GetErrors().size());
    EXPECT_NE(std::string::npos, reader.GetErrors()[0].find(" at line 7")) << reader.GetErrors()[0];
    EXPECT_EQ(reader.GetErrors()[0] + "\n", stderrText);
    // What was captured before the error stays.
    EXPECT_EQ("#CMD_GRP#LK#a=1#bs=2##ATR#S#a=0#", reader.GetCapture());
    // A group the parser was inside when it stopped is captured up to there.
    EXPECT_FALSE(Parse("TF", document));
    EXPECT_EQ("#CMD_GRP#TF#a=3#bs=4##ATR#H#a=0#", reader.GetCapture());
    // Stopping inside the group leaves the reader still capturing.
    EXPECT_TRUE(reader.IsCapturing());
}

TEST_F(DescriptionTest, TheFileIsParsedOnceUntilItChanges)
{
    TempDir dir;
    const std::string path = dir / "d.xml";
    // The unclosed "<H a='1'>" makes the file fail to parse, after "LK" has already been captured.
    dir.WriteFile("d.xml", "<r><LK a='1' bs='1'><S a='0'/></LK><H a='1'></r>");
    // A refused file reports on stderr when it is parsed, and only then.
    for (bool first : {true, false}) {
        // On the first pass the file is parsed and the error printed; on the second pass the
        // cached result gives the same error list and capture without printing anything.
        testing::internal::CaptureStderr();
        reader.SetWantedGroup("LK");
        EXPECT_FALSE(reader.LoadCommandGroupDescription(path));
        EXPECT_EQ(first, !testing::internal::GetCapturedStderr().empty()) << first;
        EXPECT_EQ(1u, reader.GetErrors().size());
        EXPECT_EQ("#CMD_GRP#LK#a=1#bs=1##ATR#S#a=0#", reader.GetCapture());
    }
    // Another reader shares the parse.
    CfgDXR19Description other;
    other.SetWantedGroup("LK");
    testing::internal::CaptureStderr();
    // A fresh reader gets the cached outcome too, again silently.
    EXPECT_FALSE(other.LoadCommandGroupDescription(path));
    EXPECT_TRUE(testing::internal::GetCapturedStderr().empty());
    EXPECT_EQ(reader.GetCapture(), other.GetCapture());
    // A changed file is parsed again.
    dir.WriteFile("d.xml", "<r><LK a='2' bs='2'><M a='1'/></LK></r>");
    reader.SetWantedGroup("LK");
    // After a rewrite the file is parsed anew and the earlier error is gone.
    EXPECT_TRUE(reader.LoadCommandGroupDescription(path));
    EXPECT_TRUE(reader.GetErrors().empty());
    EXPECT_EQ("#CMD_GRP#LK#a=2#bs=2##ATR#M#a=1#", reader.GetCapture());
}

TEST_F(DescriptionTest, TheProgramReaderResolvesTheWindowsPathBelowTheDataRoot)
{
    testsupport::TempDataRoot root;
    root.WriteFile("cfg_data/dxr19/dxr19.xml", lkDocument);
    CfgDXR19Description& process = CfgDXR19Description::Process();
    // Process() hands out the same instance on every call.
    EXPECT_EQ(&process, &CfgDXR19Description::Process());
    process.SetWantedGroup("LK");
    // descriptionPath must resolve below the temporary data root, where the file was just written.
    ASSERT_TRUE(process.LoadCommandGroupDescription(CfgDXR19Description::descriptionPath));
    EXPECT_EQ(lkCapture, process.GetCapture());
}

} // namespace

namespace {

// The program's own description: every group the simulated device keeps lies inside the image,
// apart from the others, and its device text reads into the image and writes back unchanged.
TEST(ShippedDescription, EveryDeviceGroupReadsAndWritesBack)
{
    const std::string path = testsupport::BinDir() + "/cfg_data/dxr19/dxr19.xml";
    auto image = std::make_unique<TestImage>(2048, 0x190);
    std::vector<std::pair<int32_t, int32_t>> blocks;
    for (const auto& [group, text] : testsupport::Sim19Device::DefaultGroups()) {
        SCOPED_TRACE(group);
        CfgDXR19Description reader;
        reader.SetWantedGroup(group);
        ASSERT_TRUE(reader.LoadCommandGroupDescription(path));
        // "BG" is absent from the description: the load still succeeds but captures nothing.
        if (group == "BG") {
            EXPECT_EQ("", reader.GetCapture());
            continue;
        }
        const std::string& capture = reader.GetCapture();
        ASSERT_EQ(0u, capture.find("#CMD_GRP#" + group + "#"));
        size_t elements = capture.find("#ATR#");
        ASSERT_NE(std::string::npos, elements);
        // Only the head is searched, so the elements' own "a=" values cannot be taken for the
        // group's.
        std::string head = capture.substr(0, elements);
        int32_t start = GetDescriptionAttribute(head, "a=");
        int32_t size = GetDescriptionAttribute(head, "bs=");
        ASSERT_GE(start, 0);
        ASSERT_GT(size, 0);
        ASSERT_LE(start + size, 2048);
        // Blocks are half-open ranges [start, start + size); touching blocks pass, overlapping
        // ones fail.
        for (const auto& [otherStart, otherEnd] : blocks)
            EXPECT_TRUE(start >= otherEnd || start + size <= otherStart) << otherStart;
        blocks.push_back({start, start + size});

        std::string list = capture.substr(elements);
        for (size_t at = list.find("#ATR#"); at != std::string::npos; at = list.find("#ATR#", at + 1)) {
            // FromText is given the entry from just after the five-character "#ATR#" marker.
            CfgDXR19ElementAttributes element = CfgDXR19ElementAttributes::FromText(list.substr(at + 5));
            EXPECT_TRUE(element.IsComplete()) << list.substr(at);
            EXPECT_GE(element.dt, 0);
            EXPECT_LE(element.dt, 6);
            EXPECT_LE(element.a + element.bs, size) << list.substr(at);
        }
        ASSERT_TRUE(CfgDXR19Conversion::TextToGroupImage(*image, list, text, start, start + size, group));
        std::string written = CfgDXR19Conversion::GroupImageToText(*image, group, start, start + size, list);
        // "SC" does not come back as the device sent it but as scWrittenText.
        EXPECT_EQ(group == "SC" ? testsupport::Sim19Device::scWrittenText : text, written);
    }
    // Every group but "BG", which the description leaves out.
    EXPECT_EQ(testsupport::Sim19Device::DefaultGroups().size() - 1, blocks.size());
}

} // namespace
