#pragma once

// The real main window of an edition, started the way the program entry starts it, in a temporary
// working folder and settings store. COM1 is a pseudo-terminal nobody answers on, so no test opens
// the machine's own port; a test that needs a device there binds its own simulated one.
#include "cfgcommunication.h"
#include "programentry.h"
#include "qt/settingsstore.h"
#include "support/qt/scriptedprompts.h"
#include "support/simdevice.h"
#include "support/tempdir.h"
#include "tmainform.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <gtest/gtest.h>

namespace testsupport {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() { com1.BindCom(1); }

    void SetUp() override
    {
        plat::SettingsStore::SetFolder(QString::fromStdString(settings.Path()));
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(work.Path()));
    }
    void TearDown() override
    {
        Stop();
        QDir::setCurrent(previousDir_);
        plat::SettingsStore::SetFolder(QString());
    }
    // Creates the program's forms for the title and shows the main window.
    void Start(const char* title = "DXR Configuration Tool")
    {
        SetApplicationTitle(title);
        CreateApplicationForms();
        MainForm->show();
        QCoreApplication::processEvents();
    }
    // Leaves the program as its Exit does, without the unsaved-changes question, and deletes its forms.
    void Stop()
    {
        // The device link goes before the hub the main window deletes.
        CfgCommunication::ReleaseStack();
        if (MainForm) {
            if (MainForm->ProjectSave)
                MainForm->ProjectSave->setEnabled(false);
            MainForm->ExitExecute();
        }
        QCoreApplication::processEvents();
        DeleteApplicationForms();
    }
    // Runs pending events and the deletions that closed windows asked for.
    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    TempDir settings;
    TempDir work;
    ScriptedPrompts prompts;
    SimDevice com1;

private:
    QString previousDir_;
};

} // namespace testsupport
