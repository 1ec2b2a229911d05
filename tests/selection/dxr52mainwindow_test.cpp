// The DXR 52 form in the running program: the sample project's reader with two inputs and two
// outputs selected in the project tree, and the device's values reaching the second sensor's and the
// second output's pages.
#include "cfgdxrconfigmanager.h"
#include "devicetransfers.h"
#include "qt/picturewidget.h"
#include "sampleprojectfixture.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"
#include "tgraphicconfigdxr52form.h"
#include "timagetoolbutton.h"
#include "tzeb_cfgnumeric.h"

using Dxr52InMainWindow = SampleProjectFixture;

TEST_F(Dxr52InMainWindow, TheFormOpensForTheSelectedReaderAndShowsWhatTheDeviceHolds)
{
    ClickProjectNode("Slide");
    ASSERT_EQ(MainForm->currentTreePath, "PlantSlide");
    ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
    auto* form = qobject_cast<TGraphicConfigDXR52Form*>(MainForm->FindChildForm("GraphicConfigDXR52Form"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GraphicConfigPageControl->count(), 8);

    // The device's second input runs "S1 then S2" with a debounce of 1000, its second output pulses
    // for 750.
    ASSERT_TRUE(LoadFromSimulatedDevice([](std::vector<std::uint8_t>& memory) {
        memory[0x1B0] = 4;
        memory[0x1B4] = 0x03;
        memory[0x1B5] = 0xE8;
        memory[0x1D2] = 0x02;
        memory[0x1D3] = 0xEE;
    }));
    EXPECT_TRUE(prompts.messages.empty());
    const TSensorInput& second = form->Pages().sensor->Sensors[1];
    EXPECT_EQ(second.Mode->ImageIndex(), 4);
    EXPECT_EQ(second.Time[stDebounce]->CmpValueActual(), 1000);
    EXPECT_EQ(second.Arrow[stDebounce]->x() - second.TimeImage->x(), 47);
    EXPECT_EQ(form->Pages().switch2->Switch1PulseWidth->CmpValueActual(), 750);
    // The first output keeps the sample's 100.
    EXPECT_EQ(form->Pages().switchPage->Switch1PulseWidth->CmpValueActual(), 100);
}
