/*
 * Exercises plat::IniFile against files written into a temporary folder. Sections and keys are
 * matched without regard to case and are listed in file order. Writes keep the file's comments and
 * its CRLF or LF line ends, and place new keys after the last key of their section. Several
 * entries in one call are written together or not at all, and any refused write leaves the file
 * byte for byte as it was. Only a regular file is read, and a missing file is created by the first
 * write.
 */
#include "qt/inifile.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Keys = std::vector<std::string>;

TEST(IniFileTest, ReadsAWindowsFileInFileOrderWithoutRegardToCase)
{
    testsupport::TempDir dir;
    // The input mixes CRLF ends, a leading comment, a blank line, an indented key with a quoted
    // value, and two keys differing only in case.
    dir.WriteFile("default.ucf", "; user commands\r\n[UserCommandFile]\r\nVersion=V\r\n  Zeta = \"  z  \" \r\n"
                                 "alpha=A\r\nALPHA=second\r\n\r\n[Other]\r\nk=1\r\n");
    plat::IniFile ini(dir / "default.ucf");
    EXPECT_EQ(ini.ReadSections(), (Keys{"UserCommandFile", "Other"}));
    // alpha and ALPHA count once, so the section lists three names.
    EXPECT_EQ(ini.ReadSection("usercommandfile"), (Keys{"Version", "Zeta", "alpha"}));
    EXPECT_EQ(ini.ReadString("USERCOMMANDFILE", "zeta", "-"), "  z  ") << "quotes keep the blanks";
    EXPECT_EQ(ini.ReadString("UserCommandFile", "Alpha", "-"), "A") << "first of equal keys";
    EXPECT_EQ(ini.ReadString("UserCommandFile", "missing", "-"), "-");
    EXPECT_EQ(ini.ReadString("Missing", "k", "-"), "-");
    EXPECT_EQ(ini.ReadInteger("other", "K", 0), 1);
    EXPECT_TRUE(ini.ReadSection("Missing").empty());
}

TEST(IniFileTest, WritesKeepOrderLineEndsAndComments)
{
    testsupport::TempDir dir;
    dir.WriteFile("a.ini", "; head\r\n[S]\r\nb=1\r\na=2\r\n");
    plat::IniFile ini(dir / "a.ini");
    // Existing keys change in place; a new key goes after the section's last key; a new section
    // follows a blank line; and every new line ends in CRLF like the rest of the file.
    ASSERT_TRUE(ini.WriteString("s", "B", "changed"));
    ASSERT_TRUE(ini.WriteString("S", "c", "\"3\""));
    ASSERT_TRUE(ini.WriteString("New", "x", "y"));
    EXPECT_EQ(testsupport::ReadFile(dir / "a.ini"),
              "; head\r\n[S]\r\nb=changed\r\na=2\r\nc=\"3\"\r\n\r\n[New]\r\nx=y\r\n");
    plat::IniFile again(dir / "a.ini");
    EXPECT_EQ(again.ReadSection("S"), (Keys{"b", "a", "c"}));
    // The quotes written around 3 are stripped again on read.
    EXPECT_EQ(again.ReadString("S", "c", ""), "3");
    ASSERT_TRUE(again.DeleteKey("S", "A"));
    ASSERT_TRUE(again.EraseSection("new"));
    // Erasing New removes its lines but keeps the blank line that came before it.
    EXPECT_EQ(testsupport::ReadFile(dir / "a.ini"), "; head\r\n[S]\r\nb=changed\r\nc=\"3\"\r\n\r\n");
}

TEST(IniFileTest, SeveralEntriesGoInOneWriteAllOrNothing)
{
    testsupport::TempDir dir;
    dir.WriteFile("a.ini", "[S]\nb=1\n; tail\n");
    plat::IniFile ini(dir / "a.ini");
    // Within one call the later entry for a key wins, so c ends as "again", and new keys go before
    // the section's trailing comment.
    ASSERT_TRUE(ini.WriteStrings("s", {{"c", "2"}, {"B", "changed"}, {"d", "3"}, {"C", "again"}}));
    EXPECT_EQ(testsupport::ReadFile(dir / "a.ini"), "[S]\nb=changed\nc=again\nd=3\n; tail\n");
    EXPECT_EQ(ini.ReadSection("S"), (Keys{"b", "c", "d"}));
    // A key containing '=' is refused, which makes the whole call fail, so e is not written
    // either.
    EXPECT_FALSE(ini.WriteStrings("S", {{"e", "4"}, {"f=g", "5"}}));
    EXPECT_FALSE(ini.ValueExists("S", "e"));
    EXPECT_EQ(testsupport::ReadFile(dir / "a.ini"), "[S]\nb=changed\nc=again\nd=3\n; tail\n");
}

TEST(IniFileTest, OnlyARegularFileIsRead)
{
    testsupport::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe.ini").c_str(), 0600), 0);
    plat::IniFile pipe(dir / "pipe.ini"); // would block on the pipe if it were opened
    EXPECT_TRUE(pipe.ReadSections().empty());
    dir.MakeDir("folder.ini");
    plat::IniFile folder(dir / "folder.ini");
    // A folder with an .ini name is not a regular file, so Reload fails.
    EXPECT_FALSE(folder.Reload());
}

TEST(IniFileTest, MissingFileIsCreatedByTheFirstWrite)
{
    testsupport::TempDir dir;
    plat::IniFile ini(dir / "new.ucf");
    EXPECT_TRUE(ini.ReadSections().empty());
    ASSERT_TRUE(ini.WriteString("UserCommandFile", "Version", "V"));
    // A file created from nothing gets LF line ends.
    EXPECT_EQ(testsupport::ReadFile(dir / "new.ucf"), "[UserCommandFile]\nVersion=V\n");
}

TEST(IniFileTest, RefusedWritesLeaveTheFileAsItWas)
{
    testsupport::TempDir dir;
    dir.WriteFile("ro/a.ini", "[S]\nk=v\n");
    plat::IniFile ini(dir / "ro/a.ini");
    // Values with a line break, keys with '=' and an empty section name are each refused before
    // anything is written.
    EXPECT_FALSE(ini.WriteString("S", "k", "two\nlines"));
    EXPECT_FALSE(ini.WriteString("S", "a=b", "v"));
    EXPECT_FALSE(ini.WriteString("", "k", "v"));
    // Removing write permission from the folder makes the write fail; afterwards the read still
    // returns the old value.
    chmod((dir / "ro").c_str(), 0500);
    if (geteuid() != 0) { // root writes anyway
        EXPECT_FALSE(ini.WriteString("S", "k", "new"));
        EXPECT_EQ(ini.ReadString("S", "k", ""), "v");
    }
    // Write permission is restored before the final byte-for-byte check.
    chmod((dir / "ro").c_str(), 0700);
    EXPECT_EQ(testsupport::ReadFile(dir / "ro/a.ini"), "[S]\nk=v\n");
}

} // namespace
