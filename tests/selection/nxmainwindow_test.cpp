// The connection units' forms in the running program: the sample project's NX 90 "Hub" and NX 81
// "Bridge" selected in the project tree, each opening its form on the shipped layout.
#include "sampleprojectfixture.h"
#include "tdxr14communicationpage.h"
#include "tgraphicconfignx81form.h"
#include "tgraphicconfignx90form.h"
#include "tmainform.h"
#include "tnx90multinetmasterpage.h"

#include <QCheckBox>
#include <QLabel>

// GraphicFormName is a static lookup from a type code, so this runs without the fixture; the
// selection test below finds the open forms by exactly these object names.
TEST(NxInMainWindowNames, TheMainWindowNamesTheForms)
{
    EXPECT_EQ(TMainForm::GraphicFormName(TGraphicConfigNX90Form::TypeCode), "GraphicConfigNX90Form");
    EXPECT_EQ(TMainForm::GraphicFormName(TGraphicConfigNX81Form::TypeCode), "GraphicConfigNX81Form");
}

using NxInMainWindow = SampleProjectFixture;

TEST_F(NxInMainWindow, HubAndBridgeOpenTheirForms)
{
    ClickProjectNode("Hub");
    // ASSERT rather than EXPECT: if the click missed the node, every later step would read the
    // previous selection's forms.
    ASSERT_EQ(MainForm->currentTreePath, "PlantHub");
    ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
    auto* nx90 = qobject_cast<TGraphicConfigNX90Form*>(MainForm->FindChildForm("GraphicConfigNX90Form"));
    ASSERT_NE(nx90, nullptr);
    // The tab click comes first so the form exists and has filled its widgets; the checked box
    // therefore reflects the data the form loaded for this device.
    EXPECT_TRUE(nx90->MultiNetMaster->OperateMode[2].control->isChecked());
    EXPECT_EQ(nx90->Communication->Monitor.address->text(), "<07>");

    ClickProjectNode("Bridge");
    ASSERT_EQ(MainForm->currentTreePath, "PlantBridge");
    ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
    auto* nx81 = qobject_cast<TGraphicConfigNX81Form*>(MainForm->FindChildForm("GraphicConfigNX81Form"));
    ASSERT_NE(nx81, nullptr);
    EXPECT_EQ(nx81->Communication->Monitor.address->text(), "<5>");
    // The page count pins the set of pages the form builds for this model.
    EXPECT_EQ(nx81->GraphicConfigPageControl->count(), 2);
    ClickTab(MainForm->PageControlTools, MainForm->PageControlTreeConfiguration);
    ASSERT_NE(MainForm->TreeView(), nullptr);
    // TreeCell yields "no row" when the path is unknown or has no row, so a tree bound to another
    // device fails here with a readable value.
    EXPECT_EQ(TreeCell("COMMUNICATION.SERIAL_1.FRAMING.POSTFIX2"), "LF");
    // prompts collects every message box raised; empty means neither selection nor tab switch
    // reported anything.
    EXPECT_TRUE(prompts.messages.empty());
}
