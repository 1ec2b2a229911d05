#pragma once
// The terminal window, an MDI child named "TerminalForm": one line per frame sent or received on the
// device link, formatted by the terminal options; device commands by model, a command line with a
// history of ten, the user-defined commands, and the log loaded, saved, cleared and printed.
//
// Frames reach it through the notification hub on whatever thread posts them: the callback only
// copies each message into pendingMessages under pendingLock; a 200 ms timer on the GUI thread takes
// the list over and writes the lines in one edit of the log. Lock order: the hub's lock, then
// pendingLock. A device may stream for hours: the log keeps its last kMaxLogLines lines and the
// queue its last kMaxPendingMessages messages, the oldest go; line numbers count on over them.
#include "notificationbase.h"
#include "qt/prompts.h"

#include <QWidget>

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTextEdit;
class QTimer;
class QToolButton;
class TerminalHost;
class TTerminalCommandUserDefineForm;
class TTerminalOptionsForm;
namespace plat {
class ImageList;
}

// The terminal actions and their caption keys in section "TERMINAL"; the main window's terminal actions
// of the same names take the same captions.
struct TerminalActionCaption {
    const char* action;
    const char* key;
};
extern const std::array<TerminalActionCaption, 13> kTerminalActionCaptions;
// Gives each action found by its name the key's text as caption and its description as hint.
void SetTerminalActionCaptions(const std::function<QAction*(const QString& name)>& find);

class TTerminalForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLogLines = 20000;
    static constexpr size_t kMaxPendingMessages = 20000;
    // A log file larger than this is not loaded.
    static constexpr size_t kMaxLogFileBytes = 32u << 20;

    // The dialogs are borrowed: the program keeps one of each for the whole run. Registers with the
    // notification hub when there is one.
    TTerminalForm(TerminalHost& host, TTerminalOptionsForm& options, TTerminalCommandUserDefineForm& userCommands,
                  QWidget* parent = nullptr);
    ~TTerminalForm() override;

    // The five device-command texts (factory default, reset, info, activation, deactivation) of the
    // selected device's model; an empty text selects the command's default.
    void SetDeviceCommandTexts(const std::array<std::string, 5>& texts);
    std::string factoryDefaultCommand, resetCommand, infoCommand, activationCommand, deactivationCommand;

    // The device-command lock: the five device actions and the user command, with the command line too.
    void SetDeviceCommandsEnabled(bool enabled, bool commandLine);
    // The text of history entry Cmd0 .. Cmd9 as it is sent.
    std::string HistoryEntry(int index) const;
    // Before printing: whether a printer can be reached. By default whether there is a default printer.
    std::function<bool()> printerPortTest;

    QMenuBar* TerminalMainMenu = nullptr;
    QMenu *Terminal1 = nullptr, *SendCommand = nullptr;
    QTextEdit* TerminalRichEdit = nullptr;
    QLabel* TerminalCommandLineLabel = nullptr;
    QLineEdit* TerminalCommandLine = nullptr;
    QMenu* TerminalCommandLinePopupMenu = nullptr;
    std::array<QAction*, 10> Cmd{};
    QToolButton *TerminalDeviceCmdFactoryDefaultSpeedButton = nullptr, *TerminalDeviceCmdResetSpeedButton = nullptr,
                *TerminalDeviceCmdVersionSpeedButton = nullptr, *TerminalDeviceCmdActivationSpeedButton = nullptr,
                *TerminalDeviceCmdDeactivationSpeedButton = nullptr,
                *TerminalDeviceCmdKMVActivationSpeedButton = nullptr,
                *TerminalDeviceCmdKMVDeactivationSpeedButton = nullptr;
    plat::ImageList* TerminalDeviceSpecificImageList = nullptr;
    QTimer* TerminalTimer = nullptr;
    QAction *TerminalLoadFile = nullptr, *TerminalSendFile = nullptr, *TerminalSaveAs = nullptr,
            *TerminalPrint = nullptr, *TerminalClear = nullptr, *TerminalOptions = nullptr,
            *TerminalDeviceFactoryDefault = nullptr, *TerminalDeviceReset = nullptr, *TerminalDeviceInfo = nullptr,
            *TerminalDeviceActivation = nullptr, *TerminalDeviceDeactivation = nullptr,
            *TerminalSendUserCommand = nullptr, *TerminalDefineCommand = nullptr,
            *TerminalSendUserInputCommand = nullptr, *KMVActivation = nullptr, *KMVDeactivation = nullptr,
            *InitFormWithActualLanguage = nullptr;
    plat::FileDialogRequest TerminalOpenDialog, TerminalSaveDialog, TerminalSendFileOpenDialog;

public slots:
    void InitFormWithActualLanguageExecute();
    void TerminalLoadFileExecute();
    void TerminalSendFileExecute();
    void TerminalSaveAsExecute();
    void TerminalPrintExecute();
    void TerminalClearExecute();
    void TerminalOptionsExecute();
    void TerminalDeviceFactoryDefaultExecute();
    void TerminalDeviceResetExecute();
    void TerminalDeviceInfoExecute();
    void TerminalDeviceActivationExecute();
    void TerminalDeviceDeactivationExecute();
    void TerminalSendUserCommandExecute();
    void TerminalDefineCommandExecute();
    void KMVActivationExecute();
    void KMVDeactivationExecute();
    // The terminal's exit has nothing of its own to do.
    void TerminalExitExecute() {}
    // Unregisters from the hub and empties the line count; runs once, also from the main window's exit.
    void FormClose();

public:
    void TerminalSendUserInputCommandExecute(const std::string& text);
    void Cmd0Click(int index);
    void TerminalTimerTimer();
    void DisplayTerminalMessage(const NotificationMsgDXR& message);
    void TerminalCommandLineKeyPress(QKeyEvent* event);
    void FormShow();
    void FormResize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void TerminalNotificationCallback(const NotificationMsgBase* message);
    void BuildActions();
    void BuildControls();
    void BuildMenus();
    // Sends the payload with the action as busy flag: nothing while it is disabled.
    void SendGuarded(QAction* action, const std::string& payload);
    void AppendFrameLine(int direction, const std::string& text);
    void TerminalRichEditChange();
    // The log's lines, those dropped from its top included.
    int LogLineCount() const;
    // Begins the line count again, for a log cleared or loaded.
    void ResetLog();
    void ScrollToEnd();
    void FactoryDefaultResetTimer();
    // Leaves the hub; from then on no callback reaches this window.
    void Unsubscribe();

    TerminalHost& host_;
    TTerminalOptionsForm& options_;
    TTerminalCommandUserDefineForm& userCommands_;

    std::mutex pendingLock;
    std::deque<NotificationMsgDXR> pendingMessages;
    // Frames dropped from a full queue since the last drain (under pendingLock).
    size_t skippedFrames_ = 0;
    // Lines dropped from the top of the log since it was cleared or loaded.
    int droppedLines_ = 0;
    // Inside a drain the lines go in as one edit: the log is laid out and scrolled once.
    bool draining_ = false;
    int appendedInDrain_ = 0;
    bool firstPaint = true;
    int historyTag = 0;
    bool registered_ = false;
    bool closed_ = false;
    // Waits after a factory default before the reset; goes with the window.
    QTimer* factoryDefaultResetTimer_ = nullptr;

    // The window the hub's callback appends to.
    static std::atomic<TTerminalForm*> receiver_;
};
