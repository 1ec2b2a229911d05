// The command tool's window: filling, its edits and breakpoints, closing, messages about bad files, and
// runs against the simulated device on a pseudo-terminal through the program's own protocol stack.

#include "cfgcommunication.h"
#include "langreader.h"
#include "langtext.h"
#include "notificationbase.h"
#include "qt/imagelist.h"
#include "qt/treelist.h"
#include "support/qt/scriptedprompts.h"
#include "support/simdevice.h"
#include "support/simhub.h"
#include "support/simline.h"
#include "support/tempdir.h"
#include "tterminalcmdexecuteform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using testsupport::ReadFile;
using testsupport::SimDevice;

namespace {

// Each test gets its own temporary folder, scripted prompts that collect the message boxes the
// window raises, and a hub recorder. The language file is loaded once per suite, so LangText and
// LangHeadline give the English texts the tests compare against.
class CmdExecuteForm : public ::testing::Test {
protected:
    // The tests read expected texts through LangText, so they need the English language file in
    // the binary folder.
    static void SetUpTestSuite() { lang_ = new LangReader(testsupport::BinDir() + "/language/dct_language_eng.cfg"); }
    static void TearDownTestSuite()
    {
        delete lang_;
        lang_ = nullptr;
    }
    void TearDown() override
    {
        delete form; // a window still open; one that closed is gone already
        // Windows that closed themselves are deleted through deleteLater. Flushing the deferred
        // deletes here means no window is left when the stack is released on the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Runs for every test, including those that never called Connect.
        CfgCommunication::ReleaseStack();
    }

    // A window over a command file of the given content, as the terminal creates it.
    TTerminalCmdExecuteForm* Open(const std::string& content, const char* name = "commands.txt")
    {
        dir.WriteFile(name, content);
        // Stored in the QPointer. A window that deletes itself on close turns form null, so
        // TearDown's delete does nothing twice.
        form = new TTerminalCmdExecuteForm();
        // Must be set before InitCommandVectorExecute, which reads the file. Any bad-file message
        // therefore arrives during Open, as BadFilesAreReported expects.
        form->commandFileName = dir / name;
        form->InitCommandVectorExecute();
        return form;
    }
    void Connect(SimDevice& device, unsigned port)
    {
        // The simulated device takes the COM number, and the stack is then opened on that same
        // port. Each test that connects uses its own number, 21 to 26.
        device.BindCom(port);
        CfgCommunication::StartProtocol(
            CfgCommunication::OpenSerial(ComWinNTSerialParameter(port, 57600, 0, 1, 8, 0, 0), true), nullptr,
            PtkDXRFrame::FramingParameter(), true);
        // An ASSERT in a void helper only returns from Connect. The calling test still runs on,
        // but it is marked failed here first.
        ASSERT_TRUE(MscSingleInstance<PtkInterface>::InstanceExists());
    }
    // Runs the event loop until pred holds; false after the time-out.
    static bool WaitFor(const std::function<bool()>& pred, std::chrono::milliseconds timeout)
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!pred()) {
            // The time is checked only after pred, so a condition that already holds returns true
            // at once, even with a zero time-out.
            if (std::chrono::steady_clock::now() > end)
                return false;
            // Each round handles events for up to 10 ms, so timers, signals and answers from the
            // stack reach the window while the test waits.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            // Deferred deletes are flushed explicitly, so a window that ends itself through
            // deleteLater is gone within the wait and form turns null.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return true;
    }
    static bool Received(const SimDevice& device, size_t count)
    {
        // Received() counts every frame since the device was made. A second run must therefore
        // wait for a total count, such as 3 after a first run of two frames.
        return WaitFor([&] { return device.Received().size() >= count; }, 5s);
    }
    // Both states need Start enabled and differ only in Run().Started(): still started means
    // paused, not started means stopped. A null form is neither.
    bool Stopped() const { return form && form->CommandControlButtonStart->isEnabled() && !form->Run().Started(); }
    bool Paused() const { return form && form->CommandControlButtonStart->isEnabled() && form->Run().Started(); }
    // Column 5 is where the tests read the pass or fail state of a row.
    QString Cell(int row, int column) const { return form->TerminalCmdExecuteTree->CellText(row, column); }

