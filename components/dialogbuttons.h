#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

// The OK, Cancel and Help buttons of a modal dialog, right-aligned in a row: OK accepts,
// Cancel rejects, Help has no action of its own.
struct DialogButtons {
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* help;
    QHBoxLayout* row;
};
DialogButtons MakeDialogButtons(QDialog* dialog);
