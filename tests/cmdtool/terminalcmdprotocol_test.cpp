/*
 * Tests TerminalCmdProtocol. FormatLine builds one protocol line. Start opens a file named
 * relative to the command files folder and answers Ready, Refused, Failed or Outside. Append
 * writes only while a Ready start is in force and Stop has not been called. The tests check that
 * Start empties an existing file, and that any name leaving the folder, or any link or special
 * file, gets no data.
 */
#include "posix/paths.h"
#include "support/tempdir.h"
#include "terminalcmdprotocol.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

// tm_mon counts from 0 and tm_year from 1900, so 2 and 101 print as 03.2001. The fourth and fifth
// arguments switch the date and time columns. Milliseconds are padded to three digits. A verdict
// column is added only when one is given, and an empty text still leaves its leading tab.
TEST(CmdProtocol, LineColumns)
{
    std::tm when{};
    when.tm_mday = 5;
    when.tm_mon = 2;
    when.tm_year = 101;
    when.tm_hour = 4;
    when.tm_min = 7;
    when.tm_sec = 9;
    EXPECT_EQ(TerminalCmdProtocol::FormatLine("OK", when, 42, true, true, "PASS"),
              "OK\t05.03.2001\t04:07:09:042\tPASS\n");
    EXPECT_EQ(TerminalCmdProtocol::FormatLine("V", when, 7, false, true, nullptr), "V\t04:07:09:007\n");
    EXPECT_EQ(TerminalCmdProtocol::FormatLine("", when, 0, true, false, "FAIL"), "\t05.03.2001\tFAIL\n");
}

// Start truncates an existing regular file, and Append then adds lines in order. Stop ends
// writing. A folder and a FIFO are Refused, and the FIFO case must return rather than wait for a
// reader. A missing parent folder gives Failed. After any failed Start, Append fails too, so the
// earlier Ready file is no longer written.
TEST(CmdProtocol, OnlyARegularFileInTheCommandFilesFolderIsWritten)
{
    TempDir dir;
    dir.WriteFile("old.txt", "from an earlier run\n");
    dir.MakeDir("folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);

    TerminalCmdProtocol protocol;
    ASSERT_EQ(protocol.Start(dir.Path(), "old.txt"), TerminalCmdProtocol::StartResult::Ready);
    EXPECT_EQ(ReadFile(dir / "old.txt"), "");
    EXPECT_TRUE(protocol.Append("A\n"));
    EXPECT_TRUE(protocol.Append("B\n"));
    EXPECT_EQ(ReadFile(dir / "old.txt"), "A\nB\n");
    protocol.Stop();
    EXPECT_FALSE(protocol.Append("C\n"));

    EXPECT_EQ(protocol.Start(dir.Path(), "new.txt"), TerminalCmdProtocol::StartResult::Ready);
    EXPECT_TRUE(protocol.Append("A\n"));
    EXPECT_EQ(ReadFile(dir / "new.txt"), "A\n");

    // Refused without blocking on the pipe.
    for (const char* name : {"folder", "pipe"}) {
        EXPECT_EQ(protocol.Start(dir.Path(), name), TerminalCmdProtocol::StartResult::Refused) << name;
        EXPECT_FALSE(protocol.Append("A\n")) << name;
    }
    EXPECT_EQ(protocol.Start(dir.Path(), "missing/folder/p.txt"), TerminalCmdProtocol::StartResult::Failed);
    EXPECT_FALSE(protocol.Append("A\n"));
}

// Absolute names, names climbing out with "..", backslash or drive-letter forms, "" and "." all
// give Outside. A link to a file inside the folder is Refused. A link on the way to a folder
// elsewhere is Outside. Either way the outside file keeps its text.
TEST(CmdProtocol, ANameOutsideTheCommandFilesFolderWritesNothing)
{
    TempDir outside;
    outside.WriteFile("victim.txt", "keep me\n");
    TempDir dir;
    dir.MakeDir("logs");
    ASSERT_EQ(::symlink((outside / "victim.txt").c_str(), (dir / "link.txt").c_str()), 0);
    ASSERT_EQ(::symlink(outside.Path().c_str(), (dir / "away").c_str()), 0);
    const std::string absolute = outside / "victim.txt";
    // A relative name that leaves dir through "..", toward the file in outside.
    const std::string up = "../" + outside.Path().substr(outside.Path().rfind('/') + 1) + "/victim.txt";

    const struct {
        std::string name;
        TerminalCmdProtocol::StartResult result;
    } cases[] = {
        {absolute, TerminalCmdProtocol::StartResult::Outside},
        {"/tmp/x", TerminalCmdProtocol::StartResult::Outside},
        {"../x", TerminalCmdProtocol::StartResult::Outside},
        {up, TerminalCmdProtocol::StartResult::Outside},
        {"logs\\..\\..\\x", TerminalCmdProtocol::StartResult::Outside},
        {"C:\\temp\\x.txt", TerminalCmdProtocol::StartResult::Outside},
        {"", TerminalCmdProtocol::StartResult::Outside},
        {".", TerminalCmdProtocol::StartResult::Outside},
        // A link planted in the folder, to a file or to a folder elsewhere.
        {"link.txt", TerminalCmdProtocol::StartResult::Refused},
        {"away/victim.txt", TerminalCmdProtocol::StartResult::Outside},
    };
    TerminalCmdProtocol protocol;
    for (const auto& c : cases) {
        EXPECT_EQ(protocol.Start(dir.Path(), c.name), c.result) << c.name;
        EXPECT_FALSE(protocol.Append("A\n")) << c.name;
    }
    EXPECT_EQ(ReadFile(outside / "victim.txt"), "keep me\n");

    // A path below the folder is fine, found without regard to case.
    ASSERT_EQ(protocol.Start(dir.Path(), ".\\LOGS\\run.txt"), TerminalCmdProtocol::StartResult::Ready);
    EXPECT_EQ(protocol.Path(), dir / "logs/run.txt");
    // A folder on the way swapped for a link after the start gets no line.
    ASSERT_EQ(std::rename((dir / "logs").c_str(), (dir / "old_logs").c_str()), 0);
    ASSERT_EQ(::symlink(outside.Path().c_str(), (dir / "logs").c_str()), 0);
    EXPECT_FALSE(protocol.Append("A\n"));
    EXPECT_EQ(ReadFile(outside / "run.txt"), "");
}

} // namespace
