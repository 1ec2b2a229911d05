#pragma once

// A graphical form in the running program: the sample project of the reader edition opened in the
// real main window on the shipped layouts, standard values and texts, with the helpers that click
// a project node and a tab and read the tree view.

#include "cfgdxrconfigmanager.h"
#include "devicegraphicalconfigurationmanager.h"
#include "formhost.h"
#include "graphicalforms.h"
#include "mainformfixture.h"
#include "qt/treelist.h"
#include "ttreeconfigform.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <filesystem>

class FormInMainWindow : public MainFormFixture {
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
        for (std::uint16_t type : {0x510, 0x140, 0x700, 0x710, 0xA00, 0xB00})
            DeviceGraphicalConfigurationManager::RegisterFormClass(type, nullptr);
        TFormHost::SetCurrent(nullptr);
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
};
