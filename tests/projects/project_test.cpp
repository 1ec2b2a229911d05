/*
 * Tests the project files of the configuration-tool editions: their exact text, modification
 * stamps, round trips through plain and container streams, the exceptions for bad input, the
 * nesting limit, and the name rules by which sections and devices are found. Each test points the
 * data root at the staged binaries and binds a silent simulated device to COM1, so device records
 * are built without waiting on a real port. A fixed clock makes the dates and times in the text
 * predictable. TearDown restores the clock hook and the previous data root.
 */
#include "appeditionproject.h"
#include "cfgdxrdevice.h"
#include "mscsaveifstream.h"
#include "mscsaveofstream.h"
#include "posix/paths.h"
#include "support/nestedproject.h"
#include "support/simdevice.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

// Type codes passed to AddDevice; kDXR51's value reappears in the 01000510 line that opens a
// device record.
constexpr int kDXR51 = 0x510;
constexpr int kDXR14 = 0x140;
constexpr int kNX90 = 0xB00;
const char* const kV51 = "DXR51V0301";

// The clock the projects read while SetNow's hook is installed; tm_mon 11 is December, so dates
// come out as Dec.
std::tm g_now;
std::tm Now()
{
    return g_now;
}

void SetNow(int mday, int hour, int min, int sec)
{
    g_now = {};
    g_now.tm_mday = mday;
    g_now.tm_mon = 11;
    g_now.tm_year = 2026 - 1900;
    g_now.tm_hour = hour;
    g_now.tm_min = min;
    g_now.tm_sec = sec;
    // The hook is reinstalled on each call; the creation time comes from SetUp's call, and a later
    // SetNow affects only later stamps.
    AppProjectBase::SetClockForTests(Now);
}

// Devices are built with standard files from the staged data and COM1 on a silent simulated
// line, so nothing waits on a missing port.
class ProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        line_.SetMode(testsupport::SimDevice::Mode::Silent);
        line_.BindCom(1);
        // Keeps the previous data root so TearDown can put it back for other tests.
        previousRoot_ = plat::DataRoot();
        plat::SetDataRoot(testsupport::BinDir());
        SetNow(14, 21, 5, 9);
    }
    void TearDown() override
    {
        AppProjectBase::SetClockForTests(nullptr);
        plat::SetDataRoot(previousRoot_);
    }

    static std::string Text(AppProjectBase& project)
    {
        std::ostringstream out;
        project.Write(out);
        return out.str();
    }
    // A device's own record text, spliced into expected texts so the test need not restate its
    // contents.
    static std::string Record(CfgBaseDevice* device)
    {
        std::ostringstream out;
        device->WriteRecord(out);
        return out.str();
    }

    testsupport::TempDir root;
    testsupport::SimDevice line_;
    std::string previousRoot_;
};

} // namespace

TEST_F(ProjectTest, WorkedExampleByteForByte)
{
    // Created at 21:05:09 from SetUp's clock; the stamp below, at 21:07:30, becomes the single
    // revision line.
    AppDXRConfigTool project(0xFFFFFFFF, "operator", "Packaging line");
    project.AddSection(PROJECT, "Plant");
    project.AddDevice(PROJECT, "Plant", kDeviceClassReader, kDXR51, "Reader1", kV51);
    project.AddSection(MULTINET, "PlantLine 1");
    SetNow(14, 21, 7, 30);
    project.StampLastModification("operator");

    // Devices are found by their main project's name followed directly by the device name.
    CfgBaseDevice* device = project.GetDevice("PlantReader1");
    ASSERT_NE(device, nullptr);
    // The header's first three numbers are project ID, edition type and format version (changing
    // each one gives its own exception further down), followed by the creator stamp and 00000001
    // revisions; each section is written as a tag, an eight-digit hex count and a brace block.
    const std::string expected =
        "{ 11100000 ffffffff 00010001 00000000 00000000 00000000 \"operator\" 14.Dec.2026 21:05:09 01.00 "
        "\"Packaging line\" 00000001 \n"
        "{ \"operator\" 14.Dec.2026 21:07:30 01.00 \"Packaging line\" } \n"
        "[MAIN_PROJECT] 00000001\n{\n\"Plant\"\n[SINGLE_DEVICE] 00000001\n{\n01000510\n" +
        Record(device) +
        "}\n[MULTINET] 00000001\n{\n\"Line 1\" 00000000\n{\n}\n}\n[DAISY_CHAIN] 00000000\n{\n}\n"
        "[PROJECT] 00000000\n{\n}\n}\n} ";
    EXPECT_EQ(Text(project), expected);
}

