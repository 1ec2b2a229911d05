/*
 * Keeps the user-defined commands of the terminal as name and text pairs, shown in a two-column
 * grid. The file path lives in the open dialog's file name and is mirrored to the settings store;
 * loading fills the grid, and OK writes the grid back to that path. Rows are added, changed and
 * deleted through the separate new-command dialog, and the static selectedUserCommandRow says
 * which row Change and Delete act on. A popup menu gets one checkable entry per command in file
 * order; choosing an entry sends that command. The terminal window reads the checked entry later.
 */
#include "tterminalcommanduserdefineform.h"

#include "langtext.h"
#include "terminalcommands.h"
#include "terminallog.h"
#include "tterminalcommanduserdefinenewform.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

TTerminalCommandUserDefineForm* TerminalCommandUserDefineForm = nullptr;

namespace {

constexpr const char* kSection = "TERMINAL_CMD_DEF";
constexpr const char* kTitleSection = "TERMINAL_CMD_DEF_NEW";
constexpr const char* kFilter = "User Command File|*.UCF";

// Converts with the local 8-bit encoding, the same one CurrentPath uses to convert back, so a path
// keeps its bytes through the dialog.
QString Path(const std::string& path)
{
    return QString::fromLocal8Bit(path.c_str());
}

// A menu caption shows every character of the name; "&" would mark a shortcut.
QString MenuText(const std::string& name)
{
    return TerminalLog::Latin(name).replace('&', "&&");
}

} // namespace

TTerminalCommandUserDefineForm::TTerminalCommandUserDefineForm(QWidget* parent) : TDialogBase(parent)
{
    // Fills the global pointer that the header declares; the destructor clears it only while it
    // still points here.
    TerminalCommandUserDefineForm = this;
    setObjectName("TerminalCommandUserDefineForm");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    TerminalUserCommandOpenDialog.filter = kFilter;
    TerminalUserCommandOpenDialog.defaultSuffix = "UCF";
    TerminalUserCommandOpenDialog.mustExist = true;
    TerminalUserCommandSaveDialog.filter = kFilter;
    TerminalUserCommandSaveDialog.defaultSuffix = "UCF";
    TerminalUserCommandSaveDialog.askOverwrite = true;

    auto* column = new QVBoxLayout(this);
    // The grid starts with one row because ShowCommands and Delete both keep at least one row, and
    // NewUserCommandExecute reuses that row while it is empty.
    TerminalCommandUserDefineStringGrid = new QTableWidget(1, 2, this);
    QTableWidget* grid = TerminalCommandUserDefineStringGrid;
    grid->setObjectName("TerminalCommandUserDefineStringGrid");
    // Cells are never edited in place; every change goes through AskCommand.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->horizontalHeader()->setDefaultSectionSize(243);
    QFont terminal("Terminal");
    terminal.setStyleHint(QFont::TypeWriter);
    terminal.setPixelSize(12);
    grid->setFont(terminal);
    // Leaves room for the two 243-pixel columns plus 24 pixels, with the vertical header hidden.
    grid->setMinimumSize(2 * 243 + 24, 240);
    connect(grid, &QTableWidget::currentCellChanged, this,
            [this](int row) { TerminalCommandUserDefineStringGridSelectCell(row); });
    // currentCellChanged does not fire when the user presses the cell that is already current, so
    // a press sets the row again.
    connect(grid, &QTableWidget::cellPressed, this,
            [this](int row) { TerminalCommandUserDefineStringGridSelectCell(row); });
    auto* body = new QHBoxLayout();
    body->addWidget(grid, 1);
    auto* side = new QVBoxLayout();
    auto button = [this, side](QPushButton*& target, const char* name) {
        target = new QPushButton(this);
        target->setObjectName(name);
        target->setAutoDefault(false);
        side->addWidget(target);
    };
    button(ButtonNew, "ButtonNew");
    button(ButtonChange, "ButtonChange");
    button(ButtonDelete, "ButtonDelete");
    side->addSpacing(12);
    button(ButtonLoad, "ButtonLoad");
    button(ButtonSave, "ButtonSave");
    side->addStretch();
    body->addLayout(side);
    column->addLayout(body);
    auto* row = new QHBoxLayout();
    row->addStretch();
    for (auto [target, name] : {std::pair{&ButtonOK, "ButtonOK"}, std::pair{&ButtonCancel, "ButtonCancel"},
                                std::pair{&ButtonHelp, "ButtonHelp"}}) {
        *target = new QPushButton(this);
        (*target)->setObjectName(name);
        (*target)->setAutoDefault(false);
        row->addWidget(*target);
    }
    column->addLayout(row);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonNew, &QPushButton::clicked, this, [this] { NewUserCommandExecute(); });
    connect(ButtonChange, &QPushButton::clicked, this, [this] { ChangeUserCommandExecute(); });
    connect(ButtonDelete, &QPushButton::clicked, this, [this] { DeleteUserCommandExecute(); });
    connect(ButtonLoad, &QPushButton::clicked, this, [this] { LoadUserCommandButtonClick(); });
    connect(ButtonSave, &QPushButton::clicked, this, [this] { SaveUserCommandButtonClick(); });

    UserCommandPopupMenu = new QMenu(this);
    UserCommandPopupMenu->setObjectName("UserCommandPopupMenu");

    // The order matters: the path must be read before the file is loaded, and the menu is built
    // from the same path.
    GetUserCommandFileNameFromRegistryExecute();
    LoadUserCommandFileExecute();
    SetUseCommandToMenuExecute();
}

