// The terminal window: traffic from the hub, device commands, the command line, the log files.
#include "terminalfixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextFragment>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

class TerminalWindow : public TerminalFixture {
protected:
    // Hands a DXR notification with this mask and text to the registered NotificationBase user
    // from the calling thread, so tests post both from the GUI thread and from worker threads.
    static void Post(uint32_t mask, const std::string& text)
    {
        MscSingleInstance<NotificationBase>::GetUser()->Notify(new NotificationMsgDXR(1, mask, 0, text));
    }
    // Each call types the text and presses one key, Return unless told otherwise, so one call
    // submits one command line.
    void Type(const QString& text, Qt::Key key = Qt::Key_Return)
    {
        QTest::keyClicks(terminal->TerminalCommandLine, text);
        QTest::keyClick(terminal->TerminalCommandLine, key);
    }
};

TEST_F(TerminalWindow, FramesFromAnotherThreadShowInOrderAndProgramMessagesNever)
{
    MakeDialogs();
    // Before the first paint frames wait in the list.
    terminal = new TTerminalForm(host, *options, *userCommands);
    Post(NOTIFY_FRAME_RECEIVED, "early");
    EXPECT_FALSE(terminal->TerminalTimer->isActive());
    terminal->show();
    ASSERT_TRUE(WaitFor([this] { return LogLines().size() == 1; }));
    EXPECT_EQ(LogLines()[0], "DXR -> early");

    // From another thread: 100 frames, odd i sent and even i received, with program messages
    // posted at i = 0, 10, …, 90. Only the early line and the 100 frames may appear, 101 lines in
    // all.
    std::thread poster([] {
        for (int i = 0; i < 100; ++i) {
            Post(i % 2 ? NOTIFY_FRAME_SENT : NOTIFY_FRAME_RECEIVED, "F" + std::to_string(i));
            if (i % 10 == 0)
                Post(NOTIFY_PROGRAM_MESSAGE, "error.cannot_load_parameter");
        }
    });
    poster.join();
    ASSERT_TRUE(WaitFor([this] { return LogLines().size() == 101; }));
    const std::vector<QString> lines = LogLines();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(lines[size_t(i) + 1], QString(i % 2 ? "PC   -> F%1" : "DXR -> F%1").arg(i));
    EXPECT_EQ(host.lineCount, "101");
    // The 50 sent frames each set and clear panel 9, giving 100 texts that end empty.
    EXPECT_EQ(host.panels[9].size(), 100u) << "Tx set and cleared for each sent line";
    EXPECT_EQ(host.panels[9].back(), "");
    EXPECT_EQ(host.panels[8].front(), "Rx");
    // Waits 300 ms to confirm that no program message turns up late.
    QTest::qWait(300);
    EXPECT_EQ(LogLines().size(), 101u);

    // HEX shows the received "V" as "56 ".
    options->ReceiveDataFormat->button(kFormatHex)->click();
    Post(NOTIFY_FRAME_RECEIVED, "V");
    ASSERT_TRUE(WaitFor([this] { return LogLines().size() == 102; }));
    EXPECT_EQ(LogLines().back(), "DXR -> 56 ");

    // A hidden direction is dropped; Clear drops what waits.
    options->TransmitVisible->setChecked(false);
    Post(NOTIFY_FRAME_SENT, "hidden");
    Post(NOTIFY_FRAME_RECEIVED, "W");
    ASSERT_TRUE(WaitFor([this] { return LogLines().size() == 103; }));
    // "pending" is posted just before Clear. After 400 ms the log is still empty, so the queued
    // message was dropped rather than shown later.
    Post(NOTIFY_FRAME_RECEIVED, "pending");
    terminal->TerminalClearExecute();
    EXPECT_EQ(host.lineCount, "0");
    QTest::qWait(400);
    EXPECT_TRUE(LogLines().empty());

    // The terminal deletes itself on close, so the post afterwards must not reach the window.
    CloseTerminal();
    EXPECT_EQ(host.lineCount, "");
    Post(NOTIFY_FRAME_RECEIVED, "after close"); // no window to reach any more
}

