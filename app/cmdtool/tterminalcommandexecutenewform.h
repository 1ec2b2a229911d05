#pragma once

#include "tdialogbase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The new-command dialog of the command tool: a command text, its repetitions and its interval, with a
// list of character codes to append. The program creates it at start; OK is possible once all three
// are filled.
class TTerminalCommandExecuteNewForm : public TDialogBase {
    Q_OBJECT
public:
    explicit TTerminalCommandExecuteNewForm(QWidget* parent = nullptr);

    void FormShow();
    void IntervalChange();
    void CommandASCIIChange(int code);

    QLabel* LabelCommand;
    QLineEdit* Command;
    QLabel* LabelLoop;
    QLineEdit* Loop;
    QLabel* LabelInterval;
    QLineEdit* Interval;
    QComboBox* CommandASCII;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;

protected:
    void showEvent(QShowEvent* event) override;
};
