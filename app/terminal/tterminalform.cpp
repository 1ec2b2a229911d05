/*
 * Runs the terminal window: a read-only log of device traffic, a command line with a ten-entry
 * history, menus and buttons for fixed device commands, and loading, saving and printing the log.
 * The notification hub's callback copies traffic messages into pendingMessages under pendingLock.
 * The 200 ms timer swaps that queue out and draws each message as one formatted line, in the
 * format that the options dialog gives. Lines trimmed from the top of the log, and frames dropped
 * from a full queue, are counted in droppedLines_ so the line numbering goes on. Only the window
 * held in receiver_ gets messages, and it stops at close.
 */
#include "tterminalform.h"

#include "langreader.h"
#include "langtext.h"
#include "posix/regularfile.h"
#include "qt/cursorguard.h"
#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/rtfreader.h"
#include "qt/rtfwriter.h"
#include "qt/textprinter.h"
#include "terminalcommands.h"
#include "terminalhost.h"
#include "terminallog.h"
#include "tterminalcmdexecuteform.h"
#include "tterminalcommanduserdefineform.h"
#include "tterminaloptionsform.h"
#include "uifont.h"
#include "usercommandfile.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <utility>

// The one window the static callback feeds. The constructor claims it only while it is empty, and
// Unsubscribe releases it only while it still holds that window.
std::atomic<TTerminalForm*> TTerminalForm::receiver_{nullptr};

