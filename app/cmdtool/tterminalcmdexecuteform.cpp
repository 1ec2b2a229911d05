/*
 * The window of the terminal command tool: it builds a fixed layout of command tree, run buttons,
 * repeat controls and timer, and hands file reading, button clicks and timer events to the
 * TerminalCmdFile and TerminalCmdRun members it owns. As the run's View it starts and stops the
 * timer, switches the button looks and shows answer results, moving those from the reading thread
 * onto the GUI thread. Each showing sets the language texts, refills the tree from the command
 * list and lets the run wait for a button. Closing is refused while Cancel is disabled, which is
 * the running look; otherwise the run is shut down before the window goes, so no timer event or
 * notification reaches a freed window.
 */
#include "tterminalcmdexecuteform.h"

#include "langtext.h"
#include "placedwidget.h"
#include "posix/paths.h"
#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/prompts.h"
#include "qt/treelist.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <charconv>
#include <climits>
#include <fstream>

namespace {

// Language-text section for every caption, message and state cell of this window.
constexpr const char* kSection = "TERMINAL_CMD_EXECUTE";

// A tree column: the language key of its title and its width in pixels, applied again at each
// fill.
struct Column {
    const char* titleKey;
    int width;
};
// The order fixes the cell indexes used below: 4 is the actual pass, 5 the answer state and 6
// (BREAKPOINT_COLUMN) the breakpoint picture.
constexpr Column kColumns[] = {{"label_cmd_send", 150}, {"label_cmd_rec", 150}, {"label_interval", 50},
                               {"label_loop", 50},      {"label_loop_act", 50}, {"label_state", 50},
                               {"label_bp", 40}};

// The breakpoint picture, a red disc on white, 16 by 16 to match the image list it goes into.
QImage BreakpointMark()
{
    QImage mark(16, 16, QImage::Format_RGB32);
    mark.fill(Qt::white);
    QPainter p(&mark);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x80, 0, 0));
    p.setBrush(QColor(0xD0, 0x10, 0x10));
    p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    return mark;
}

// Sends and answers are shown byte for byte, so each control or high byte becomes exactly one
// character instead of being decoded as a multi-byte sequence.
QString Latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

