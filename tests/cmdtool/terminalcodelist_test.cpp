/*
 * Checks the text TerminalCodeListEntry gives for chosen codes (decimal, hex and, for most of
 * them, a name), checks that codes 128 to 133 give an empty entry, and checks that the list holds
 * 134 entries.
 */
#include "terminalcodelist.h"

#include <gtest/gtest.h>

namespace {

TEST(CmdCodeList, Entries)
{
    struct Case {
        int code;
        const char* entry;
    } cases[] = {
        {0, "00     00 Hex    NULL"},
        {2, "02     02 Hex    STX"},
        {13, "13     0D Hex    CR"},
        {15, "15     0F Hex     SI"},
        {32, "32     20 Hex    SP"},
        {47, "47     2F Hex     /"},
        {64, "64     40 Hex"},
        {65, "65     41 Hex    A"},
        {96, "96     60 Hex    \xB4"},
        {111, "111    6F Hex     o"},
        {126, "126    7E Hex    ~"},
        {127, "127    7F Hex"},
        {128, ""},
        {133, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TerminalCodeListEntry(c.code), c.entry) << c.code;
    EXPECT_EQ(TERMINAL_CODE_LIST_SIZE, 134);
}

} // namespace
