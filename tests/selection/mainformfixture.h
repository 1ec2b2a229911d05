#pragma once

// The real main window of the reader edition in a temporary working folder and settings store.
#include "cfgcommunication.h"
#include "cfgdxrmemoryconfigdata.h"
#include "mscsaveofstream.h"
#include "posix/paths.h"
#include "programentry.h"
#include "qt/settingsstore.h"
#include "support/qt/scriptedprompts.h"
#include "support/simmemorydevice.h"
#include "support/tempdir.h"
#include "tmainform.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class MainFormFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::SettingsStore::SetFolder(QString::fromStdString(settings.Path()));
        // The shipped language files; the layouts come from the test's own data root.
        CopyShipped("language");
        previousDir = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(work.Path()));
        // Devices take their line settings from the port they find when created.
        CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(2000);
        sim = std::make_unique<testsupport::SimMemoryDevice>(0x510, 1);
    }
    void TearDown() override
    {
        // The device link goes before the hub the main window deletes.
        CfgCommunication::ReleaseStack();
        CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(0);
        if (MainForm) {
            if (MainForm->ProjectSave)
                MainForm->ProjectSave->setEnabled(false);
            MainForm->ExitExecute();
        }
        QCoreApplication::processEvents();
        DeleteApplicationForms();
        QDir::setCurrent(previousDir);
        plat::SettingsStore::SetFolder(QString());
    }
    void Start()
    {
        SetApplicationTitle("DXR Configuration Tool");
        CreateApplicationForms();
        MainForm->show();
        QCoreApplication::processEvents();
    }
    // A layout file below the data root's cfg_data, packed as the program's own files are.
    void WriteLayout(const std::string& rel, const std::string& payload)
    {
        const std::string folder = rel.substr(0, rel.rfind('/'));
        root.MakeDir("cfg_data");
        root.MakeDir("cfg_data/" + folder);
        MscSaveOFStream out(root / ("cfg_data/" + rel), std::ios::out, 1);
        out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
    }

    testsupport::TempDir settings;
    testsupport::TempDir work;
    testsupport::TempDataRoot root;
    testsupport::ScriptedPrompts prompts;
    std::unique_ptr<testsupport::SimMemoryDevice> sim;
    QString previousDir;

    // A shipped data folder (build/bin) copied into the data root.
    void CopyShipped(const std::string& folder)
    {
        std::filesystem::copy(testsupport::BinDir() + "/" + folder, root / folder,
                              std::filesystem::copy_options::recursive);
    }
};
