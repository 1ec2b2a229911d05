#pragma once

// One run of a command list, one step per timer event of the window:
//
//   start -> RunNextCommand --(end of list: next pass, or RunStop)--> RunStop
//              |  ^
//              v  | all sends of the command done
//   RunCheckBreakpoint --(hold: pause)--> RunDispatch --> nextState (RunSendCommand)
//                                                            | send, then wait its TimeOut,
//                                                            | Loop times
//   paused: RunPause <-> RunDispatch until a button changes nextState
//   steps:  RunStepForward / RunStepBack put the run in step mode (Mode 1), which pauses after each send.
//
// The window gives the timer and the looks; the run sends through the process's protocol interface and,
// while PROTOCOL Receive is set, hears the traffic on the notification hub (item "CmdExecute"), checks
// the answers and writes the protocol file. Everything runs on the GUI thread except the notification
// callback, which runs on the thread that posts a frame and shares only atomics and locked members.

#include "terminalcmdfile.h"
#include "terminalcmdprotocol.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

class NotificationMsgBase;
class NotificationMsgDXR;

class TerminalCmdRun {
public:
    enum RunState : uint8_t {
        RunIdle = 0,
        RunNextCommand = 1,
        RunCheckBreakpoint = 2,
        RunSendCommand = 3,
        RunStop = 4,
        RunPause = 5,
        RunStepForward = 6,
        RunStepBack = 7,
        RunDispatch = 8,
    };

    static constexpr uint32_t STEP_INTERVAL_MS = 10;
    static constexpr const char* NOTIFICATION_ITEM = "CmdExecute";

    // What the run asks of its window. Every call comes on the GUI thread except ShowAnswerResult.
    class View {
    public:
        virtual ~View() = default;
        virtual void StartTimer(uint32_t milliseconds) = 0;
        virtual void StopTimer() = 0;
        virtual void InitGUIControlStart() = 0;
        virtual void InitGUIControlPause() = 0;
        virtual void InitGUIControlStop() = 0;
        // A run without the window has ended: the window closes and frees itself.
        virtual void CloseWithoutGUI() = 0;
        // The last compared answer of a command; called on the thread that delivered the answer.
        virtual void ShowAnswerResult(uint32_t commandIndex, bool pass) = 0;
        virtual void ProtocolFileRefused(const std::string& path) = 0;
        // The command file names a protocol file outside its own folder: the run does not start.
        virtual void ProtocolFileOutside(const std::string& name, const std::string& folder) = 0;
    };

    TerminalCmdRun(TerminalCmdFile& file, View& view);
    ~TerminalCmdRun();
    TerminalCmdRun(const TerminalCmdRun&) = delete;
    TerminalCmdRun& operator=(const TerminalCmdRun&) = delete;

    // The command file the list came from; its folder holds the protocol file.
    void SetCommandFile(const std::string& path);

    // The buttons; their state changes take effect at the next timer event.
    void StartClick();
    // Also the pause handler of a breakpoint and of a wrong answer; safe from any thread.
    void PauseClick();
    void StopClick();
    void NextClick();
    void PrevClick();

    // The window waits for a button: it dispatches to itself every 10 ms.
    void StartSendWithGUI();
    // Runs the file at once, without debugging, and closes the window at the end.
    void StartSendWithoutGUI();
    // False when the run cannot start (a protocol file outside the command file's folder): nothing is
    // sent or written then.
    bool StartSend();
    void StopSend();
    void TimerTimer();
    // Leaves nothing behind: the timer stops and the hub item goes, so no callback reaches the run
    // afterwards. For a window closed in the middle of a run.
    void Shutdown();

    RunState State() const { return state_; }
    RunState NextState() const { return nextState_.load(); }
    uint32_t ActualCommandIndex() const { return actualCommandIndex_.load(); }
    uint32_t RepetitionCount() const { return repetitionCount_; }
    uint32_t PassCount() const { return passCount_; }
    bool BreakpointHold() const { return breakpointHold_; }
    bool PauseRequest() const { return pauseRequest_.load(); }
    // The running marker (the Tag of Start, Next and Prev).
    bool Started() const { return started_; }
    bool Listening() const { return registered_; }
    std::string ExpectedAnswer() const;

private:
    // What the callback needs of the settings, fixed at the start of a run.
    struct Listen {
        bool logSend = false;
        bool logReceive = false;
        bool judge = false;
        bool date = false;
        bool time = false;
        bool breakOnFaild = false;
    };

    static void CmdExecuteNotificationCallback(const NotificationMsgBase* message);
    void OnNotification(const NotificationMsgDXR& message);
    void RegisterCommunicationNotification();
    void UnregisterCommunicationNotification();
    void Step(RunState state);
    void StepNextCommand();
    void StepCheckBreakpoint();
    void StepSendCommand();
    void SetExpectedAnswer(const std::string& answer);
    void PauseAfterStep();

    TerminalCmdFile& file_;
    View& view_;
    TerminalCmdProtocol protocol_;
    std::string commandFolder_ = ".";

    RunState state_ = RunIdle;
    std::atomic<RunState> nextState_{RunIdle};
    std::atomic<uint32_t> actualCommandIndex_{0};
    uint32_t repetitionCount_ = 0;
    uint32_t passCount_ = 0;
    bool breakpointHold_ = false;
    std::atomic<bool> pauseRequest_{false};
    bool started_ = false;
    bool registered_ = false;
    uint32_t interval_ = STEP_INTERVAL_MS;

    mutable std::mutex mutex_;
    std::string expectedAnswer_;
    Listen listen_;
};
