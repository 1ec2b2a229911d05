/*
 * Tests the parser that turns a packed layout file into a tree of parameters. Each entry is a
 * quoted name, a quoted type and a hex address, with optional flag letters before it, and a count
 * and a braced member list for structures, arrays and selections. The tests cover how structure
 * arrays are copied element by element with an address stride, lookup by path, flag parsing, the
 * limits set by the image size, captions taken from language texts, and the depth-first walk of
 * the tree. Load stores a payload as a packed file in a temporary directory and builds a layout
 * from that file.
 */
#include "langreader.h"
#include "packedfile.h"
#include "posix/paths.h"
#include "vlcfgconfiglayout.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using Parameter = VlCfgConfigLayout::Parameter;
using testsupport::TempDir;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    std::unique_ptr<VlCfgConfigLayout> Load(const std::string& payload)
    {
        return std::make_unique<VlCfgConfigLayout>(WritePacked(dir, "layout.cfg", payload));
    }

    TempDir dir;
};

// A structure of two members in three elements. The members span 0x10 to the BYTE at 0x12, a
// stride of 3, so each element lies 3 bytes after the one before.
const char* const zoneLayout = "\"ZONE\" \"ASTRUCTURE\" 2 3 { \"START\" \"WORD\" 10 \"MODE\" \"BYTE\" 12 }";

TEST_F(LayoutTest, StructureArrayIsReplicatedByStrideAndFoundByPath)
{
    auto layout = Load(zoneLayout);
    ASSERT_EQ(3u, layout->GetRootParameters().size());
    // Element i adds 3 times i to each member: 0x10 and 0x12, then 0x13 and 0x15, then 0x16 and
    // 0x18.
    const uint32_t expected[3][2] = {{0x10, 0x12}, {0x13, 0x15}, {0x16, 0x18}};
    for (uint32_t i = 0; i < 3; ++i) {
        const Parameter* zone = layout->GetRootParameters()[i];
        EXPECT_EQ("ZONE#" + std::to_string(i), zone->GetFullName());
        EXPECT_EQ(i, zone->GetIndex());
        EXPECT_TRUE(zone->IsArrayElement());
        EXPECT_EQ(expected[i][0], zone->GetParamList()[0]->GetAddress());
        EXPECT_EQ(expected[i][1], zone->GetParamList()[1]->GetAddress());
        EXPECT_EQ(zone, zone->GetParamList()[0]->GetParent());
    }
    // Lookup ignores case, takes the element index after '#' and the member name after '.'.
    Parameter* start = layout->FindParameter("zone#2.start");
    ASSERT_NE(nullptr, start);
    EXPECT_EQ(0x16u, start->GetAddress());
    EXPECT_EQ(start, layout->FindParameter("ZONE#2.Start"));
    EXPECT_EQ("ZONE#2.START", start->GetFullName());
    // The full name keeps the element index, and the path name drops it.
    EXPECT_EQ("ZONE.START", start->GetPathName());
    // A path without an index, an index with a leading zero, index 3 of a three-element array, a
    // trailing or doubled dot and an empty path all find nothing.
    for (const char* path : {"ZONE.START", "zone#02", "zone#3", "zone#1.start.", "zone#1..start", ""})
        EXPECT_EQ(nullptr, layout->FindParameter(path)) << path;
}

