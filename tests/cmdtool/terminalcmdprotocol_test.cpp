#include "posix/paths.h"
#include "support/tempdir.h"
#include "terminalcmdprotocol.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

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

TEST(CmdProtocol, OnlyARegularFileIsWritten)
{
    TempDir dir;
    dir.WriteFile("old.txt", "from an earlier run\n");
    dir.MakeDir("folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);

    TerminalCmdProtocol protocol;
    ASSERT_EQ(protocol.Start(dir / "old.txt"), TerminalCmdProtocol::StartResult::Ready);
    EXPECT_EQ(ReadFile(dir / "old.txt"), "");
    EXPECT_TRUE(protocol.Append("A\n"));
    EXPECT_TRUE(protocol.Append("B\n"));
    EXPECT_EQ(ReadFile(dir / "old.txt"), "A\nB\n");
    protocol.Stop();
    EXPECT_FALSE(protocol.Append("C\n"));

    EXPECT_EQ(protocol.Start(dir / "new.txt"), TerminalCmdProtocol::StartResult::Ready);
    EXPECT_TRUE(protocol.Append("A\n"));
    EXPECT_EQ(ReadFile(dir / "new.txt"), "A\n");

    // Refused without blocking on the pipe and without touching the device.
    for (const std::string& path : {dir / "folder", dir / "pipe", std::string("/dev/null"), dir / "../elsewhere.txt"}) {
        EXPECT_EQ(protocol.Start(path), TerminalCmdProtocol::StartResult::Refused) << path;
        EXPECT_FALSE(protocol.Append("A\n")) << path;
    }
    EXPECT_EQ(protocol.Start(dir / "missing/folder/p.txt"), TerminalCmdProtocol::StartResult::Failed);
    EXPECT_FALSE(protocol.Append("A\n"));
}

TEST(CmdProtocol, RelativePathsStartAtTheDataRoot)
{
    testsupport::TempDataRoot root;
    root.MakeDir("Logs");
    TerminalCmdProtocol protocol;
    ASSERT_EQ(protocol.Start(".\\logs\\run.txt"), TerminalCmdProtocol::StartResult::Ready);
    EXPECT_EQ(protocol.Path(), root / "Logs/run.txt");
}

} // namespace
