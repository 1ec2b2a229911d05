#pragma once
// The list of user-defined commands: a grid of names and texts edited through the new-command dialog,
// loaded from and saved to the user-command file, and the menu that sends one command per entry. The
// terminal sends the entry last chosen in the menu again. One instance lives for the program run; its
// construction reads the file and builds the menu.
#include "qt/prompts.h"
#include "usercommandfile.h"

#include "tdialogbase.h"

#include <string>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QTableWidget;
class TTerminalCommandUserDefineNewForm;

class TTerminalCommandUserDefineForm : public TDialogBase {
    Q_OBJECT
public:
    explicit TTerminalCommandUserDefineForm(QWidget* parent = nullptr);
    ~TTerminalCommandUserDefineForm() override;

    // The dialog as a whole: OK saves the list and rebuilds the menu, Cancel goes back to the path of before.
    void DisplayUserCommandDefineFormExecute();
    void GetUserCommandFileNameFromRegistryExecute();
    void SetUserCommandFileNameFromRegistryExecute();
    void LoadUserCommandFileExecute();
    void SaveUserCommandFileExecute();
    void SaveAsUserCommandFileExecute();
    void SetUseCommandToMenuExecute();
    void NewUserCommandExecute();
    void ChangeUserCommandExecute();
    void DeleteUserCommandExecute();
    void LoadUserCommandButtonClick();
    void SaveUserCommandButtonClick();
    void TerminalCommandUserDefineStringGridSelectCell(int row);
    // A menu entry was chosen: it alone is checked, and its command is sent.
    void blaClick(QAction* item);

    // The current file: the file name of the open dialog.
    std::string CurrentPath() const;
    // The grid's data rows (an empty list shows as one empty row).
    std::vector<UserCommand> Commands() const;

    plat::FileDialogRequest TerminalUserCommandOpenDialog;
    plat::FileDialogRequest TerminalUserCommandSaveDialog;
    QTableWidget* TerminalCommandUserDefineStringGrid = nullptr;
    QMenu* UserCommandPopupMenu = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonCancel = nullptr, *ButtonHelp = nullptr, *ButtonNew = nullptr,
                *ButtonChange = nullptr, *ButtonDelete = nullptr, *ButtonLoad = nullptr, *ButtonSave = nullptr;

    // The grid row that Change and Delete act on (1 the first data row); set by every cell selection.
    static inline int selectedUserCommandRow = 1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void SetCaptions();
    void ShowCommands(const std::vector<UserCommand>& commands);
    void SetRow(int row, const UserCommand& command);
    void SetCurrentPath(const std::string& path);
    TTerminalCommandUserDefineNewForm& NewForm();
    // Fills the new-command dialog, shows it; true with OK, the edits then hold the command.
    bool AskCommand(const UserCommand& start, UserCommand& result);

    TTerminalCommandUserDefineNewForm* ownNewForm_ = nullptr;
};

// The program's one user-command dialog, from its creation to the end of the program.
extern TTerminalCommandUserDefineForm* TerminalCommandUserDefineForm;