TEST_F(ProjectTest, NewProjectAndStamping)
{
    AppKMVConfigTool project(0xFFFFFFFF, "anna \"the\" admin", "first");
    // Double quotes in a user name become single quotes, while a double quote in the description
    // throws EX_InvalidText.
    EXPECT_EQ(project.GetUser(), "anna 'the' admin");
    ASSERT_EQ(project.GetModificationCount(), 1u);
    EXPECT_EQ(project.GetModification(0).GetComment(), "first");
    EXPECT_EQ(project.GetModification(0).GetVersion(), "01.00");
    SetNow(15, 8, 0, 0);
    project.StampLastModification("bob");
    // Stamping twice keeps one revision: the last revision is overwritten, not appended.
    project.StampLastModification("bob");
    ASSERT_EQ(project.GetModificationCount(), 1u);
    EXPECT_EQ(project.GetModification(5).GetUser(), "bob"); // past the end gives the last
    EXPECT_EQ(project.GetModification(0).GetDate(), "15.Dec.2026");
    EXPECT_EQ(project.GetDate(), "14.Dec.2026"); // the header keeps the creation
    EXPECT_THROW(AppKMVConfigTool(1, "u", "say \"hi\""), AppProjectBase::EX_InvalidText);
}

TEST_F(ProjectTest, RichProjectRoundTrips)
{
    AppTQConfigTool project(0xFFFFFFFF, "operator", "two\nlines");
    project.AddSection(PROJECT, "AB"); // before A, or it would become A's sub-project B
    project.AddSection(PROJECT, "A");
    project.AddSection(PROJECT, "ABSub");
    project.AddSection(PROJECT, "ABSubDeep");
    project.AddDevice(PROJECT, "ABSubDeep", kDeviceClassReader, kDXR14, "deep", "DXR14V0200");
    // Eleven devices are counted as 0000000b in hex, which the find below checks.
    for (int i = 0; i < 11; ++i)
        project.AddDevice(PROJECT, "A", kDeviceClassReader, kDXR51, "dev" + std::to_string(i), kV51);
    project.AddSection(MULTINET, "AG");
    // A multinet and a daisy chain may share the name AG; each AddDevice below names its kind to
    // pick one of them.
    project.AddSection(DAISY_CHAIN, "AG");
    project.AddDevice(MULTINET, "AG", kDeviceClassReader, kDXR51, "m1", kV51);
    project.AddDevice(DAISY_CHAIN, "AG", kDeviceClassConnectionUnit, kNX90, "d1", "NX90V0100");

    const std::string text = Text(project);
    EXPECT_NE(text.find("[SINGLE_DEVICE] 0000000b\n"), std::string::npos);
    EXPECT_EQ(project.GetMainProjects().size(), 2u);
    std::istringstream in(text);
    // The first reading may change the text; from then on every write and read gives the same
    // text.
    AppTQConfigTool copy(in);
    // A device read back keeps its serial settings in the line's own text form, so the text is
    // stable from the first reading on.
    const std::string again = Text(copy);
    std::istringstream in2(again);
    AppTQConfigTool copy2(in2);
    EXPECT_EQ(Text(copy2), again);
    // The two-line description survives the round trip.
    EXPECT_EQ(copy.GetDescription(), "two\nlines");
    EXPECT_NE(copy.GetDevice("ABSubDeepdeep"), nullptr);
    EXPECT_NE(copy.GetDevice("AGm1"), nullptr);
    EXPECT_NE(copy.GetDevice("AGd1"), nullptr);
}

TEST_F(ProjectTest, SavedInContainerAndReadBack)
{
    AppDXRConfigTool project(0xFFFFFFFF, "operator", "x");
    project.AddSection(PROJECT, "Plant");
    const std::string file = root / "p.DCT";
    {
        // The container stream is closed before its state is checked, inside a block so it is gone
        // before the file is opened for reading.
        MscSaveOFStream out(file, std::ios::out, 1);
        project.Write(out);
        out.Close();
        ASSERT_FALSE(out.fail());
    }
    MscSaveIFStream in(file, std::ios::in, 1, 1);
    AppDXRConfigTool copy(in);
    EXPECT_EQ(copy.GetMainProjects().count("Plant"), 1u);
    // One edition's file is refused by another.
    MscSaveIFStream again(file, std::ios::in, 1, 1);
    // Read as the KMV edition, the same file throws EX_InvalidProjectID, the same exception as a
    // changed ID in the header.
    EXPECT_THROW(AppKMVConfigTool kmv(again), AppProjectBase::EX_InvalidProjectID);
}

