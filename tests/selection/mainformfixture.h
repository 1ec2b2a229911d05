#pragma once

// The real main window of the reader edition with the simulated DXR 51 on COM1 and a data root of
// the test's own.
#include "cfgdxrconfigmanager.h"
#include "cfgdxrmemoryconfigdata.h"
#include "devicetransfers.h"
#include "mscsaveofstream.h"
#include "posix/paths.h"
#include "qt/treelist.h"
#include "support/qt/mainwindowfixture.h"
#include "support/simmemorydevice.h"
#include "ttreeconfigform.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class MainFormFixture : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The shipped language files; the layouts come from the test's own data root.
        CopyShipped("language");
        // Devices take their line settings from the port they find when created.
        CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(2000);
        sim = std::make_unique<testsupport::SimMemoryDevice>(0x510, 1);
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(0);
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
    // A shipped data folder (build/bin) copied into the data root.
    void CopyShipped(const std::string& folder)
    {
        std::filesystem::copy(testsupport::BinDir() + "/" + folder, root / folder,
                              std::filesystem::copy_options::recursive);
    }

    static void ClickTab(QTabWidget* tabs, QWidget* page)
    {
        QTabBar* bar = tabs->tabBar();
        const int index = tabs->indexOf(page);
        ASSERT_GE(index, 0);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        Settle();
    }
    static void ClickProjectNode(const QString& name)
    {
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItemIterator it(MainForm->ProjectTree); *it; ++it)
            if ((*it)->text(0) == name)
                item = *it;
        ASSERT_NE(item, nullptr) << name.toStdString();
        MainForm->ProjectTree->scrollToItem(item);
        QTest::mouseClick(MainForm->ProjectTree->viewport(), Qt::LeftButton, {},
                          MainForm->ProjectTree->visualItemRect(item).center());
        Settle();
    }
    static QString TreeCell(const std::string& path)
    {
        TTreeConfigForm* tree = MainForm->TreeView();
        const auto* parameter = CfgDXRConfigManager::GetUser()->GetLayout().FindParameter(path);
        const int row = parameter ? tree->ParameterTree->FindItemData(reinterpret_cast<quintptr>(parameter)) : -1;
        return row < 0 ? QString("no row") : tree->ParameterTree->CellText(row, tree->actualColumn);
    }

    // The simulated device takes the selected device's actual image with edit's changes, and the
    // program loads it; true when the load succeeded.
    bool LoadFromSimulatedDevice(const std::function<void(std::vector<uint8_t>& memory)>& edit)
    {
        std::vector<uint8_t> memory = sim->Memory();
        const VlCfgConfigData& actual = *CfgDXRConfigManager::GetUser()->GetActualData();
        if (actual.GetSize() > memory.size())
            return false;
        std::copy(actual.GetData(), actual.GetData() + actual.GetSize(), memory.begin());
        edit(memory);
        sim->SetMemory(memory);
        QSignalSpy finished(MainForm->deviceTransfers, &DeviceTransfers::transferFinished);
        MainForm->LoadFromDevice->trigger();
        if (!finished.wait(30000) || !finished.first().first().toBool())
            return false;
        Settle();
        return true;
    }

    testsupport::TempDataRoot root;
    std::unique_ptr<testsupport::SimMemoryDevice> sim;
};