TEST_F(LayoutTest, FlagsAreReadGreedily)
{
    struct Case {
        const char* flags;
        uint8_t readLevel, changeLevel;
        int32_t minimum, maximum;
        uint32_t mask, color;
        bool isSigned, visible, readOnly;
    };
    // Defaults are minimum 0, maximum -1, a full mask and a visible, writable, unsigned value.
    // Flags read hex greedily: in R3C2 the R takes 3C2 and keeps only C2, so no change level is
    // set. In the last case the later R7 replaces R1, and the other letters leave the defaults.
    const Case cases[] = {
        {"", 0, 0, 0, -1, 0xFFFFFFFF, 0, false, true, false},
        {"R3C2", 0xC2, 0, 0, -1, 0xFFFFFFFF, 0, false, true, false},
        {"R3 C2", 3, 2, 0, -1, 0xFFFFFFFF, 0, false, true, false},
        {"r5 c6", 5, 6, 0, -1, 0xFFFFFFFF, 0, false, true, false},
        {"D12S", 0, 0, 0, -1, 0xFFFFFFFF, 0x12, true, true, false},
        {"-*R2 <0 >64", 2, 0, 0, 100, 0xFFFFFFFF, 0, false, false, true},
        {"<FFFFFF80 >7F M0F0", 0, 0, -128, 127, 0xF0, 0, false, true, false},
        {"P12 E3 R1 R7 x9 !", 7, 0, 0, -1, 0xFFFFFFFF, 0, false, true, false},
    };
    for (const Case& c : cases) {
        // The flags stand right before the entry, and 1A is read as hex 0x1A.
        auto layout = Load(std::string(c.flags) + "\"SPEED\" \"WORD\" 1A");
        const Parameter* p = layout->FindParameter("speed");
        ASSERT_NE(nullptr, p) << c.flags;
        EXPECT_EQ(0x1Au, p->GetAddress());
        EXPECT_EQ(c.readLevel, p->GetReadLevel()) << c.flags;
        EXPECT_EQ(c.changeLevel, p->GetChangeLevel()) << c.flags;
        EXPECT_EQ(c.minimum, p->GetMinimum()) << c.flags;
        EXPECT_EQ(c.maximum, p->GetMaximum()) << c.flags;
        EXPECT_EQ(c.mask, p->GetMask()) << c.flags;
        EXPECT_EQ(c.color, p->GetColor()) << c.flags;
        EXPECT_EQ(c.isSigned, p->IsSigned()) << c.flags;
        EXPECT_EQ(c.visible, p->IsVisible()) << c.flags;
        EXPECT_EQ(c.readOnly, p->IsReadOnly()) << c.flags;
    }
}

TEST_F(LayoutTest, EntriesAsTheGrammarBuildsThem)
{
    // Type names ignore case here, as in AbYtE. The 12 before LIST is taken as flags.
    auto layout =
        Load("\"speed\" \"WORD\" 0 \"SPEED\" \"WORD\" 2\n"
             "\"GROUP\" \"STRUCTURE\" 2 { \"X\" \"WORD\" 4 \"x\" \"BYTE\" 6 }\n"
             "-* \"GROUP2\" \"STRUCTURE\" 1 { \"INNER\" \"STRUCTURE\" 1 { \"LEAF\" \"BYTE\" 8 } }\n"
             "\"SEL\" \"WORD_SELECTION\" 9 2 { \"A\" 1 \"B\" 2 \"C\" 3 }\n"
             "12 \"LIST\" \"AbYtE\" B \"LIST\" \"AWORD\" C\n"
             "\"NEST\" \"ASTRUCTURE\" 2 2 { \"IN\" \"STRUCTURE\" 1 { \"FIRST\" \"BYTE\" 20 } \"LAST\" \"WORD\" 21 }"
             "\"ODD\" \"STRUCTURE\" 1 { \"M\" \"AWORD\" 30 }");
    const auto& roots = layout->GetRootParameters();
    std::vector<std::string> names;
    for (const Parameter* p : roots)
        names.push_back(p->GetFullName());
    EXPECT_EQ(
        (std::vector<std::string>{"SPEED", "GROUP", "GROUP2", "SEL", "LIST#0", "LIST#0", "NEST#0", "NEST#1", "ODD"}),
        names);
    EXPECT_EQ(0u, roots[0]->GetAddress()); // the first of a name wins
    // Both members of GROUP stay, X and x alike.
    EXPECT_EQ(2u, roots[1]->GetParamList().size());
    EXPECT_TRUE(roots[2]->IsVisible()); // a structure is never hidden or read-only
    EXPECT_FALSE(roots[2]->IsReadOnly());
    EXPECT_EQ(0u, roots[2]->GetAddress());
    // Count 2 keeps two of the three items. Each item takes the selection's address, and its own
    // value becomes its addition.
    const Parameter* sel = roots[3];
    ASSERT_EQ(2u, sel->GetParamList().size()); // count 2 keeps two items
    EXPECT_EQ(Parameter::SELECTION_ITEM, sel->GetParamList()[1]->GetType());
    EXPECT_EQ(2u, sel->GetParamList()[1]->GetAddition());
    EXPECT_EQ(9u, sel->GetParamList()[1]->GetAddress());
    EXPECT_EQ(Parameter::BYTE, roots[4]->GetType());
    // Both LIST arrays appear as LIST#0, and a lookup returns the first.
    EXPECT_EQ(roots[4], layout->FindParameter("list#0"));
    // Stride from the first leaf of the inner structure (0x20) to the end of LAST (0x23).
    EXPECT_EQ(0x23u, layout->FindParameter("NEST#1.IN.FIRST")->GetAddress());
    // Element 1 moves LAST from 0x21 by the stride of 3 to 0x24.
    EXPECT_EQ(0x24u, layout->FindParameter("nest#1.last")->GetAddress());
    // An AWORD inside a structure becomes a member of NO_TYPE.
    EXPECT_EQ(Parameter::NO_TYPE, layout->FindParameter("odd.m")->GetType());
}

