#pragma once

// Acting on a modal dialog from a test: the action runs once the dialog shows, then the dialog is
// closed with OK or Cancel.

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

template <class Dialog>
void WhenShown(std::function<void(Dialog&)> act, bool ok)
{
    QTimer::singleShot(0, [act, ok] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        if (ok)
            dialog->accept();
        else
            dialog->reject();
    });
}