TEST_F(TerminalWindow, CommandLineKeepsAHistoryOfTenAndEnterOnAnEmptyLineSendsCr)
{
    OpenTerminal();
    testsupport::SimDevice& sim = Connect(4);
    // Eleven lines C1 to C11. The history keeps ten, so C11 takes slot 0, where C1 was, while
    // slots 1 to 9 keep C2 to C10.
    for (int i = 1; i <= 11; ++i)
        Type(QString("C%1").arg(i));
    ASSERT_TRUE(sim.WaitReceived(11, 5s));
    EXPECT_EQ(terminal->HistoryEntry(0), "C11");
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(terminal->HistoryEntry(i), "C" + std::to_string(i + 1));
    // After C11 went into slot 0, the popup menu's Tag property is expected to be 1.
    EXPECT_EQ(terminal->TerminalCommandLinePopupMenu->property("Tag").toInt(), 1);
    EXPECT_TRUE(terminal->TerminalCommandLine->text().isEmpty());

    // An empty Return sends "\r" as the twelfth frame and leaves the history alone: slot 1 still
    // holds C2.
    Type("");
    ASSERT_TRUE(sim.WaitReceived(12, 5s));
    EXPECT_EQ(sim.Received()[11], "\r");
    EXPECT_EQ(terminal->HistoryEntry(1), "C2");
    // Escape sends ESC only on an empty line; with text it does nothing.
    Type("", Qt::Key_Escape);
    ASSERT_TRUE(sim.WaitReceived(13, 5s));
    EXPECT_EQ(sim.Received()[12], "\x1b");
    Type("keep", Qt::Key_Escape);
    EXPECT_EQ(terminal->TerminalCommandLine->text(), "keep");
    // Shift+F3 in the command line sends history entry Cmd2.
    terminal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(terminal));
    terminal->TerminalCommandLine->setFocus();
    QTest::keyClick(terminal->TerminalCommandLine, Qt::Key_F3, Qt::ShiftModifier);
    ASSERT_TRUE(sim.WaitReceived(14, 5s));
    EXPECT_EQ(sim.Received()[13], "C3");
    // After 200 ms exactly 14 frames, so the shortcut sent once.
    QTest::qWait(200);
    EXPECT_EQ(sim.Received().size(), 14u);
}