TTerminalCmdExecuteForm::TTerminalCmdExecuteForm(QWidget* parent) : TDialogBase(parent)
{
    setObjectName("TerminalCmdExecuteForm");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Freed when it closes: after a modal showing, and at the end of a run without the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(FORM_WIDTH, FORM_HEIGHT);

    // Multi-select is on, but SelectGUIActualCommandIndexExecute keeps only the actual command's
    // row selected while running.
    TerminalCmdExecuteTree = PlacedWidget<plat::TreeList>(this, "TerminalCmdExecuteTree", QRect(8, 8, 684, 300));
    TerminalCmdExecuteTree->SetColumnCount(int(std::size(kColumns)));
    TerminalCmdExecuteTree->SetGridLines(true, false);
    TerminalCmdExecuteTree->SetMultiSelect(true);
    TerminalCmdExecuteTree->setRootIsDecorated(false);
    TerminalCmdExecuteTree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Widths come from kColumns at each fill; without this the last column would stretch past its
    // set width.
    TerminalCmdExecuteTree->header()->setStretchLastSection(false);

    CommandControlGroupBox = PlacedWidget<QGroupBox>(this, "CommandControlGroupBox", QRect(8, 314, 430, 60));
    CommandControlButtonStart =
        PlacedButton(CommandControlGroupBox, "CommandControlButtonStart", QRect(10, 22, 76, 26));
    CommandControlButtonPause =
        PlacedButton(CommandControlGroupBox, "CommandControlButtonPause", QRect(94, 22, 76, 26));
    CommandControlButtonStop = PlacedButton(CommandControlGroupBox, "CommandControlButtonStop", QRect(178, 22, 76, 26));
    CommandControlButtonNext = PlacedButton(CommandControlGroupBox, "CommandControlButtonNext", QRect(262, 22, 76, 26));
    CommandControlButtonPrev = PlacedButton(CommandControlGroupBox, "CommandControlButtonPrev", QRect(346, 22, 76, 26));
    // The first look is the paused one: Start, Next and Prev usable, Pause and Stop not, until the
    // run switches it.
    CommandControlButtonPause->setEnabled(false);
    CommandControlButtonStop->setEnabled(false);

    CommandAttributeGroupBox = PlacedWidget<QGroupBox>(this, "CommandAttributeGroupBox", QRect(446, 314, 246, 60));
    CommandAttributeLoopTimeEnabled =
        PlacedWidget<QCheckBox>(CommandAttributeGroupBox, "CommandAttributeLoopTimeEnabled", QRect(10, 24, 110, 22));
    CommandAttributeLoopTime =
        PlacedWidget<QLineEdit>(CommandAttributeGroupBox, "CommandAttributeLoopTime", QRect(124, 22, 90, 24));
    // Ten digits cover the largest uint32_t, 4294967295; larger ten-digit values are refused when
    // the count is taken over.
    CommandAttributeLoopTime->setMaxLength(10);
    // Shown only by InitGUIControlDisplayExecute for a file with repeat set.
    CommandAttributeLoopTime->setVisible(false);
    // The filter lets only digits into the edit and takes the count over on Enter or focus loss.
    CommandAttributeLoopTime->installEventFilter(this);
    CommandAttributeLoopTimeUnit =
        PlacedWidget<QLabel>(CommandAttributeGroupBox, "CommandAttributeLoopTimeUnit", QRect(220, 24, 20, 20));
    CommandAttributeLoopTimeUnit->setText("x");
    CommandAttributeLoopTimeUnit->setVisible(false);

    // These have no action in this tool.
    NewCommandButton = PlacedButton(this, "NewCommandButton", QRect(8, 384, 100, 26));
    ChangeCommandButton = PlacedButton(this, "ChangeCommandButton", QRect(116, 384, 100, 26));
    DeleteCommandButton = PlacedButton(this, "DeleteCommandButton", QRect(224, 384, 100, 26));
    LoadCommandButton = PlacedButton(this, "LoadCommandButton", QRect(332, 384, 100, 26));
    SaveAsCommandButton = PlacedButton(this, "SaveAsCommandButton", QRect(440, 384, 100, 26));
    ButtonHelp = PlacedButton(this, "ButtonHelp", QRect(484, 462, 100, 28));
    for (QPushButton* idle : {NewCommandButton, ChangeCommandButton, DeleteCommandButton, LoadCommandButton,
                              SaveAsCommandButton, ButtonHelp})
        idle->setEnabled(false);
    ButtonCancel = PlacedButton(this, "ButtonCancel", QRect(592, 462, 100, 28));

    // Holds one picture, at index 0, which ShowBreakpoint draws into the breakpoint column.
    CmdExecuteImageList = new plat::ImageList(16, 16, this);
    CmdExecuteImageList->setObjectName("CmdExecuteImageList");
    CmdExecuteImageList->Add(BreakpointMark());

    // Started and stopped only by the run, through StartTimer and StopTimer.
    Timer = new QTimer(this);
    Timer->setObjectName("Timer");
    // A coarse timer may fire early, and a command's time-out is the least wait after its send.
    Timer->setTimerType(Qt::PreciseTimer);

    // Each click runs its handler inside plat::RunGuarded, like every other slot of this window.
    auto guarded = [this](QPushButton* button, void (TTerminalCmdExecuteForm::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { plat::RunGuarded([&] { (this->*handler)(); }); });
    };
    guarded(CommandControlButtonStart, &TTerminalCmdExecuteForm::CommandControlButtonStartClick);
    guarded(CommandControlButtonPause, &TTerminalCmdExecuteForm::CommandControlButtonPauseClick);
    guarded(CommandControlButtonStop, &TTerminalCmdExecuteForm::CommandControlButtonStopClick);
    guarded(CommandControlButtonNext, &TTerminalCmdExecuteForm::CommandControlButtonNextClick);
    guarded(CommandControlButtonPrev, &TTerminalCmdExecuteForm::CommandControlButtonPrevClick);
    guarded(ButtonCancel, &TTerminalCmdExecuteForm::ButtonCancelClick);
    connect(CommandAttributeLoopTimeEnabled, &QCheckBox::clicked, this,
            [this] { plat::RunGuarded([this] { CommandAttributeLoopTimeEnabledClick(); }); });
    // Every cell reports double clicks, but only the breakpoint column acts on them.
    connect(TerminalCmdExecuteTree, &plat::TreeList::cellDoubleClicked, this, [this](int row, int column) {
        plat::RunGuarded([&] { TerminalCmdExecuteTreeLButtonDblClkCell(row, column); });
    });
    // Each timeout is one step of the run's state machine.
    connect(Timer, &QTimer::timeout, this, [this] { plat::RunGuarded([this] { TimerTimer(); }); });
}

