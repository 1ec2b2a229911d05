// The viewer's options dialog: filling, the key filter, the window time, storing and its failures.
#include "langtext.h"
#include "tkmvvieweroptionsform.h"
#include "viewerfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Scripted prompts that also note the colour each colour dialog opened with.
class ColorPrompts : public testsupport::ScriptedPrompts {
public:
    // Records the initial colour before handing the call on to the scripted answer, so tests can
    // check what each dialog opened with.
    std::optional<QColor> ChooseColor(const QColor& initial) override
    {
        initials.push_back(initial);
        return ScriptedPrompts::ChooseColor(initial);
    }
    // One entry per colour dialog, in call order.
    std::vector<QColor> initials;
};

class OptionsFormTest : public ViewerFixture {
protected:
    // A dialog shown the way the viewer shows it, before it is run.
    std::unique_ptr<TKMVViewerOptionsForm> Open()
    {
        auto form = std::make_unique<TKMVViewerOptionsForm>(kKey);
        form->show();
        // Pending events are handled once after show, so the dialog is filled as when the viewer
        // shows it.
        QCoreApplication::processEvents();
        return form;
    }
};

TEST_F(OptionsFormTest, TheWindowTimeFollowsThePolygonSize)
{
    auto form = Open();
    const struct {
        const char* size;
        const char* time;
    } cases[] = {{"100", "10s"}, {"5", "0s"}, {"0", ""}, {"25", "2s"}};
    for (const auto& c : cases) {
        form->GraphikViewerPoligonSize->setText(c.size);
        EXPECT_EQ(form->GraphikViewerPoligonSizeTimeLabel->text(), c.time) << c.size;
    }
    // Beyond the integer range the handler shows no sum and no time, and nothing escapes it.
    form->GraphikViewerPoligonSize->setText("9999999999");
    EXPECT_EQ(form->GraphikViewerPoligonSizeTimeLabel->text(), "");
    // The X stop, which follows the size, is cleared as well.
    EXPECT_EQ(form->GraphikViewerXAxisStop->text(), "");
}

TEST_F(OptionsFormTest, TheNumberEditsTakeDigitsAndBackspaceOnly)
{
    auto form = Open();
    QLineEdit* size = form->GraphikViewerPoligonSize;
    size->clear();
    // Letters, the minus and the space are dropped, leaving only the digits.
    QTest::keyClicks(size, "1a-2 3");
    EXPECT_EQ(size->text(), "123");
    QTest::keyClick(size, Qt::Key_Backspace);
    EXPECT_EQ(size->text(), "12");
    // After ten digits further keys are refused, so 12 followed by twelve typed digits ends at
    // 1234567890.
    QTest::keyClicks(size, "345678901234");
    EXPECT_EQ(size->text(), "1234567890") << "ten digits at the most";
    // The axis labels are free text.
    form->GraphikViewerXAxisText->clear();
    QTest::keyClicks(form->GraphikViewerXAxisText, "x-1 a");
    EXPECT_EQ(form->GraphikViewerXAxisText->text(), "x-1 a");
}

TEST_F(OptionsFormTest, FillingShowsTheViewersValuesAndTheXStop)
{
    {
        TKMVValueViewerForm viewer(kKey, 2);
        // The scope destroys the viewer before the dialog opens; the font size 10, Y stop 1000000
        // and X axis text checked below come from these defaults, while the size 500 is written
        // over them.
        viewer.GetRegistryOptionsExecute(); // writes the viewer's defaults
    }
    Put("GraphikPoligonSize", 500);
    auto form = Open();
    EXPECT_EQ(form->windowTitle(), LangText("VIEWER", "mesure_value_graphic"));
    EXPECT_EQ(form->NumericOptionsFontSizeLevel->currentText(), "10");
    EXPECT_EQ(form->GraphikViewerPoligonSize->text(), "500");
    EXPECT_EQ(form->GraphikViewerXAxisStart->text(), "0");
    EXPECT_EQ(form->GraphikViewerXAxisStop->text(), "500");
    // A size of 500 gives 50s.
    EXPECT_EQ(form->GraphikViewerPoligonSizeTimeLabel->text(), "50s");
    EXPECT_EQ(form->GraphikViewerYAxisStop->text(), "1000000");
    EXPECT_FALSE(form->GraphikViewerYAxisAutoscale->isChecked());
    EXPECT_EQ(form->GraphikViewerXAxisText->text(), "Measurements");
    // X start is filled but not shown.
    EXPECT_FALSE(form->GraphikViewerXAxisStart->isVisible());
}

TEST_F(OptionsFormTest, MissingValuesTakeTheDialogsOwnDefaults)
{
    auto form = Open();
    // With nothing stored, the dialog shows its own defaults and writes them to the store on
    // opening.
    EXPECT_EQ(form->GraphikViewerPoligonSize->text(), "500");
    EXPECT_EQ(form->GraphikViewerYAxisStop->text(), "1000");
    EXPECT_TRUE(form->GraphikViewerXAxisAutoscale->isChecked());
    EXPECT_EQ(Get("GraphikPoligonSize"), 500);
    EXPECT_EQ(Get("GraphikYStop"), 1000);
    EXPECT_EQ(Get("GraphikYAutoscale"), 1);
}

