/*
 * Drives a command file's run as a state machine stepped by the view's timer: each tick runs one
 * state, and the clicks and the hub callback mostly set nextState_, which takes effect at the next
 * RunDispatch step. StartSend decides from the settings what the run logs and checks, claims the
 * hub item and opens the protocol file. The send states then walk commandVector, repeating each
 * command and the whole list as the settings ask. Answers arrive on the hub's thread in
 * OnNotification, which reads only the mutex-guarded copies in listen_ and expectedAnswer_, and
 * writes the protocol lines.
 */
#include "terminalcmdrun.h"

#include "mscsingleinstance.h"
#include "notificationbase.h"
#include "posix/system.h"
#include "protocol/ptkinterface.h"
#include "protocol/ptkmessage.h"

namespace {

// The run that holds the hub item; the item name is unique, so there is at most one. A second run
// started meanwhile goes without protocol and answer checks.
std::atomic<TerminalCmdRun*> g_listener{nullptr};

} // namespace

TerminalCmdRun::TerminalCmdRun(TerminalCmdFile& file, View& view) : file_(file), view_(view) {}

TerminalCmdRun::~TerminalCmdRun()
{
    // The view may be gone already: only the hub item is ended here.
    UnregisterCommunicationNotification();
}

std::string TerminalCmdRun::ExpectedAnswer() const
{
    std::lock_guard lock(mutex_);
    return expectedAnswer_;
}

void TerminalCmdRun::SetExpectedAnswer(const std::string& answer)
{
    std::lock_guard lock(mutex_);
    expectedAnswer_ = answer;
}

