// The positioning forms in the running program: the sample projects of the TQ20 and the KMV edition
// opened at a first start, a device selected in the project tree and its form opened; values loaded
// from the simulated device show in the form and an edit there reaches the tree view.
#include "cfgdxrconfigmanager.h"
#include "devicegraphicalconfigurationmanager.h"
#include "devicetransfers.h"
#include "formhost.h"
#include "graphicalforms.h"
#include "kmvformmodel.h"
#include "langtext.h"
#include "mainformfixture.h"
#include "qt/picturewidget.h"
#include "support/qt/pointerevents.h"
#include "tdxr5xsensorpage.h"
#include "tgraphicconfigkmvform.h"
#include "tkmvcontrolpage.h"
#include "tzeb_cfgnumeric.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <filesystem>

namespace {

class KmvInMainWindow : public MainFormFixture {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        CopyShipped("cfg_data");
        CopyShipped("parastd");
        RegisterGraphicalForms();
    }
    void TearDown() override
    {
        MainFormFixture::TearDown();
        for (std::uint16_t code : KMVFormTypeCodes)
            DeviceGraphicalConfigurationManager::RegisterFormClass(code, nullptr);
        TFormHost::SetCurrent(nullptr);
    }
    // The edition started on its sample project, as at a first start in the program's folder.
    void StartEdition(const char* title, const char* project, std::uint16_t simulated)
    {
        std::filesystem::copy_file(testsupport::BinDir() + "/" + project, work / project);
        sim.reset();
        sim = std::make_unique<testsupport::SimMemoryDevice>(simulated, 1);
        Start(title);
    }
    // The form of the node's device, opened from the graphic tool page.
    TGraphicConfigKMVForm* OpenForm(const QString& node, const char* formName)
    {
        ClickProjectNode(node);
        ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
        return qobject_cast<TGraphicConfigKMVForm*>(MainForm->FindChildForm(formName));
    }
};

} // namespace

TEST_F(KmvInMainWindow, TheTQ20SampleDeviceOpensItsFormShowsALoadAndAnEditReachesTheTree)
{
    StartEdition("TQ20 Configuration Tool", "DEFAULT.TQC", 0x1201);
    TGraphicConfigKMVForm* form = OpenForm("Crane", "GraphicConfigTQ20SSIForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GraphicConfigPageControl->currentWidget(), form->Pages().control->Sheet());
    EXPECT_FALSE(MainForm->ProjectSave->isEnabled());
    ClickTab(MainForm->PageControlTools, MainForm->PageControlTreeConfiguration);
    ASSERT_NE(MainForm->TreeView(), nullptr);

    // The device holds the sample's values but stop mode 2, which uses the time-out, and a time-out
    // of 4660 ms (big-endian at 0x12).
    ASSERT_TRUE(LoadFromSimulatedDevice([](std::vector<uint8_t>& memory) {
        memory[0x11] = 0x02;
        memory[0x12] = 0x12;
        memory[0x13] = 0x34;
    }));
    EXPECT_TRUE(prompts.messages.empty());

    ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
    TKMVControlPage& control = *form->Pages().control;
    ClickTab(form->GraphicConfigPageControl, control.Sheet());
    QLineEdit* edit = control.ControlTimeout->Edit();
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), "4660");
    EXPECT_EQ(TreeCell("KMV_MEASUREMENT.CONTROL.TIMEOUT"), "4660");

    MainForm->ProjectSave->trigger();
    ASSERT_FALSE(MainForm->ProjectSave->isEnabled());
    QTest::mouseDClick(edit, Qt::LeftButton);
    ASSERT_EQ(edit->selectedText(), "4660");
    QTest::keyClicks(edit, "2500");
    QTest::keyClick(edit, Qt::Key_Return);
    Settle();
    EXPECT_EQ(TreeCell("KMV_MEASUREMENT.CONTROL.TIMEOUT"), "2500");
    EXPECT_TRUE(MainForm->ProjectSave->isEnabled());
    EXPECT_TRUE(prompts.messages.empty());

    // The PB variant of the same project opens its own form on its Switch1 page.
    TGraphicConfigKMVForm* pb = OpenForm("Hoist", "GraphicConfigTQ20PBForm");
    ASSERT_NE(pb, nullptr);
    EXPECT_EQ(pb->GraphicConfigPageControl->currentWidget()->objectName(), QStringLiteral("Switch1"));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(KmvInMainWindow, TheKMVEditionsSampleDevicesOpenTheirForms)
{
    StartEdition("KMV Configuration Tool", "DEFAULT.KCT", 0x471);
    ASSERT_NE(MainForm->project, nullptr);
    TGraphicConfigKMVForm* kmv47 = OpenForm("Crane", "GraphicConfigKMV47Form");
    ASSERT_NE(kmv47, nullptr);
    EXPECT_NE(kmv47->Pages().output, nullptr);
    EXPECT_EQ(kmv47->windowTitle(), LangText("GR_CFG_MAIN_WINDOW", "gr_cfg_window_kmv_47_name"));
    EXPECT_NE(kmv47->windowTitle(), QStringLiteral("gr_cfg_window_kmv_47_name"));
    TGraphicConfigKMVForm* kmv44 = OpenForm("Shuttle", "GraphicConfigKMV44Form");
    ASSERT_NE(kmv44, nullptr);
    EXPECT_EQ(kmv44->Pages().output, nullptr);
    EXPECT_FALSE(MainForm->ProjectSave->isEnabled());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(KmvInMainWindow, ADragOnTheSensorsTimingDiagramReachesTheTreeView)
{
    StartEdition("TQ20 Configuration Tool", "DEFAULT.TQC", 0x1201);
    TGraphicConfigKMVForm* form = OpenForm("Crane", "GraphicConfigTQ20SSIForm");
    ASSERT_NE(form, nullptr);
    ClickTab(MainForm->PageControlTools, MainForm->PageControlTreeConfiguration);
    ASSERT_NE(MainForm->TreeView(), nullptr);
    ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
    TDXR5xSensorPage& sensor = *form->Pages().sensor;
    ClickTab(form->GraphicConfigPageControl, sensor.Sheet());
    ASSERT_TRUE(sensor.Sensor1DelayOnArrow->isEnabled()) << "the sample's sensor is in use";
    const QString before = TreeCell("SENSOR.SENSOR0.DELAY_ON_TIME");

    // Dragged to its range's end, the delay on takes its maximum; the tree hears it at the release.
    MoveOn(sensor.Sensor1DelayOnArrow, {200, 4}, Qt::LeftButton);
    EXPECT_EQ(sensor.Sensor1DelayOnTime->CmpValueActual(), sensor.Sensor1DelayOnTime->CmpValueMaximum());
    EXPECT_EQ(TreeCell("SENSOR.SENSOR0.DELAY_ON_TIME"), before);
    EXPECT_FALSE(MainForm->ProjectSave->isEnabled());
    ReleaseOn(sensor.Sensor1DelayOnArrow);
    Settle();
    EXPECT_EQ(TreeCell("SENSOR.SENSOR0.DELAY_ON_TIME"), QString::number(sensor.Sensor1DelayOnTime->CmpValueMaximum()));
    EXPECT_TRUE(MainForm->ProjectSave->isEnabled());
    EXPECT_TRUE(prompts.messages.empty());
}