    // Created in SetUpTestSuite and deleted in TearDownTestSuite, so all tests of the suite share
    // one reader.
    static inline LangReader* lang_ = nullptr;
    testsupport::ScriptedPrompts prompts;
    testsupport::TempDir dir;
    testsupport::HubRecorder hub;
    // Several tests wait for this pointer to turn null as the sign that a close or a windowless
    // run has ended.
    QPointer<TTerminalCmdExecuteForm> form;
};

TEST_F(CmdExecuteForm, ShowingFillsTheTreeAndTheRepeatControls)
{
    // Two command lines give two tree rows. With Repeat 1 the pass box is on, and Loop 3 shows in
    // the pass edit.
    Open("GENERAL Repeat=\"1\" Loop=\"3\"\n"
         "Send=\"V\" Receive=\"V 1.0\" TimeOut=\"250\" Loop=\"2\"\n"
         "Send=\"+\" Breakpoint=\"1\"\n");
    form->show();
    EXPECT_EQ(form->size(), QSize(700, 500));
    EXPECT_EQ(form->windowTitle(), LangHeadline("TERMINAL_CMD_EXECUTE"));
    plat::TreeList* tree = form->TerminalCmdExecuteTree;
    ASSERT_EQ(tree->ColumnCount(), 7);
    EXPECT_EQ(tree->ColumnText(0), LangText("TERMINAL_CMD_EXECUTE", "label_cmd_send"));
    EXPECT_EQ(tree->ColumnText(6), LangText("TERMINAL_CMD_EXECUTE", "label_bp"));
    EXPECT_EQ(tree->ColumnWidth(0), 150);
    EXPECT_EQ(tree->ColumnWidth(6), 40);
    ASSERT_EQ(tree->Count(), 2);
    const QStringList first = {Cell(0, 0), Cell(0, 1), Cell(0, 2), Cell(0, 3), Cell(0, 4), Cell(0, 5)};
    // Columns 0 to 3 come from Send, Receive, TimeOut and Loop. Columns 4 and 5 stay empty before
    // any run.
    EXPECT_EQ(first, (QStringList{"V", "V 1.0", "250", "2", "", ""}));
    // Only the command with Breakpoint 1 shows a picture in the breakpoint column.
    EXPECT_TRUE(tree->CellPicture(0, 6).isNull());
    EXPECT_FALSE(tree->CellPicture(1, 6).isNull());
    EXPECT_TRUE(form->CommandAttributeLoopTimeEnabled->isChecked());
    EXPECT_TRUE(form->CommandAttributeLoopTime->isVisible());
    EXPECT_EQ(form->CommandAttributeLoopTime->text(), "3");
    EXPECT_EQ(form->ButtonCancel->text(), LangText("BUTTONS", "close"));
    // The window opens with new-command and pause disabled, and Start usable.
    EXPECT_FALSE(form->NewCommandButton->isEnabled());
    EXPECT_FALSE(form->CommandControlButtonPause->isEnabled());
    EXPECT_TRUE(form->CommandControlButtonStart->isEnabled());

    // A double click on the breakpoint column toggles the mark; other columns do nothing.
    emit tree->cellDoubleClicked(0, 6);
    EXPECT_TRUE(form->CommandVector()[0].GetBreakpoint());
    EXPECT_FALSE(tree->CellPicture(0, 6).isNull());
    // Row 1 started with a breakpoint, so this double click clears it. The column toggles rather
    // than sets.
    emit tree->cellDoubleClicked(1, 6);
    EXPECT_FALSE(form->CommandVector()[1].GetBreakpoint());
    EXPECT_TRUE(tree->CellPicture(1, 6).isNull());
    emit tree->cellDoubleClicked(1, 2);
    EXPECT_FALSE(form->CommandVector()[1].GetBreakpoint());
}

TEST_F(CmdExecuteForm, ThePassCountEditTakesDigitsOnly)
{
    Open("GENERAL Repeat=\"1\" Loop=\"3\"\nV\n");
    form->show();
    QLineEdit* edit = form->CommandAttributeLoopTime;
    edit->setFocus();
    edit->clear();
    // The letters and the minus are dropped as they are typed, leaving 123. The setting still
    // holds 3 until Return commits the text.
    QTest::keyClicks(edit, "1a2-3");
    EXPECT_EQ(edit->text(), "123");
    EXPECT_EQ(form->Settings().loop, 3u);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form->Settings().loop, 123u);
    edit->clear();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form->Settings().loop, 123u); // an empty text changes nothing
    QTest::keyClicks(edit, "9999999999");
    // The exit handler commits the text as Return does. Ten digits pass the key filter but are
    // refused as a value.
    form->CommandAttributeLoopTimeExit();
    EXPECT_EQ(form->Settings().loop, 123u); // too large for a pass count

    // The pass box started checked from Repeat 1, so this click turns it off and sets repeat to 0.
    form->CommandAttributeLoopTimeEnabled->click();
    EXPECT_EQ(form->Settings().repeat, 0u);
}

