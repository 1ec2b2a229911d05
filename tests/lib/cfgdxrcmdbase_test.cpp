/*
 * Checks that CfgDXRCmdBase::CreateForDeviceType maps each listed device type code to one
 * command-set class. Every set built this way answers the same seven protocol words, while
 * activation, deactivation and the reset answer differ by class. Codes that are not listed give no
 * set.
 */
#include "cfgdxrcmdbase.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

namespace {

// Collects the ten words in a fixed order, so that one vector comparison covers a whole set. The
// order must match the expected list built in the test below.
std::vector<std::string> Words(const CfgDXRCmdBase& set)
{
    return {set.GetResetCommand(),      set.GetFactoryDefaultCommand(), set.GetVersionCommand(),
            set.GetActivationCommand(), set.GetDeactivationCommand(),   set.GetWriteBlockCommand(),
            set.GetReadBlockCommand(),  set.GetWriteAnswer(),           set.GetCommand9(),
            set.GetResetAnswer()};
}

TEST(CfgDXRCmdBase, EveryDeviceTypeGetsItsModelsWords)
{
    const std::string esc = "\x1b";
    struct Case {
        std::vector<uint16_t> types;
        const std::type_info& kind;
        std::string activation, deactivation, resetAnswer;
    };
    // Each row groups the type codes that share a class with the three words that vary. The other
    // seven words are common to all rows.
    const Case cases[] = {
        {{0x040, 0x510, 0x520, 0x600, 0x650, 0x690}, typeid(CfgDXR50Cmd), "+", "-", "S"},
        {{0x441, 0x471, 0x1201, 0x1202}, typeid(CfgKMV4XCmd), "M+", "M-", "S"},
        {{0x700, 0x710, 0x750, 0x140}, typeid(CfgDXR14Cmd), "+", "-", "S"},
        {{0x190}, typeid(CfgDXR19Cmd), "+", "-", "S"},
        {{0x191}, typeid(CfgDXR19xCmd), "+", "-", "S"},
        {{0x3040}, typeid(CfgDXR304Cmd), esc + "F+200", esc + "F-", "S"},
        {{0x3340}, typeid(CfgDXR334Cmd), esc + "F+200", esc + "F-", "S"},
        {{0x3440, 0x3441}, typeid(CfgDXR344Cmd), esc + "F+200", esc + "F-", "S"},
        {{0xA00}, typeid(CfgNX81Cmd), "+", "-", "s"},
        {{0xB00}, typeid(CfgNX90Cmd), "+", "-", "S"},
    };
    for (const Case& c : cases) {
        for (uint16_t type : c.types) {
            std::unique_ptr<CfgDXRCmdBase> set = CfgDXRCmdBase::CreateForDeviceType(type);
            ASSERT_NE(nullptr, set) << std::hex << type;
            const CfgDXRCmdBase& made = *set;
            // typeid on the dereferenced object gives its dynamic class, so this checks which
            // subclass was built and not the base.
            EXPECT_EQ(c.kind, typeid(made)) << std::hex << type;
            EXPECT_EQ((std::vector<std::string>{"H", "PC20", "V", c.activation, c.deactivation, "PT", "PR", "PS", "ER",
                                                c.resetAnswer}),
                      Words(*set))
                << std::hex << type;
        }
    }
    // The escape prefix counts as one character: one plus the five of F+200 gives 6, and one plus
    // the two of F- gives 3.
    EXPECT_EQ(6u, CfgDXR304Cmd().GetActivationCommand().size());
    EXPECT_EQ(3u, CfgDXR304Cmd().GetDeactivationCommand().size());
    // Codes close to known ones, such as 0x605 between 0x600 and 0x650, must still be refused.
    for (uint16_t unknown : {0x000, 0x605, 0x6A0, 0x999})
        EXPECT_EQ(nullptr, CfgDXRCmdBase::CreateForDeviceType(unknown)) << std::hex << unknown;
}

} // namespace
