// The run over a fake window whose timer the test turns by hand, in virtual milliseconds, with a
// protocol stack on an in-memory line; answers are posted to the hub as the read thread would.

#include "notificationbase.h"
#include "protocol/ptkitfdxrframe.h"
#include "support/simhub.h"
#include "support/simline.h"
#include "support/tempdir.h"
#include "terminalcmdrun.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <vector>

using TCommand = TerminalCmdFile::TCommand;
using testsupport::ReadFile;

namespace {

// FakeView records what the run asks of its window. The timer holds the interval and is emptied on
// stop. looks collects each control state as a word. results collects answer verdicts, and refused
// and outside collect the protocol names that were reported.
class FakeView : public TerminalCmdRun::View {
public:
    void StartTimer(uint32_t milliseconds) override { timer = milliseconds; }
    void StopTimer() override { timer.reset(); }
    void InitGUIControlStart() override { looks.push_back("running"); }
    void InitGUIControlPause() override { looks.push_back("paused"); }
    void InitGUIControlStop() override { looks.push_back("stopped"); }
    void CloseWithoutGUI() override { closed = true; }
    // The mutex guards results, and the tests take it before reading them.
    void ShowAnswerResult(uint32_t index, bool pass) override
    {
        std::lock_guard lock(mutex);
        results.emplace_back(index, pass);
    }
    void ProtocolFileRefused(const std::string& path) override { refused.push_back(path); }
    void ProtocolFileOutside(const std::string& name, const std::string& folder) override
    {
        outside.push_back(name + " in " + folder);
    }

    std::optional<uint32_t> timer;
    std::vector<std::string> looks;
    bool closed = false;
    std::mutex mutex;
    std::vector<std::pair<uint32_t, bool>> results;
    std::vector<std::string> refused;
    std::vector<std::string> outside;
};

// The protocol stack over the in-memory line is built in SetUp and dropped in TearDown. The run is
// bound to file and view. The command file lies in dir, so protocol names resolve there.
class CmdRun : public ::testing::Test {
protected:
    // The text of one NOTIFY_FRAME_SENT message and the virtual time at which it was seen.
    struct Sent {
        std::string text;
        uint64_t at;
    };

    void SetUp() override
    {
        stack = std::make_unique<PtkItfDXRFrame>(line.get(), nullptr, nullptr, PtkDXRFrame::FramingParameter());
        // This sets the folder against which protocol file names are resolved.
        run.SetCommandFile(dir / "commands.xml");
    }
    void TearDown() override { stack.reset(); }

    // Timer events while the timer is on, for at most forMs of virtual time or until stop() holds.
    void Pump(uint64_t forMs, const std::function<bool()>& stop = nullptr)
    {
        // Each tick adds the current timer interval to now and calls TimerTimer. Ticking goes on
        // only while the next tick fits before end and the timer is on. For example, a 500 ms
        // timer with forMs 10000 allows at most 20 ticks. The guard caps the count at 100000 so a
        // run that never stops cannot hang the test. Frames sent during a tick get that tick's
        // time.
        const uint64_t end = now + forMs;
        for (int guard = 0; guard < 100000 && view.timer && now + *view.timer <= end; ++guard) {
            now += *view.timer;
            const size_t before = hub.Messages(NOTIFY_FRAME_SENT).size();
            run.TimerTimer();
            const auto all = hub.Messages(NOTIFY_FRAME_SENT);
            for (size_t i = before; i < all.size(); ++i)
                sent.push_back({all[i].text, now});
            if (stop && stop())
                return;
        }
    }
    // Stops as soon as count frames are out, leaving the run in its wait so answers can be posted
    // during it.
    void PumpUntilSent(size_t count)
    {
        Pump(100000, [&] { return sent.size() >= count; });
    }
    std::vector<std::string> SentTexts() const
    {
        std::vector<std::string> texts;
        for (const Sent& s : sent)
            texts.push_back(s.text);
        return texts;
    }
    // The protocol file beside the command file, with the columns asked for.
    void Protocol(uint32_t send, uint32_t receive, uint32_t status, const std::string& name = "protocol.txt")
    {
        file.settings.protocolSend = send;
        file.settings.protocolReceive = receive;
        file.settings.status = status;
        file.settings.fileName = name;
    }
    // A pause counts whether it is already in force or is still pending as the next state.
    bool Paused() const
    {
        return run.State() == TerminalCmdRun::RunPause || run.NextState() == TerminalCmdRun::RunPause;
    }