TEST_F(LayoutTest, LayoutsThatEndBetweenEntriesLoad)
{
    // A number or flags after the last entry, or a stray number between entries, do not stop a
    // load.
    for (const char* payload : {"", "12 xyz", "\"A\" \"WORD\" 0 7 \"B\" \"BYTE\" 2 ", "\"A\" \"WORD\" 0 - *"})
        EXPECT_NO_THROW(Load(payload)) << payload;
    EXPECT_TRUE(Load("")->GetRootParameters().empty());
    EXPECT_EQ(2u, Load("\"A\" \"WORD\" 0 7 \"B\" \"BYTE\" 2")->GetRootParameters().size());
}

TEST_F(LayoutTest, BadLayoutsLeaveAnEmptyLayout)
{
    // Refused entries include a lowercase array prefix, arrays of zero or FFFFFFFF elements, and
    // structures whose count differs from their members. Also refused are a bit number of 8, a
    // gapped or over-wide bitfield mask, a string of no length, unclosed braces and cut-off
    // entries.
    const char* const payloads[] = {
        "DS1 \"A\" \"WORD\" 0",
        "\"A\" \"WORD\" 0 R",
        "\"A\" \"WORDS\" 0",
        "\"A\" \"aSTRUCTURE\" 1 1 { \"B\" \"WORD\" 0 }",
        "\"A\" \"NO_TYPE\" 0",
        "\"A\" \"ANO_TYPE\" 0",
        "\"A\" \"ASTRUCTURE\" 1 0 { \"B\" \"WORD\" 0 }",
        "\"A\" \"STRUCTURE\" 0 { }",
        "\"A\" \"STRUCTURE\" 2 { \"B\" \"WORD\" 0 }",
        "\"A\" \"WORD_SELECTION\" 0 0 { }",
        "\"A\" \"BYTE_SELECTION\" 0 1 { \"X\"",
        "\"A\" \"BYTE_SELECTION\" 0 1 { \"X\" 1",
        "\"A\" \"STRUCTURE\" 1 { R1",
        "\"A\" \"STRUCTURE\" 1 {",
        "\"A\" \"BIT\" 0 8",
        "\"A\" \"BITFIELD\" 0 5",
        "\"A\" \"BITFIELD\" 0 100",
        "\"A\" \"STRING\" 0 0",
        "\"A\" \"STRING\" 0",
        "\"A\" \"WORD\"",
        "\"A\" \"WORD\" x",
        "\"A",
        "\"A\" \"ASTRUCTURE\" 1 FFFFFFFF { \"B\" \"WORD\" 0 }",
    };
    // The good layout is reloaded after each case, so every failure starts from a loaded layout
    // and must empty it.
    auto layout = Load(zoneLayout);
    for (const char* payload : payloads) {
        std::string path = WritePacked(dir, "bad.cfg", payload);
        EXPECT_THROW(layout->Load(path), VlCfgConfigLayout::EX_NoConfigLayoutCreated) << payload;
        EXPECT_TRUE(layout->GetRootParameters().empty()) << payload;
        layout->Load(WritePacked(dir, "good.cfg", zoneLayout));
    }
    std::string damaged = testsupport::ReadFile(WritePacked(dir, "good.cfg", zoneLayout));
    // A bit is flipped in a byte just after the data marker. A damaged file and a missing file
    // both give the same fixed text.
    damaged[damaged.find("<data> ") + 9] ^= 0x04;
    dir.WriteFile("damaged.cfg", damaged);
    for (const std::string& path : {dir / "damaged.cfg", dir / "missing.cfg"}) {
        try {
            VlCfgConfigLayout broken(path);
            ADD_FAILURE() << path << ": accepted";
        } catch (const VlCfgConfigLayout::EX_NoConfigLayoutCreated& e) {
            EXPECT_EQ("<VlCfgConfigLayout::EX_NoConfigLayoutCreated> Object of the class VlCfgConfigLayout cannot be "
                      "created.",
                      e.GetText());
        }
    }
}

