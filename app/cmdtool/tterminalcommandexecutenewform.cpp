/*
 * Builds a fixed-size dialog for entering a command text, a loop count and an interval, with a
 * combo box whose item index is appended to the command as a character. Every text change runs
 * IntervalChange, which enables Loop, Interval and OK only as the fields before them are filled.
 * Each show runs FormShow, which resets the focus, the combo selection and OK, and sets the
 * captions when language texts exist. Signal handlers run through plat::RunGuarded.
 */
#include "tterminalcommandexecutenewform.h"

#include "langtext.h"
#include "placedwidget.h"
#include "qt/guardedslot.h"
#include "terminalcodelist.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Language-text section for this dialog's title and labels; the button captions come from the
// BUTTONS section instead.
constexpr const char* kSection = "TERMINAL_CMD_EXECUTE";

} // namespace

TTerminalCommandExecuteNewForm::TTerminalCommandExecuteNewForm(QWidget* parent) : TDialogBase(parent)
{
    setObjectName("TerminalCommandExecuteNewForm");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(420, 190);

    LabelCommand = PlacedWidget<QLabel>(this, "LabelCommand", QRect(10, 12, 120, 20));
    Command = PlacedWidget<QLineEdit>(this, "Command", QRect(136, 10, 274, 24));
    CommandASCII = PlacedWidget<QComboBox>(this, "CommandASCII", QRect(136, 42, 274, 24));
    // The item index is the character code that CommandASCIIChange appends, so item n must
    // describe code n.
    for (int code = 0; code < TERMINAL_CODE_LIST_SIZE; ++code)
        CommandASCII->addItem(QString::fromLatin1(TerminalCodeListEntry(code)));
    LabelLoop = PlacedWidget<QLabel>(this, "LabelLoop", QRect(10, 80, 120, 20));
    Loop = PlacedWidget<QLineEdit>(this, "Loop", QRect(136, 78, 100, 24));
    LabelInterval = PlacedWidget<QLabel>(this, "LabelInterval", QRect(10, 112, 120, 20));
    Interval = PlacedWidget<QLineEdit>(this, "Interval", QRect(136, 110, 100, 24));

    OKButton = PlacedWidget<QPushButton>(this, "OKButton", QRect(94, 152, 100, 28));
    OKButton->setDefault(true);
    CancelButton = PlacedButton(this, "CancelButton", QRect(202, 152, 100, 28));
    // The help button has no action.
    HelpButton = PlacedButton(this, "HelpButton", QRect(310, 152, 100, 28));

    for (QLineEdit* edit : {Command, Loop, Interval})
        connect(edit, &QLineEdit::textChanged, this, [this] { plat::RunGuarded([this] { IntervalChange(); }); });
    // activated fires only on a user choice, not on FormShow's setCurrentIndex(-1), so clearing
    // the selection appends nothing.
    connect(CommandASCII, &QComboBox::activated, this,
            [this](int code) { plat::RunGuarded([this, code] { CommandASCIIChange(code); }); });
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TTerminalCommandExecuteNewForm::showEvent(QShowEvent* event)
{
    // The base event is handled first; FormShow then runs on every show, so each opening starts
    // with no combo selection and OK disabled.
    QDialog::showEvent(event);
    plat::RunGuarded([this] { FormShow(); });
}

void TTerminalCommandExecuteNewForm::FormShow()
{
    Command->setFocus();
    CommandASCII->setCurrentIndex(-1);
    OKButton->setEnabled(false);
    if (!LangTextsExist())
        return;
    setWindowTitle(LangHeadline(kSection));
    LabelCommand->setText(LangText(kSection, "label_cmd"));
    LabelLoop->setText(LangText(kSection, "label_loop"));
    LabelInterval->setText(LangText(kSection, "label_loop_Interval"));
    OKButton->setText(LangText("BUTTONS", "ok"));
    CancelButton->setText(LangText("BUTTONS", "cancel"));
    HelpButton->setText(LangText("BUTTONS", "help"));
}

// Example: with Command "ver" and Loop empty, Loop is enabled, Interval is disabled and OK keeps
// its last state; with all three fields filled, OK is enabled.
void TTerminalCommandExecuteNewForm::IntervalChange()
{
    if (Command->text().isEmpty()) {
        Loop->setEnabled(false);
        Interval->setEnabled(false);
        OKButton->setEnabled(false);
        return;
    }
    Loop->setEnabled(true);
    if (Loop->text().isEmpty()) {
        Interval->setEnabled(false);
        return;
    }
    Interval->setEnabled(true);
    OKButton->setEnabled(!Interval->text().isEmpty());
}

void TTerminalCommandExecuteNewForm::CommandASCIIChange(int code)
{
    if (code < 0 || code >= TERMINAL_CODE_LIST_SIZE)
        return;
    // Example: choosing item 13 appends the character of code 13, which in turn runs
    // IntervalChange through textChanged.
    Command->setText(Command->text() + QChar(char16_t(code)));
}