    testsupport::HubRecorder hub;
    std::unique_ptr<testsupport::MemorySerialItf> line = std::make_unique<testsupport::MemorySerialItf>();
    std::unique_ptr<PtkItfDXRFrame> stack;
    testsupport::TempDir dir;
    TerminalCmdFile file;
    FakeView view;
    // Members start in declaration order, so run must come after file and view.
    TerminalCmdRun run{file, view};
    uint64_t now = 0;
    std::vector<Sent> sent;
};

// Each send is followed by a wait of its TimeOut. The 600 bound allows one tick of overshoot.
// After the last wait, the windowless run closes the view, stops the timer and empties
// commandVector.
TEST_F(CmdRun, EachCommandIsSentLoopTimesAndEachSendWaitsItsTimeOut)
{
    file.commandVector = {TCommand("A", "", 500, 2, false), TCommand("B", "", 500, 2, false)};
    run.StartSendWithoutGUI();
    Pump(10000);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{"A", "A", "B", "B"}));
    ASSERT_EQ(sent.size(), 4u);
    for (size_t i = 1; i < sent.size(); ++i) {
        EXPECT_GE(sent[i].at - sent[i - 1].at, 500u) << i;
        EXPECT_LT(sent[i].at - sent[i - 1].at, 600u) << i;
    }
    // The last wait is kept too, then the windowless run closes its window and drops its list.
    EXPECT_GE(now - sent.back().at, 500u);
    EXPECT_TRUE(view.closed);
    EXPECT_FALSE(view.timer);
    EXPECT_TRUE(file.commandVector.empty());
}

// With repeat 1 the list runs loop times, so 3 gives three passes and 0 gives none. With repeat 0
// it runs once, whatever loop says. B has Loop 0 and is skipped in every case, so only "A" is ever
// sent.
TEST_F(CmdRun, PassesThroughTheListAndSkippedCommands)
{
    struct Case {
        uint32_t repeat, loop;
        size_t sends;
    } cases[] = {{1, 3, 3}, {1, 0, 0}, {0, 5, 1}, {0, 0, 1}};
    for (const Case& c : cases) {
        TerminalCmdFile f;
        f.settings.repeat = c.repeat;
        f.settings.loop = c.loop;
        f.commandVector = {TCommand("A", "", 20, 1, false), TCommand("B", "", 20, 0, false)};
        FakeView v;
        TerminalCmdRun r(f, v);
        hub.Clear();
        r.StartSendWithoutGUI();
        for (int i = 0; i < 1000 && v.timer; ++i)
            r.TimerTimer();
        EXPECT_TRUE(v.closed);
        EXPECT_EQ(hub.Messages(NOTIFY_FRAME_SENT).size(), c.sends) << c.repeat << " x" << c.loop;
        for (const auto& m : hub.Messages(NOTIFY_FRAME_SENT))
            EXPECT_EQ(m.text, "A");
    }
}

// With HoldOnBreakpoint, the run pauses before sending B, the command that has the breakpoint.
// StartClick resumes it, and B then goes out twice (its Loop is 2) before C. With a window, the
// end only stops the run.
TEST_F(CmdRun, ABreakpointHoldsUntilStart)
{
    file.settings.visible = 1;
    file.settings.holdOnBreakpoint = 1;
    file.commandVector = {TCommand("A", "", 50, 1, false), TCommand("B", "", 50, 2, true),
                          TCommand("C", "", 50, 1, false)};
    run.StartSendWithGUI();
    run.StartClick();
    Pump(5000);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(run.BreakpointHold());
    EXPECT_EQ(view.looks.back(), "paused");
    run.StartClick();
    Pump(5000);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{"A", "B", "B", "C"}));
    // With the window the run only stops: the list stays for the next start.
    EXPECT_EQ(view.looks.back(), "stopped");
    EXPECT_FALSE(view.closed);
    EXPECT_FALSE(run.Started());
    EXPECT_EQ(file.commandVector.size(), 3u);
}