TEST_F(ProjectTest, BadPayloadsGiveTheirExceptions)
{
    AppDXRConfigTool project(0xFFFFFFFF, "operator", "x");
    project.AddSection(PROJECT, "Plant");
    project.AddDevice(PROJECT, "Plant", kDeviceClassReader, kDXR51, "r", kV51);
    const std::string good = Text(project);
    // Replaces only the first occurrence of from, which has to be present in the good text.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    auto read = [](const std::string& text) {
        std::istringstream in(text);
        AppDXRConfigTool p(in);
    };
    EXPECT_THROW(read(replaced("11100000", "12100000")), AppProjectBase::EX_InvalidProjectID);
    EXPECT_THROW(read(replaced("ffffffff", "00000000")), AppProjectBase::EX_InvalidProjectType);
    EXPECT_THROW(read(replaced("00010001", "00010002")), AppProjectBase::EX_InvalidProjectVersion);
    EXPECT_THROW(read(replaced("[MULTINET]", "[multinet]")), AppProjectBase::EX_InvalidProjectStream);
    // Changing the leading part of the device record line is a stream error, not a device of some
    // other class.
    EXPECT_THROW(read(replaced("01000510", "03000510")), AppProjectBase::EX_InvalidProjectStream);
    // Cutting the text 30 characters after the start of the device record leaves that record
    // unfinished.
    EXPECT_THROW(read(good.substr(0, good.find("01000510") + 30)), AppProjectBase::EX_InvalidProjectStream);
    // Cuts at the start, inside the header, midway and two characters before the end all throw;
    // even the last cut removes the closing brace.
    for (size_t cut : {size_t{0}, size_t{10}, good.size() / 2, good.size() - 2})
        EXPECT_THROW(read(good.substr(0, cut)), AppProjectBase::EX_InvalidProjectStream) << cut;
    // Text before the first brace is skipped, so leading junk still reads.
    EXPECT_NO_THROW(read("leading junk " + good));
}

using testsupport::NestedProjectText;

TEST_F(ProjectTest, SubProjectNestingIsBoundedAtTheReader)
{
    // As deep as the reader takes: read and written back unchanged.
    const std::string deepest = NestedProjectText(DeviceConfigProject::kMaxDepth);
    std::istringstream in(deepest);
    AppDXRConfigTool project(in);
    int depth = 0;
    // Walks down the chain of sub-projects named S, starting from main project Plant, counting
    // every node including Plant.
    for (const DeviceConfigProject* node = project.GetMainProjects().at("Plant").get(); node;
         node = node->GetSubProjects().empty() ? nullptr : node->GetSubProjects().at("S").get())
        ++depth;
    EXPECT_EQ(depth, DeviceConfigProject::kMaxDepth);
    // The deepest accepted project is written back byte for byte.
    EXPECT_EQ(Text(project), deepest);

    // One level more, and a 5 MB file of 50,000 levels, are refused as streams, not a crash.
    for (int levels : {DeviceConfigProject::kMaxDepth + 1, 50000}) {
        std::istringstream deeper(NestedProjectText(levels));
        EXPECT_THROW(AppDXRConfigTool p(deeper), AppProjectBase::EX_ProjectTooDeep) << levels;
    }
}