TTerminalCommandUserDefineForm::~TTerminalCommandUserDefineForm()
{
    // A newer instance may already own the global pointer; it is then left alone.
    if (TerminalCommandUserDefineForm == this)
        TerminalCommandUserDefineForm = nullptr;
}

std::string TTerminalCommandUserDefineForm::CurrentPath() const
{
    return TerminalUserCommandOpenDialog.fileName.toLocal8Bit().toStdString();
}

void TTerminalCommandUserDefineForm::SetCurrentPath(const std::string& path)
{
    TerminalUserCommandOpenDialog.fileName = Path(path);
}

// --- Settings and file ---

void TTerminalCommandUserDefineForm::GetUserCommandFileNameFromRegistryExecute()
{
    // Without a stored path the current path stays as it was.
    if (std::optional<std::string> path = UserCommandFile::ReadPath())
        SetCurrentPath(*path);
}

void TTerminalCommandUserDefineForm::SetUserCommandFileNameFromRegistryExecute()
{
    UserCommandFile::WritePath(CurrentPath());
}

void TTerminalCommandUserDefineForm::LoadUserCommandFileExecute()
{
    std::vector<UserCommand> commands;
    // The vector is passed in empty, so whatever Load leaves in it is what the grid shows, which
    // may be nothing.
    UserCommandFile::Load(CurrentPath(), commands);
    ShowCommands(commands);
}

void TTerminalCommandUserDefineForm::SaveUserCommandFileExecute()
{
    if (UserCommandFile::Save(CurrentPath(), Commands()))
        return;
    // Nothing was written; say so rather than let the edits seem stored.
    plat::Prompts::Current().Message(LangText(kSection, "error_save"), LangText("EXCEPTIONS", "error"),
                                     plat::MessageIcon::Error, plat::MessageButtons::Ok);
}

void TTerminalCommandUserDefineForm::SaveAsUserCommandFileExecute()
{
    // The path goes to the settings store even when the save fails and its message has been shown.
    SaveUserCommandFileExecute();
    SetUserCommandFileNameFromRegistryExecute();
}

void TTerminalCommandUserDefineForm::SetUseCommandToMenuExecute()
{
    // The menu is built again from scratch. TTerminalForm::TerminalSendUserCommandExecute pairs
    // its actions with the file's entries by index, so the entries must follow file order.
    UserCommandPopupMenu->clear();
    for (const UserCommand& c : UserCommandFile::Read(CurrentPath())) {
        QAction* item = UserCommandPopupMenu->addAction(MenuText(c.name));
        // The data keeps the name without the doubled '&' of the caption, so blaClick can compare
        // it with the names in the file.
        item->setData(TerminalLog::Latin(c.name));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { blaClick(item); });
    }
}

