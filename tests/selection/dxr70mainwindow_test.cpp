// The DXR 70 form in the running program: the sample project's DXR 70 "Chute" and DXR 71 "Spur"
// selected in the project tree, each opening the form on its shipped layout.
#include "sampleprojectfixture.h"
#include "tdxr14decodepage.h"
#include "tgraphicconfigdxr70form.h"
#include "tmainform.h"

#include <QLineEdit>

TEST(Dxr70InMainWindowNames, TheMainWindowNamesTheFormForBothModels)
{
    EXPECT_EQ(TMainForm::GraphicFormName(TGraphicConfigDXR70Form::TypeCode), "GraphicConfigDXR70Form");
    EXPECT_EQ(TMainForm::GraphicFormName(TGraphicConfigDXR70Form::DXR71TypeCode), "GraphicConfigDXR70Form");
}

using Dxr70InMainWindow = SampleProjectFixture;

TEST_F(Dxr70InMainWindow, ChuteAndSpurOpenTheFormWithTheirValues)
{
    const struct {
        const char* node;
        const char* path;
        const char* row2;
    } readers[] = {{"Chute", "PlantChute", "12,14,16"}, {"Spur", "PlantSpur", "12"}};
    for (const auto& reader : readers) {
        ClickProjectNode(reader.node);
        ASSERT_EQ(MainForm->currentTreePath, reader.path);
        ClickTab(MainForm->PageControlTools, MainForm->PageControlGraphikConfiguration);
        auto* form = qobject_cast<TGraphicConfigDXR70Form*>(MainForm->FindChildForm("GraphicConfigDXR70Form"));
        ASSERT_NE(form, nullptr) << reader.node;
        EXPECT_EQ(form->Pages().decode->SlotElementNumber[1]->text(), reader.row2) << reader.node;
        ClickTab(MainForm->PageControlTools, MainForm->PageControlTreeConfiguration);
    }
    EXPECT_TRUE(prompts.messages.empty());
}
