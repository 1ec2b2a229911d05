/*
 * Checks how backslash-separated relative paths are mapped, ignoring case, onto the data root that
 * TempDataRoot creates. Also covers the refusal of parent components, the test for plain file-name
 * components, and wildcard search and matching that ignore case.
 */
#include "posix/paths.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

using testsupport::TempDataRoot;

TEST(Paths, ResolvesWindowsStylePathsWithoutRegardToCase)
{
    TempDataRoot root;
    root.MakeDir("cfg_data/dxr61");
    root.WriteFile("cfg_data/dxr19/dxr19.xml", "<x/>");

    // Each component is matched against what exists on disk regardless of case, and the trailing
    // separator is dropped.
    EXPECT_EQ(plat::ResolvePath(".\\cfg_data\\DXR61\\"), root / "cfg_data/dxr61");
    EXPECT_EQ(plat::ResolvePath(".\\CFG_DATA\\Dxr19\\DXR19.XML"), root / "cfg_data/dxr19/dxr19.xml");
    // A file still to be created keeps the name as written below the matched folders.
    EXPECT_EQ(plat::ResolvePath(".\\Cfg_Data\\dxr19\\New.std"), root / "cfg_data/dxr19/New.std");
}

TEST(Paths, ExactNameWinsOverCaseMatch)
{
    TempDataRoot root;
    root.MakeDir("Lang");
    root.MakeDir("lang");
    // Where two folders differ only in case, the one spelled exactly as written is chosen.
    EXPECT_EQ(plat::ResolvePath("lang"), root / "lang");
    EXPECT_EQ(plat::ResolvePath("Lang"), root / "Lang");
}

TEST(Paths, RefusesParentComponents)
{
    TempDataRoot root;
    // Any .. component is refused, both in relative backslash form and in absolute slash form.
    EXPECT_THROW(plat::ResolvePath(".\\cfg_data\\..\\..\\etc"), plat::PathError);
    EXPECT_THROW(plat::ResolvePath("/tmp/../etc"), plat::PathError);
}

TEST(Paths, PlainFileNameComponents)
{
    struct Case {
        const char* name;
        bool plain;
    } cases[] = {
        {"0301", true},  {"V03.01_a-b", true}, {"", false},         {".", false},    {"..", false},    {"a/b", false},
        {"a\\b", false}, {"a b", false},       {"..\\evil", false}, {"x\ny", false}, {"ver:1", false},
    };
    // The accepted names contain only letters, digits, dots, underscores and hyphens. Empty names,
    // dot, dot-dot, separators, spaces, control characters and colons are refused.
    for (const auto& c : cases)
        EXPECT_EQ(plat::IsPlainFileNameComponent(c.name), c.plain) << c.name;
}

TEST(Paths, WildcardSearchIgnoresCase)
{
    TempDataRoot root;
    root.WriteFile("parastd/dxr51/dxr51v0301.STD", "x");
    root.WriteFile("parastd/dxr51/DXR51V0400.std", "x");
    root.WriteFile("parastd/dxr51/dxr52v0100.std", "x");
    root.MakeDir("parastd/dxr51/DXR51Vdir.std");

    // The directory that matches the pattern and the file with another prefix are left out. The
    // expected order ignores case; byte order would put the upper-case name first.
    auto found = plat::FindFiles(".\\parastd\\DXR51\\DXR51V*.std");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], "dxr51v0301.STD");
    EXPECT_EQ(found[1], "DXR51V0400.std");
    // A missing folder yields an empty list, not an exception.
    EXPECT_TRUE(plat::FindFiles(".\\missing\\*.cfg").empty());
}

TEST(Paths, WildcardMatchCases)
{
    EXPECT_TRUE(plat::WildcardMatch("dct_language*.cfg", "DCT_LANGUAGE_de.cfg"));
    EXPECT_TRUE(plat::WildcardMatch("a?c", "abc"));
    EXPECT_TRUE(plat::WildcardMatch("*", ""));
    EXPECT_FALSE(plat::WildcardMatch("a?c", "ac"));
    // A pattern must match the whole name, so text after .cfg makes *.cfg fail.
    EXPECT_FALSE(plat::WildcardMatch("*.cfg", "x.cfg.bak"));
    EXPECT_TRUE(plat::WildcardMatch("*a*b*", "xxaxxbxx"));
}