// Also covers a window destroyed without a close event, so the timer and hub item never outlive
// it.
TTerminalCmdExecuteForm::~TTerminalCmdExecuteForm()
{
    run_.Shutdown();
}

// --- Command file ---

void TTerminalCmdExecuteForm::InitCommandVectorExecute()
{
    // The command file is given to the run before reading, so the protocol file's folder follows
    // this file.
    plat::RunGuarded([this] {
        run_.SetCommandFile(commandFileName);
        const TerminalCmdReadResult result = file_.Read(commandFileName);
        xmlValid = result.xmlValid;
        const QString name = QString::fromLocal8Bit(commandFileName.c_str());
        // Checked in this order: an unreadable or binary file is an error; broken XML is only a
        // warning, since the file is then read as lines; other results pass silently.
        if (result.unreadable)
            Tell("error.cmd_file_unreadable", {name}, true);
        else if (result.binary)
            Tell("error.cmd_file_no_command_file", {name}, true);
        else if (!result.xmlValid && result.looksLikeXml)
            Tell("warning.cmd_file_xml_broken",
                 {name, QString::fromUtf8(result.xmlError.c_str()), QString::number(result.xmlErrorLine)}, false);
    });
}

// A file that cannot be opened leaves both the list and xmlValid as they were.
void TTerminalCmdExecuteForm::InitCommandVectorXMLExecute()
{
    std::ifstream in(commandFileName, std::ios::binary);
    if (in.is_open())
        xmlValid = file_.ReadXml(in).xmlValid;
}

// As above: the list stays unchanged when the file cannot be opened.
void TTerminalCmdExecuteForm::InitCommandVectorTXTExecute()
{
    std::ifstream in(commandFileName, std::ios::binary);
    if (in.is_open())
        file_.ReadTxt(in);
}

// Only the commands go; the settings of the file stay.
void TTerminalCmdExecuteForm::DeleteCommandVectorExecute()
{
    file_.commandVector.clear();
}

void TTerminalCmdExecuteForm::StoreCommandVectorXMLExecute()
{
    // The Windows-style relative name is turned into a path by plat::ResolvePath.
    plat::RunGuarded([this] { file_.SaveXml(plat::ResolvePath(".\\store_test.xml")); });
}

// --- Running ---

void TTerminalCmdExecuteForm::StartSendWithGUIExecute()
{
    // The rows must exist before the run starts, because its looks select the actual command's
    // row.
    InitGUIControlDisplayExecute();
    InitGUIWithCommandExecute();
    run_.StartSendWithGUI();
}

void TTerminalCmdExecuteForm::StartSendWithoutGUIExecute()
{
    run_.StartSendWithoutGUI();
}

// A refused start reaches the user through ProtocolFileOutside.
void TTerminalCmdExecuteForm::StartSendExecute()
{
    run_.StartSend();
}

void TTerminalCmdExecuteForm::StopSendExecute()
{
    run_.StopSend();
}

void TTerminalCmdExecuteForm::TimerTimer()
{
    run_.TimerTimer();
}