// A small file must not ask for more than a model's image can hold: the parameters and bytes of the
// whole layout are bounded, arrays replicated, and no string or array reaches beyond the image.
TEST_F(LayoutTest, AWholeLayoutIsBoundedByTheImageAndAFixedTotal)
{
    // std::hex makes the member count and the element count hex in the text.
    auto array = [](const std::string& name, uint32_t count, const std::string& members, uint32_t memberCount) {
        std::ostringstream entry;
        entry << std::hex << "\"" << name << "\" \"ASTRUCTURE\" " << memberCount << " " << count << " { " << members
              << " }\n";
        return entry.str();
    };
    std::string sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen += "\"M" + std::to_string(i) + "\" \"NO_TYPE\" 0 ";
    // Each array alone is small; 300 of them in 92 KB would be 10 million parameters.
    std::string many;
    // 300 arrays of 0x800 elements with 16 members each would be about 9.8 million parameters,
    // which is refused, while one such array loads.
    for (int i = 0; i < 300; ++i)
        many += array("A" + std::to_string(i), 0x800, sixteen, 16);
    ASSERT_LT(many.size(), 100u * 1024);
    const std::string longName(16 * 1024, 'N');

    const struct {
        const char* name;
        std::string payload;
        uint32_t imageSize;
        bool loads;
    } cases[] = {
        {"300 arrays of 2048 elements", many, 2048, false},
        {"one of them", array("A", 0x800, sixteen, 16), 2048, true},
        {"elements filling the image", array("A", 0x800, "\"B\" \"BYTE\" 0", 1), 2048, true},
        {"elements beyond the image", array("A", 0x801, "\"B\" \"BYTE\" 0", 1), 2048, false},
        {"elements beyond a 894-byte image", array("A", 0x37F, "\"B\" \"BYTE\" 0", 1), 894, false},
        {"elements filling a 894-byte image", array("A", 0x37E, "\"B\" \"BYTE\" 0", 1), 894, true},
        {"a string as long as the image", "\"S\" \"STRING\" 0 800", 2048, true},
        {"a string longer than the image", "\"S\" \"STRING\" 0 801", 2048, false},
        {"a long name in every element", array("A", 0x800, "\"" + longName + "\" \"NO_TYPE\" 0", 1), 2048, false},
    };
    for (const auto& c : cases) {
        std::istringstream empty("");
        VlCfgConfigLayout layout(empty);
        // The image size is set before LoadPayload, so the size checks apply to this payload.
        layout.SetImageSize(c.imageSize);
        std::istringstream payload(c.payload);
        if (c.loads) {
            EXPECT_NO_THROW(layout.LoadPayload(payload)) << c.name;
            EXPECT_FALSE(layout.GetRootParameters().empty()) << c.name;
        } else {
            EXPECT_THROW(layout.LoadPayload(payload), VlCfgConfigLayout::EX_NoConfigLayoutCreated) << c.name;
            EXPECT_TRUE(layout.GetRootParameters().empty()) << c.name;
        }
    }
}