TEST_F(CmdExecuteForm, BadFilesAreReported)
{
    Open("<ROOT>\n<CMD_0 Send=\"A\"/>\n<CMD_1 Send=\"B\">\n</ROOT>\n", "broken.xml");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, plat::MessageIcon::Warning);
    EXPECT_TRUE(prompts.messages[0].text.contains("line 4")) << prompts.messages[0].text.toStdString();
    EXPECT_FALSE(form->xmlValid);
    EXPECT_EQ(form->CommandVector().size(), 5u); // A, then the four lines
    // Deleted by hand so that the next Open makes a new window. The QPointer turns null.
    delete form;

    // Ten bytes with control and zero bytes, under an .xml name. The explicit length 10 keeps the
    // embedded zeros, which the const char* constructor would cut off. This gives an error and no
    // commands at all.
    Open(std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         "program.xml");
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].icon, plat::MessageIcon::Error);
    EXPECT_TRUE(form->CommandVector().empty());
    delete form;

    // A line file is no broken XML: nothing to report.
    Open("V\n");
    // Messages add up over the whole test, so a count of 2 here means the line file raised none.
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(form->CommandVector().size(), 1u);
}

TEST_F(CmdExecuteForm, TheListIsStoredAsXmlInTheProgramFolder)
{
    // TempDataRoot points the program folder to a temporary one. The stored list is read back from
    // it as store_test.xml.
    testsupport::TempDataRoot root;
    // The ampersand and angle brackets in the values must read back equal after the round trip
    // through XML.
    Open("GENERAL Repeat=\"1\" Loop=\"2\"\nSend=\"A&B\" Receive=\"<ok>\" TimeOut=\"50\"\n\n");
    form->StoreCommandVectorXMLExecute();
    TerminalCmdFile stored;
    EXPECT_TRUE(stored.Read(root / "store_test.xml").xmlValid);
    // Settings and commands are both compared with the window's own, so the file must hold the
    // whole list.
    EXPECT_EQ(stored.settings, form->Settings());
    EXPECT_EQ(stored.commandVector, form->CommandVector());
}

TEST_F(CmdExecuteForm, ClosingWhilePausedLeavesNoTimerAndNoCallback)
{
    SimDevice device;
    // The device answers each A with OK.
    device.SetScript({{"A", {"OK"}}});
    Connect(device, 21);
    // The PROTOCOL line asks for received text and status only, written to protocol.txt in the
    // command file's folder. That is why a single OK line with PASS is expected.
    Open("PROTOCOL Receive=\"1\" Status=\"1\" FileName=\"protocol.txt\"\nSend=\"A\" Receive=\"OK\" Loop=\"3\" "
         "TimeOut=\"100\"\n");
    form->show();
    // Next runs one step and then pauses, with the run still Started.
    form->CommandControlButtonNext->click();
    ASSERT_TRUE(WaitFor([&] { return Paused(); }, 5s));
    // Listening must hold before the close, so the checks after it show that closing ended it.
    ASSERT_TRUE(form->Run().Listening());
    EXPECT_TRUE(WaitFor([&] { return !Cell(0, 5).isEmpty(); }, 5s));
    EXPECT_EQ(Cell(0, 5), LangText("TERMINAL_CMD_EXECUTE", "label_state_pass"));
    EXPECT_EQ(ReadFile(dir / "protocol.txt"), "OK\tPASS\n");
    // The answer may come long before the command's time-out is over; the window pauses after it.
    ASSERT_TRUE(WaitFor([&] { return Paused(); }, 5s));

    // Cancel on a paused window closes it, and it deletes itself, so form turns null.
    form->ButtonCancel->click();
    EXPECT_TRUE(WaitFor([&] { return form.isNull(); }, 5s));
    // The item is free again, and answers reach nobody.
    EXPECT_NO_THROW(hub.Hub().Register(NotificationItem("CmdExecute", nullptr)));
    hub.Hub().Unregister(NotificationItem("CmdExecute", nullptr));
    // An OK arriving after the close must add no second line to the protocol. The 200 ms wait
    // gives any stray callback time to run.
    device.SendFrame("OK");
    QTest::qWait(200);
    EXPECT_EQ(ReadFile(dir / "protocol.txt"), "OK\tPASS\n");
}

