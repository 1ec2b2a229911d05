// The DXR 61 form in the running program: the sample project's reader selected in the project tree
// and its values loaded from the simulated device into every page.
#include "cfgdxrconfigmanager.h"
#include "devicetransfers.h"
#include "qt/picturewidget.h"
#include "sampleprojectfixture.h"
#include "tdxr5xcommunicationpage.h"
#include "tdxr5xlasermonitor.h"
#include "tdxr5xlaserpage.h"
#include "tgraphicconfigdxr61form.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using Dxr61InMainWindow = SampleProjectFixture;

TEST_F(Dxr61InMainWindow, TheFormOpensForTheSelectedReaderAndShowsWhatTheDeviceHolds)
{
    ClickProjectNode("Ramp");
    ASSERT_EQ(MainForm->currentTreePath, "PlantRamp");
    ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
    auto* form = qobject_cast<TGraphicConfigDXR61Form*>(MainForm->FindChildForm("GraphicConfigDXR61Form"));
    ASSERT_NE(form, nullptr);
    TDXR5xLaserPage& laser = *form->Pages().laser;
    EXPECT_EQ(laser.Monitor->LaserOnPosition->Edit()->text(), "10");

    // The device holds the sample's values but the laser on at 20 % and the second interface's
    // protocol without frame.
    ASSERT_TRUE(LoadFromSimulatedDevice([](std::vector<std::uint8_t>& memory) {
        memory[0x221] = 20;
        memory[0x203] = 0;
    }));
    EXPECT_TRUE(prompts.messages.empty());

    EXPECT_EQ(laser.Monitor->LaserOnPosition->Edit()->text(), "20");
    EXPECT_EQ(laser.Monitor->LaserOnPositionArrow->x(), 380);
    EXPECT_EQ(form->Pages().communication1->CommunicationProtocol->CmpValueActual(), 0);
    EXPECT_FALSE(form->Pages().communication1->CommunicationProperty->isEnabled());
}