// Each NextClick sends once and pauses, counting Loop repeats one by one. The fourth click passes
// the end and stops the run. After a new NextClick, PrevClick at the list's start ends the pass
// instead of stepping back.
TEST_F(CmdRun, NextStepsOneSendAtATimeAndPrevBeforeTheListEndsThePass)
{
    file.settings.visible = 1;
    file.commandVector = {TCommand("A", "", 50, 2, false), TCommand("B", "", 50, 1, false)};
    run.StartSendWithGUI();
    const std::vector<std::vector<std::string>> afterEachNext = {{"A"}, {"A", "A"}, {"A", "A", "B"}};
    for (const auto& expected : afterEachNext) {
        run.NextClick();
        Pump(5000);
        EXPECT_EQ(SentTexts(), expected);
        EXPECT_TRUE(Paused());
    }
    run.NextClick(); // past the end of the only pass
    Pump(5000);
    EXPECT_EQ(view.looks.back(), "stopped");

    sent.clear();
    hub.Clear();
    run.NextClick();
    Pump(5000);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{"A"}));
    run.PrevClick();
    Pump(5000);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(view.looks.back(), "stopped");
}

// The pause asked for during the last wait is never reached, so the request outlives the run. The
// next StartClick only clears it and sends nothing, and the one after that runs again.
TEST_F(CmdRun, StartAfterARunEndedWithAPendingPauseOnlyClearsIt)
{
    file.settings.visible = 1;
    file.commandVector = {TCommand("A", "", 100, 1, false)};
    run.StartSendWithGUI();
    run.StartClick();
    PumpUntilSent(1);
    run.PauseClick(); // during the wait; the run ends before it would pause
    Pump(5000);
    EXPECT_EQ(view.looks.back(), "stopped");
    EXPECT_TRUE(run.PauseRequest());
    run.StartClick();
    Pump(5000);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_FALSE(run.PauseRequest());
    run.StartClick();
    Pump(5000);
    EXPECT_EQ(sent.size(), 2u);
}

// Answers are compared with Receive exactly, so "ok" fails. A first argument of 0 fails even with
// the right text. Every verdict is tied to command index 0. B expects nothing, so "X" is logged
// without a verdict and shows no result. Once the run ends it stops listening.
TEST_F(CmdRun, AnswersArePassOrFailWithDateAndTimeInTheProtocol)
{
    Protocol(1, 1, 1);
    file.settings.date = 1;
    file.settings.time = 1;
    file.commandVector = {TCommand("A", "OK", 200, 1, false), TCommand("B", "", 200, 1, false)};
    run.StartSendWithoutGUI();
    EXPECT_TRUE(run.Listening());
    PumpUntilSent(1);
    NotificationPost(1, NOTIFY_FRAME_RECEIVED, "OK");
    NotificationPost(1, NOTIFY_FRAME_RECEIVED, "ok");
    NotificationPost(0, NOTIFY_FRAME_RECEIVED, "OK"); // right text, bad checksum
    PumpUntilSent(2);
    NotificationPost(1, NOTIFY_FRAME_RECEIVED, "X"); // B expects nothing: no result
    Pump(5000);
    EXPECT_FALSE(run.Listening());

    // stamp matches the date and time columns. The whole protocol must match in order: the send,
    // the three answers with verdicts, then B and its unchecked answer.
    const std::string stamp = R"(\t\d{2}\.\d{2}\.\d{4}\t\d{2}:\d{2}:\d{2}:\d{3})";
    const std::regex expected("A" + stamp + "\n" + "OK" + stamp + "\tPASS\n" + "ok" + stamp + "\tFAIL\n" + "OK" +
                              stamp + "\tFAIL\n" + "B" + stamp + "\n" + "X" + stamp + "\n");
    const std::string protocol = ReadFile(dir / "protocol.txt");
    EXPECT_TRUE(std::regex_match(protocol, expected)) << protocol;
    std::lock_guard lock(view.mutex);
    EXPECT_EQ(view.results, (std::vector<std::pair<uint32_t, bool>>{{0, true}, {0, false}, {0, false}}));
}