void TerminalCmdRun::SetCommandFile(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // "a.cmd" gives ".", "/home/u/a.cmd" gives "/home/u", and "/a.cmd" keeps the single slash,
    // giving "/".
    commandFolder_ = slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

void TerminalCmdRun::StartClick()
{
    // A paused run only resumes here, keeping its index and repetition count; only a run that has
    // not started is set up anew.
    if (pauseRequest_.load())
        pauseRequest_ = false;
    else if (!started_ && !StartSend())
        return;
    nextState_ = RunSendCommand;
    state_ = RunNextCommand;
    file_.settings.mode = 0;
}

void TerminalCmdRun::PauseClick()
{
    // The flag makes the next Start a resume; the pause itself begins when the timer next passes
    // through RunDispatch.
    pauseRequest_ = true;
    nextState_ = RunPause;
}

void TerminalCmdRun::StopClick()
{
    nextState_ = RunStop;
}

void TerminalCmdRun::NextClick()
{
    if (!started_) {
        if (!StartSend())
            return;
        state_ = RunNextCommand;
    }
    // The step state sets mode 1, so every later send pauses again until Start is clicked.
    nextState_ = RunStepForward;
}

void TerminalCmdRun::PrevClick()
{
    if (!started_) {
        if (!StartSend())
            return;
        state_ = RunNextCommand;
    }
    // After a command's last send the index has already moved on, so from index 2 this makes it 1
    // and sends the command just shown again.
    nextState_ = RunStepBack;
}

void TerminalCmdRun::StartSendWithGUI()
{
    state_ = RunDispatch;
    nextState_ = RunDispatch;
    view_.StartTimer(STEP_INTERVAL_MS);
}

void TerminalCmdRun::StartSendWithoutGUI()
{
    // A run without a window has nobody to click Start, so all pausing and stepping is switched
    // off.
    TerminalCmdSettings& s = file_.settings;
    s.visible = 0;
    s.mode = 0;
    s.breakOnFaild = 0;
    s.holdOnBreakpoint = 0;
    nextState_ = RunSendCommand;
    state_ = RunNextCommand;
    if (StartSend())
        return;
    state_ = RunIdle;
    nextState_ = RunIdle;
    // On failure the list is dropped before the view closes, as StopSend does without a window.
    file_.commandVector.clear();
    view_.CloseWithoutGUI();
}

bool TerminalCmdRun::StartSend()
{
    const TerminalCmdSettings& s = file_.settings;
    const bool named = !s.fileName.empty();
    // The folder check runs only when a protocol file will really be written; a name alone with
    // both protocol flags off is ignored.
    const bool logging = named && (s.protocolSend != 0 || s.protocolReceive != 0);
    // A command file from elsewhere must not choose where the program writes.
    if (logging && !TerminalCmdProtocol::StaysInside(commandFolder_, s.fileName)) {
        view_.ProtocolFileOutside(s.fileName, commandFolder_);
        return false;
    }
    {
        // listen_ and expectedAnswer_ are read by OnNotification on the hub's thread, so they
        // change only under the lock.
        std::lock_guard lock(mutex_);
        listen_.logSend = named && s.protocolSend != 0;
        listen_.logReceive = named && s.protocolReceive != 0;
        listen_.judge = s.status != 0;
        listen_.date = s.date != 0;
        listen_.time = s.time != 0;
        listen_.breakOnFaild = s.breakOnFaild != 0;
        expectedAnswer_.clear();
    }
    // Answers, their checks and the sent lines all reach this run only through the hub item, which
    // is claimed only when received frames are logged.
    if (s.protocolReceive != 0)
        RegisterCommunicationNotification();
    // Stopping first keeps lines of a previous run out of the new file.
    protocol_.Stop();
    if (logging) {
        const TerminalCmdProtocol::StartResult started = protocol_.Start(commandFolder_, s.fileName);
        if (started == TerminalCmdProtocol::StartResult::Outside) {
            // A link on the way leads out of the folder.
            UnregisterCommunicationNotification();
            view_.ProtocolFileOutside(s.fileName, commandFolder_);
            return false;
        }
        // A Refused or Failed file does not stop the run: it goes on without lines or, when
        // Failed, retries with each line.
        if (started == TerminalCmdProtocol::StartResult::Refused)
            view_.ProtocolFileRefused(protocol_.Path());
    }
    actualCommandIndex_ = 0;
    repetitionCount_ = 0;
    passCount_ = 0;
    breakpointHold_ = false;
    started_ = true;
    view_.StartTimer(STEP_INTERVAL_MS);
    return true;
}

void TerminalCmdRun::StopSend()
{
    view_.StopTimer();
    UnregisterCommunicationNotification();
    protocol_.Stop();
    if (file_.settings.visible != 0) {
        view_.InitGUIControlStop();
        // Clearing started_ lets the next Start or step set the run up anew; without a window the
        // view closes instead.
        started_ = false;
    } else {
        file_.commandVector.clear();
        view_.CloseWithoutGUI();
    }
}

void TerminalCmdRun::Shutdown()
{
    view_.StopTimer();
    UnregisterCommunicationNotification();
    protocol_.Stop();
    state_ = RunIdle;
    nextState_ = RunIdle;
}

void TerminalCmdRun::TimerTimer()
{
    view_.StopTimer();
    // Reset before each step, so only a send, which sets the command's wait, lengthens the time to
    // the next tick.
    interval_ = STEP_INTERVAL_MS;
    const RunState running = state_;
    Step(running);
    // After RunStop the timer stays off until a new start.
    if (running != RunStop)
        view_.StartTimer(interval_);
}

void TerminalCmdRun::Step(RunState state)
{
    switch (state) {
    case RunIdle:
        break;
    case RunNextCommand:
        StepNextCommand();
        break;
    case RunCheckBreakpoint:
        StepCheckBreakpoint();
        break;
    case RunSendCommand:
        StepSendCommand();
        break;
    case RunStop:
        StopSend();
        break;
    case RunPause:
        // While paused the timer alternates RunPause and RunDispatch until a click changes
        // nextState_.
        state_ = RunDispatch;
        view_.InitGUIControlPause();
        break;
    case RunStepForward:
        file_.settings.mode = 1;
        state_ = RunNextCommand;
        nextState_ = RunSendCommand;
        break;
    case RunStepBack:
        // Back from the first command lies before the list, which ends the pass.
        actualCommandIndex_ = actualCommandIndex_.load() - 1;
        repetitionCount_ = 0;
        file_.settings.mode = 1;
        state_ = RunNextCommand;
        nextState_ = RunSendCommand;
        break;
    case RunDispatch:
        state_ = nextState_.load();
        break;
    }
}

void TerminalCmdRun::StepNextCommand()
{
    if (actualCommandIndex_.load() >= file_.commandVector.size()) {
        actualCommandIndex_ = 0;
        ++passCount_;
    }
    const TerminalCmdSettings& s = file_.settings;
    // With repeat set and loop 2 over three commands, index 3 gives pass 1, which continues, and
    // the second wrap gives pass 2, which stops; without repeat only the first pass runs. An empty
    // list stops at once without repeat.
    const bool more = s.repeat != 0 ? passCount_ < s.loop : passCount_ == 0;
    state_ = more ? RunCheckBreakpoint : RunStop;
}

void TerminalCmdRun::StepCheckBreakpoint()
{
    const uint32_t index = actualCommandIndex_.load();
    if (index >= file_.commandVector.size()) {
        state_ = RunStop;
        return;
    }
    // Dispatch then takes nextState_, normally RunSendCommand, or RunPause when PauseClick ran.
    state_ = RunDispatch;
    if (file_.settings.holdOnBreakpoint == 0 || !file_.commandVector[index].GetBreakpoint())
        return;
    // The hold is taken once: the Start that ends it lets the command go.
    if (breakpointHold_) {
        breakpointHold_ = false;
    } else {
        breakpointHold_ = true;
        PauseClick();
    }
}

void TerminalCmdRun::PauseAfterStep()
{
    state_ = RunPause;
    nextState_ = RunPause;
}

void TerminalCmdRun::StepSendCommand()
{
    const uint32_t index = actualCommandIndex_.load();
    if (index >= file_.commandVector.size() || !MscSingleInstance<PtkInterface>::InstanceExists()) {
        state_ = RunStop;
        return;
    }
    const TerminalCmdFile::TCommand& command = file_.commandVector[index];
    SetExpectedAnswer(command.GetReceive());
    interval_ = command.GetTimeOut();
    const bool stepping = file_.settings.mode == 1;
    // With loop 2: the first send goes to RunDispatch and back here, the second leaves the state
    // as it is, and the third visit, finding repetitionCount_ equal to loop, moves to the next
    // command. Loop 0 moves on at once.
    if (command.GetLoop() != 0 && repetitionCount_ < command.GetLoop()) {
        view_.InitGUIControlStart();
        ++repetitionCount_;
        // A frame that does not go out counts as sent.
        try {
            auto link = MscSingleInstance<PtkInterface>::GetUser();
            PtkMsgDXRFrame frame(command.GetSend());
            link->Send(&frame);
        } catch (...) {}
        if (repetitionCount_ < command.GetLoop()) {
            if (stepping)
                PauseAfterStep();
            else
                state_ = RunDispatch;
        }
        // After the last send the state stays: its wait ends in the step that moves on.
        return;
    }
    repetitionCount_ = 0;
    actualCommandIndex_ = index + 1;
    // The command's wait has passed, so moving on uses the short step interval.
    interval_ = STEP_INTERVAL_MS;
    if (stepping)
        PauseAfterStep();
    else
        state_ = RunNextCommand;
}

void TerminalCmdRun::RegisterCommunicationNotification()
{
    if (registered_ || !MscSingleInstance<NotificationBase>::InstanceExists())
        return;
    TerminalCmdRun* none = nullptr;
    // Only the run that finds the slot empty registers; any other returns with registered_ false
    // and so gets no callbacks.
    if (!g_listener.compare_exchange_strong(none, this))
        return;
    try {
        MscSingleInstance<NotificationBase>::GetUser()->Register(
            NotificationItem(NOTIFICATION_ITEM, &TerminalCmdRun::CmdExecuteNotificationCallback));
        registered_ = true;
    } catch (...) {
        // The slot is released again, so a later run can claim it.
        g_listener = nullptr;
    }
}

void TerminalCmdRun::UnregisterCommunicationNotification()
{
    if (!registered_)
        return;
    registered_ = false;
    // Once the hub has taken the item away, under its lock, no callback runs or comes any more.
    try {
        if (MscSingleInstance<NotificationBase>::InstanceExists())
            MscSingleInstance<NotificationBase>::GetUser()->Unregister(
                NotificationItem(NOTIFICATION_ITEM, &TerminalCmdRun::CmdExecuteNotificationCallback));
    } catch (...) {}
    // Released only after Unregister, so a callback still running meanwhile still finds its run.
    g_listener = nullptr;
}

void TerminalCmdRun::CmdExecuteNotificationCallback(const NotificationMsgBase* message)
{
    TerminalCmdRun* run = g_listener.load();
    // Messages of other kinds, or a time with no registered run, are ignored.
    const auto* frame = dynamic_cast<const NotificationMsgDXR*>(message);
    if (run && frame)
        run->OnNotification(*frame);
}

void TerminalCmdRun::OnNotification(const NotificationMsgDXR& message)
{
    const std::string text = message.GetText();
    uint16_t milliseconds = 0;
    // Taken before any filtering, so the line's time is the arrival time, not the time the
    // protocol file is written.
    const std::tm now = plat::LocalTime(milliseconds);
    if (!message.Matches(NOTIFY_DEVICE_TRAFFIC))
        return;
    Listen listen;
    {
        std::lock_guard lock(mutex_);
        // A copy, so one message is judged and logged with one consistent set of flags even if
        // StartSend changes them meanwhile.
        listen = listen_;
    }
    if (message.Matches(NOTIFY_SENT)) {
        if (listen.logSend)
            protocol_.Append(
                TerminalCmdProtocol::FormatLine(text, now, milliseconds, listen.date, listen.time, nullptr));
        return;
    }
    if (!message.Matches(NOTIFY_RECEIVED))
        return;
    const std::string expected = ExpectedAnswer();
    // A frame that failed its checksum or address check is a wrong answer, whatever its text.
    const bool pass = message.GetOk() != 0 && text == expected;
    // A received frame can only be wrong when an answer is expected; an empty Receive never pauses
    // the run.
    if (!expected.empty() && !pass && listen.breakOnFaild)
        PauseClick();
    if (!listen.logReceive)
        return;
    const bool judged = listen.judge && !expected.empty();
    const char* result = judged ? (pass ? "PASS" : "FAIL") : nullptr;
    // The view shows the result only when the judged line reached the file.
    if (protocol_.Append(TerminalCmdProtocol::FormatLine(text, now, milliseconds, listen.date, listen.time, result)) &&
        judged)
        view_.ShowAnswerResult(actualCommandIndex_.load(), pass);
}