void TTerminalCmdExecuteForm::StartTimer(uint32_t milliseconds)
{
    // QTimer takes an int, so a longer wait, e.g. 3000000000 ms, is cut to 2147483647 instead of
    // wrapping negative.
    Timer->start(int(std::min<uint32_t>(milliseconds, INT_MAX)));
}

void TTerminalCmdExecuteForm::StopTimer()
{
    Timer->stop();
}

void TTerminalCmdExecuteForm::CloseWithoutGUI()
{
    // A hidden window never had its buttons switched (the InitGUIControl methods return early), so
    // Cancel is still enabled and closeEvent lets this close through and frees the window.
    close();
}

void TTerminalCmdExecuteForm::ShowAnswerResult(uint32_t commandIndex, bool pass)
{
    // The answer comes on the read thread; the cell is written on the GUI thread.
    QMetaObject::invokeMethod(
        this,
        [this, commandIndex, pass] {
            // Checked when the queued call runs, not when it was posted: by then the window may be
            // hidden, the texts missing or the row gone.
            plat::RunGuarded([&] {
                if (!isVisible() || !LangTextsExist() || commandIndex >= uint32_t(TerminalCmdExecuteTree->Count()))
                    return;
                TerminalCmdExecuteTree->SetCellText(int(commandIndex), 5,
                                                    LangText(kSection, pass ? "label_state_pass" : "label_state_fail"));
            });
        },
        Qt::QueuedConnection);
}

void TTerminalCmdExecuteForm::ProtocolFileRefused(const std::string& path)
{
    Tell("warning.protocol_file_refused", {QString::fromLocal8Bit(path.c_str())}, false);
}

void TTerminalCmdExecuteForm::ProtocolFileOutside(const std::string& name, const std::string& folder)
{
    Tell("error.protocol_file_outside", {QString::fromLocal8Bit(name.c_str()), QString::fromLocal8Bit(folder.c_str())},
         true);
}

// QString::arg fills the lowest-numbered placeholder each time, so args fill %1, %2, %3 in order,
// e.g. name then folder for the protocol-file error.
void TTerminalCmdExecuteForm::Tell(const char* key, const QStringList& args, bool error)
{
    QString text = LangText(kSection, key);
    for (const QString& arg : args)
        text = text.arg(arg);
    plat::Prompts::Current().Message(text, LangText("EXCEPTIONS", error ? "error" : "warning"),
                                     error ? plat::MessageIcon::Error : plat::MessageIcon::Warning,
                                     plat::MessageButtons::Ok);
}

// --- Buttons ---

void TTerminalCmdExecuteForm::CommandControlButtonStartClick()
{
    run_.StartClick();
}

void TTerminalCmdExecuteForm::CommandControlButtonPauseClick()
{
    // The run's state changes only at its next timer event, not at this click.
    run_.PauseClick();
}

void TTerminalCmdExecuteForm::CommandControlButtonStopClick()
{
    run_.StopClick();
}

void TTerminalCmdExecuteForm::CommandControlButtonNextClick()
{
    run_.NextClick();
}

void TTerminalCmdExecuteForm::CommandControlButtonPrevClick()
{
    run_.PrevClick();
}

void TTerminalCmdExecuteForm::ButtonCancelClick()
{
    // Goes through closeEvent, so Cancel cannot close the window during a run.
    close();
}

// Only the setting changes here; the run reads it as 1 or 0.
void TTerminalCmdExecuteForm::CommandAttributeLoopTimeEnabledClick()
{
    // The edit shows or hides only when the window fills.
    file_.settings.repeat = CommandAttributeLoopTimeEnabled->isChecked() ? 1 : 0;
}

void TTerminalCmdExecuteForm::CommandAttributeLoopTimeExit()
{
    const QByteArray digits = CommandAttributeLoopTime->text().toLatin1();
    uint32_t loop = 0;
    // from_chars stops at the first non-digit, so "12a" ends before the text does and is refused;
    // "4294967296" gives result_out_of_range.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), loop);
    // An empty or too large number leaves the pass count as it was.
    if (!digits.isEmpty() && error == std::errc() && end == digits.data() + digits.size())
        file_.settings.loop = loop;
}

bool TTerminalCmdExecuteForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != CommandAttributeLoopTime)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter takes the count over and is consumed here, so the edit never receives it.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            plat::RunGuarded([this] { CommandAttributeLoopTimeExit(); });
            return true;
        }
        const QString text = key->text();
        // Digits and Backspace only; keys without a character (arrows, Delete) move and edit as usual.
        return !text.isEmpty() && !(text.size() == 1 && (text[0].isDigit() || text[0] == QChar('\b')));
    }
    // Losing focus to another window of the program takes the count over; switching to another
    // application does not.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        plat::RunGuarded([this] { CommandAttributeLoopTimeExit(); });
    return false;
}

void TTerminalCmdExecuteForm::TerminalCmdExecuteTreeLButtonDblClkCell(int row, int column)
{
    // Rows are checked against the command list, the source of the toggled flag.
    if (column != BREAKPOINT_COLUMN || row < 0 || row >= int(file_.commandVector.size()))
        return;
    TCommand& command = file_.commandVector[size_t(row)];
    // The flag lives in the shared command list, so the run holding the same file sees it at its
    // next breakpoint check.
    command.SetBreakpoint(!command.GetBreakpoint());
    ShowBreakpoint(row);
}

void TTerminalCmdExecuteForm::TerminalCmdExecuteTreeLButtonDblClkCellBmp(int row, int column)
{
    // A double click on the picture acts like one on its cell.
    TerminalCmdExecuteTreeLButtonDblClkCell(row, column);
}

// --- Window ---

void TTerminalCmdExecuteForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Filling runs after the base handler, at each showing, not only the first.
    plat::RunGuarded([this] { FormShow(); });
}

void TTerminalCmdExecuteForm::FormShow()
{
    InitLanguageExecute();
    StartSendWithGUIExecute();
}

void TTerminalCmdExecuteForm::closeEvent(QCloseEvent* event)
{
    // Not while the run shows its running look.
    if (!ButtonCancel->isEnabled()) {
        event->ignore();
        return;
    }
    // The run stops before the base handler closes the window, which WA_DeleteOnClose then frees.
    run_.Shutdown();
    QDialog::closeEvent(event);
}

void TTerminalCmdExecuteForm::reject()
{
    // Escape arrives here rather than through closeEvent, so the same guard and shutdown are
    // repeated.
    if (!ButtonCancel->isEnabled())
        return;
    run_.Shutdown();
    QDialog::reject();
}

void TTerminalCmdExecuteForm::InitLanguageExecute()
{
    // Without language texts every caption stays empty, except the "x" unit set in the
    // constructor.
    if (!LangTextsExist())
        return;
    plat::RunGuarded([this] {
        setWindowTitle(LangHeadline(kSection));
        for (int c = 0; c < int(std::size(kColumns)); ++c)
            TerminalCmdExecuteTree->SetColumnText(c, LangText(kSection, kColumns[c].titleKey));
        CommandAttributeLoopTimeEnabled->setText(LangText(kSection, "label_repeat"));
        // Run buttons take their captions from this window's section; the general buttons share
        // the BUTTONS section.
        const std::pair<QPushButton*, const char*> run[] = {{CommandControlButtonStart, "button_start"},
                                                            {CommandControlButtonPause, "button_pause"},
                                                            {CommandControlButtonStop, "button_stop"},
                                                            {CommandControlButtonNext, "button_next"},
                                                            {CommandControlButtonPrev, "button_prev"}};
        for (const auto& [button, key] : run)
            button->setText(LangText(kSection, key));
        const std::pair<QPushButton*, const char*> general[] = {
            {NewCommandButton, "new"},   {ChangeCommandButton, "change"},  {DeleteCommandButton, "delete"},
            {LoadCommandButton, "load"}, {SaveAsCommandButton, "save_as"}, {ButtonCancel, "close"},
            {ButtonHelp, "help"}};
        for (const auto& [button, key] : general)
            button->setText(LangText("BUTTONS", key));
    });
}

