/*
 * Builds the three standard buttons as children of the dialog and wires OK to accept and Cancel to
 * reject. The buttons go into a new row after a stretch, which pushes them to the right; the
 * caller connects Help and places the row.
 */
#include "dialogbuttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

DialogButtons MakeDialogButtons(QDialog* dialog)
{
    auto make = [dialog](const char* text, const char* name) {
        auto* button = new QPushButton(text, dialog);
        button->setObjectName(name);
        // Off, so a focused button does not become the default that Enter presses.
        button->setAutoDefault(false);
        return button;
    };
    DialogButtons b{make("OK", "ButtonOK"), make("Cancel", "ButtonCancel"), make("Help", "ButtonHelp"),
                    new QHBoxLayout};
    QObject::connect(b.ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(b.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    b.row->addStretch();
    b.row->addWidget(b.ok);
    b.row->addWidget(b.cancel);
    b.row->addWidget(b.help);
    return b;
}
