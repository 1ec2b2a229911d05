// The DXR 51 form in the running program: the sample project's reader selected in the project tree,
// its values loaded from the simulated device, and an edit in the form reaching the tree view.
#include "cfgdxrconfigmanager.h"
#include "devicegraphicalconfigurationmanager.h"
#include "devicetransfers.h"
#include "formhost.h"
#include "graphicalforms.h"
#include "qt/treelist.h"
#include "sampleprojectfixture.h"
#include "statemarker.h"
#include "tdxr5xdecodepage.h"
#include "tdxr5xsensorpage.h"
#include "tgraphicconfigdxr51form.h"
#include "ttreeconfigform.h"
#include "tzeb_cfgnumeric.h"

#include <QFrame>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <filesystem>

using Dxr51InMainWindow = SampleProjectFixture;

TEST_F(Dxr51InMainWindow, LoadedValueShowsInTheFormAndAnEditReachesTheTreeAndTheSaveCommand)
{
    ClickProjectNode("Gate");
    ASSERT_EQ(MainForm->currentTreePath, "PlantGate");
    ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
    auto* form = qobject_cast<TGraphicConfigDXR51Form*>(MainForm->FindChildForm("GraphicConfigDXR51Form"));
    ASSERT_NE(form, nullptr);
    ClickTab(MainForm->PageControlTools, MainForm->PageControlTreeConfiguration);
    ASSERT_NE(MainForm->TreeView(), nullptr);

    // The device holds the sample's values but a debounce time of 345 ms (big-endian at 0x1A4).
    ASSERT_TRUE(LoadFromSimulatedDevice([](std::vector<uint8_t>& memory) {
        ASSERT_NE(memory[0x1A5], 0x59);
        memory[0x1A4] = 0x01;
        memory[0x1A5] = 0x59;
    }));
    EXPECT_TRUE(prompts.messages.empty());

    ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
    TDXR5xSensorPage& sensor = *form->Pages().sensor;
    ClickTab(form->GraphicConfigPageControl, sensor.Sheet());
    QLineEdit* edit = sensor.Sensor1DebounceTime->Edit();
    EXPECT_EQ(edit->text(), "345");
    EXPECT_EQ(TreeCell("SENSOR.SENSOR0.DEBOUNCE_TIME"), "345");

    // Saved, the project offers no save until the user edits.
    MainForm->ProjectSave->trigger();
    ASSERT_FALSE(MainForm->ProjectSave->isEnabled());
    // The edit's key filter passes digits only, so the old value is selected with the mouse.
    QTest::mouseDClick(edit, Qt::LeftButton);
    ASSERT_EQ(edit->selectedText(), "345");
    QTest::keyClicks(edit, "120");
    QTest::keyClick(edit, Qt::Key_Return);
    Settle();
    EXPECT_EQ(TreeCell("SENSOR.SENSOR0.DEBOUNCE_TIME"), "120");
    EXPECT_TRUE(MainForm->ProjectSave->isEnabled());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Dxr51InMainWindow, ADeviceWithoutALayoutClosesTheFormOfTheDeviceBefore)
{
    // The DXR 14 of the sample finds no layout here.
    std::filesystem::remove_all(root / "cfg_data/dxr14");
    ClickProjectNode("Gate");
    ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
    ASSERT_NE(MainForm->FindChildForm("GraphicConfigDXR51Form"), nullptr);

    ClickProjectNode("Dock");
    Settle();
    // The manager still holds the reader's sets: no form may edit them in the name of the new node.
    EXPECT_EQ(MainForm->FindChildForm("GraphicConfigDXR51Form"), nullptr);
    auto* graphical = MscSingleInstance<DeviceGraphicalConfigurationManager>::InstancePointer();
    ASSERT_NE(graphical, nullptr);
    EXPECT_EQ(graphical->OpenForm(), nullptr);
    EXPECT_FALSE(MainForm->ProjectSave->isEnabled());
}

// Standard values loaded over a data set in error: no tab or panel keeps the old error mark.
TEST_F(Dxr51InMainWindow, LoadingStandardValuesClearsTheErrorMarksOfTheDataBefore)
{
    ClickProjectNode("Gate");
    ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
    auto* form = qobject_cast<TGraphicConfigDXR51Form*>(MainForm->FindChildForm("GraphicConfigDXR51Form"));
    ASSERT_NE(form, nullptr);
    // A debounce time far above its limit.
    ASSERT_TRUE(LoadFromSimulatedDevice([](std::vector<uint8_t>& memory) {
        memory[0x1A4] = 0xFF;
        memory[0x1A5] = 0xFF;
    }));
    QTabWidget* tabs = form->GraphicConfigPageControl;
    auto marked = [&] {
        std::vector<int> tabsMarked;
        for (int i = 0; i < tabs->count(); ++i)
            if (!tabs->tabIcon(i).isNull())
                tabsMarked.push_back(i);
        return tabsMarked;
    };
    const std::vector<int> before = marked();
    ASSERT_FALSE(before.empty()) << "the value in error marks its tab";
    // The user looks at another page than the one in error.
    ClickTab(tabs, form->Pages().decode->Sheet());

    MainForm->LoadStandardValues->trigger();
    Settle();
    EXPECT_TRUE(marked().empty());
    // The value controls mark themselves; none keeps the old error colour.
    for (int i = 0; i < tabs->count(); ++i) {
        ClickTab(tabs, tabs->widget(i));
        for (QFrame* panel : tabs->widget(i)->findChildren<QFrame*>())
            EXPECT_NE(PanelColour(panel), TFormHost::Colour(TFormHost::ColourRole::ErrorPanel))
                << tabs->tabText(i).toStdString() << " " << panel->objectName().toStdString();
    }
}