void TTerminalCmdExecuteForm::InitGUIControlDisplayExecute()
{
    // Cleared first, so a second showing does not append the list twice.
    TerminalCmdExecuteTree->Clear();
    for (int c = 0; c < int(std::size(kColumns)); ++c)
        TerminalCmdExecuteTree->SetColumnWidth(c, kColumns[c].width);
    // The repeat box and the visibility of its edit follow the file's setting at each fill.
    const bool repeat = file_.settings.repeat != 0;
    CommandAttributeLoopTimeEnabled->setChecked(repeat);
    CommandAttributeLoopTime->setVisible(repeat);
    CommandAttributeLoopTimeUnit->setVisible(repeat);
    CommandAttributeLoopTime->setText(QString::number(file_.settings.loop));
}

void TTerminalCmdExecuteForm::InitGUIWithCommandExecute()
{
    // Rows are added in list order, so row n is command n: the index that ShowAnswerResult,
    // ShowBreakpoint and the selection use.
    for (const TCommand& command : file_.commandVector) {
        const int row = TerminalCmdExecuteTree->AddItem(
            {Latin1(command.GetSend()), Latin1(command.GetReceive()), QString::number(command.GetTimeOut()),
             QString::number(command.GetLoop()), QString(), QString(), QString()});
        ShowBreakpoint(row);
    }
}

void TTerminalCmdExecuteForm::ShowBreakpoint(int row)
{
    // Skips a row that has no line in the tree yet.
    if (row >= TerminalCmdExecuteTree->Count())
        return;
    const bool marked = file_.commandVector[size_t(row)].GetBreakpoint();
    // An empty image clears a mark removed by double click.
    TerminalCmdExecuteTree->SetCellPicture(row, BREAKPOINT_COLUMN, marked ? CmdExecuteImageList->Masked(0) : QImage());
}

void TTerminalCmdExecuteForm::SetRunButtons(bool start, bool pause, bool stop, bool steps)
{
    CommandControlButtonStart->setEnabled(start);
    CommandControlButtonPause->setEnabled(pause);
    CommandControlButtonStop->setEnabled(stop);
    CommandControlButtonNext->setEnabled(steps);
    CommandControlButtonPrev->setEnabled(steps);
    // Cancel follows Start, so the window can close exactly when a run can start.
    ButtonCancel->setEnabled(start);
}

void TTerminalCmdExecuteForm::InitGUIControlStartExecute()
{
    // A run without the window keeps the look it had, which is the paused one.
    if (!isVisible())
        return;
    SetRunButtons(false, true, true, false);
    SelectGUIActualCommandIndexExecute();
}

void TTerminalCmdExecuteForm::InitGUIControlPauseExecute()
{
    if (!isVisible())
        return;
    SetRunButtons(true, false, false, true);
}

void TTerminalCmdExecuteForm::InitGUIControlStopExecute()
{
    // The buttons of the paused look, and the actual row no longer marked.
    InitGUIControlPauseExecute();
    if (isVisible())
        UnselectGUIActualCommandIndexExecute();
}

void TTerminalCmdExecuteForm::SelectGUIActualCommandIndexExecute()
{
    // An index above INT_MAX becomes negative as an int and is refused here.
    const int actual = int(run_.ActualCommandIndex());
    if (actual < 0 || actual >= TerminalCmdExecuteTree->Count())
        return;
    // The pass is shown counted from 1: a repetition count of 0 shows as "1".
    TerminalCmdExecuteTree->SetCellText(actual, 4, QString::number(run_.RepetitionCount() + 1));
    for (int row = 0; row < TerminalCmdExecuteTree->Count(); ++row)
        TerminalCmdExecuteTree->SetRowSelected(row, row == actual);
}

void TTerminalCmdExecuteForm::UnselectGUIActualCommandIndexExecute()
{
    const int actual = int(run_.ActualCommandIndex());
    if (actual >= 0 && actual < TerminalCmdExecuteTree->Count())
        TerminalCmdExecuteTree->SetRowSelected(actual, false);
}
