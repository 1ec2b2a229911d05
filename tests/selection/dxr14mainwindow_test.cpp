// The DXR 14 form in the running program: the sample project's reader "Dock" selected in the project
// tree, its form opened on the shipped layout, and an edit in the form reaching the tree view and the
// save command.
#include "sampleprojectfixture.h"
#include "tdxr14sensorpage.h"
#include "tgraphicconfigdxr14form.h"
#include "tmainform.h"

#include <QSlider>

#include <QLineEdit>

TEST(Dxr14InMainWindowNames, TheMainWindowNamesTheForm)
{
    EXPECT_EQ(TMainForm::GraphicFormName(TGraphicConfigDXR14Form::TypeCode), "GraphicConfigDXR14Form");
}

using Dxr14InMainWindow = SampleProjectFixture;

TEST_F(Dxr14InMainWindow, DockOpensItsFormAndAnEditReachesTheTreeAndTheSaveCommand)
{
    ClickProjectNode("Dock");
    ASSERT_EQ(MainForm->currentTreePath, "PlantDock");
    ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
    auto* form = qobject_cast<TGraphicConfigDXR14Form*>(MainForm->FindChildForm("GraphicConfigDXR14Form"));
    ASSERT_NE(form, nullptr);
    ClickTab(MainForm->PageControlTools, MainForm->PageControlTreeConfiguration);
    ASSERT_NE(MainForm->TreeView(), nullptr);
    EXPECT_EQ(TreeCell("SENSOR.SENSOR0.DEBOUNCE_TIME"), "50");

    MainForm->ProjectSave->trigger();
    ASSERT_FALSE(MainForm->ProjectSave->isEnabled());
    ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
    TDXR14SensorPage& sensor = *form->Pages().sensor;
    form->GraphicConfigPageControl->setCurrentWidget(sensor.Sheet());
    Settle();
    QLineEdit* edit = sensor.Sensors[0].debounce.edit;
    EXPECT_EQ(edit->text(), "50");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "120");
    QTest::keyClick(edit, Qt::Key_Return);
    Settle();
    EXPECT_EQ(TreeCell("SENSOR.SENSOR0.DEBOUNCE_TIME"), "120");
    EXPECT_EQ(sensor.Sensors[0].debounce.trackBar->value(), 120);
    EXPECT_TRUE(MainForm->ProjectSave->isEnabled());
    EXPECT_TRUE(prompts.messages.empty());
}