TEST_F(TerminalWindow, WithoutALinkNothingIsSentAndTheActionsStayUsable)
{
    OpenTerminal();
    // With no link the typed text stays in the line and nothing enters the history.
    Type("kept");
    EXPECT_EQ(terminal->TerminalCommandLine->text(), "kept");
    EXPECT_EQ(terminal->HistoryEntry(0), "");
    for (QAction* a : {terminal->TerminalDeviceReset, terminal->TerminalDeviceInfo, terminal->TerminalDeviceActivation,
                       terminal->TerminalSendUserCommand, terminal->KMVActivation}) {
        // Each action is triggered with no link and must still be enabled afterwards.
        a->trigger();
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
    terminal->Cmd[3]->trigger();
    EXPECT_TRUE(terminal->TerminalSendUserInputCommand->isEnabled());
}

TEST_F(TerminalWindow, DeviceCommandsFollowTheModelAndADisabledActionSendsNothing)
{
    host.edition = 2;
    host.disabledActions["TerminalDeviceInfo"] = true;
    OpenTerminal();
    EXPECT_FALSE(terminal->TerminalDeviceInfo->isEnabled());
    EXPECT_TRUE(terminal->TerminalDeviceCmdKMVActivationSpeedButton->isVisibleTo(terminal));
    EXPECT_EQ(terminal->TerminalDeviceActivation->text(), LangText("TERMINAL", "action_cmd_activation"));
    EXPECT_EQ(terminal->TerminalDeviceCmdActivationSpeedButton->toolTip(), "Start the measurement");
    EXPECT_EQ(terminal->windowTitle(), LangHeadline("TERMINAL"));
    testsupport::SimDevice& sim = Connect(6);
    // Info is disabled through the host, so the expected frames hold nothing from it.
    terminal->TerminalDeviceInfoExecute();
    terminal->TerminalDeviceActivationExecute(); // no device in the positioning edition
    host.deviceType = 0x750;
    terminal->TerminalDeviceActivationExecute(); // neither family: an empty frame
    terminal->SetDeviceCommandTexts({"", "", "", "M+", "M-"});
    terminal->TerminalDeviceActivationExecute();
    terminal->TerminalDeviceCmdKMVActivationSpeedButton->click();
    terminal->TerminalDeviceCmdKMVDeactivationSpeedButton->click();
    terminal->TerminalDeviceCmdResetSpeedButton->click();
    // Six frames in call order: the activation with no device type, the empty one for 0x750, the
    // activation text set by SetDeviceCommandTexts, the two KMV buttons, and the reset.
    ASSERT_TRUE(sim.WaitReceived(6, 5s));
    EXPECT_EQ(sim.Received(), (std::vector<std::string>{"M+", "", "M+", "MMT0100", "MM-", "H"}));
}

TEST_F(TerminalWindow, SendFileRunsTheCommandFileWithoutAWindowWhenItSaysSo)
{
    OpenTerminal();
    testsupport::SimDevice& sim = Connect(8);
    // One step that sends "V" with a 100 ms timeout, run once with no visible window.
    root.WriteFile("run.txt", "GENERAL Repeat=\"1\" Loop=\"1\"\nDISPLAY Visible=\"0\"\n"
                              "TimeOut=\"100\" Loop=\"1\" Breakpoint=\"0\" Receive=\"\" Send=\"V\"\n");
    prompts.AnswerFile(QString::fromStdString(root / "run.txt"));
    terminal->TerminalSendFileExecute();
    EXPECT_EQ(prompts.fileRequests.back().filter, "Text|*.TXT|Extensible Markup Language|*.XML");
    EXPECT_TRUE(prompts.fileRequests.back().mustExist);
    ASSERT_TRUE(WaitFor([&] { return sim.Received().size() == 1; }));
    EXPECT_EQ(sim.Received()[0], "V");
    // Cancelled: nothing.
    terminal->TerminalSendFileExecute();
    EXPECT_EQ(prompts.unanswered, 1);
}

TEST_F(TerminalWindow, FactoryDefaultOnADxr19IsFollowedByAReset)
{
    host.deviceType = 0x191;
    OpenTerminal();
    testsupport::SimDevice& sim = Connect(7);
    // "No" shows only the warning, which is why the first frame seen after the later "Yes" is
    // "PC20".
    prompts.AnswerMessage(plat::Answer::No);
    terminal->TerminalDeviceFactoryDefaultExecute();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, LangText("EXCEPTIONS", "warning.cmd_factory_default"));
    EXPECT_EQ(prompts.messages[0].buttons, plat::MessageButtons::YesNo);

    prompts.AnswerMessage(plat::Answer::Yes);
    QElapsedTimer clock;
    clock.start();
    // "Yes" sends "PC20" and keeps the action disabled while it waits. "H" follows no sooner than
    // about 3 s, with 2900 ms leaving room for timer slack.
    terminal->TerminalDeviceFactoryDefaultExecute();
    ASSERT_TRUE(sim.WaitReceived(1, 5s));
    EXPECT_EQ(sim.Received()[0], "PC20");
    EXPECT_FALSE(terminal->TerminalDeviceFactoryDefault->isEnabled());
    ASSERT_TRUE(WaitFor([&] { return sim.Received().size() == 2; }, 6000));
    EXPECT_GE(clock.elapsed(), 2900);
    EXPECT_EQ(sim.Received()[1], "H");
    EXPECT_TRUE(WaitFor([this] { return terminal->TerminalDeviceFactoryDefault->isEnabled(); }));

    // Closed while it waits: no reset, nothing left behind.
    prompts.AnswerMessage(plat::Answer::Yes);
    // The third run's "PC20" is frame 3. The window is closed during the wait, and 3.5 s later
    // there are still 3 frames, so no reset went out.
    terminal->TerminalDeviceFactoryDefaultExecute();
    ASSERT_TRUE(sim.WaitReceived(3, 5s));
    CloseTerminal();
    QTest::qWait(3500);
    EXPECT_EQ(sim.Received().size(), 3u);

    // Another model gets no reset.
    host.deviceType = 0x610;
    OpenTerminal();
    prompts.AnswerMessage(plat::Answer::Yes);
    terminal->TerminalDeviceFactoryDefaultExecute();
    ASSERT_TRUE(sim.WaitReceived(4, 5s));
    EXPECT_TRUE(terminal->TerminalDeviceFactoryDefault->isEnabled());
}