TEST(LayoutParameter, CreateChecksTypeAdditionAndMembers)
{
    struct Case {
        uint32_t type, addition;
        const char* reason; // none: built
    };
    // The constructor refuses type 12, a bit number above 7, a gapped or over-wide bitfield mask,
    // a string of length 0, a nonzero addition on WORD, and a structure whose addition differs
    // from its member count. A selection item accepts any addition.
    const Case cases[] = {
        {12, 0, "given type is not a parameter-type"},
        {Parameter::BIT, 8, "addition is not valid"},
        {Parameter::BITFIELD, 0x5, "addition is not valid"},
        {Parameter::BITFIELD, 0x100, "addition is not valid"},
        {Parameter::STRING, 0, "addition is not valid"},
        {Parameter::WORD, 1, "addition is not valid"},
        {Parameter::STRUCTURE, 2, "addition and param-list size are not equal"},
        {Parameter::SELECTION_ITEM, 0xFFFFFFFF, nullptr},
        {Parameter::BITFIELD, 0x38, nullptr},
        {Parameter::BIT, 7, nullptr},
    };
    for (const Case& c : cases) {
        try {
            Parameter p(" name\t", c.type, 4, c.addition, 0, {}, nullptr, true, false, false, 0, 0);
            EXPECT_EQ(nullptr, c.reason) << c.type << "/" << c.addition;
            // The name is trimmed and uppercased.
            EXPECT_EQ("NAME", p.GetName());
        } catch (const Parameter::EX_ParameterNotCreated& e) {
            ASSERT_NE(nullptr, c.reason) << c.type << "/" << c.addition;
            EXPECT_EQ(std::string("<VlCfgConfigLayout::Parameter::EX_ParameterNotCreated> Parameter not created. "
                                  "Error: ") +
                          c.reason,
                      e.GetText());
        }
    }
    Parameter leaf("L", Parameter::BYTE, 0, 0, 0, {}, nullptr, true, false, false, 0, 0);
    // The structure stores a copy of the leaf and makes itself the copy's parent. The hidden and
    // read-only arguments do not take effect on a structure.
    Parameter hidden("S", Parameter::STRUCTURE, 0, 1, 0, {&leaf}, nullptr, false, true, false, 0, 0);
    EXPECT_EQ(&hidden, hidden.GetParamList()[0]->GetParent());
    EXPECT_NE(&leaf, hidden.GetParamList()[0]);
    EXPECT_TRUE(hidden.IsVisible());
    EXPECT_FALSE(hidden.IsReadOnly());
}

TEST(LayoutParameter, TypeHelpers)
{
    // Mask 0x38 covers bits 3 to 5, so 7 fits with shift 3 while 8 gives -1. A gapped mask like
    // 0x05 gives -2.
    EXPECT_EQ(3, Parameter::BitFieldShift(0x38, 7));
    EXPECT_EQ(-1, Parameter::BitFieldShift(0x38, 8));
    EXPECT_EQ(-2, Parameter::BitFieldShift(0x05, 1));
    EXPECT_EQ(0, Parameter::BitFieldShift(0xFF, 255));
    // Parsing names trims and ignores case. An unknown number gets the name and the type NO_TYPE,
    // and an unknown size is 0.
    EXPECT_EQ(Parameter::WORD_SELECTION, Parameter::TypeFromName("  word_selection\t"));
    EXPECT_EQ(Parameter::NO_TYPE, Parameter::TypeFromName("WORDS"));
    std::string name;
    EXPECT_EQ(Parameter::NO_TYPE, Parameter::TypeName(40, name));
    EXPECT_EQ("NO_TYPE", name);
    EXPECT_EQ(Parameter::CHARACTER, Parameter::TypeName(Parameter::CHARACTER, name));
    EXPECT_EQ("CHARACTER", name);
    EXPECT_EQ(4, Parameter::TypeSize(Parameter::DWORD));
    EXPECT_EQ(0, Parameter::TypeSize(99));
}