namespace {

constexpr const char* kSection = "TERMINAL";
constexpr const char* kSubscriptionName = "Terminal";
constexpr const char* kPrintTitle = "Quarn Terminal File";
// The timer stops while it draws, so each wait of 200 ms starts after the previous drawing has
// ended.
constexpr int kDrainIntervalMs = 200;
// The DXR 19 takes its reset only some seconds after a factory default.
constexpr int kFactoryDefaultResetWaitMs = 3 * 1000;
constexpr int kButtonSize = 25;
// Ten history entries, reached through the popup menu or Shift+F1 to Shift+F10.
constexpr int kHistorySize = 10;

QString Description(const char* key)
{
    // Without loaded language texts, tooltips stay empty.
    if (!LangTextsExist())
        return QString();
    return QString::fromLatin1(LangReader::GetDescription(kSection, key).c_str());
}

// Our own glyphs for the command buttons: a symbol drawn on a transparent 17 x 17 picture.
QImage Glyph(const QString& symbol, const QColor& color)
{
    QImage picture(17, 17, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font;
    // Two-character symbols such as "M+" get 9 pixels so they fit the 17-pixel picture; a single
    // character gets 13.
    font.setPixelSize(symbol.size() > 1 ? 9 : 13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(picture.rect(), Qt::AlignCenter, symbol);
    return picture;
}

QImage Triangle(bool play)
{
    QImage picture(17, 17, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(play ? QColor(0x20, 0x90, 0x20) : QColor(0xC0, 0x20, 0x20));
    // play gives a green right-pointing triangle; otherwise a red 9 x 9 square.
    if (play)
        painter.drawPolygon(QPolygon({QPoint(4, 3), QPoint(14, 8), QPoint(4, 13)}));
    else
        painter.drawRect(4, 4, 9, 9);
    return picture;
}

} // namespace

// Pairs action object names with TERMINAL section keys. Actions without an entry, such as the KMV
// ones, keep their object name as text.
const std::array<TerminalActionCaption, 13> kTerminalActionCaptions{{
    {"TerminalLoadFile", "action_file_load"},
    {"TerminalSendFile", "action_file_transmit"},
    {"TerminalSaveAs", "action_file_save_as"},
    {"TerminalPrint", "action_file_print"},
    {"TerminalClear", "action_terminal_clear"},
    {"TerminalOptions", "action_terminal_options"},
    {"TerminalDeviceFactoryDefault", "action_cmd_factory_def"},
    {"TerminalDeviceReset", "action_cmd_reset"},
    {"TerminalDeviceInfo", "action_cmd_version"},
    {"TerminalDeviceActivation", "action_cmd_activation"},
    {"TerminalDeviceDeactivation", "action_cmd_deactivation"},
    {"TerminalSendUserCommand", "action_cmd_user"},
    {"TerminalDefineCommand", "action_cmd_user_define"},
}};

void SetTerminalActionCaptions(const std::function<QAction*(const QString& name)>& find)
{
    // An action that find cannot locate is skipped.
    for (const TerminalActionCaption& c : kTerminalActionCaptions)
        if (QAction* action = find(QString::fromLatin1(c.action))) {
            action->setText(LangText(kSection, c.key));
            action->setToolTip(Description(c.key));
            action->setStatusTip(action->toolTip());
        }
}

TTerminalForm::TTerminalForm(TerminalHost& host, TTerminalOptionsForm& options,
                             TTerminalCommandUserDefineForm& userCommands, QWidget* parent)
    : QWidget(parent), host_(host), options_(options), userCommands_(userCommands)
{
    setObjectName("TerminalForm");
    setAttribute(Qt::WA_DeleteOnClose);
    // Its controls are placed in pixels.
    UseUiFont(*this);
    resize(640, 420);
    // Printing is offered only when a default printer name exists.
    printerPortTest = [] { return !plat::TextPrinter::DefaultPrinterName().isEmpty(); };
    TerminalOpenDialog = {QString(), "Terminal file|*.QTF", "QTF", "Default.qtf", QString(), true, false};
    TerminalSaveDialog = {"Save file", "Terminal file|*.QTF", "QTF", "Default.qtf", QString(), false, true};
    TerminalSendFileOpenDialog = {
        QString(), "Text|*.TXT|Extensible Markup Language|*.XML", "TXT", QString(), QString(), true, false};

    // Controls must follow the actions, because bind reads each action's state, and menus need the
    // actions as well.
    BuildActions();
    BuildControls();
    BuildMenus();

    TerminalTimer = new QTimer(this);
    TerminalTimer->setInterval(kDrainIntervalMs);
    connect(TerminalTimer, &QTimer::timeout, this, [this] { plat::RunGuarded([this] { TerminalTimerTimer(); }); });
    factoryDefaultResetTimer_ = new QTimer(this);
    factoryDefaultResetTimer_->setSingleShot(true);
    // Not early: the device is not ready for the reset before.
    factoryDefaultResetTimer_->setTimerType(Qt::PreciseTimer);
    connect(factoryDefaultResetTimer_, &QTimer::timeout, this,
            [this] { plat::RunGuarded([this] { FactoryDefaultResetTimer(); }); });

    // Only one window subscribes at a time. A second window opened while the first holds receiver_
    // gets no messages. If Register throws, the slot is released and registered_ stays false.
    if (MscSingleInstance<NotificationBase>::InstanceExists()) {
        TTerminalForm* none = nullptr;
        if (receiver_.compare_exchange_strong(none, this)) {
            try {
                MscSingleInstance<NotificationBase>::GetUser()->Register(
                    NotificationItem(kSubscriptionName, TerminalNotificationCallback));
                registered_ = true;
            } catch (...) {
                receiver_ = nullptr;
            }
        }
    }

    // The host decides per action, by object name, what is usable at the start.
    for (QAction* a : {TerminalDeviceFactoryDefault, TerminalDeviceReset, TerminalDeviceInfo, TerminalDeviceActivation,
                       TerminalDeviceDeactivation, TerminalSendUserCommand})
        a->setEnabled(host_.ActionEnabled(a->objectName()));

    // Edition 1 gets +/- glyphs and no KMV buttons. Other editions take the M+/M- pictures,
    // indices 0 and 1 of the image list filled in BuildControls.
    const bool reader = host_.Edition() == 1;
    TerminalDeviceCmdKMVActivationSpeedButton->setVisible(!reader);
    TerminalDeviceCmdKMVDeactivationSpeedButton->setVisible(!reader);
    if (reader) {
        TerminalDeviceCmdActivationSpeedButton->setIcon(QIcon(QPixmap::fromImage(Glyph("+", Qt::darkGreen))));
        TerminalDeviceCmdDeactivationSpeedButton->setIcon(QIcon(QPixmap::fromImage(Glyph("-", Qt::darkRed))));
    } else {
        TerminalDeviceSpecificImageList->Bind(TerminalDeviceCmdActivationSpeedButton, 0);
        TerminalDeviceSpecificImageList->Bind(TerminalDeviceCmdDeactivationSpeedButton, 1);
    }

    InitFormWithActualLanguageExecute();
    TerminalLog::SetBackground(*TerminalRichEdit, options_.MonitorColor());
    TerminalLog::SetWordWrap(*TerminalRichEdit, options_.MonitorWordWrap());
}

TTerminalForm::~TTerminalForm()
{
    // No host call here: the main window may be half gone when its children are deleted.
    Unsubscribe();
}

void TTerminalForm::Unsubscribe()
{
    // Unsubscribe runs from FormClose and again from the destructor. The second call finds
    // registered_ false, and the compare-exchange does nothing once receiver_ no longer holds this
    // window.
    if (registered_) {
        // Under the hub's lock: when it returns no callback runs for this window any more.
        try {
            if (MscSingleInstance<NotificationBase>::InstanceExists())
                MscSingleInstance<NotificationBase>::GetUser()->Unregister(
                    NotificationItem(kSubscriptionName, TerminalNotificationCallback));
        } catch (...) {}
        registered_ = false;
    }
    TTerminalForm* self = this;
    receiver_.compare_exchange_strong(self, nullptr);
}

void TTerminalForm::BuildActions()
{
    // Each action gets its object name as text until the captions are set;
    // SetTerminalActionCaptions and host_.ActionEnabled both find actions by that name.
    auto action = [this](QAction*& target, const char* name, auto handler) {
        target = new QAction(QString::fromLatin1(name), this);
        target->setObjectName(name);
        connect(target, &QAction::triggered, this,
                [this, handler] { plat::RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    action(TerminalLoadFile, "TerminalLoadFile", &TTerminalForm::TerminalLoadFileExecute);
    action(TerminalSendFile, "TerminalSendFile", &TTerminalForm::TerminalSendFileExecute);
    action(TerminalSaveAs, "TerminalSaveAs", &TTerminalForm::TerminalSaveAsExecute);
    action(TerminalPrint, "TerminalPrint", &TTerminalForm::TerminalPrintExecute);
    action(TerminalClear, "TerminalClear", &TTerminalForm::TerminalClearExecute);
    action(TerminalOptions, "TerminalOptions", &TTerminalForm::TerminalOptionsExecute);
    action(TerminalDeviceFactoryDefault, "TerminalDeviceFactoryDefault",
           &TTerminalForm::TerminalDeviceFactoryDefaultExecute);
    action(TerminalDeviceReset, "TerminalDeviceReset", &TTerminalForm::TerminalDeviceResetExecute);
    action(TerminalDeviceInfo, "TerminalDeviceInfo", &TTerminalForm::TerminalDeviceInfoExecute);
    action(TerminalDeviceActivation, "TerminalDeviceActivation", &TTerminalForm::TerminalDeviceActivationExecute);
    action(TerminalDeviceDeactivation, "TerminalDeviceDeactivation", &TTerminalForm::TerminalDeviceDeactivationExecute);
    action(TerminalSendUserCommand, "TerminalSendUserCommand", &TTerminalForm::TerminalSendUserCommandExecute);
    action(TerminalDefineCommand, "TerminalDefineCommand", &TTerminalForm::TerminalDefineCommandExecute);
    action(KMVActivation, "KMVActivation", &TTerminalForm::KMVActivationExecute);
    action(KMVDeactivation, "KMVDeactivation", &TTerminalForm::KMVDeactivationExecute);
    action(InitFormWithActualLanguage, "InitFormWithActualLanguage", &TTerminalForm::InitFormWithActualLanguageExecute);
    // Run by the history entries, each with its own text.
    TerminalSendUserInputCommand = new QAction("TerminalSendUserInputCommand", this);
    // It has no triggered handler; SendGuarded uses its enabled state to keep history sends from
    // overlapping.
    TerminalSendUserInputCommand->setObjectName("TerminalSendUserInputCommand");
}

void TTerminalForm::BuildControls()
{
    TerminalRichEdit = new QTextEdit(this);
    TerminalRichEdit->setObjectName("TerminalRichEdit");
    TerminalRichEdit->setReadOnly(true);
    TerminalRichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TerminalRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Disabled until the first paint, so nothing can be typed or clicked before the drain timer
    // runs.
    TerminalRichEdit->setEnabled(false);
    // The filter sends plain keys typed into the log over to the command line.
    TerminalRichEdit->installEventFilter(this);
    // The document drops its oldest blocks beyond kMaxLogLines. The drain and AppendFrameLine
    // count those in droppedLines_.
    TerminalRichEdit->document()->setMaximumBlockCount(kMaxLogLines);
    connect(TerminalRichEdit, &QTextEdit::textChanged, this, [this] { TerminalRichEditChange(); });

    TerminalCommandLineLabel = new QLabel(this);
    TerminalCommandLineLabel->setObjectName("TerminalCommandLineLabel");
    TerminalCommandLine = new QLineEdit(this);
    TerminalCommandLine->setObjectName("TerminalCommandLine");
    TerminalCommandLine->setEnabled(false);
    TerminalCommandLine->installEventFilter(this);
    TerminalCommandLinePopupMenu = new QMenu(this);
    TerminalCommandLinePopupMenu->setObjectName("TerminalCommandLinePopupMenu");
    // Mirrors historyTag, the slot the next sent line overwrites.
    TerminalCommandLinePopupMenu->setProperty("Tag", 0);
    for (int i = 0; i < kHistorySize; ++i) {
        Cmd[i] = new QAction(this);
        Cmd[i]->setObjectName(QString("Cmd%1").arg(i));
        Cmd[i]->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key(Qt::Key_F1 + i)));
        // The shortcuts work only while the command line has focus, since the actions are added to
        // it.
        Cmd[i]->setShortcutContext(Qt::WidgetShortcut);
        connect(Cmd[i], &QAction::triggered, this, [this, i] { plat::RunGuarded([this, i] { Cmd0Click(i); }); });
        TerminalCommandLinePopupMenu->addAction(Cmd[i]);
        TerminalCommandLine->addAction(Cmd[i]);
    }
    TerminalCommandLine->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TerminalCommandLine, &QLineEdit::customContextMenuRequested, this,
            [this](const QPoint& at) { TerminalCommandLinePopupMenu->popup(TerminalCommandLine->mapToGlobal(at)); });

    TerminalDeviceSpecificImageList = new plat::ImageList(17, 17, this);
    TerminalDeviceSpecificImageList->SetTransparentColor(QColor(0, 0, 0, 0));
    TerminalDeviceSpecificImageList->Add(Glyph("M+", Qt::darkGreen));
    TerminalDeviceSpecificImageList->Add(Glyph("M-", Qt::darkRed));

    auto button = [this](QToolButton*& target, const char* name, const QImage& glyph) {
        target = new QToolButton(this);
        target->setObjectName(name);
        target->setAutoRaise(true);
        target->setIconSize(QSize(17, 17));
        target->setIcon(QIcon(QPixmap::fromImage(glyph)));
        target->resize(kButtonSize, kButtonSize);
    };
    // The buttons follow their action's enabled state and run it only while it is enabled.
    auto bind = [this](QToolButton* b, QAction* a) {
        b->setEnabled(a->isEnabled());
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        connect(b, &QToolButton::clicked, a, [a] {
            if (a->isEnabled())
                a->trigger();
        });
    };
    button(TerminalDeviceCmdFactoryDefaultSpeedButton, "TerminalDeviceCmdFactoryDefaultSpeedButton",
           Glyph("F", Qt::darkBlue));
    button(TerminalDeviceCmdResetSpeedButton, "TerminalDeviceCmdResetSpeedButton", Glyph("R", Qt::darkBlue));
    button(TerminalDeviceCmdVersionSpeedButton, "TerminalDeviceCmdVersionSpeedButton", Glyph("V", Qt::darkBlue));
    button(TerminalDeviceCmdActivationSpeedButton, "TerminalDeviceCmdActivationSpeedButton", QImage());
    button(TerminalDeviceCmdDeactivationSpeedButton, "TerminalDeviceCmdDeactivationSpeedButton", QImage());
    button(TerminalDeviceCmdKMVActivationSpeedButton, "TerminalDeviceCmdKMVActivationSpeedButton", Triangle(true));
    button(TerminalDeviceCmdKMVDeactivationSpeedButton, "TerminalDeviceCmdKMVDeactivationSpeedButton", Triangle(false));
    bind(TerminalDeviceCmdFactoryDefaultSpeedButton, TerminalDeviceFactoryDefault);
    bind(TerminalDeviceCmdResetSpeedButton, TerminalDeviceReset);
    bind(TerminalDeviceCmdVersionSpeedButton, TerminalDeviceInfo);
    bind(TerminalDeviceCmdActivationSpeedButton, TerminalDeviceActivation);
    bind(TerminalDeviceCmdDeactivationSpeedButton, TerminalDeviceDeactivation);
    // The KMV buttons call their Execute methods directly. SendGuarded still returns when the KMV
    // action is disabled.
    connect(TerminalDeviceCmdKMVActivationSpeedButton, &QToolButton::clicked, this,
            [this] { plat::RunGuarded([this] { KMVActivationExecute(); }); });
    connect(TerminalDeviceCmdKMVDeactivationSpeedButton, &QToolButton::clicked, this,
            [this] { plat::RunGuarded([this] { KMVDeactivationExecute(); }); });
}

void TTerminalForm::BuildMenus()
{
    TerminalMainMenu = new QMenuBar(this);
    TerminalMainMenu->setObjectName("TerminalMainMenu");
    // Kept inside the window, so FormResize can place it at the top and measure its height.
    TerminalMainMenu->setNativeMenuBar(false);
    Terminal1 = TerminalMainMenu->addMenu(QString("Terminal"));
    Terminal1->setObjectName("Terminal1");
    Terminal1->addActions({TerminalLoadFile, TerminalSendFile, TerminalSaveAs});
    Terminal1->addSeparator();
    Terminal1->addAction(TerminalPrint);
    Terminal1->addSeparator();
    Terminal1->addAction(TerminalClear);
    Terminal1->addSeparator();
    Terminal1->addAction(TerminalOptions);
    SendCommand = TerminalMainMenu->addMenu(QString("Command"));
    SendCommand->setObjectName("SendCommand");
    SendCommand->addActions({TerminalDeviceFactoryDefault, TerminalDeviceReset});
    SendCommand->addSeparator();
    SendCommand->addAction(TerminalDeviceInfo);
    SendCommand->addSeparator();
    SendCommand->addActions({TerminalDeviceActivation, TerminalDeviceDeactivation});
    SendCommand->addSeparator();
    SendCommand->addAction(TerminalSendUserCommand);
    SendCommand->addSeparator();
    SendCommand->addAction(TerminalDefineCommand);
}

void TTerminalForm::SetDeviceCommandTexts(const std::array<std::string, 5>& texts)
{
    // The order of texts is factory default, reset, info, activation, deactivation.
    factoryDefaultCommand = texts[0];
    resetCommand = texts[1];
    infoCommand = texts[2];
    activationCommand = texts[3];
    deactivationCommand = texts[4];
}

void TTerminalForm::SetDeviceCommandsEnabled(bool enabled, bool commandLine)
{
    for (QAction* a : {TerminalDeviceFactoryDefault, TerminalDeviceReset, TerminalDeviceInfo, TerminalDeviceActivation,
                       TerminalDeviceDeactivation, TerminalSendUserCommand})
        a->setEnabled(enabled);
    // With commandLine false, the command line keeps its current state.
    if (commandLine)
        TerminalCommandLine->setEnabled(enabled);
}

std::string TTerminalForm::HistoryEntry(int index) const
{
    if (index < 0 || index >= kHistorySize)
        return {};
    // The entry's data is the Latin form of the text set when it was sent. An entry never used
    // gives an empty string.
    return TerminalLog::Bytes(Cmd[size_t(index)]->data().toString());
}

// --- Traffic ---

void TTerminalForm::TerminalNotificationCallback(const NotificationMsgBase* message)
{
    // Only DXR messages are kept, and only while a receiving window exists. The copy is made under
    // the lock, because the drain swaps the queue on the window's thread.
    const auto* msg = dynamic_cast<const NotificationMsgDXR*>(message);
    TTerminalForm* form = receiver_.load();
    if (!msg || !form)
        return;
    const std::lock_guard lock(form->pendingLock);
    // A queue the window cannot drain in time keeps its newest messages.
    if (form->pendingMessages.size() >= kMaxPendingMessages) {
        // Example: with a full queue whose oldest message is a traffic frame, that frame is
        // dropped, skippedFrames_ grows by 1, and the new message goes to the back.
        if (form->pendingMessages.front().Matches(NOTIFY_DEVICE_TRAFFIC))
            ++form->skippedFrames_;
        form->pendingMessages.pop_front();
    }
    form->pendingMessages.push_back(*msg);
}

void TTerminalForm::TerminalTimerTimer()
{
    // Stopped while drawing and started again at the end, so a long drain never overlaps the next
    // one.
    TerminalTimer->stop();
    std::deque<NotificationMsgDXR> messages;
    size_t skipped = 0;
    {
        const std::lock_guard lock(pendingLock);
        // Swapped under the lock so the callback can keep queueing while the lines are drawn
        // without it.
        messages.swap(pendingMessages);
        skipped = std::exchange(skippedFrames_, 0);
    }
    // Lines that never reached the log still count in its numbering.
    droppedLines_ += int(std::min<size_t>(skipped, size_t(INT_MAX / 2)));
    if (!messages.empty()) {
        const int shown = TerminalLog::LineCount(*TerminalRichEdit);
        draining_ = true;
        appendedInDrain_ = 0;
        {
            // No events are processed while draining: nothing may run into the window halfway. The
            // log trims its top once, at the end of the edit.
            QTextCursor edit(TerminalRichEdit->document());
            edit.beginEditBlock();
            for (const NotificationMsgDXR& message : messages)
                plat::RunGuarded([&] { DisplayTerminalMessage(message); });
            edit.endEditBlock();
        }
        draining_ = false;
        // Lines the block limit trimmed during the drain. Example: 9990 lines shown, 20 appended,
        // a limit of 10000 lines leaves 10000, so 10 are counted as dropped.
        droppedLines_ += std::max(0, shown + appendedInDrain_ - TerminalLog::LineCount(*TerminalRichEdit));
        // Scrolling and the host's line count are updated once per batch, not once per line.
        if (appendedInDrain_ > 0) {
            ScrollToEnd();
            TerminalRichEditChange();
        }
    }
    TerminalTimer->start();
}

void TTerminalForm::DisplayTerminalMessage(const NotificationMsgDXR& message)
{
    // Only traffic messages are shown. Sent and received frames each obey their direction's
    // visible check box in the options dialog.
    if (!message.Matches(NOTIFY_DEVICE_TRAFFIC))
        return;
    if (message.Matches(NOTIFY_SENT)) {
        if (options_.TransmitVisible->isChecked())
            AppendFrameLine(kTransmit, message.GetText());
    } else if (message.Matches(NOTIFY_RECEIVED)) {
        if (options_.ReceiveVisible->isChecked())
            AppendFrameLine(kReceive, message.GetText());
    }
}

void TTerminalForm::AppendFrameLine(int direction, const std::string& text)
{
    const int shown = TerminalLog::LineCount(*TerminalRichEdit);
    // Panel 9 shows "Tx" and panel 8 shows "Rx" while the line is added; both are emptied
    // afterwards.
    const int panel = direction == kTransmit ? 9 : 8;
    host_.SetStatusPanel(panel, direction == kTransmit ? "Tx" : "Rx");
    TerminalLog::AppendLine(*TerminalRichEdit,
                            TerminalLog::Latin(options_.FormatTerminalLine(direction, droppedLines_ + shown + 1, text)),
                            options_.DirectionFont(direction));
    if (draining_) {
        // During a drain the trimmed lines are counted once at the end, by TerminalTimerTimer.
        ++appendedInDrain_;
    } else {
        // A full log dropped its first line.
        if (TerminalLog::LineCount(*TerminalRichEdit) <= shown)
            ++droppedLines_;
        ScrollToEnd();
        TerminalRichEditChange();
    }
    host_.SetStatusPanel(panel, QString());
}

void TTerminalForm::ScrollToEnd()
{
    QScrollBar* bar = TerminalRichEdit->verticalScrollBar();
    bar->setValue(bar->maximum());
}

int TTerminalForm::LogLineCount() const
{
    // The total including trimmed and skipped lines, which is what the host shows.
    return droppedLines_ + TerminalLog::LineCount(*TerminalRichEdit);
}

void TTerminalForm::ResetLog()
{
    // After a load or a clear, numbering starts again from the document's own lines.
    droppedLines_ = 0;
    TerminalRichEditChange();
}

void TTerminalForm::TerminalRichEditChange()
{
    // After close the host's count was emptied by FormClose and is not written again.
    if (!closed_)
        host_.SetLineCount(QString::number(LogLineCount()));
}

// --- Sending ---

void TTerminalForm::SendGuarded(QAction* action, const std::string& payload)
{
    // A disabled action sends nothing. While the frame goes out, a second trigger finds the action
    // disabled and returns. A send failure is swallowed, and the action is enabled again either
    // way.
    if (!action->isEnabled())
        return;
    action->setEnabled(false);
    try {
        SendTerminalFrame(payload);
    } catch (...) {}
    action->setEnabled(true);
}

void TTerminalForm::TerminalDeviceFactoryDefaultExecute()
{
    if (!TerminalDeviceFactoryDefault->isEnabled())
        return;
    // Factory default is confirmed first; any answer but Yes sends nothing.
    if (plat::Prompts::Current().Message(LangText("EXCEPTIONS", "warning.cmd_factory_default"),
                                         LangText("EXCEPTIONS", "warning"), plat::MessageIcon::Warning,
                                         plat::MessageButtons::YesNo) != plat::Answer::Yes)
        return;
    TerminalDeviceFactoryDefault->setEnabled(false);
    try {
        SendTerminalFrame(DeviceCommandText(TerminalDeviceCommand::FactoryDefault, factoryDefaultCommand,
                                            host_.SelectedDeviceType(), host_.Edition()));
        // For device types that need it, the reset follows after kFactoryDefaultResetWaitMs.
        // Otherwise, or after a send failure, the action is enabled again at once.
        if (ResetsAfterFactoryDefault(host_.SelectedDeviceType())) {
            // The sequence goes on from the timer; the action stays disabled until the reset went out.
            factoryDefaultResetTimer_->start(kFactoryDefaultResetWaitMs);
            return;
        }
    } catch (...) {}
    TerminalDeviceFactoryDefault->setEnabled(true);
}

void TTerminalForm::FactoryDefaultResetTimer()
{
    try {
        // The reset goes through its own action and is skipped while that action is disabled.
        // Factory default is enabled again either way.
        TerminalDeviceResetExecute();
    } catch (...) {}
    TerminalDeviceFactoryDefault->setEnabled(true);
}

void TTerminalForm::TerminalDeviceResetExecute()
{
    // Reset and info pass no device type; activation, deactivation and factory default pass the
    // selected one.
    SendGuarded(TerminalDeviceReset,
                DeviceCommandText(TerminalDeviceCommand::Reset, resetCommand, std::nullopt, host_.Edition()));
}

void TTerminalForm::TerminalDeviceInfoExecute()
{
    SendGuarded(TerminalDeviceInfo,
                DeviceCommandText(TerminalDeviceCommand::Info, infoCommand, std::nullopt, host_.Edition()));
}

void TTerminalForm::TerminalDeviceActivationExecute()
{
    SendGuarded(TerminalDeviceActivation, DeviceCommandText(TerminalDeviceCommand::Activation, activationCommand,
                                                            host_.SelectedDeviceType(), host_.Edition()));
}

void TTerminalForm::TerminalDeviceDeactivationExecute()
{
    SendGuarded(TerminalDeviceDeactivation, DeviceCommandText(TerminalDeviceCommand::Deactivation, deactivationCommand,
                                                              host_.SelectedDeviceType(), host_.Edition()));
}

void TTerminalForm::KMVActivationExecute()
{
    // Fixed texts, the same for every device type and edition.
    SendGuarded(KMVActivation, "MMT0100");
}

void TTerminalForm::KMVDeactivationExecute()
{
    SendGuarded(KMVDeactivation, "MM-");
}

void TTerminalForm::TerminalCommandLineKeyPress(QKeyEvent* event)
{
    // Read before the line edit handles the key, because the event filter calls this first.
    const std::string text = TerminalLog::Bytes(TerminalCommandLine->text());
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        // Enter on an empty line sends a lone carriage return and keeps the history as it is.
        if (text.empty()) {
            TerminalCommandLine->clear();
            SendTerminalFrame("\r");
            return;
        }
        // Without a device link this throws: the line keeps its text and the history stays.
        SendTerminalFrame(text);
        QAction* entry = Cmd[size_t(historyTag)];
        entry->setData(TerminalLog::Latin(text));
        entry->setText(TerminalLog::Latin(text).replace('&', "&&"));
        // A ring of ten slots: after slot 9 the next line goes to slot 0, overwriting the oldest
        // entry.
        historyTag = (historyTag + 1) % kHistorySize;
        TerminalCommandLinePopupMenu->setProperty("Tag", historyTag);
        TerminalCommandLine->clear();
    } else if (event->key() == Qt::Key_Escape && text.empty()) {
        // Escape sends the escape character only when the line is empty.
        SendTerminalFrame("\x1b");
    }
}

void TTerminalForm::Cmd0Click(int index)
{
    // Sends the entry's stored text without putting it back on the command line.
    TerminalSendUserInputCommandExecute(HistoryEntry(index));
}

void TTerminalForm::TerminalSendUserInputCommandExecute(const std::string& text)
{
    // A history entry never filled sends an empty frame.
    SendGuarded(TerminalSendUserInputCommand, text);
}

void TTerminalForm::TerminalSendUserCommandExecute()
{
    if (!TerminalSendUserCommand->isEnabled())
        return;
    TerminalSendUserCommand->setEnabled(false);
    try {
        // The list as the menu was built from it; an unchanged file is not read again.
        const std::vector<UserCommand> commands = UserCommandFile::Read(userCommands_.CurrentPath());
        const QList<QAction*> items = userCommands_.UserCommandPopupMenu->actions();
        // The menu holds the file's names in file order; a name without an entry ends the sending.
        for (size_t i = 0; i < commands.size() && i < size_t(items.size()); ++i)
            if (items[qsizetype(i)]->isChecked())
                SendTerminalFrame(commands[i].command);
    } catch (...) {}
    // Enabled again even when reading or sending threw.
    TerminalSendUserCommand->setEnabled(true);
}

void TTerminalForm::TerminalDefineCommandExecute()
{
    // OK in that dialog also rebuilds the menu this window sends from.
    userCommands_.DisplayUserCommandDefineFormExecute();
}

void TTerminalForm::TerminalSendFileExecute()
{
    const std::optional<QString> chosen = plat::Prompts::Current().OpenFile(TerminalSendFileOpenDialog);
    if (!chosen)
        return;
    TerminalSendFileOpenDialog.fileName = *chosen;
    // One command tool per file; it frees itself when it closes or, run without a window, when it ends.
    auto* tool = new TTerminalCmdExecuteForm(window());
    // The command tool gets the path in the local 8-bit encoding and reads its commands before
    // deciding how to run.
    tool->commandFileName = chosen->toLocal8Bit().toStdString();
    tool->InitCommandVectorExecute();
    // A tool whose settings say it is visible runs as a modal dialog; otherwise it sends without a
    // window.
    if (tool->Settings().visible != 0)
        tool->exec();
    else
        tool->StartSendWithoutGUIExecute();
}

// --- Log ---

void TTerminalForm::TerminalLoadFileExecute()
{
    const std::optional<QString> chosen = plat::Prompts::Current().OpenFile(TerminalOpenDialog);
    if (!chosen)
        return;
    TerminalOpenDialog.fileName = *chosen;
    auto tell = [&](const char* key, plat::MessageIcon icon, const QString& extra = QString()) {
        // The message text takes the path as %1 and, when given, the extra value as %2.
        QString text = LangText(kSection, key).arg(*chosen);
        if (!extra.isEmpty())
            text = text.arg(extra);
        plat::Prompts::Current().Message(text,
                                         LangText("EXCEPTIONS", icon == plat::MessageIcon::Error ? "error" : "warning"),
                                         icon, plat::MessageButtons::Ok);
    };
    // Only a regular file of a bounded size is read: a pipe or device picked in the dialog would block.
    std::string content;
    // The size limit is checked before any of the file is taken in.
    switch (plat::ReadRegularFile(chosen->toLocal8Bit().toStdString(), kMaxLogFileBytes, content)) {
    case plat::ReadFileResult::Read:
        break;
    case plat::ReadFileResult::NotRegular:
        tell("error_load_log_no_file", plat::MessageIcon::Error);
        return;
    case plat::ReadFileResult::TooLarge:
        // The limit is shown in whole MiB: a limit of 16777216 bytes shows as 16.
        tell("error_load_log_too_large", plat::MessageIcon::Error, QString::number(kMaxLogFileBytes >> 20));
        return;
    default:
        tell("error_load_log_unreadable", plat::MessageIcon::Error);
        return;
    }
    QTextDocument& document = *TerminalRichEdit->document();
    const bool wellFormed = plat::RtfReader::Read(QByteArray(content.data(), qsizetype(content.size())), document);
    // The line limit is set again after reading, so a long loaded log is trimmed to the same size
    // as live traffic.
    document.setMaximumBlockCount(kMaxLogLines);
    ResetLog();
    TerminalRichEdit->setFocus();
    document.setModified(false);
    // An empty file gives no warning; only a file with content that the reader rejects does.
    if (!wellFormed && !content.empty())
        tell("warning_load_log_damaged", plat::MessageIcon::Warning);
}

void TTerminalForm::TerminalSaveAsExecute()
{
    const std::optional<QString> chosen = plat::Prompts::Current().SaveFile(TerminalSaveDialog);
    if (!chosen)
        return;
    TerminalSaveDialog.fileName = *chosen;
    const QByteArray rtf = plat::RtfWriter::Write(*TerminalRichEdit->document());
    // The previous file stays whole unless the new one is written completely.
    QSaveFile file(*chosen);
    // Each step must succeed. A short write counts as a failure, and the commit replaces the old
    // file only at the end.
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(rtf) == rtf.size() && file.commit();
    TerminalRichEdit->setFocus();
    if (!saved) {
        // Drops the partly written temporary file and leaves the target as it was.
        file.cancelWriting();
        plat::Prompts::Current().Message(LangText(kSection, "error_save_log"), LangText("EXCEPTIONS", "error"),
                                         plat::MessageIcon::Error, plat::MessageButtons::Ok);
        return;
    }
    TerminalRichEdit->document()->setModified(false);
}

void TTerminalForm::TerminalClearExecute()
{
    TerminalRichEdit->clear();
    // The block limit is set again so it holds for the cleared document.
    TerminalRichEdit->document()->setMaximumBlockCount(kMaxLogLines);
    {
        // Frames queued but not yet drawn are thrown away too. Without that, the next drain would
        // show lines from before the clear, numbered after it.
        const std::lock_guard lock(pendingLock);
        pendingMessages.clear();
        skippedFrames_ = 0;
    }
    ResetLog();
}

void TTerminalForm::TerminalOptionsExecute()
{
    if (options_.exec() == QDialog::Accepted) {
        // The options are stored and applied only on OK. Otherwise they are read back from the
        // store, which undoes the dialog's edits.
        options_.SetRegistryOptionsExecute();
        TerminalLog::SetBackground(*TerminalRichEdit, options_.MonitorColor());
        TerminalLog::SetWordWrap(*TerminalRichEdit, options_.MonitorWordWrap());
        return;
    }
    options_.GetRegistryOptionsExecute();
}

void TTerminalForm::TerminalPrintExecute()
{
    // Nothing happens without an enabled action or a default printer, or when printer setup is
    // cancelled.
    if (!TerminalPrint->isEnabled() || !printerPortTest || !printerPortTest())
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!plat::Prompts::Current().SetUpPrinter(printer))
        return;
    // Disabled during printing so a second print cannot start, and enabled again even after a
    // failure.
    TerminalPrint->setEnabled(false);
    try {
        plat::CursorGuard cursor;
        // Pages carry the print title, the last loaded log path and the label's font.
        plat::TextPrinter::Print(printer, *TerminalRichEdit->document(),
                                 {kPrintTitle, TerminalOpenDialog.fileName, TerminalCommandLineLabel->font()});
    } catch (...) {}
    TerminalPrint->setEnabled(true);
}

// --- Window ---

void TTerminalForm::InitFormWithActualLanguageExecute()
{
    try {
        setWindowTitle(LangHeadline(kSection));
        TerminalCommandLineLabel->setText(LangText(kSection, "label_cmd_input"));
        Terminal1->setTitle(LangText(kSection, "menu_terminal"));
        SendCommand->setTitle(LangText(kSection, "menu_command"));
        SetTerminalActionCaptions([this](const QString& name) { return findChild<QAction*>(name); });
        TerminalDeviceCmdFactoryDefaultSpeedButton->setToolTip(TerminalDeviceFactoryDefault->toolTip());
        TerminalDeviceCmdResetSpeedButton->setToolTip(TerminalDeviceReset->toolTip());
        TerminalDeviceCmdVersionSpeedButton->setToolTip(TerminalDeviceInfo->toolTip());
        // Edition 1 uses the actions' own tooltips. Other editions describe the four buttons in
        // their measure and display roles.
        if (host_.Edition() == 1) {
            TerminalDeviceCmdActivationSpeedButton->setToolTip(TerminalDeviceActivation->toolTip());
            TerminalDeviceCmdDeactivationSpeedButton->setToolTip(TerminalDeviceDeactivation->toolTip());
        } else {
            TerminalDeviceCmdActivationSpeedButton->setToolTip(Description("action_cmd_kmv_start_mea"));
            TerminalDeviceCmdDeactivationSpeedButton->setToolTip(Description("action_cmd_kmv_stop_mea"));
            TerminalDeviceCmdKMVActivationSpeedButton->setToolTip(Description("action_cmd_kmv_start_dis"));
            TerminalDeviceCmdKMVDeactivationSpeedButton->setToolTip(Description("action_cmd_kmv_stop_dis"));
        }
        // The command line starts after its label, whose text has just changed.
        if (isVisible())
            FormResize();
    } catch (...) {}
}

void TTerminalForm::FormShow()
{
    // Inside an MDI area the window opens at the top-left corner.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->move(0, 0);
    FormResize();
}

void TTerminalForm::FormResize()
{
    QWidget* window = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    const QSize area = host_.ToolArea();
    // The window is kept inside the host's tool area, leaving 88 pixels of height and 12 of width.
    // Example: an area 600 high and a window 700 high move to y 0 with height 512.
    if (area.height() > 88 && window->height() > area.height() - 88) {
        window->move(window->x(), 0);
        window->resize(window->width(), area.height() - 88);
    }
    if (area.width() > 12 && window->width() > area.width() - 12) {
        window->move(0, window->y());
        window->resize(area.width() - 12, window->height());
    }
    const int menu = TerminalMainMenu->sizeHint().height();
    TerminalMainMenu->setGeometry(0, 0, width(), menu);
    const int logTop = menu + 8;
    // Example: a height of 420 with a 20-pixel menu gives a log 320 high; it is never less than
    // five buttons, 125 pixels.
    const int logHeight = std::max(kButtonSize * 5, height() - menu - 80);
    const int logWidth = std::max(100, width() - 60);
    TerminalRichEdit->setGeometry(8, logTop, logWidth, logHeight);
    const int buttonLeft = 8 + logWidth + 8;
    const int logBottom = logTop + logHeight;
    TerminalDeviceCmdFactoryDefaultSpeedButton->move(buttonLeft, logTop);
    TerminalDeviceCmdResetSpeedButton->move(buttonLeft, logTop + kButtonSize + 3);
    // Version sits halfway down the log. Activation and deactivation sit at its bottom, 3 pixels
    // apart.
    const int versionTop = logTop + logHeight / 2 - kButtonSize / 2;
    TerminalDeviceCmdVersionSpeedButton->move(buttonLeft, versionTop);
    const int deactivationTop = logBottom - kButtonSize;
    const int activationTop = deactivationTop - kButtonSize - 3;
    TerminalDeviceCmdDeactivationSpeedButton->move(buttonLeft, deactivationTop);
    TerminalDeviceCmdActivationSpeedButton->move(buttonLeft, activationTop);
    const int labelTop = logBottom + 11;
    TerminalCommandLineLabel->adjustSize();
    TerminalCommandLineLabel->move(8, labelTop + 3);
    const int lineLeft = 8 + TerminalCommandLineLabel->width() + 8;
    // The line ends 10 pixels past the log's right edge and is at least 40 wide.
    TerminalCommandLine->setGeometry(lineLeft, labelTop, std::max(40, logWidth - lineLeft + 10),
                                     TerminalCommandLine->sizeHint().height());
    if (host_.Edition() != 1) {
        // The KMV stop button sits midway between version and deactivation. The start button is
        // placed kButtonSize + 3 = 28 pixels above it.
        const int stopTop = versionTop + (deactivationTop - versionTop) / 2;
        TerminalDeviceCmdKMVDeactivationSpeedButton->move(buttonLeft, stopTop);
        TerminalDeviceCmdKMVActivationSpeedButton->move(buttonLeft, stopTop + (activationTop - deactivationTop));
    }
}

void TTerminalForm::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!firstPaint)
        return;
    // What arrived before the window could be seen waits in the list until now.
    firstPaint = false;
    // Messages that came before the window could be seen have waited in the queue; the timer
    // starts here to draw them.
    TerminalRichEdit->setEnabled(true);
    TerminalCommandLine->setEnabled(true);
    TerminalTimer->start();
}

void TTerminalForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    plat::RunGuarded([this] { FormShow(); });
}

void TTerminalForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    plat::RunGuarded([this] { FormResize(); });
}

void TTerminalForm::closeEvent(QCloseEvent* event)
{
    // FormClose runs before the base handles the event, so no drain or reset timer fires during
    // the close.
    plat::RunGuarded([this] { FormClose(); });
    QWidget::closeEvent(event);
}

void TTerminalForm::FormClose()
{
    // Runs only once; the destructor's Unsubscribe then has nothing more to undo.
    if (closed_)
        return;
    // Unsubscribing first stops new messages from being queued before the timers stop.
    Unsubscribe();
    TerminalTimer->stop();
    factoryDefaultResetTimer_->stop();
    closed_ = true;
    // The host's line count is emptied. TerminalRichEditChange leaves it empty from now on.
    host_.SetLineCount(QString());
}

bool TTerminalForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == TerminalCommandLine) {
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter is consumed so the line edit does not handle it as well; other keys go on to the
        // line edit after the handler.
        plat::RunGuarded([this, key] { TerminalCommandLineKeyPress(key); });
        return enter;
    }
    // Plain typing in the log moves focus to the command line, while Ctrl combinations such as
    // copy stay with the log. The key itself still goes to the log.
    if (watched == TerminalRichEdit && !(key->modifiers() & Qt::ControlModifier))
        TerminalCommandLine->setFocus();
    return QWidget::eventFilter(watched, event);
}
