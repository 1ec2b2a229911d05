#pragma once

// The base of the program's dialogs: a modal dialog in the UI font, so that its pixel geometry
// holds its texts.

#include <QDialog>

class TDialogBase : public QDialog {
    Q_OBJECT
public:
    explicit TDialogBase(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
};
