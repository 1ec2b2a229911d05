// The DXR 62 form in the running program: the sample project's reader with two inputs, two outputs
// and the laser selected in the project tree, and the device's values reaching its pages.
#include "cfgdxrconfigmanager.h"
#include "devicetransfers.h"
#include "qt/picturewidget.h"
#include "sampleprojectfixture.h"
#include "tdxr5xlasermonitor.h"
#include "tdxr5xlaserpage.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"
#include "tgraphicconfigdxr62form.h"
#include "timagetoolbutton.h"
#include "tzeb_cfgnumeric.h"

#include <QLineEdit>

using Dxr62InMainWindow = SampleProjectFixture;

TEST_F(Dxr62InMainWindow, TheFormOpensForTheSelectedReaderAndShowsWhatTheDeviceHolds)
{
    ClickProjectNode("Hopper");
    ASSERT_EQ(MainForm->currentTreePath, "PlantHopper");
    ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
    auto* form = qobject_cast<TGraphicConfigDXR62Form*>(MainForm->FindChildForm("GraphicConfigDXR62Form"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GraphicConfigPageControl->count(), 9);
    TDXR5xLaserPage& laser = *form->Pages().laser;
    EXPECT_EQ(laser.Monitor->LaserOnPosition->Edit()->text(), "10");

    // The device holds the sample's values but the laser on at 20 %, the second input's function 6
    // and the second output's pulse of 750.
    ASSERT_TRUE(LoadFromSimulatedDevice([](std::vector<std::uint8_t>& memory) {
        memory[0x221] = 20;
        memory[0x1B1] = 6;
        memory[0x1D2] = 0x02;
        memory[0x1D3] = 0xEE;
    }));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(laser.Monitor->LaserOnPosition->Edit()->text(), "20");
    EXPECT_EQ(laser.Monitor->LaserOnPositionArrow->x(), 380);
    EXPECT_EQ(form->Pages().sensor->Sensors[1].Function->ImageIndex(), 6);
    EXPECT_EQ(form->Pages().switch2->Switch1PulseWidth->CmpValueActual(), 750);
    EXPECT_EQ(form->Pages().switchPage->Switch1PulseWidth->CmpValueActual(), 100);
}
