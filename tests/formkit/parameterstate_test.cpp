/*
 * Tests how a parameter's state is worked out from its actual and standard values. A value outside
 * its limits or longer than its length is an error, and one unlike its standard is a difference. A
 * group combines the states of all its members. The fixture's layout covers a string of length 3,
 * limited and signed bytes, a bit, a selection, a bitfield and an untyped entry, all filled with
 * "1".
 */
#include "parameterstate.h"
#include "support/layouttext.h"
#include "support/qt/fakesource.h"

#include <gtest/gtest.h>

namespace {

class ParameterStateTest : public ::testing::Test {
protected:
    ParameterStateTest()
        : source(testsupport::LayoutText({
              {"group.text", "STRING", "", {}, 3},
              {"group.count", "BYTE", "<1 >A"},
              {"group.sub.flag", "BIT", "<0 >1"},
              {"group.sub.mode", "BYTE_SELECTION", "<0 >2", {{"A", 0}, {"B", 1}, {"C", 2}}},
              {"group.sub.gain", "BITFIELD", "<0 >7", {}, 0x38},
              {"group.spare", "NO_TYPE", ""},
              {"offset", "BYTE", "S <FFFFFF80 >7F"},
          }))
    {
        source.Fill("1");
    }
    std::uint8_t State(const std::string& path) { return GetParameterTreeState(source.FindParameter(path)); }

    FakeSource source;
};

} // namespace

TEST_F(ParameterStateTest, ErrorOutranksDifferenceAndGroupsOrTheirMembers)
{
    struct Case {
        const char* path;
        const char* actual;
        const char* standard;
        std::uint8_t state;
    };
    // The bitfield and the untyped entry get no state even though their actual and standard values
    // differ.
    const Case cases[] = {
        {"GROUP.TEXT", "abcd", "abcd", StateError}, // longer than its length, though standard
        {"GROUP.TEXT", "abc", "abd", StateDiffers},
        {"GROUP.TEXT", "abc", "abc", 0},
        {"GROUP.COUNT", "0", "5", StateError},
        {"GROUP.COUNT", "11", "11", StateError},
        {"GROUP.COUNT", "4", "5", StateDiffers},
        {"GROUP.COUNT", "10", "10", 0},
        {"OFFSET", "-128", "-128", 0},
        {"OFFSET", "-129", "-128", StateError},
        {"GROUP.SUB.GAIN", "9", "1", 0},
        {"GROUP.SPARE", "9", "1", 0},
    };
    for (const Case& c : cases) {
        source.Values(c.path, c.actual, c.standard);
        EXPECT_EQ(State(c.path), c.state) << c.path << " " << c.actual << "/" << c.standard;
        // Each case is undone, so no case leaks into the next one or into the group checks below.
        source.Values(c.path, "1", "1");
    }

    source.Values("GROUP.COUNT", "0", "5");
    source.Values("GROUP.SUB.FLAG", "1", "0");
    EXPECT_EQ(State("group.sub"), StateDiffers);
    // The count's error and the flag's difference combine in their common group, while group.sub
    // holds only the difference.
    EXPECT_EQ(State("group"), StateError | StateDiffers);
    // A selection's item has no state of its own.
    EXPECT_EQ(GetParameterTreeState(source.FindParameter("group.sub.mode")->GetParamList().front()), 0);
    EXPECT_EQ(GetParameterTreeState(nullptr), 0);
    source.exists = false;
    // Without a source every state is 0.
    EXPECT_EQ(State("group"), 0);
}

TEST_F(ParameterStateTest, AValueThatIsNoNumberLeavesAsAnException)
{
    source.Values("GROUP.COUNT", "x", "5");
    EXPECT_THROW(State("group.count"), std::exception);
    // Gathering keeps what came before the failure and adds nothing for a missing path.
    source.Values("OFFSET", "1", "2");
    source.Values("GROUP.TEXT", "abcd", "");
    // Gathering stops at the count that is no number, so the string's error after it is never
    // added; the missing path adds nothing.
    EXPECT_EQ(GatherParameterState({"offset", "no.such.path", "group.count", "group.text"}), StateDiffers);
    EXPECT_EQ(GatherParameterState({"offset", "group.text"}), StateDiffers | StateError);
}

TEST_F(ParameterStateTest, FindsByPathInAnyCaseElseNull)
{
    // Lookup ignores case; the stored full name is upper case.
    const VlCfgConfigLayout::Parameter* count = FindParameterByPath("Group.Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetFullName(), "GROUP.COUNT");
    EXPECT_EQ(FindParameterByPath("group.nothing"), nullptr);
    source.exists = false;
    EXPECT_EQ(FindParameterByPath("group.count"), nullptr);
}
