#pragma once

#include "terminalcmdfile.h"
#include "terminalcmdrun.h"

#include "tdialogbase.h"

#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace plat {
class ImageList;
class TreeList;
} // namespace plat

// The terminal command tool: runs a command file against the device, with start, pause, stop, single
// steps forward and back and breakpoints, checks every answer and writes the protocol file. The
// terminal creates one window per command file; the window frees itself when it closes:
//
//   auto* tool = new TTerminalCmdExecuteForm(parent);
//   tool->commandFileName = path;
//   tool->InitCommandVectorExecute();
//   if (tool->Settings().visible != 0)
//       tool->exec();                          // modal; freed when it closes
//   else
//       tool->StartSendWithoutGUIExecute();    // runs hidden, freed when the run ends
class TTerminalCmdExecuteForm : public TDialogBase, private TerminalCmdRun::View {
    Q_OBJECT
public:
    using TCommand = TerminalCmdFile::TCommand;
    using RunState = TerminalCmdRun::RunState;

    static constexpr int FORM_WIDTH = 700;
    static constexpr int FORM_HEIGHT = 500;
    static constexpr int BREAKPOINT_COLUMN = 6;

    explicit TTerminalCmdExecuteForm(QWidget* parent = nullptr);
    ~TTerminalCmdExecuteForm() override;

    std::string commandFileName;
    bool xmlValid = true;

    TerminalCmdSettings& Settings() { return file_.settings; }
    const TerminalCmdSettings& Settings() const { return file_.settings; }
    const std::vector<TCommand>& CommandVector() const { return file_.commandVector; }
    const TerminalCmdRun& Run() const { return run_; }

    // Reading and writing the command file. Messages go to the user only for a file that is no command
    // file and for broken XML, which is then read as lines.
    void InitCommandVectorExecute();
    void InitCommandVectorXMLExecute();
    void InitCommandVectorTXTExecute();
    void DeleteCommandVectorExecute();
    // Writes the list as "store_test.xml" in the program's folder.
    void StoreCommandVectorXMLExecute();
    bool ReadSectionLine(const std::string& line) { return file_.ReadSectionLine(line); }
    static std::string GetValue(const std::string& line, const std::string& key)
    {
        return TCommand::GetValue(line, key);
    }

    void InitLanguageExecute();
    void StartSendWithGUIExecute();
    void StartSendWithoutGUIExecute();
    void StartSendExecute();
    void StopSendExecute();
    void InitGUIWithCommandExecute();
    void InitGUIControlDisplayExecute();
    void InitGUIControlStartExecute();
    void InitGUIControlStopExecute();
    void InitGUIControlPauseExecute();
    void SelectGUIActualCommandIndexExecute();
    void UnselectGUIActualCommandIndexExecute();

    void FormShow();
    void TimerTimer();
    void ButtonCancelClick();
    void CommandControlButtonStartClick();
    void CommandControlButtonPauseClick();
    void CommandControlButtonStopClick();
    void CommandControlButtonNextClick();
    void CommandControlButtonPrevClick();
    void CommandAttributeLoopTimeEnabledClick();
    void CommandAttributeLoopTimeExit();
    void TerminalCmdExecuteTreeLButtonDblClkCell(int row, int column);
    void TerminalCmdExecuteTreeLButtonDblClkCellBmp(int row, int column);

    plat::TreeList* TerminalCmdExecuteTree;
    QGroupBox* CommandControlGroupBox;
    QPushButton* CommandControlButtonStart;
    QPushButton* CommandControlButtonPause;
    QPushButton* CommandControlButtonStop;
    QPushButton* CommandControlButtonNext;
    QPushButton* CommandControlButtonPrev;
    QGroupBox* CommandAttributeGroupBox;
    QCheckBox* CommandAttributeLoopTimeEnabled;
    QLineEdit* CommandAttributeLoopTime;
    QLabel* CommandAttributeLoopTimeUnit;
    QPushButton* NewCommandButton;
    QPushButton* ChangeCommandButton;
    QPushButton* DeleteCommandButton;
    QPushButton* LoadCommandButton;
    QPushButton* SaveAsCommandButton;
    QPushButton* ButtonHelp;
    QPushButton* ButtonCancel;
    plat::ImageList* CmdExecuteImageList;
    QTimer* Timer;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartTimer(uint32_t milliseconds) override;
    void StopTimer() override;
    void InitGUIControlStart() override { InitGUIControlStartExecute(); }
    void InitGUIControlPause() override { InitGUIControlPauseExecute(); }
    void InitGUIControlStop() override { InitGUIControlStopExecute(); }
    void CloseWithoutGUI() override;
    void ShowAnswerResult(uint32_t commandIndex, bool pass) override;
    void ProtocolFileRefused(const std::string& path) override;
    void ProtocolFileOutside(const std::string& name, const std::string& folder) override;

    void SetRunButtons(bool start, bool pause, bool stop, bool steps);
    void ShowBreakpoint(int row);
    void Tell(const char* key, const QStringList& args, bool error);

    TerminalCmdFile file_;
    TerminalCmdRun run_{file_, *this};
};