TEST_F(LayoutTest, SerialIteratorWalksDepthFirst)
{
    auto layout = Load("\"S\" \"STRUCTURE\" 2 { \"SEL\" \"WORD_SELECTION\" 0 3 { \"A\" 1 \"B\" 2 \"C\" 3 } "
                       "\"IN\" \"STRUCTURE\" 1 { \"X\" \"BYTE\" 2 } } \"NEXT\" \"BYTE\" 3");
    // The walk is depth-first pre-order: a structure, then a selection and its items, then a
    // nested structure, then the next root.
    VlCfgConfigLayout::SerialIterator it(*layout);
    std::vector<std::string> order;
    int nones = 0;
    while (it.HasMore()) {
        Parameter* p = nullptr;
        it.Next(p);
        if (p)
            order.push_back(p->GetFullName());
        else
            ++nones;
    }
    EXPECT_EQ((std::vector<std::string>{"S", "S.SEL", "S.SEL.A", "S.SEL.B", "S.SEL.C", "S.IN", "S.IN.X", "NEXT"}),
              order);
    // Next may give no parameter at most once, which is counted and skipped.
    EXPECT_LE(nones, 1);
}

TEST_F(LayoutTest, CaptionsComeFromTheConfigurationSection)
{
    auto layout = Load(zoneLayout + std::string(" \"SPEED\" \"WORD\" 40"));
    Parameter* zone = layout->FindParameter("zone#2");
    Parameter* start = layout->FindParameter("zone#2.start");
    // Without language texts, the caption is the parameter's name.
    EXPECT_EQ("ZONE", zone->GetCaption()); // no language texts: the name
    EXPECT_EQ("START", start->GetCaption());
    LangReader texts(WritePacked(dir, "lang.cfg",
                                 "{ \"CONFIGURATION\" \"\" \"zone\" \"Zone\" \"\" 0 "
                                 "\"zone.start\" \"Start\" \"\" 0 }"));
    // With texts, entries are keyed by path without index. An array element gets its index plus
    // one after the text, so #2 shows as 3.
    EXPECT_EQ("Zone 3", zone->GetCaption());
    EXPECT_EQ("Start", start->GetCaption());
    // A parameter with no entry shows its path name once texts are loaded.
    EXPECT_EQ("SPEED", layout->FindParameter("speed")->GetCaption()); // no entry: the path name
    EXPECT_EQ("ZONE.MODE", layout->FindParameter("zone#0.mode")->GetCaption());
}

TEST(SampleLayout, LoadsAndUsesEveryType)
{
    // The sample layout is resolved through the platform path helper and walked to collect
    // distinct parameter types.
    VlCfgConfigLayout layout(plat::ResolvePath(".\\cfg_data\\sample\\samplev0100.cfg"));
    std::set<uint32_t> types;
    VlCfgConfigLayout::SerialIterator it(layout);
    while (it.HasMore()) {
        Parameter* p = nullptr;
        it.Next(p);
        if (p)
            types.insert(p->GetType());
    }
    // The sample uses twelve distinct parameter types.
    EXPECT_EQ(12u, types.size());
    EXPECT_EQ(0x3Au, layout.FindParameter("zone#2.start")->GetAddress());
    EXPECT_EQ(-128, layout.FindParameter("offset")->GetMinimum());
}

} // namespace