TEST_F(TerminalWindow, LogSavedAndLoadedKeepsTextAndColours)
{
    OpenTerminal();
    // With numbering on, each line starts with its number and three spaces. Sent lines are
    // expected black and received lines red.
    options->TerminalDisplayLineNumber->setChecked(true);
    Post(NOTIFY_FRAME_SENT, "V");
    Post(NOTIFY_FRAME_RECEIVED, "DXR 51  V 03.01");
    ASSERT_TRUE(WaitFor([this] { return LogLines().size() == 2; }));
    const std::vector<QString> before = LogLines();
    EXPECT_EQ(before[0], "1   PC   -> V");
    const QString path = QString::fromStdString(root / "log.qtf");
    prompts.AnswerFile(path);
    terminal->TerminalSaveAsExecute();
    EXPECT_EQ(prompts.fileRequests.back().filter, "Terminal file|*.QTF");
    EXPECT_EQ(prompts.fileRequests.back().title, "Save file");
    // Cleared first, so everything seen after the load comes from the file.
    terminal->TerminalClearExecute();
    ASSERT_TRUE(LogLines().empty());

    prompts.AnswerFile(path);
    terminal->TerminalLoadFileExecute();
    EXPECT_EQ(LogLines(), before);
    EXPECT_EQ(terminal->TerminalOpenDialog.fileName, path);
    auto colour = [this](int block) {
        QTextBlock b = terminal->TerminalRichEdit->document()->findBlockByNumber(block);
        return b.begin().fragment().charFormat().foreground().color();
    };
    EXPECT_EQ(colour(0), QColor(Qt::black));
    EXPECT_EQ(colour(1), QColor(Qt::red));
    // The line count follows the loaded file, so the next frame is numbered 3.
    EXPECT_EQ(host.lineCount, "2");
    // Later lines go after the loaded ones.
    Post(NOTIFY_FRAME_RECEIVED, "next");
    ASSERT_TRUE(WaitFor([this] { return LogLines().size() == 3; }));
    EXPECT_EQ(LogLines()[2], "3   DXR -> next");
}

TEST_F(TerminalWindow, FailedLogSaveSaysSoAndKeepsThePreviousFile)
{
    OpenTerminal();
    Post(NOTIFY_FRAME_RECEIVED, "first");
    ASSERT_TRUE(WaitFor([this] { return LogLines().size() == 1; }));
    const std::string folder = root / "logs";
    root.MakeDir("logs");
    const QString path = QString::fromStdString(folder + "/log.qtf");
    prompts.AnswerFile(path);
    terminal->TerminalSaveAsExecute();
    // The first save must pass without a message; its contents are kept to compare later.
    ASSERT_TRUE(prompts.messages.empty());
    const std::string before = testsupport::ReadFile(folder + "/log.qtf");

    // A folder nobody may write to: the old log stays whole and the user is told.
    Post(NOTIFY_FRAME_RECEIVED, "second");
    ASSERT_TRUE(WaitFor([this] { return LogLines().size() == 2; }));
    // Read and search only: no file can be created or replaced in the folder. Full rights come
    // back right away so the temporary folder can still be removed.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    prompts.AnswerFile(path);
    terminal->TerminalSaveAsExecute();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    // Root ignores these permission bits, so the failure is checked only for other users.
    if (::geteuid() != 0) {
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, LangText("TERMINAL", "error_save_log"));
        EXPECT_EQ(prompts.messages[0].icon, plat::MessageIcon::Error);
        // A failed save leaves the document marked modified.
        EXPECT_TRUE(terminal->TerminalRichEdit->document()->isModified());
        EXPECT_EQ(testsupport::ReadFile(folder + "/log.qtf"), before);
    }

    // A name that is a folder cannot be written even by root.
    prompts.messages.clear();
    const std::string kept = testsupport::ReadFile(folder + "/log.qtf");
    // A folder with the target's name cannot be opened as a file even by root.
    root.MakeDir("logs/taken.QTF");
    prompts.AnswerFile(QString::fromStdString(folder + "/taken.QTF"));
    terminal->TerminalSaveAsExecute();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, LangText("TERMINAL", "error_save_log"));
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/taken.QTF"));
    EXPECT_EQ(testsupport::ReadFile(folder + "/log.qtf"), kept);
}