TEST_F(CmdExecuteForm, TheRunningWindowCannotBeClosed)
{
    SimDevice device;
    Connect(device, 22);
    Open("Send=\"A\" TimeOut=\"5000\"\n");
    // Without this, a close that did succeed would delete the window, and the later checks would
    // read a null form.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    form->show();
    // The 5000 ms time-out keeps the run busy for the rest of the test.
    form->CommandControlButtonStart->click();
    ASSERT_TRUE(Received(device, 1));
    // Cancel goes disabled once the run is under way.
    ASSERT_TRUE(WaitFor([&] { return !form->ButtonCancel->isEnabled(); }, 5s));
    // Both close() and Escape are refused while the run is started; close() reports the refusal by
    // returning false.
    EXPECT_FALSE(form->close());
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->Run().Started());
}

TEST_F(CmdExecuteForm, AWindowlessRunSendsEachCommandLoopTimesWithItsTimeOutAndFreesItself)
{
    SimDevice device;
    Connect(device, 23);
    // The device has no script, so nothing is received. Each line is then a sent command with its
    // clock time, four in all from two commands at Loop 2.
    Open("PROTOCOL Send=\"1\" Receive=\"1\" Time=\"1\" FileName=\"protocol.txt\"\n"
         "Send=\"A\" TimeOut=\"500\" Loop=\"2\"\n"
         "Send=\"B\" TimeOut=\"500\" Loop=\"2\"\n");
    // There is no DISPLAY line, so visible is 0 and the run goes without showing the window.
    ASSERT_EQ(form->Settings().visible, 0u);
    form->StartSendWithoutGUIExecute();
    EXPECT_FALSE(form->isVisible());
    // The run ends by deleting the window. Ten seconds leaves room for four sends of 500 ms each.
    ASSERT_TRUE(WaitFor([&] { return form.isNull(); }, 10s));
    EXPECT_EQ(device.Received(), (std::vector<std::string>{"A", "A", "B", "B"}));

    // The protocol's time column shows the waits between the sends.
    std::istringstream lines(ReadFile(dir / "protocol.txt"));
    std::vector<long> at;
    std::string line;
    const std::regex sentLine(R"(([AB])\t(\d{2}):(\d{2}):(\d{2}):(\d{3}))");
    for (std::smatch m; std::getline(lines, line);) {
        ASSERT_TRUE(std::regex_match(line, m, sentLine)) << line;
        // Turns hh:mm:ss:mmm into milliseconds of the day. For example, 00:00:01:250 gives 1250.
        at.push_back(((std::stol(m[2]) * 60 + std::stol(m[3])) * 60 + std::stol(m[4])) * 1000 + std::stol(m[5]));
    }
    ASSERT_EQ(at.size(), 4u);
    for (size_t i = 1; i < at.size(); ++i) {
        // Adding a full day before the modulo keeps a gap across midnight positive. A send at 100
        // after one at 86399900 gives (100 - 86399900 + 86400000) % 86400000 = 200.
        const long gap = (at[i] - at[i - 1] + 86400000) % 86400000;
        // Each send waits out its 500 ms time-out before the next, including between repeats of
        // the same command, so each gap lies from 500 to below 1000 ms.
        EXPECT_GE(gap, 500) << i;
        EXPECT_LT(gap, 1000) << i;
    }
}