TEST_F(OptionsFormTest, StoringWritesTheInvisibleValuesBackUnchanged)
{
    Put("GraphikXStart", 7);
    Put("GraphikYStart", 1234567); // longer than the edit takes by typing
    Put("GraphikYStop", -30);
    Put("GraphikXAutoscale", 1);
    Put("GraphikYAutoscale", 0);
    auto form = Open();
    form->LogoCheckBox->setChecked(true);
    // Values without a visible edit are written back as read, including a Y start longer than the
    // edit allows by typing and a negative Y stop; the checked logo box stores Info 1.
    ASSERT_TRUE(form->SetRegistryValuesExecute());
    EXPECT_EQ(Get("GraphikXStart"), 7);
    EXPECT_EQ(Get("GraphikYStart"), 1234567);
    EXPECT_EQ(Get("GraphikYStop"), -30);
    EXPECT_EQ(Get("GraphikXAutoscale"), 1);
    EXPECT_EQ(Get("GraphikYAutoscale"), 0);
    EXPECT_EQ(Get("Info"), 1);
}

TEST_F(OptionsFormTest, AFontSizeOutsideTheListStoresMinusOneWhichTheViewerReadsAsTen)
{
    Put("NumericFontSize", 9);
    auto form = Open();
    // 9 is not in the size list, so no entry is selected and -1 is stored, which
    // ViewerSettings::Read turns into 10.
    EXPECT_EQ(form->NumericOptionsFontSizeLevel->currentIndex(), -1);
    ASSERT_TRUE(form->SetRegistryValuesExecute());
    EXPECT_EQ(Get("NumericFontSize"), -1);
    ViewerSettings::Values values;
    ASSERT_TRUE(ViewerSettings::Read(kKey, values));
    EXPECT_EQ(values.numericFontSize, 10);
}

TEST_F(OptionsFormTest, ANumberThatDoesNotConvertStoresNothingAndTellsTheUser)
{
    Put("NumericFontColor", 255);
    Put("GraphikPoligonSize", 100);
    auto form = Open();
    form->NumericOptionsFontColor->SetColor(0x00FF00);
    form->LogoCheckBox->setChecked(true);
    // Both an empty size and one beyond the integer range fail the store, and nothing is written,
    // not even the colour or the logo box set before, so the store keeps 255, 0 and 100.
    for (const char* text : {"", "99999999999"}) {
        form->GraphikViewerPoligonSize->setText(text);
        EXPECT_FALSE(form->SetRegistryValuesExecute()) << '"' << text << '"';
        EXPECT_EQ(Get("NumericFontColor"), 255);
        EXPECT_EQ(Get("Info"), 0);
        EXPECT_EQ(Get("GraphikPoligonSize"), 100);
    }
    // Each failed store shows one error message.
    ASSERT_EQ(prompts_.messages.size(), 2u);
    EXPECT_EQ(prompts_.messages[0].text, LangText("VIEWER", "options_invalid_number"));
    EXPECT_EQ(prompts_.messages[0].icon, plat::MessageIcon::Error);
}

TEST_F(OptionsFormTest, AValueOfTheWrongTypeFillsEveryDefaultWithoutWriting)
{
    {
        plat::SettingsStore store;
        store.OpenKey(kKey, true);
        // A string is stored where a number is expected.
        store.WriteString("NumericFontColor", "red");
    }
    auto form = Open();
    // The wrong type makes the dialog show every default, colour 255 included, and write none of
    // them, so the size stays absent from the store.
    EXPECT_EQ(form->NumericOptionsFontColor->Color(), 255u);
    EXPECT_EQ(form->GraphikViewerPoligonSize->text(), "500");
    EXPECT_EQ(form->GraphikViewerXAxisStop->text(), "500");
    EXPECT_FALSE(Get("GraphikPoligonSize").has_value());
}

TEST_F(OptionsFormTest, AColourChoiceOpensWithTheLastChosenColour)
{
    ColorPrompts prompts;
    auto form = Open();
    // Blue 255 comes back as 0xFF0000, so red is the lowest byte of the stored colour.
    prompts.AnswerColor(QColor(0, 0, 255));
    form->NumericOptionsFontColorClick();
    EXPECT_EQ(form->NumericOptionsFontColor->Color(), 0xFF0000u);
    // An invalid colour means the dialog was cancelled and leaves the plot colour at 255.
    prompts.AnswerColor(QColor()); // cancelled
    form->GraphikViewerPlotColorClick();
    EXPECT_EQ(form->GraphikViewerPlotColor->Color(), 255u);
    ASSERT_EQ(prompts.initials.size(), 2u);
    // The first dialog opened on black; the second opened on the blue just chosen, not on its own
    // button's colour.
    EXPECT_EQ(prompts.initials[0], QColor(Qt::black));
    EXPECT_EQ(prompts.initials[1], QColor(0, 0, 255));
}

} // namespace