TEST_F(ProjectTest, PrefixRuleOfTreePaths)
{
    // A tree path joins section and device names with no separator, so one path can fit several
    // splits, and the rules below pick one.
    AppDXRConfigTool p(1, "u", "d");
    p.AddSection(PROJECT, "AB");
    p.AddSection(PROJECT, "A");
    p.AddDevice(PROJECT, "A", kDeviceClassReader, kDXR51, "Bx", kV51);
    EXPECT_EQ(p.GetDevice("ABx"), nullptr); // AB, later in name order, decides and holds no x
    p.AddDevice(PROJECT, "AB", kDeviceClassReader, kDXR51, "x", kV51);
    // The path of device x in AB works, but the section name alone is no device path.
    ASSERT_NE(p.GetDevice("ABx"), nullptr);
    EXPECT_EQ(p.GetDevice("ABx")->GetName(), "x");
    EXPECT_EQ(p.GetDevice("AB"), nullptr);

    // Single devices are searched before groups.
    p.AddDevice(PROJECT, "A", kDeviceClassReader, kDXR51, "GX", kV51);
    p.AddSection(MULTINET, "AG");
    p.AddDevice(MULTINET, "AG", kDeviceClassReader, kDXR51, "X", kV51);
    CfgBaseDevice* single = p.GetDevice("AGX");
    ASSERT_NE(single, nullptr);
    // Deleting by that path removes only the single device, so the same path then finds the
    // group's device.
    p.DeleteEntry(SINGLE_DEVICE, "AGX");
    EXPECT_NE(p.GetDevice("AGX"), nullptr); // now the group's X
    EXPECT_NE(p.GetDevice("AGX"), single);

    // Sections: only main projects and their own groups are detected.
    EXPECT_TRUE(p.SectionExists(MULTINET, "AG"));
    EXPECT_TRUE(p.SectionExists(PROJECT, "A"));
    p.AddSection(PROJECT, "ASub");
    // ASub was stored as sub-project Sub of A, which SectionExists does not detect.
    EXPECT_FALSE(p.SectionExists(PROJECT, "ASub"));
    p.AddSection(MULTINET, "ZZ"); // no main project begins it
    EXPECT_FALSE(p.SectionExists(MULTINET, "ZZ"));

    // Deleting with kind MULTINET and the name of main project AB still removes AB as a whole.
    p.DeleteEntry(MULTINET, "AB");
    EXPECT_EQ(p.GetMainProjects().count("AB"), 0u); // any kind removes a whole main project
}

TEST_F(ProjectTest, DeviceAddsFollowTheirRules)
{
    AppDXRConfigTool p(1, "u", "d");
    p.AddSection(PROJECT, "A"); // with a main project A, a new "AB" is A's sub-project B
    p.AddSection(PROJECT, "AB");
    EXPECT_EQ(p.GetMainProjects().size(), 1u);
    EXPECT_EQ(p.GetMainProjects().at("A")->GetSubProjects().count("B"), 1u);
    p.AddSection(PROJECT, "M");
    p.AddSection(MULTINET, "ML");
    // ML and ML1 become separate groups L and L1 of M; the device goes into L1 only.
    p.AddSection(MULTINET, "ML1");
    p.AddDevice(MULTINET, "ML1", kDeviceClassReader, kDXR51, "dev", kV51);
    const auto& groups = p.GetMainProjects().at("M")->GetMultinetGroups();
    EXPECT_EQ(groups.at("L1").size(), 1u);
    EXPECT_EQ(groups.at("L").size(), 0u);

    p.AddDevice(PROJECT, "M", kDeviceClassReader, kDXR51, "one", kV51);
    CfgBaseDevice* first = p.GetDevice("Mone");
    // A second device of the same name in the same place is ignored, and the first one stays.
    p.AddDevice(PROJECT, "M", kDeviceClassReader, kDXR51, "one", kV51);
    EXPECT_EQ(p.GetDevice("Mone"), first);
    p.AddDevice(SINGLE_DEVICE, "Mone", kDeviceClassReader, kDXR51, "two", kV51);
    p.AddDevice(PROJECT, "M", 0x3000000, kDXR51, "three", kV51);
    p.AddDevice(PROJECT, "M", kDeviceClassReader, kDXR51, "qu\"ote", kV51);
    // Adding under a single device, with class value 0x3000000, or with a quote in the name adds
    // nothing, so M keeps its one single device.
    EXPECT_EQ(p.GetMainProjects().at("M")->GetSingleDevices().size(), 1u);

    p.AddSection(MULTINET, "ML"); // existing group stays as it is
    p.AddDevice(MULTINET, "ML", kDeviceClassReader, kDXR51, "inL", kV51);
    // Adding the group a second time keeps the device already in it.
    p.AddSection(MULTINET, "ML");
    EXPECT_EQ(groups.at("L").size(), 1u);
    p.DeleteEntry(MULTINET, "ML");
    // Deleting the group removes it together with its device.
    EXPECT_EQ(groups.count("L"), 0u);
    EXPECT_EQ(p.GetDevice("MLinL"), nullptr);
}
