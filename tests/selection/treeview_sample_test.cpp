// The parameter tree of the sample projects' devices as a new user first sees it: names of the first
// levels whole, strings without their padding, and the Parameter column's width kept per user.
#include "cfgdxrconfigmanager.h"
#include "deviceconfigproject.h"
#include "deviceselection.h"
#include "graphicalforms.h"
#include "mainformfixture.h"
#include "programentry.h"
#include "qt/treelist.h"
#include "ttreeconfigform.h"
#include "ttreeconfigoptionsform.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <QHeaderView>
#include <QTest>

#include <filesystem>

namespace {

class SampleTree : public MainFormFixture {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        CopyShipped("cfg_data");
        CopyShipped("parastd");
    }
    // The tree window of each device of the edition's sample project, in turn.
    void ForEachDeviceTree(const char* title, const char* sample, const std::function<void(TTreeConfigForm&)>& check)
    {
        std::filesystem::copy_file(testsupport::BinDir() + "/" + sample, work / sample,
                                   std::filesystem::copy_options::overwrite_existing);
        Start(title);
        ASSERT_NE(MainForm->project, nullptr) << sample;
        for (int row = 0; row < MainForm->ProjectTree->Count(); ++row) {
            if (MainForm->ProjectTree->ItemData(row) != SINGLE_DEVICE)
                continue;
            MainForm->ProjectTree->SetCaretIndex(row);
            MainForm->ProjektTreeViewCaretChange();
            Settle();
            if (!MainForm->deviceBound)
                continue;
            MainForm->ActivateToolPage(MainForm->PageControlTreeConfiguration);
            MainForm->PageControlToolsChange();
            Settle();
            TTreeConfigForm* tree = MainForm->TreeView();
            ASSERT_NE(tree, nullptr);
            SCOPED_TRACE(MainForm->currentTreePath);
            check(*tree);
        }
        Stop();
    }
};

TEST_F(SampleTree, TheFirstThreeLevelsShowTheirNamesWhole)
{
    auto check = [](TTreeConfigForm& tree) {
        plat::TreeList& list = *tree.ParameterTree;
        const QFontMetrics fm(list.font());
        // Indentation, the two pictures of column 0 and the text.
        for (int row = 0; row < list.Count(); ++row)
            if (list.Level(row) < 3) {
                const int needed =
                    list.indentation() * (list.Level(row) + 1) + 2 * 16 + fm.horizontalAdvance(list.CellText(row, 0));
                EXPECT_LE(needed, list.ColumnWidth(0)) << list.CellText(row, 0).toStdString();
            }
    };
    ForEachDeviceTree("DXR Configuration Tool", "DEFAULT.DCT", check);
    ForEachDeviceTree("TQ20 Configuration Tool", "DEFAULT.TQC", check);
}

TEST_F(SampleTree, AStringEndsAtItsFirstNulAndTheColumnWidthIsKept)
{
    ForEachDeviceTree("DXR Configuration Tool", "DEFAULT.DCT", [](TTreeConfigForm& tree) {
        const auto* parameter = CurrentConfigManager()->GetLayout().FindParameter("OUTPUT.ERROR_STRING");
        if (!parameter)
            return;
        const int row = tree.ParameterTree->FindItemData(reinterpret_cast<quintptr>(parameter));
        ASSERT_GE(row, 0);
        // Twenty bytes in the image, NOREAD and fourteen NULs.
        EXPECT_EQ(tree.ParameterTree->CellText(row, tree.actualColumn), "NOREAD");
        // The user drags the column's edge.
        QHeaderView* header = tree.ParameterTree->header();
        const QPoint edge(header->sectionSize(0) - 1, header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, edge);
        header->resizeSection(0, 333);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(332, edge.y()));
    });
    // The user's width comes back with the next tree window.
    ForEachDeviceTree("DXR Configuration Tool", "DEFAULT.DCT",
                      [](TTreeConfigForm& tree) { EXPECT_EQ(tree.ParameterTree->ColumnWidth(0), 333); });
}

} // namespace

namespace {

// The TQ20 edition with the tree view as the only child window: its menus are in the menu bar, also
// after the main window was inactive, and Options opens the tree options dialog.
TEST_F(SampleTree, TheOnlyTreeWindowBringsItsMenusAndTheOptionsDialog)
{
    bool checked = false;
    ForEachDeviceTree("TQ20 Configuration Tool", "DEFAULT.TQC", [&checked](TTreeConfigForm& tree) {
        if (checked)
            return;
        checked = true;
        for (QMdiSubWindow* sub : MainForm->MdiClient->subWindowList())
            if (sub->widget() != &tree)
                sub->close();
        Settle();
        ASSERT_EQ(MainForm->MdiClient->subWindowList().size(), 1);
        QWidget other;
        other.show();
        other.activateWindow();
        Settle();
        MainForm->activateWindow();
        Settle();
        const QList<QAction*> bar = MainForm->menuBar()->actions();
        EXPECT_TRUE(bar.contains(tree.MainMenueParameterTree->menuAction()));
        EXPECT_TRUE(bar.contains(tree.MainMenueParameter->menuAction()));
        EXPECT_EQ(tree.MainMenueParameterTree->title(), "&Baum") << "the first language file is the German one";
        const int at = static_cast<int>(bar.indexOf(tree.MainMenueParameterTree->menuAction()));
        ASSERT_GE(at, 0);
        QAction* options = nullptr;
        for (QAction* a : bar[at]->menu()->actions())
            if (a->objectName() == "ParameterDisplayOptions")
                options = a;
        ASSERT_NE(options, nullptr);

        bool opened = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&opened] {
            if (QApplication::activeModalWidget() == TreeConfigOptionsForm) {
                opened = true;
                TreeConfigOptionsForm->reject();
            }
        });
        poll.start(10);
        options->trigger();
        EXPECT_TRUE(opened);
    });
    EXPECT_TRUE(checked);
}

} // namespace
