/*
 * Tests TerminalCmdFile in both forms a command file can take: the line form through ReadTxt and
 * WriteTxt, and XML through ReadXml and WriteXml. Read picks the form from the file's content, and
 * SaveTxt and SaveXml write to disk. FromTxt and FromXml parse text from a string stream, so
 * parsing is checked without files. The Read and Save tests work in a TempDir. Each write test
 * reads its own output back and compares settings and commandVector with the original, so these
 * tests rely on equality of TCommand and of the settings.
 */
#include "support/tempdir.h"
#include "terminalcmdfile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

using TCommand = TerminalCmdFile::TCommand;
using testsupport::TempDir;

namespace {

// ReadTxt's outcome is not looked at here. The filled file is returned by value.
TerminalCmdFile FromTxt(const std::string& text)
{
    TerminalCmdFile file;
    std::istringstream in(text);
    file.ReadTxt(in);
    return file;
}

// The read result is copied out only when a pointer is given. Tests that only check the parsed
// content pass nothing.
TerminalCmdFile FromXml(const std::string& text, TerminalCmdReadResult* result = nullptr)
{
    TerminalCmdFile file;
    std::istringstream in(text);
    TerminalCmdReadResult r = file.ReadXml(in);
    if (result)
        *result = r;
    return file;
}

// The cases show the number rules. Leading blanks and a '+' are skipped, and anything after the
// digits is ignored. No digit, a '-', or a value above 4294967295 makes the text unreadable.
// Leading zeros do not count toward overflow, so twenty digits ending in 12 still give 12.
TEST(CmdFileNumbers, DecimalAfterBlanksTheRestIgnored)
{
    struct Case {
        const char* text;
        bool readable;
        uint32_t value;
    } cases[] = {
        {"250", true, 250},       {"  250ms", true, 250},
        {"+7", true, 7},          {"abc", false, 0},
        {"", false, 0},           {"-1", false, 0},
        {" x1", false, 0},        {"4294967295", true, 4294967295u},
        {"4294967296", false, 0}, {"00000000000000000012", true, 12},
    };
    // The value is compared only for readable cases. Nothing is claimed about what an unreadable
    // read leaves in value.
    for (const Case& c : cases) {
        uint32_t value = 0;
        EXPECT_EQ(TerminalCmdReadUnsigned(c.text, value), c.readable) << c.text;
        if (c.readable) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    // The signed reader takes the full int32 range, with a blank in front. 2147483648, one past
    // INT32_MAX, is refused.
    int32_t mode = 0;
    EXPECT_TRUE(TerminalCmdReadSigned(" -2147483648", mode));
    EXPECT_EQ(mode, INT32_MIN);
    EXPECT_FALSE(TerminalCmdReadSigned("2147483648", mode));
}

// The cases show how a value is found. It is the first quoted text after the first '=' that
// follows the key's first occurrence, so text between '=' and the quote is skipped. For the Loop
// case, "Loop" is first found inside the Send value, and the next '=' belongs to TimeOut, which
// gives "200". With no '=' or no closing quote the result is empty.
TEST(CmdFileTxt, GetValueTakesTheFirstOccurrenceOfTheKey)
{
    struct Case {
        const char* line;
        const char* key;
        const char* value;
    } cases[] = {
        {R"(Send="V" Receive="OK")", "Receive", "OK"},
        {R"(Receive  =  junk "OK" more)", "Receive", "OK"},
        {R"(Send="Loop" TimeOut="200" Loop="3")", "Loop", "200"}, // found inside the Send value
        {R"(Send="A)", "Send", ""},                               // no closing quote
        {R"(Send)", "Send", ""},                                  // the key ends the line
        {R"(Send "A")", "Send", ""},                              // no '='
        {R"(TimeOut="")", "TimeOut", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCommand::GetValue(c.line, c.key), c.value) << c.line;
}

// A line without a Send key sends its first word. TimeOut defaults to 1000 and Loop to 1. An
// unreadable number keeps its default, while "250 and more" reads as 250. Only Breakpoint "1" sets
// the breakpoint. Loop 0 is kept as zero. Because GetValue matches the first occurrence, Loop
// takes 200 from the TimeOut value in the Send="Loop" case.
TEST(CmdFileTxt, CommandLines)
{
    struct Case {
        const char* line;
        TCommand expected;
    } cases[] = {
        {R"(Send="V" Receive="V 1.0" TimeOut="250" Loop="2" Breakpoint="1")", TCommand("V", "V 1.0", 250, 2, true)},
        {"V", TCommand("V", "", 1000, 1, false)},
        {R"(RS Receive="OK")", TCommand("RS", "OK", 1000, 1, false)}, // no Send: the first word
        {"", TCommand("", "", 1000, 1, false)},
        {R"(Send="A" TimeOut="abc" Loop="abc")", TCommand("A", "", 1000, 1, false)},
        {R"(Send="A" TimeOut="250 and more")", TCommand("A", "", 250, 1, false)},
        {R"(Send="A" Breakpoint="2")", TCommand("A", "", 1000, 1, false)},
        {R"(Send="A" Breakpoint="yes")", TCommand("A", "", 1000, 1, false)},
        {R"(Send="Loop" TimeOut="200" Loop="3")", TCommand("Loop", "", 200, 200, false)},
        {R"(Send="A" Loop="0")", TCommand("A", "", 1000, 0, false)},
        {R"(general Repeat="1" Loop="3")", TCommand("general", "", 1000, 3, false)}, // keys are case-sensitive
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCommand(c.line), c.expected) << c.line;
}

// Section lines set settings rather than adding commands. The PROTOCOL line also supplies DEBUG's
// Mode and HoldOnBreakpoint, because keys are looked up anywhere on the line. CRLF endings are
// read like LF. The empty line becomes a default TCommand, and the last line is read without a
// newline.
TEST(CmdFileTxt, SectionsAndCommandsOfAFile)
{
    TerminalCmdFile file =
        FromTxt("GENERAL Repeat=\"1\" Loop=\"3\"\r\n"
                "Send=\"A\"\r\n"
                "\r\n"
                "B\n"
                "PROTOCOL FileName=\"p.txt\" Send=\"1\" and DEBUG Mode=\"1\" HoldOnBreakpoint=\"1\"\n"
                "DISPLAY Visible=\"1\" Loop=\"\"\n"
                "C");
    EXPECT_EQ(file.settings.repeat, 1u);
    EXPECT_EQ(file.settings.loop, 3u); // an empty value changes nothing
    EXPECT_EQ(file.settings.visible, 1u);
    EXPECT_EQ(file.settings.fileName, "p.txt");
    EXPECT_EQ(file.settings.protocolSend, 1u);
    EXPECT_EQ(file.settings.mode, 1);
    EXPECT_EQ(file.settings.holdOnBreakpoint, 1u);
    const std::vector<TCommand> expected = {TCommand("A", "", 1000, 1, false), TCommand(),
                                            TCommand("B", "", 1000, 1, false), TCommand("C", "", 1000, 1, false)};
    EXPECT_EQ(file.commandVector, expected);
}

// A 5000-character line is kept whole, and the next line still becomes its own command.
TEST(CmdFileTxt, LinesOfAnyLengthAreRead)
{
    const std::string longSend(5000, 'x');
    TerminalCmdFile file = FromTxt("Send=\"" + longSend + "\"\nSend=\"after\"\n");
    ASSERT_EQ(file.commandVector.size(), 2u);
    EXPECT_EQ(file.commandVector[0].GetSend(), longSend);
    EXPECT_EQ(file.commandVector[1].GetSend(), "after");
}

// The root's name does not matter, and the declaration and comment are skipped. Lower-case
// "general" changes nothing. CMD_0, CMD_2 and MYCMD become commands, while OTHER and element text
// do not. Entities are decoded, and &#xFC; becomes the single byte 0xFC. Unlike the line form,
// Breakpoint "2" counts as set. A later PROTOCOL element overrides only the attributes it carries,
// so Date from the first one stays.
TEST(CmdFileXml, ElementsAttributesAndFallbacks)
{
    TerminalCmdReadResult result;
    TerminalCmdFile file = FromXml(R"(<?xml version="1.0"?>
<!-- a comment -->
<ANY_ROOT>
  <GENERAL Repeat="1" Loop="4"/>
  <general Repeat="0" Loop="9"/>
  <DEBUG Mode="-1" BreakOnFaild="2" HoldOnBreakpoint="x"/>
  <PROTOCOL FileName="log &amp; more.txt" Date="1" Time="1"/>
  <PROTOCOL FileName="" Status="1"/>
  <CMD_0 Send="A&lt;&amp;&quot;" Receive="OK" TimeOut="250ms" Loop="2" Breakpoint="2"/>
  <MYCMD Send="B" TimeOut="abc" Loop="abc" Breakpoint="abc" Other="x">text is ignored</MYCMD>
  <CMD_2 Send="&#xFC;&#9;"/>
  <OTHER Send="no command"/>
</ANY_ROOT>
)",
                                   &result);
    EXPECT_TRUE(result.xmlValid) << result.xmlError;
    EXPECT_EQ(file.settings.repeat, 1u);
    EXPECT_EQ(file.settings.loop, 4u);
    EXPECT_EQ(file.settings.mode, -1);
    EXPECT_EQ(file.settings.breakOnFaild, 2u);
    EXPECT_EQ(file.settings.holdOnBreakpoint, 0u);
    EXPECT_EQ(file.settings.fileName, ""); // the later element overrides what it carries
    EXPECT_EQ(file.settings.date, 1u);
    EXPECT_EQ(file.settings.status, 1u);
    const std::vector<TCommand> expected = {TCommand("A<&\"", "OK", 250, 2, true), TCommand("B", "", 1000, 1, false),
                                            TCommand("\xFC\t", "", 1000, 1, false)};
    EXPECT_EQ(file.commandVector, expected);
}

// Very long attributes must come out whole, and the command order must be kept around them.
TEST(CmdFileXml, LongAttributesAcrossChunksAndALateNulAreSeen)
{
    // Attributes longer than the first chunks, between short commands.
    const std::string longSend(300000, 'x');
    TerminalCmdFile file = FromXml("<R><CMD_0 Send=\"A\"/><CMD_1 Send=\"" + longSend + "\" Receive=\"" +
                                   std::string(100000, 'y') + "\"/><CMD_2 Send=\"B\"/></R>");
    ASSERT_EQ(file.commandVector.size(), 3u);
    EXPECT_EQ(file.commandVector[1].GetSend(), longSend);
    EXPECT_EQ(file.commandVector[1].GetReceive().size(), 100000u);
    EXPECT_EQ(file.commandVector[2].GetSend(), "B");

    // Past the parser's refusal the rest is still looked at: a NUL far behind makes it no text.
    TerminalCmdReadResult result;
    FromXml("<R><CMD_0 Send=\"A\"/>< broken" + std::string(500000, ' ') + std::string(1, '\0'), &result);
    EXPECT_FALSE(result.xmlValid);
    EXPECT_EQ(result.xmlErrorLine, 1u);
    EXPECT_TRUE(result.binary);
}

// Only the low byte of Mode is kept: 257 is 256 + 1, which gives 1. An unreadable Mode gives 0.
TEST(CmdFileXml, ModeKeepsItsLowByte)
{
    EXPECT_EQ(FromXml(R"(<R><DEBUG Mode="257"/></R>)").settings.mode, 1);
    EXPECT_EQ(FromXml(R"(<R><DEBUG Mode="abc"/></R>)").settings.mode, 0);
}

TEST(CmdFileRead, BrokenXmlKeepsWhatCameBeforeAndIsReadAgainAsLines)
{
    TempDir dir;
    dir.WriteFile("broken.xml", "<ROOT>\n"
                                "<CMD_0 Send=\"A\"/>\n"
                                "<CMD_1 Send=\"B\"/>\n"
                                "<GENERAL Repeat=\"1\" Loop=\"2\">\n"
                                "</ROOT>\n");
    TerminalCmdFile file;
    const TerminalCmdReadResult result = file.Read(dir / "broken.xml");
    EXPECT_TRUE(result.opened);
    EXPECT_FALSE(result.xmlValid);
    EXPECT_TRUE(result.looksLikeXml);
    EXPECT_FALSE(result.xmlError.empty());
    EXPECT_EQ(result.xmlErrorLine, 5u);
    // Two commands of the XML part, then every line as a line of the line form.
    std::vector<std::string> sends;
    for (const TCommand& c : file.commandVector)
        sends.push_back(c.GetSend());
    EXPECT_EQ(sends, (std::vector<std::string>{"A", "B", "<ROOT>", "A", "B", "</ROOT>"}));
    EXPECT_EQ(file.settings.repeat, 1u);
    EXPECT_EQ(file.settings.loop, 2u);
}

// A plain line file is not taken for XML. Bytes with NULs are flagged binary and give no commands
// at all. A folder cannot be opened and is flagged unreadable. A missing file is neither opened
// nor unreadable, keeps xmlValid true, and leaves existing settings such as loop 7 untouched.
TEST(CmdFileRead, FilesThatAreNoCommandFiles)
{
    TempDir dir;
    dir.WriteFile("lines.txt", "GENERAL Repeat=\"1\"\nV\n");
    // The length 16 is passed so the embedded NUL bytes stay in the string. A plain C-string
    // constructor would stop at the first NUL.
    dir.WriteFile("binary.xml", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    dir.MakeDir("folder.xml");

    TerminalCmdFile text;
    TerminalCmdReadResult r = text.Read(dir / "lines.txt");
    EXPECT_FALSE(r.xmlValid);
    EXPECT_FALSE(r.looksLikeXml);
    EXPECT_EQ(text.commandVector.size(), 1u);

    TerminalCmdFile binary;
    r = binary.Read(dir / "binary.xml");
    EXPECT_TRUE(r.opened);
    EXPECT_TRUE(r.binary);
    EXPECT_TRUE(binary.commandVector.empty()); // not read as lines either

    TerminalCmdFile folder;
    r = folder.Read(dir / "folder.xml");
    EXPECT_FALSE(r.opened);
    EXPECT_TRUE(r.unreadable);

    TerminalCmdFile missing;
    missing.settings.loop = 7;
    r = missing.Read(dir / "missing.xml");
    EXPECT_FALSE(r.opened);
    EXPECT_FALSE(r.unreadable);
    EXPECT_TRUE(r.xmlValid);
    EXPECT_TRUE(missing.commandVector.empty());
    EXPECT_EQ(missing.settings.loop, 7u);
}

// Sample holds edge values for both write forms: a negative mode, a HoldOnBreakpoint of
// UINT32_MAX, and a file name with '&' and '<'. It also has a default command, a command with
// timeout 0, loop 0 and a breakpoint, and a payload byte 0xE9.
TerminalCmdFile Sample()
{
    TerminalCmdFile file;
    file.settings.repeat = 1;
    file.settings.loop = 3;
    file.settings.visible = 1;
    file.settings.mode = -2;
    file.settings.breakOnFaild = 1;
    file.settings.holdOnBreakpoint = 4294967295u;
    file.settings.fileName = "protocol & <log>.txt";
    file.settings.protocolSend = 1;
    file.settings.protocolReceive = 1;
    file.settings.status = 1;
    file.settings.date = 1;
    file.settings.time = 1;
    file.commandVector = {TCommand("V", "V 1.0", 500, 2, false), TCommand(), TCommand("RS&<x>", "OK", 0, 0, true),
                          TCommand("caf\xE9", "", 1000, 1, false)};
    return file;
}

// The extra command adds a tab, CR LF, quotes and a literal "&amp;". These must be escaped by
// WriteXml to survive the round trip.
TEST(CmdFileWrite, XmlWrittenAndReadBackGivesTheSameFile)
{
    TerminalCmdFile file = Sample();
    file.commandVector.emplace_back("tab\there\r\n\"quoted\"", "&amp;", 10, 1, false);
    std::ostringstream out;
    ASSERT_TRUE(file.WriteXml(out));
    TerminalCmdReadResult result;
    TerminalCmdFile back = FromXml(out.str(), &result);
    EXPECT_TRUE(result.xmlValid) << result.xmlError << " at line " << result.xmlErrorLine << "\n" << out.str();
    EXPECT_EQ(back.settings, file.settings);
    EXPECT_EQ(back.commandVector, file.commandVector);
}

// This pins the exact output. The root is COMMAND_FILE, and the four settings elements come in a
// fixed order with every key. Attributes are separated by tabs, with a tab before "/>", and
// commands are named CMD_ with an index from 0. A default file writes Repeat 0 and Loop 1.
TEST(CmdFileWrite, XmlLayout)
{
    TerminalCmdFile file;
    file.commandVector = {TCommand("A", "B", 500, 2, true)};
    std::ostringstream out;
    ASSERT_TRUE(file.WriteXml(out));
    EXPECT_EQ(out.str(),
              "<COMMAND_FILE>\n"
              "<GENERAL\tRepeat=\"0\"\tLoop=\"1\"\t/>\n"
              "<DISPLAY\tVisible=\"0\"\t/>\n"
              "<DEBUG\tMode=\"0\"\tBreakOnFaild=\"0\"\tHoldOnBreakpoint=\"0\"\t/>\n"
              "<PROTOCOL\tFileName=\"\"\tSend=\"0\"\tReceive=\"0\"\tStatus=\"0\"\tDate=\"0\"\tTime=\"0\"\t/>\n"
              "<CMD_0\tSend=\"A\"\tReceive=\"B\"\tTimeOut=\"500\"\tLoop=\"2\"\tBreakpoint=\"1\"\t/>\n"
              "</COMMAND_FILE>\n");
}

// Every value in Sample can be written in the line form, so reading it back must give equal
// settings and commands.
TEST(CmdFileWrite, TxtWrittenAndReadBackGivesTheSameFile)
{
    const TerminalCmdFile file = Sample();
    std::ostringstream out;
    ASSERT_TRUE(file.WriteTxt(out));
    TerminalCmdFile back = FromTxt(out.str());
    EXPECT_EQ(back.settings, file.settings);
    EXPECT_EQ(back.commandVector, file.commandVector);
}

// One bad command makes WriteTxt fail for the whole file. The stream stays empty even though the
// first command "V" alone could be written.
TEST(CmdFileWrite, TxtRefusesWhatWouldReadBackOtherwise)
{
    const TCommand unwritable[] = {
        TCommand("GENERAL", "", 1000, 1, false),    // would be a section line
        TCommand("A", "Send=", 1000, 1, false),     // the Send key found inside the Receive value
        TCommand("say \"hi\"", "", 1000, 1, false), // a quote ends the value
        TCommand("", "OK", 1000, 1, false),         // an empty payload sends the first word
        TCommand("two\nlines", "", 1000, 1, false),
    };
    for (const TCommand& c : unwritable) {
        TerminalCmdFile file;
        file.commandVector = {TCommand("V", "", 1000, 1, false), c};
        std::ostringstream out;
        EXPECT_FALSE(file.WriteTxt(out)) << c.GetSend();
        EXPECT_TRUE(out.str().empty());
    }
}

// A refused SaveTxt leaves the old file's content as it was. SaveXml to a ".txt" name still writes
// XML, which Read recognises by content. Saving into a missing folder fails.
TEST(CmdFileWrite, ARefusedSaveKeepsTheOldFile)
{
    TempDir dir;
    dir.WriteFile("old.txt", "V\n");
    TerminalCmdFile file;
    file.commandVector = {TCommand("GENERAL", "", 1000, 1, false)};
    EXPECT_FALSE(file.SaveTxt(dir / "old.txt"));
    EXPECT_EQ(testsupport::ReadFile(dir / "old.txt"), "V\n");
    file.commandVector = {TCommand("W", "", 1000, 1, false)};
    ASSERT_TRUE(file.SaveXml(dir / "old.txt"));
    TerminalCmdFile back;
    EXPECT_TRUE(back.Read(dir / "old.txt").xmlValid);
    EXPECT_EQ(back.commandVector, file.commandVector);
    EXPECT_FALSE(file.SaveXml(dir / "missing/folder/new.xml"));
}

// A link sits under the target name plus ".tmp". The save must not write through it, and the
// replaced file must keep its 0600 permissions.
TEST(CmdFileWrite, ASaveLeavesAPlantedLinkAloneAndKeepsTheMode)
{
    TempDir dir;
    TempDir elsewhere;
    elsewhere.WriteFile("victim", "keep me");
    dir.WriteFile("run.xml", "V\n");
    ASSERT_EQ(::chmod((dir / "run.xml").c_str(), 0600), 0);
    ASSERT_EQ(::symlink((elsewhere / "victim").c_str(), (dir / "run.xml.tmp").c_str()), 0);
    TerminalCmdFile file;
    file.commandVector = {TCommand("W", "", 1000, 1, false)};
    ASSERT_TRUE(file.SaveXml(dir / "run.xml"));
    EXPECT_EQ(testsupport::ReadFile(elsewhere / "victim"), "keep me");
    struct stat info {};
    ASSERT_EQ(::stat((dir / "run.xml").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    TerminalCmdFile back;
    EXPECT_TRUE(back.Read(dir / "run.xml").xmlValid);
    EXPECT_EQ(back.commandVector, file.commandVector);
}

} // namespace

namespace {

// The two sample files in the build folder's commands directory must describe the same run: three
// commands, with Visible set.
TEST(CmdFileSamples, BothFormsOfTheSampleHoldTheSameRun)
{
    TerminalCmdFile xml;
    TerminalCmdFile txt;
    const TerminalCmdReadResult fromXml = xml.Read(testsupport::BinDir() + "/commands/reading_test.xml");
    const TerminalCmdReadResult fromTxt = txt.Read(testsupport::BinDir() + "/commands/reading_test.txt");
    ASSERT_TRUE(fromXml.opened);
    EXPECT_TRUE(fromXml.xmlValid) << fromXml.xmlError << " at line " << fromXml.xmlErrorLine;
    ASSERT_TRUE(fromTxt.opened);
    EXPECT_EQ(xml.settings, txt.settings);
    EXPECT_EQ(xml.commandVector, txt.commandVector);
    EXPECT_EQ(xml.commandVector.size(), 3u);
    EXPECT_EQ(xml.settings.visible, 1u);
}

} // namespace