// With BreakOnFaild set, a failing answer sets the pause request and makes pause the next state.
// With PROTOCOL Receive 0 the run does not listen: the same bad answer pauses nothing, and the
// emptied protocol stays empty. The first StartClick only clears the request left from before.
TEST_F(CmdRun, AWrongAnswerPausesOnlyWhileTheRunListens)
{
    file.settings.visible = 1;
    file.settings.breakOnFaild = 1;
    file.settings.protocolReceive = 1;
    file.commandVector = {TCommand("A", "OK", 1000, 1, false)};
    run.StartSendWithGUI();
    run.StartClick();
    PumpUntilSent(1);
    NotificationPost(1, NOTIFY_FRAME_RECEIVED, "OK");
    EXPECT_FALSE(run.PauseRequest());
    NotificationPost(1, NOTIFY_FRAME_RECEIVED, "NO");
    EXPECT_TRUE(run.PauseRequest());
    EXPECT_EQ(run.NextState(), TerminalCmdRun::RunPause);
    run.StopClick();
    Pump(5000);

    // PROTOCOL Receive 0: nobody listens, the protocol is emptied and gets nothing.
    Protocol(1, 0, 0);
    dir.WriteFile("protocol.txt", "earlier run\n");
    run.StartClick(); // clears the request only
    run.StartClick();
    EXPECT_FALSE(run.Listening());
    PumpUntilSent(2);
    NotificationPost(1, NOTIFY_FRAME_RECEIVED, "NO");
    EXPECT_FALSE(run.PauseRequest());
    Pump(5000);
    EXPECT_EQ(ReadFile(dir / "protocol.txt"), "");
}

// Every StartClick empties the protocol before the run writes to it again. A folder as the
// protocol name is reported once, with its full path, and the run still sends, making three sends
// in all.
TEST_F(CmdRun, TheProtocolIsEmptiedAtEveryStartAndARefusedOneIsReported)
{
    file.settings.visible = 1;
    Protocol(1, 1, 0);
    file.commandVector = {TCommand("A", "", 20, 1, false)};
    run.StartSendWithGUI();
    run.StartClick();
    Pump(5000);
    EXPECT_EQ(ReadFile(dir / "protocol.txt"), "A\n");
    run.StartClick();
    EXPECT_EQ(ReadFile(dir / "protocol.txt"), "");
    Pump(5000);
    EXPECT_EQ(ReadFile(dir / "protocol.txt"), "A\n");

    dir.MakeDir("folder");
    file.settings.fileName = "folder";
    run.StartClick();
    EXPECT_EQ(view.refused, (std::vector<std::string>{dir / "folder"}));
    Pump(5000);
    EXPECT_EQ(sent.size(), 3u); // the run itself goes on
}