// A device streaming for hours: the log and the queue keep their newest lines, numbered on.
TEST_F(TerminalWindow, AHundredThousandLinesKeepTheLogAndTheQueueBounded)
{
    MakeDialogs();
    options->TerminalDisplayLineNumber->setChecked(true);
    // Not shown, so every post stays in the pending queue.
    terminal = new TTerminalForm(host, *options, *userCommands);
    // Before the first paint nothing is drained: the queue keeps only its newest messages.
    std::thread poster([] {
        for (int i = 1; i <= 100000; ++i)
            Post(NOTIFY_FRAME_RECEIVED, "F" + std::to_string(i));
    });
    poster.join();
    terminal->show();
    // After show only the newest kMaxPendingMessages remain. The numbering still counts all 100000
    // frames, so the first kept line is number 100000 - kept + 1.
    const size_t kept = TTerminalForm::kMaxPendingMessages;
    ASSERT_TRUE(WaitFor([&] { return LogLines().size() == kept; }, 60000));
    std::vector<QString> lines = LogLines();
    auto line = [](int n) { return QString("%1   DXR -> F%1").arg(n); };
    EXPECT_EQ(lines.front(), line(int(100000 - kept + 1))) << lines.front().toStdString();
    EXPECT_EQ(lines.back(), line(100000));
    EXPECT_EQ(host.lineCount, "100000");

    // Drained as they come, the log drops its oldest lines.
    std::thread more([] {
        // kMaxLogLines more frames. Once the last one shows, the log holds exactly kMaxLogLines
        // lines and the oldest have gone.
        for (int i = 100001; i <= 100000 + TTerminalForm::kMaxLogLines; ++i)
            Post(NOTIFY_FRAME_RECEIVED, "F" + std::to_string(i));
    });
    more.join();
    const int last = 100000 + TTerminalForm::kMaxLogLines;
    ASSERT_TRUE(
        WaitFor([&] { return !LogLines().empty() && LogLines().back().endsWith(QString("F%1").arg(last)); }, 60000));
    lines = LogLines();
    EXPECT_EQ(int(lines.size()), TTerminalForm::kMaxLogLines);
    EXPECT_EQ(lines.front(), line(last - TTerminalForm::kMaxLogLines + 1));
    EXPECT_EQ(host.lineCount, QString::number(last));

    // Clear also restarts the numbering, so the next line is number 1.
    terminal->TerminalClearExecute();
    EXPECT_EQ(host.lineCount, "0");
    Post(NOTIFY_FRAME_RECEIVED, "again");
    ASSERT_TRUE(WaitFor([this] { return LogLines().size() == 1; }));
    EXPECT_EQ(LogLines()[0], "1   DXR -> again");
}

// A log that cannot be read, is no file or is damaged is reported; a pipe picked in the dialog does
// not block.
TEST_F(TerminalWindow, ALogThatCannotBeLoadedIsReported)
{
    OpenTerminal();
    Post(NOTIFY_FRAME_RECEIVED, "kept");
    ASSERT_TRUE(WaitFor([this] { return LogLines().size() == 1; }));
    // A named pipe: opening it for reading would wait for a writer, but a message is expected
    // instead.
    ASSERT_EQ(::mkfifo((root / "pipe.qtf").c_str(), 0600), 0);
    root.MakeDir("folder.qtf");
    {
        std::ofstream big(root / "big.qtf");
    }
    // Extends the empty file with zero bytes to one byte over the size limit.
    std::filesystem::resize_file(root / "big.qtf", TTerminalForm::kMaxLogFileBytes + 1);
    const struct {
        std::string name;
        const char* key;
        plat::MessageIcon icon;
    } cases[] = {
        {"missing.qtf", "error_load_log_unreadable", plat::MessageIcon::Error},
        {"pipe.qtf", "error_load_log_no_file", plat::MessageIcon::Error},
        {"folder.qtf", "error_load_log_no_file", plat::MessageIcon::Error},
        {"big.qtf", "error_load_log_too_large", plat::MessageIcon::Error},
    };
    for (const auto& c : cases) {
        prompts.messages.clear();
        const QString path = QString::fromStdString(root / c.name);
        prompts.AnswerFile(path);
        terminal->TerminalLoadFileExecute();
        ASSERT_EQ(prompts.messages.size(), 1u) << c.name;
        EXPECT_EQ(prompts.messages[0].icon, c.icon) << c.name;
        // Only the first 12 characters of the formatted text are compared; the path is checked
        // separately below.
        EXPECT_TRUE(prompts.messages[0].text.startsWith(LangText("TERMINAL", c.key).arg(path).left(12)))
            << prompts.messages[0].text.toStdString();
        EXPECT_TRUE(prompts.messages[0].text.contains(path)) << c.name;
        // After each failure the earlier log must be left exactly as it was.
        EXPECT_EQ(LogLines(), std::vector<QString>{"DXR -> kept"}) << c.name << ": the log stays";
    }

    // A damaged log shows what could be read and says so.
    root.WriteFile("damaged.qtf", "{\\rtf1\\ansi {\\colortbl;\\red255\\green0\\blue0;}\\cf1 half a line");
    prompts.messages.clear();
    prompts.AnswerFile(QString::fromStdString(root / "damaged.qtf"));
    terminal->TerminalLoadFileExecute();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, plat::MessageIcon::Warning);
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_TRUE(LogLines()[0].contains("half a line"));
    EXPECT_EQ(host.lineCount, "1");
}

} // namespace
