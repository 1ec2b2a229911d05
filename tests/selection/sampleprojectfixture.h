#pragma once

// The running program of the reader edition on the sample project it ships: the shipped layouts,
// standard values and DEFAULT.DCT in the working folder, every graphical form registered, and the
// user's clicks on the project tree and on tabs.

#include "cfgdxrconfigmanager.h"
#include "devicegraphicalconfigurationmanager.h"
#include "devicetransfers.h"
#include "formhost.h"
#include "graphicalforms.h"
#include "mainformfixture.h"
#include "qt/treelist.h"
#include "tmainform.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

class SampleProjectFixture : public MainFormFixture {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        CopyShipped("cfg_data");
        CopyShipped("parastd");
        // The program opens the DEFAULT project of its working folder when none was open before.
        std::filesystem::copy_file(testsupport::BinDir() + "/DEFAULT.DCT", work / "DEFAULT.DCT");
        RegisterGraphicalForms();
        Start();
    }
    void TearDown() override
    {
        MainFormFixture::TearDown();
        for (const std::uint16_t type : {0x510, 0x610})
            DeviceGraphicalConfigurationManager::RegisterFormClass(type, nullptr);
        TFormHost::SetCurrent(nullptr);
    }
    // A load from the simulated device that holds the selected device's actual values, as edit
    // changes them; true when the load succeeded without a message.
    bool LoadFromDevice(const std::function<void(std::vector<std::uint8_t>&)>& edit)
    {
        std::vector<std::uint8_t> memory = sim->Memory();
        const VlCfgConfigData& actual = *CfgDXRConfigManager::GetUser()->GetActualData();
        EXPECT_LE(actual.GetSize(), memory.size());
        std::copy(actual.GetData(), actual.GetData() + actual.GetSize(), memory.begin());
        edit(memory);
        sim->SetMemory(memory);
        QSignalSpy finished(MainForm->deviceTransfers, &DeviceTransfers::transferFinished);
        MainForm->LoadFromDevice->trigger();
        const bool loaded = finished.wait(30000) && finished.first().first().toBool();
        Settle();
        return loaded && prompts.messages.empty();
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
};