// Without a window, a name outside the folder is reported with the folder and the view closes.
// This happens before any send or listening, and the outside file keeps its text. commandVector is
// set again each time because the windowless run empties it. With a window, StartClick and
// NextClick each report the name and start nothing. A name below the folder then runs normally.
TEST_F(CmdRun, AProtocolFileOutsideTheCommandFilesFolderStopsTheRunBeforeItSends)
{
    testsupport::TempDir elsewhere;
    elsewhere.WriteFile("victim.txt", "keep me\n");
    file.commandVector = {TCommand("A\nB", "", 20, 1, false)};
    for (const std::string& name : {elsewhere / "victim.txt", std::string("../victim.txt")}) {
        view.outside.clear();
        view.closed = false;
        Protocol(1, 1, 0, name);
        file.commandVector = {TCommand("A\nB", "", 20, 1, false)};
        run.StartSendWithoutGUI();
        Pump(5000);
        EXPECT_EQ(view.outside, (std::vector<std::string>{name + " in " + dir.Path()})) << name;
        EXPECT_TRUE(view.closed) << name;
        EXPECT_FALSE(run.Listening()) << name;
        EXPECT_TRUE(hub.Messages(NOTIFY_FRAME_SENT).empty()) << name;
    }
    EXPECT_EQ(ReadFile(elsewhere / "victim.txt"), "keep me\n");

    // With the window, Start refuses and the run stays as it was; a name below the folder runs.
    file.settings.visible = 1;
    view.outside.clear();
    file.commandVector = {TCommand("A", "", 20, 1, false)};
    run.StartSendWithGUI();
    run.StartClick();
    run.NextClick();
    Pump(5000);
    EXPECT_EQ(view.outside.size(), 2u);
    EXPECT_FALSE(run.Started());
    EXPECT_TRUE(sent.empty());
    dir.MakeDir("logs");
    Protocol(1, 1, 0, "logs/run.txt");
    run.StartClick();
    Pump(5000);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(ReadFile(dir / "logs/run.txt"), "A\n");
}

// Without a protocol stack, nothing can be sent, and the windowless run ends and closes at its
// first send.
TEST_F(CmdRun, WithoutAProtocolInterfaceTheRunEndsAtItsFirstSend)
{
    stack.reset();
    file.commandVector = {TCommand("A", "", 20, 1, false)};
    run.StartSendWithoutGUI();
    Pump(5000);
    EXPECT_TRUE(view.closed);
    EXPECT_TRUE(hub.Messages(NOTIFY_FRAME_SENT).empty());
}

// Shutdown while paused and listening stops the timer and the listening. A later answer writes
// nothing to the protocol and shows no result. The run's notification item name is released, so
// registering it again does not throw.
TEST_F(CmdRun, ShutdownWhilePausedLeavesNoTimerAndNoCallback)
{
    file.settings.visible = 1;
    Protocol(0, 1, 1);
    file.commandVector = {TCommand("A", "OK", 50, 2, false)};
    run.StartSendWithGUI();
    run.NextClick();
    Pump(5000);
    ASSERT_TRUE(Paused());
    ASSERT_TRUE(run.Listening());
    run.Shutdown();
    EXPECT_FALSE(view.timer);
    EXPECT_FALSE(run.Listening());
    NotificationPost(1, NOTIFY_FRAME_RECEIVED, "OK");
    EXPECT_EQ(ReadFile(dir / "protocol.txt"), "");
    std::lock_guard lock(view.mutex);
    EXPECT_TRUE(view.results.empty());
    // The item name is free again.
    EXPECT_NO_THROW(hub.Hub().Register(NotificationItem(TerminalCmdRun::NOTIFICATION_ITEM, nullptr)));
    hub.Hub().Unregister(NotificationItem(TerminalCmdRun::NOTIFICATION_ITEM, nullptr));
}

// While the first run listens, the second one gets no answer checks. When the second run is
// destroyed, the first keeps listening. With the send column off, the first protocol gets only the
// verdict line, and the second gets nothing.
TEST_F(CmdRun, ASecondRunWhileTheFirstListensGoesWithoutAnswerChecks)
{
    Protocol(0, 1, 1, "first.txt");
    file.commandVector = {TCommand("A", "OK", 1000, 1, false)};
    run.StartSendWithoutGUI();
    ASSERT_TRUE(run.Listening());

    TerminalCmdFile second = file;
    second.settings.fileName = "second.txt";
    FakeView secondView;
    {
        TerminalCmdRun other(second, secondView);
        other.SetCommandFile(dir / "other.xml");
        other.StartSendWithoutGUI();
        EXPECT_FALSE(other.Listening());
    }
    EXPECT_TRUE(run.Listening()); // the second run's end took nothing away
    PumpUntilSent(1);
    NotificationPost(1, NOTIFY_FRAME_RECEIVED, "OK");
    EXPECT_EQ(ReadFile(dir / "first.txt"), "OK\tPASS\n");
    EXPECT_EQ(ReadFile(dir / "second.txt"), "");
}

} // namespace
