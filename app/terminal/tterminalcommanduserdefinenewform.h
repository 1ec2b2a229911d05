#pragma once
// The dialog in which one user command is made or changed: its name, its text, and a list of codes
// that appends a character to the text. Its opener fills the two edits and reads them after OK. A name
// or text that the user-command file could not hold is refused with a message. One instance lives for
// the program run.
#include "tdialogbase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TTerminalCommandUserDefineNewForm : public TDialogBase {
    Q_OBJECT
public:
    explicit TTerminalCommandUserDefineNewForm(QWidget* parent = nullptr);
    ~TTerminalCommandUserDefineNewForm() override;

    void FormShow();
    void UserCommandDialogNewCommandNameChange();
    void UserCommandDialogNewCommandChange();
    void UserCommandDialogNewCommandASCIIChange(int index);

    QLabel *UserCommandDialogNewCommandNameLabel = nullptr, *UserCommandDialogNewCommandLabel = nullptr;
    QLineEdit *UserCommandDialogNewCommandName = nullptr, *UserCommandDialogNewCommand = nullptr;
    QComboBox* UserCommandDialogNewCommandASCII = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonCancel = nullptr, *ButtonHelp = nullptr;

    // OK closes only with a name and text the file can hold.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
};

// The program's one new-command dialog, from its creation to the end of the program.
extern TTerminalCommandUserDefineNewForm* TerminalCommandUserDefineNewForm;