void TTerminalCommandUserDefineForm::blaClick(QAction* item)
{
    // Checking the chosen entry and clearing all the others leaves exactly one entry checked. That
    // is the one the terminal sends again.
    for (QAction* a : UserCommandPopupMenu->actions())
        a->setChecked(a == item);
    const std::string name = TerminalLog::Bytes(item->data().toString());
    try {
        // Only the first command with the chosen name is sent. A read or send failure is
        // swallowed, and the check mark stays.
        for (const UserCommand& c : UserCommandFile::Read(CurrentPath()))
            if (c.name == name) {
                SendTerminalFrame(c.command);
                break;
            }
    } catch (...) {}
}

// --- Grid ---

void TTerminalCommandUserDefineForm::SetRow(int row, const UserCommand& command)
{
    QTableWidget* grid = TerminalCommandUserDefineStringGrid;
    grid->setItem(row, 0, new QTableWidgetItem(TerminalLog::Latin(command.name)));
    grid->setItem(row, 1, new QTableWidgetItem(TerminalLog::Latin(command.command)));
}

void TTerminalCommandUserDefineForm::ShowCommands(const std::vector<UserCommand>& commands)
{
    QTableWidget* grid = TerminalCommandUserDefineStringGrid;
    // Blocks the selection signals while rows are rebuilt, so selectedUserCommandRow keeps its
    // value.
    const QSignalBlocker block(grid);
    grid->setRowCount(std::max<int>(1, int(commands.size())));
    // Clears row 0 first. With no commands the grid is one empty row; with commands, the loop then
    // overwrites row 0.
    SetRow(0, {});
    for (size_t i = 0; i < commands.size(); ++i)
        SetRow(int(i), commands[i]);
}

std::vector<UserCommand> TTerminalCommandUserDefineForm::Commands() const
{
    const QTableWidget* grid = TerminalCommandUserDefineStringGrid;
    auto cell = [grid](int row, int column) {
        const QTableWidgetItem* item = grid->item(row, column);
        // A cell without an item reads as an empty string.
        return item ? TerminalLog::Bytes(item->text()) : std::string();
    };
    std::vector<UserCommand> commands;
    // Every row gives an entry, including the single empty row, which becomes an entry with an
    // empty name and text.
    for (int row = 0; row < grid->rowCount(); ++row)
        commands.push_back({cell(row, 0), cell(row, 1)});
    return commands;
}

void TTerminalCommandUserDefineForm::TerminalCommandUserDefineStringGridSelectCell(int row)
{
    // Stored one-based: a press on the first row stores 1. A row of -1, which means there is no
    // current cell, leaves the value as it was.
    if (row >= 0)
        selectedUserCommandRow = row + 1;
}

TTerminalCommandUserDefineNewForm& TTerminalCommandUserDefineForm::NewForm()
{
    // An existing global new-command dialog is used first. Otherwise one is created once, as a
    // child of this dialog.
    if (TerminalCommandUserDefineNewForm)
        return *TerminalCommandUserDefineNewForm;
    if (!ownNewForm_)
        ownNewForm_ = new TTerminalCommandUserDefineNewForm(this);
    return *ownNewForm_;
}

bool TTerminalCommandUserDefineForm::AskCommand(const UserCommand& start, UserCommand& result)
{
    TTerminalCommandUserDefineNewForm& form = NewForm();
    form.UserCommandDialogNewCommandName->setText(TerminalLog::Latin(start.name));
    form.UserCommandDialogNewCommand->setText(TerminalLog::Latin(start.command));
    // result is written only on OK, so on Cancel the caller's command stays as it was.
    if (form.exec() != QDialog::Accepted)
        return false;
    result = {TerminalLog::Bytes(form.UserCommandDialogNewCommandName->text()),
              TerminalLog::Bytes(form.UserCommandDialogNewCommand->text())};
    return true;
}

void TTerminalCommandUserDefineForm::NewUserCommandExecute()
{
    UserCommand command;
    if (!AskCommand({}, command))
        return;
    QTableWidget* grid = TerminalCommandUserDefineStringGrid;
    const QTableWidgetItem* first = grid->item(0, 0);
    // A single row with no name item or an empty name is the placeholder row. The first new
    // command fills it instead of adding a second row.
    const bool onlyEmptyRow = grid->rowCount() == 1 && (!first || first->text().isEmpty());
    if (!onlyEmptyRow)
        grid->setRowCount(grid->rowCount() + 1);
    SetRow(grid->rowCount() - 1, command);
    ButtonOK->setEnabled(true);
}

