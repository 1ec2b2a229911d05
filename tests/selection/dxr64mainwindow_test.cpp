// The DXR 64 form in the running program: the sample project's fieldbus reader selected in the
// project tree, an edit reaching the tree, the project and the simulated device, and the device's
// values loaded into the pages.
#include "cfgdxrconfigmanager.h"
#include "devicetransfers.h"
#include "dragarrow.h"
#include "qt/picturewidget.h"
#include "sampleprojectfixture.h"
#include "tdxr5xlasermonitor.h"
#include "tdxr5xlaserpage.h"
#include "tdxr5xoutputpage.h"
#include "tgraphicconfigdxr64form.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QLineEdit>
#include <QSignalSpy>

using Dxr64InMainWindow = SampleProjectFixture;

TEST_F(Dxr64InMainWindow, TheFormOpensForTheSelectedReaderAndShowsWhatTheDeviceHolds)
{
    ClickProjectNode("Sorter");
    ASSERT_EQ(MainForm->currentTreePath, "PlantSorter");
    ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
    auto* form = qobject_cast<TGraphicConfigDXR64Form*>(MainForm->FindChildForm("GraphicConfigDXR64Form"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GraphicConfigPageControl->count(), 7);
    TDXR5xLaserPage& laser = *form->Pages().laser;
    EXPECT_EQ(laser.Monitor->LaserOnPosition->Edit()->text(), "10");

    // The laser on arrow dragged to 300 of a scale to 100: the tree and the project hear of 40.
    ClickTab(MainForm->PageControlTools, MainForm->PageControlTreeConfiguration);
    ASSERT_NE(MainForm->TreeView(), nullptr);
    ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
    EXPECT_FALSE(MainForm->ProjectSave->isEnabled());
    laser.Drag[1]->MoveBy(Qt::LeftButton, 300 - laser.Monitor->LaserOnPositionArrow->x());
    laser.Drag[1]->Release();
    Settle();
    EXPECT_EQ(TreeCell("LASER.NORMAL.ON_POSITION"), QStringLiteral("40"));
    EXPECT_TRUE(MainForm->ProjectSave->isEnabled());
    // Stored in the device at the laser's place.
    QSignalSpy stored(MainForm->deviceTransfers, &DeviceTransfers::transferFinished);
    MainForm->SaveToDevice->trigger();
    ASSERT_TRUE(stored.wait(30000));
    ASSERT_TRUE(stored.first().first().toBool());
    EXPECT_EQ(sim->Memory()[0x221], 40);

    // The device holds the sample's values but the laser on at 20 % and all in one line.
    ASSERT_TRUE(LoadFromSimulatedDevice([](std::vector<std::uint8_t>& memory) {
        memory[0x221] = 20;
        memory[0xB0] = 1;
    }));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(laser.Monitor->LaserOnPosition->Edit()->text(), "20");
    EXPECT_EQ(laser.Monitor->LaserOnPositionArrow->x(), 380);
    EXPECT_EQ(form->Pages().output->AllMessagesInOneLine->CmpValueActual(), 1);
}
