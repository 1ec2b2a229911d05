/*
 * Edits a single user command: a name, a command text that can only be edited once a name exists,
 * and a code list whose chosen entry appends one character to the text. The opener fills the two
 * edits before exec and reads them after OK. accept lets the dialog close only when
 * CheckUserCommand finds no problem; otherwise it shows a warning and leaves the dialog open. The
 * constructor places itself in a global pointer that its destructor clears.
 */
#include "tterminalcommanduserdefinenewform.h"

#include "dialogbuttons.h"
#include "langtext.h"
#include "qt/prompts.h"
#include "terminalcodelist.h"
#include "terminalcommands.h"
#include "terminallog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TTerminalCommandUserDefineNewForm* TerminalCommandUserDefineNewForm = nullptr;

namespace {
constexpr const char* kSection = "TERMINAL_CMD_DEF_NEW";
} // namespace

TTerminalCommandUserDefineNewForm::TTerminalCommandUserDefineNewForm(QWidget* parent) : TDialogBase(parent)
{
    TerminalCommandUserDefineNewForm = this;
    setObjectName("TerminalCommandUserDefineNewForm");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    UserCommandDialogNewCommandNameLabel = new QLabel(this);
    UserCommandDialogNewCommandName = new QLineEdit(this);
    UserCommandDialogNewCommandName->setObjectName("UserCommandDialogNewCommandName");
    UserCommandDialogNewCommandLabel = new QLabel(this);
    UserCommandDialogNewCommand = new QLineEdit(this);
    UserCommandDialogNewCommand->setObjectName("UserCommandDialogNewCommand");
    QFont terminal("Terminal");
    terminal.setStyleHint(QFont::TypeWriter);
    terminal.setPixelSize(12);
    UserCommandDialogNewCommand->setFont(terminal);
    // Disabled until a name is typed; UserCommandDialogNewCommandNameChange keeps this state in
    // step with the name.
    UserCommandDialogNewCommand->setEnabled(false);
    UserCommandDialogNewCommandASCII = new QComboBox(this);
    UserCommandDialogNewCommandASCII->setObjectName("UserCommandDialogNewCommandASCII");
    UserCommandDialogNewCommandASCII->setFont(terminal);
    // Entry n of the list stands for character code n, because
    // UserCommandDialogNewCommandASCIIChange appends QChar(index).
    for (int n = 0; n < TERMINAL_CODE_LIST_SIZE; ++n)
        UserCommandDialogNewCommandASCII->addItem(TerminalLog::Latin(TerminalCodeListEntry(n)));
    grid->addWidget(UserCommandDialogNewCommandNameLabel, 0, 0);
    grid->addWidget(UserCommandDialogNewCommandName, 0, 1);
    grid->addWidget(UserCommandDialogNewCommandLabel, 1, 0);
    grid->addWidget(UserCommandDialogNewCommand, 1, 1);
    grid->addWidget(UserCommandDialogNewCommandASCII, 2, 1);
    grid->setColumnMinimumWidth(1, 320);
    column->addLayout(grid);
    DialogButtons buttons = MakeDialogButtons(this);
    ButtonOK = buttons.ok;
    ButtonCancel = buttons.cancel;
    ButtonHelp = buttons.help;
    column->addLayout(buttons.row);

    connect(UserCommandDialogNewCommandName, &QLineEdit::textChanged, this,
            [this] { UserCommandDialogNewCommandNameChange(); });
    connect(UserCommandDialogNewCommand, &QLineEdit::textChanged, this,
            [this] { UserCommandDialogNewCommandChange(); });
    // activated fires only on a user choice and fires again when the same entry is chosen again,
    // so the same character can be appended twice.
    connect(UserCommandDialogNewCommandASCII, &QComboBox::activated, this,
            [this](int index) { UserCommandDialogNewCommandASCIIChange(index); });
}

TTerminalCommandUserDefineNewForm::~TTerminalCommandUserDefineNewForm()
{
    // Leaves the pointer alone when a newer instance has taken it.
    if (TerminalCommandUserDefineNewForm == this)
        TerminalCommandUserDefineNewForm = nullptr;
}

void TTerminalCommandUserDefineNewForm::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TTerminalCommandUserDefineNewForm::FormShow()
{
    UserCommandDialogNewCommandName->setFocus();
    // No entry is shown as chosen, so the list does not suggest a character that is already in the
    // text.
    UserCommandDialogNewCommandASCII->setCurrentIndex(-1);
    // If a language lookup throws, the remaining captions stay as they were, and OK is still
    // disabled below.
    try {
        setWindowTitle(LangHeadline(kSection));
        UserCommandDialogNewCommandNameLabel->setText(LangText(kSection, "label_cmd_name"));
        UserCommandDialogNewCommandLabel->setText(LangText(kSection, "label_cmd"));
        ButtonOK->setText(LangText("BUTTONS", "ok"));
        ButtonCancel->setText(LangText("BUTTONS", "cancel"));
        ButtonHelp->setText(LangText("BUTTONS", "help"));
    } catch (...) {}
    // This runs after the opener has filled the edits, so OK starts disabled even for a filled-in
    // command and is enabled again by the next text change.
    ButtonOK->setEnabled(false);
}

void TTerminalCommandUserDefineNewForm::UserCommandDialogNewCommandNameChange()
{
    const bool named = !UserCommandDialogNewCommandName->text().isEmpty();
    UserCommandDialogNewCommand->setEnabled(named);
    // OK needs both a name and a command text.
    ButtonOK->setEnabled(named && !UserCommandDialogNewCommand->text().isEmpty());
}

void TTerminalCommandUserDefineNewForm::UserCommandDialogNewCommandChange()
{
    // Only the text is checked here; the text can only be edited while a name exists.
    ButtonOK->setEnabled(!UserCommandDialogNewCommand->text().isEmpty());
}

void TTerminalCommandUserDefineNewForm::UserCommandDialogNewCommandASCIIChange(int index)
{
    // An index of -1 comes with no chosen entry and appends nothing.
    if (index < 0)
        return;
    // Appends at the end rather than at the cursor. For example, choosing entry 13 adds character
    // code 13 after the current text.
    UserCommandDialogNewCommand->setText(UserCommandDialogNewCommand->text() + QChar(index));
}

void TTerminalCommandUserDefineNewForm::accept()
{
    // The check runs on the byte forms, the same forms the opener stores.
    const UserCommandProblem problem = CheckUserCommand(TerminalLog::Bytes(UserCommandDialogNewCommandName->text()),
                                                        TerminalLog::Bytes(UserCommandDialogNewCommand->text()));
    if (problem == UserCommandProblem::None) {
        QDialog::accept();
        return;
    }
    // A problem with the name gives the name message; any other problem gives the command message.
    const char* key = problem == UserCommandProblem::Name ? "error_name" : "error_command";
    plat::Prompts::Current().Message(LangText(kSection, key), LangText("EXCEPTIONS", "warning"),
                                     plat::MessageIcon::Warning, plat::MessageButtons::Ok);
}