void TTerminalCommandUserDefineForm::ChangeUserCommandExecute()
{
    // Converts the stored one-based row back to a grid index: 1 becomes 0. An index outside the
    // current rows does nothing.
    const int row = selectedUserCommandRow - 1;
    std::vector<UserCommand> commands = Commands();
    if (row < 0 || row >= int(commands.size()))
        return;
    UserCommand command;
    if (!AskCommand(commands[size_t(row)], command))
        return;
    SetRow(row, command);
    ButtonOK->setEnabled(true);
}

void TTerminalCommandUserDefineForm::DeleteUserCommandExecute()
{
    QTableWidget* grid = TerminalCommandUserDefineStringGrid;
    const int row = selectedUserCommandRow - 1;
    if (row < 0 || row >= grid->rowCount())
        return;
    const QSignalBlocker block(grid);
    // The last row is emptied rather than removed, so the grid never has zero rows. Signals are
    // blocked so the removal does not move the selected row.
    if (grid->rowCount() == 1)
        SetRow(0, {});
    else
        grid->removeRow(row);
    ButtonOK->setEnabled(true);
}

// --- Dialog ---

void TTerminalCommandUserDefineForm::LoadUserCommandButtonClick()
{
    const std::optional<QString> chosen = plat::Prompts::Current().OpenFile(TerminalUserCommandOpenDialog);
    if (!chosen)
        return;
    // The grid is replaced by the chosen file and the path is stored at once. A later Cancel of
    // the whole dialog puts the earlier path back.
    TerminalUserCommandOpenDialog.fileName = *chosen;
    SetCaptions();
    LoadUserCommandFileExecute();
    SetUserCommandFileNameFromRegistryExecute();
    ButtonOK->setEnabled(true);
}

void TTerminalCommandUserDefineForm::SaveUserCommandButtonClick()
{
    // Starts the save dialog at the current file.
    TerminalUserCommandSaveDialog.fileName = TerminalUserCommandOpenDialog.fileName;
    const std::optional<QString> chosen = plat::Prompts::Current().SaveFile(TerminalUserCommandSaveDialog);
    if (!chosen)
        return;
    TerminalUserCommandOpenDialog.fileName = *chosen;
    SetCaptions();
    SaveAsUserCommandFileExecute();
}

void TTerminalCommandUserDefineForm::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TTerminalCommandUserDefineForm::FormShow()
{
    // Each time the dialog opens it reloads the stored file, so grid edits from a cancelled
    // session are gone. OK stays disabled until an edit, a load or a delete.
    GetUserCommandFileNameFromRegistryExecute();
    LoadUserCommandFileExecute();
    SetCaptions();
    ButtonOK->setEnabled(false);
}

void TTerminalCommandUserDefineForm::SetCaptions()
{
    // If a language lookup throws, the remaining captions keep their earlier texts.
    try {
        setWindowTitle(LangHeadline(kTitleSection) + " [" + TerminalUserCommandOpenDialog.fileName + "]");
        TerminalCommandUserDefineStringGrid->setHorizontalHeaderLabels(
            {LangText(kSection, "label_cmd_name"), LangText(kSection, "label_cmd")});
        const std::pair<QPushButton*, const char*> buttons[] = {
            {ButtonOK, "accept"},     {ButtonCancel, "cancel"}, {ButtonHelp, "help"}, {ButtonNew, "new"},
            {ButtonChange, "change"}, {ButtonDelete, "delete"}, {ButtonLoad, "load"}, {ButtonSave, "save_as"}};
        for (const auto& [button, key] : buttons)
            button->setText(LangText("BUTTONS", key));
    } catch (...) {}
}

void TTerminalCommandUserDefineForm::DisplayUserCommandDefineFormExecute()
{
    GetUserCommandFileNameFromRegistryExecute();
    // Remembers the path so that Cancel can undo a path that Load or Save As already wrote to the
    // settings.
    const QString before = TerminalUserCommandOpenDialog.fileName;
    if (exec() == QDialog::Accepted) {
        // With OK the grid is written to the current path and the menu is rebuilt from that file.
        SaveUserCommandFileExecute();
        SetUseCommandToMenuExecute();
        return;
    }
    TerminalUserCommandOpenDialog.fileName = before;
    SetUserCommandFileNameFromRegistryExecute();
}