TEST_F(CmdExecuteForm, AnswersArePassOrFailInTheTreeAndInTheProtocol)
{
    SimDevice device;
    // A gets the OK it expects; B gets ERR where OK is wanted.
    device.SetScript({{"A", {"OK"}}, {"B", {"ERR"}}});
    Connect(device, 24);
    // Waits long enough for the answers to come back also on a loaded machine.
    Open("DISPLAY Visible=\"1\"\n"
         "PROTOCOL Send=\"1\" Receive=\"1\" Status=\"1\" Date=\"1\" Time=\"1\" FileName=\"protocol.txt\"\n"
         "Send=\"A\" Receive=\"OK\" TimeOut=\"800\"\n"
         "Send=\"B\" Receive=\"OK\" TimeOut=\"800\"\n");
    form->show();
    form->CommandControlButtonStart->click();
    ASSERT_TRUE(WaitFor([&] { return Stopped(); }, 10s));
    // Each protocol line ends with a tab, a date as dd.mm.yyyy, a tab and a time as hh:mm:ss:mmm.
    const std::string stamp = R"(\t\d{2}\.\d{2}\.\d{4}\t\d{2}:\d{2}:\d{2}:\d{3})";
    // The regex must match the whole file, in order: each sent command, then its answer with PASS
    // or FAIL.
    const std::regex expected("A" + stamp + "\nOK" + stamp + "\tPASS\nB" + stamp + "\nERR" + stamp + "\tFAIL\n");
    const std::string protocol = ReadFile(dir / "protocol.txt");
    EXPECT_TRUE(std::regex_match(protocol, expected)) << protocol;
    // The tree may still update after the run counts as stopped, so row 1's state is waited for.
    EXPECT_TRUE(WaitFor([&] { return !Cell(1, 5).isEmpty(); }, 2s));
    EXPECT_EQ(Cell(0, 5), LangText("TERMINAL_CMD_EXECUTE", "label_state_pass"));
    EXPECT_EQ(Cell(1, 5), LangText("TERMINAL_CMD_EXECUTE", "label_state_fail"));
    EXPECT_EQ(Cell(1, 4), "1");
    // A stopped window keeps its list and starts again from the first command.
    form->CommandControlButtonStart->click();
    // The count is 3 because Received keeps the first run's A and B. The new A is the third frame.
    ASSERT_TRUE(Received(device, 3));
    EXPECT_EQ(device.Received()[2], "A");
}

TEST_F(CmdExecuteForm, ABreakpointHoldsUntilStart)
{
    SimDevice device;
    Connect(device, 25);
    // HoldOnBreakpoint in the DEBUG element makes the breakpoint on CMD_1 pause the run before B
    // is sent.
    Open("<COMMANDS>\n"
         "<DISPLAY Visible=\"1\"/><DEBUG HoldOnBreakpoint=\"1\"/>\n"
         "<CMD_0 Send=\"A\" TimeOut=\"50\"/>\n"
         "<CMD_1 Send=\"B\" TimeOut=\"50\" Breakpoint=\"1\"/>\n"
         "</COMMANDS>\n",
         "hold.xml");
    ASSERT_TRUE(form->xmlValid);
    form->show();
    form->CommandControlButtonStart->click();
    ASSERT_TRUE(Received(device, 1));
    ASSERT_TRUE(WaitFor([&] { return Paused(); }, 5s));
    // 300 ms is well past both 50 ms time-outs, so B missing means it is held, not late.
    QTest::qWait(300);
    EXPECT_EQ(device.Received(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(form->ButtonCancel->isEnabled());
    EXPECT_FALSE(form->CommandControlButtonStop->isEnabled());
    // Start resumes at the held command rather than the first: the device sees A, B, not A, A.
    form->CommandControlButtonStart->click();
    ASSERT_TRUE(Received(device, 2));
    EXPECT_EQ(device.Received(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(WaitFor([&] { return Stopped(); }, 5s));
}

TEST_F(CmdExecuteForm, AProtocolFileOutsideTheFolderIsRefusedBeforeAnythingIsSent)
{
    SimDevice device;
    Connect(device, 26);
    testsupport::TempDir elsewhere;
    elsewhere.WriteFile("victim.txt", "keep me\n");
    // The protocol file is an absolute path into another temporary folder that already holds text.
    Open("PROTOCOL Send=\"1\" Receive=\"1\" FileName=\"" + (elsewhere / "victim.txt") + "\"\nSend=\"A\"\n");
    QPointer<TTerminalCmdExecuteForm> tool(form);
    form->StartSendWithoutGUIExecute();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, plat::MessageIcon::Error);
    EXPECT_TRUE(prompts.messages[0].text.contains(QString::fromStdString(elsewhere / "victim.txt")))
        << prompts.messages[0].text.toStdString();
    // The windowless run ends through deleteLater. Flushing the deferred deletes shows that end at
    // once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tool.isNull()); // the windowless run ended
    // Set explicitly so that TearDown deletes nothing.
    form = nullptr;
    QTest::qWait(200);
    // After 200 ms the device has received nothing, and the other folder's file still holds its
    // text.
    EXPECT_TRUE(device.Received().empty());
    EXPECT_EQ(ReadFile(elsewhere / "victim.txt"), "keep me\n");
}

} // namespace
