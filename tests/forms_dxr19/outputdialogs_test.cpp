// The Output page's handlers and its dialogs: element menus and the character dialog, the choice
// rows and their funnel, the output properties, the sort code length list and the Odette filters.
#include "dxr19fixture.h"
#include "formhost.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "tdxr19outputpage.h"
#include "tgraphicconfigdxr19odettefilterconfigurationform.h"
#include "tgraphicconfigdxr19outputpropertyform.h"
#include "tgraphicconfigdxr19sortcodelengthlistform.h"
#include "tspecialcharacterandfunctiondefinitionform.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

using Kind = TOutputElementKind;
using Change = testsupport::FakeMainWindow::Change;
using Changes = std::vector<Change>;
using Odette = TGraphicConfigDXR19OdetteFilterConfigurationForm;

// OpenPage returns null when Open fails, so tests can ASSERT on the page. Element writes an
// element's MODE, CHARACTER and FUNCTION, and is called before OpenPage so the page reads the
// values when it opens.
class OutputHandlers : public Dxr19Fixture {
protected:
    TDXR19OutputPage* OpenPage()
    {
        form = Open();
        return form ? form->Pages().output : nullptr;
    }
    void Element(Kind kind, int index, int mode, int character, int function)
    {
        // Element numbers start at 1 on the page and path indexes at 0: Element(Separator, 1, ...)
        // is the element that SelectElementExecute(Separator, 2) chooses, and its writes go to
        // index 1.
        const std::string path = OutputElementPath(kind, index) + ".";
        Set(path + "MODE", std::to_string(mode));
        Set(path + "CHARACTER", std::to_string(character));
        Set(path + "FUNCTION", std::to_string(function));
    }
    // The special character dialog answers with text, or is cancelled.
    static void CharacterDialogAnswers(const std::string& text, bool ok)
    {
        // The ok flag decides whether the dialog ends with OK or is cancelled.
        WhenShown<TSpecialCharacterAndFunctionDefinitionForm>(
            [text](TSpecialCharacterAndFunctionDefinitionForm& d) { d.SetValueAndTable(nullptr, text, 4, {}); }, ok);
    }
    static QColor Pixel(const plat::PictureWidget* picture, int x, int y)
    {
        // Reads the picture the widget holds, not what is drawn on the screen.
        return QColor(picture->Picture().pixel(x, y));
    }
    TGraphicConfigDXR19Form* form = nullptr;
};

// Dark pixels of a picture: where text was written on it.
int Ink(const QImage& picture)
{
    // Counts pixels whose gray value is below 64.
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 64 ? 1 : 0;
    return dark;
}

// Expected changes for one element: each member gets the element's path as a prefix and keeps its
// value and refresh flag.
Changes Writes(Kind kind, int index, std::initializer_list<std::tuple<const char*, const char*, bool>> members)
{
    Changes writes;
    for (const auto& [member, value, refresh] : members)
        writes.push_back({OutputElementPath(kind, index) + "." + member, value, refresh});
    return writes;
}

} // namespace

// Menu entry 0 clears mode, character and function with one refresh on the last write; entry 4
// writes 130 to mode and function; entry 1 writes nothing here, since it opens the character
// dialog. "A" gives 65; the header writes its mode without a refresh and the separator with one.
// An empty text on a terminator writes only CHARACTER 0.
TEST(OutputElements, MenuAndCharacterWrites)
{
    using W = TOutputElementWrite;
    EXPECT_EQ(OutputMenuWrites(0),
              (std::vector<W>{{"MODE", "0", false}, {"CHARACTER", "0", false}, {"FUNCTION", "0", true}}));
    EXPECT_EQ(OutputMenuWrites(4), (std::vector<W>{{"MODE", "130", false}, {"FUNCTION", "130", true}}));
    EXPECT_TRUE(OutputMenuWrites(1).empty());
    EXPECT_EQ(OutputCharacterWrites(Kind::Header, "A"),
              (std::vector<W>{{"MODE", "0", false}, {"CHARACTER", "65", true}}));
    EXPECT_EQ(OutputCharacterWrites(Kind::Separator, "A"),
              (std::vector<W>{{"MODE", "0", true}, {"CHARACTER", "65", true}}));
    EXPECT_EQ(OutputCharacterWrites(Kind::Terminator, ""), (std::vector<W>{{"CHARACTER", "0", true}}));
    // A code above 127 would read back as a function, and a signed byte would make it negative.
    EXPECT_TRUE(OutputCharacterWrites(Kind::Header, "\xE9").empty());
}

// Separator element 2 starts as character 59 with mode and function 0.
TEST_F(OutputHandlers, MenuEntriesWriteTheChosenElement)
{
    Element(Kind::Separator, 1, 0, 59, 0);
    TDXR19OutputPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const auto& separator = page->Kind(Kind::Separator);
    // Nothing is chosen before the mouse was on a button.
    separator.menuItems[4]->trigger();
    // Before an element is chosen a menu entry has no target and writes nothing.
    EXPECT_TRUE(main.changes.empty());

    page->SelectElementExecute(Kind::Separator, 2);
    EXPECT_EQ(page->ChosenElement(Kind::Separator), 2);
    EXPECT_TRUE(separator.menuItems[1]->isChecked());
    // Choosing the character element checks menu entry 1 and draws its character on the kind's
    // glyph image, more than three dark pixels of it.
    EXPECT_GT(Ink(page->OutputImageList->Image(TDXR19OutputPage::CharacterGlyphIndex(Kind::Separator))), 3);
    separator.menuItems[4]->trigger();
    // Entry 4 writes to path index 1, the element chosen as 2.
    EXPECT_EQ(main.TakeChanges(), Writes(Kind::Separator, 1, {{"MODE", "130", false}, {"FUNCTION", "130", true}}));
    // The refresh shows the function; choosing the element again marks its entry.
    page->SelectElementExecute(Kind::Separator, 2);
    // After the written function comes back through the refresh, choosing the element again checks
    // entry 4 instead of entry 1.
    EXPECT_TRUE(separator.menuItems[4]->isChecked());
    EXPECT_FALSE(separator.menuItems[1]->isChecked());

    separator.menuItems[0]->trigger();
    EXPECT_EQ(main.TakeChanges(),
              Writes(Kind::Separator, 1, {{"MODE", "0", false}, {"CHARACTER", "0", false}, {"FUNCTION", "0", true}}));
    EXPECT_EQ(TDXR19OutputPage::ElementTag(separator.buttons[1]), 0);
}

TEST_F(OutputHandlers, TheCharacterDialogWritesTheElementsCharacter)
{
    // Header element 0 is the character 65 and terminator element 2 a function, 131 in MODE and
    // FUNCTION.
    Element(Kind::Header, 0, 0, 65, 0);
    Element(Kind::Terminator, 2, 131, 0, 131);
    TDXR19OutputPage* page = OpenPage();
    page->SelectElementExecute(Kind::Header, 1);
    CharacterDialogAnswers("X", true);
    page->Kind(Kind::Header).menuItems[1]->trigger();
    // "X" becomes 88; the header's MODE write has no refresh, its CHARACTER write has one.
    EXPECT_EQ(main.TakeChanges(), Writes(Kind::Header, 0, {{"MODE", "0", false}, {"CHARACTER", "88", true}}));

    // A function element stays one when the dialog ends with no character.
    page->SelectElementExecute(Kind::Terminator, 3);
    // An empty answer writes only CHARACTER 0, so MODE 131 stays and the element remains a
    // function.
    CharacterDialogAnswers("", true);
    page->EditElementCharacterExecute(Kind::Terminator);
    EXPECT_EQ(main.TakeChanges(), Writes(Kind::Terminator, 2, {{"CHARACTER", "0", true}}));
    CharacterDialogAnswers("%", true);
    page->EditElementCharacterExecute(Kind::Terminator);
    // "%" becomes 37, and the terminator's MODE 0 is written with a refresh as well.
    EXPECT_EQ(main.TakeChanges(), Writes(Kind::Terminator, 2, {{"MODE", "0", true}, {"CHARACTER", "37", true}}));
    CharacterDialogAnswers("Q", false);
    page->EditElementCharacterExecute(Kind::Terminator);
    // A cancelled dialog writes nothing.
    EXPECT_TRUE(main.changes.empty());
}

// Moving the mouse over a kind's coloured panel opens that kind's choice row at (32, 90) and greys
// the funnel near the panel, x 80 for the header and x 450 for the terminator; opening one row
// closes the other.
TEST_F(OutputHandlers, AChoiceRowOpensUnderTheMainPanelsJoinedByItsFunnel)
{
    TDXR19OutputPage* page = OpenPage();
    const QColor background = page->OutputGroupBox->palette().color(QPalette::Window);
    const QColor grey(128, 128, 128);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(page->Kind(Kind::Header).coloredPanel, &move);
    const QFrame* header = page->Kind(Kind::Header).choicePanel;
    EXPECT_FALSE(header->isHidden());
    EXPECT_EQ(header->pos(), QPoint(32, 90));
    EXPECT_EQ(Pixel(page->OutputImage, 80, 10), grey);
    EXPECT_EQ(Pixel(page->OutputImage, 450, 10), background);

    QApplication::sendEvent(page->Kind(Kind::Terminator).coloredPanel, &move);
    EXPECT_TRUE(header->isHidden());
    EXPECT_FALSE(page->Kind(Kind::Terminator).choicePanel->isHidden());
    EXPECT_EQ(page->Kind(Kind::Terminator).choicePanel->pos(), QPoint(32, 90));
    EXPECT_EQ(Pixel(page->OutputImage, 80, 10), background);
    EXPECT_EQ(Pixel(page->OutputImage, 450, 10), grey);

    // The separator's row follows its panel when the label order moves it.
    page->ShowChoiceRowExecute(Kind::Separator);
    // SEP_SEND_MODE 1 moves the separator's panel, and the funnel's grey moves with it from x 180
    // to x 280 at y 5.
    const QColor before = Pixel(page->OutputImage, 180, 5);
    Set("OEM_OUTPUT.SEP_SEND_MODE", "1");
    page->DisplayPageOutputExecute();
    EXPECT_EQ(before, grey);
    EXPECT_EQ(Pixel(page->OutputImage, 180, 5), background);
    EXPECT_EQ(Pixel(page->OutputImage, 280, 5), grey);
}

TEST_F(OutputHandlers, OutputPropertiesLayOutByTheirValuesAndTakeOverOnlyChanges)
{
    Set("OEM_OUTPUT.PROPERTY.TEST_STRING.ACTIVATED", "1");
    // Built on its own, not through the page, so its values are read straight from the stored
    // ones.
    TGraphicConfigDXR19OutputPropertyForm dialog;
    dialog.show();
    QApplication::processEvents();
    // With the test string activated its box is 102 high.
    ASSERT_EQ(dialog.OutputPropertiesTestStringGroupBox->height(), 102);
    const int odette = dialog.OutputPropertiesOdetteGroupBox->y();
    const int sort = dialog.OutputPropertiesSortGroupBox->y();
    const int height = dialog.height();
    EXPECT_TRUE(dialog.OutputPropertiesSortMethodCodeLengthListErrorPanel.panel->isHidden());

    dialog.OutputPropertiesTestStringEnabled->CheckBox()->click();
    // Switching it off shrinks the box to 36, so each box below and the dialog itself lose 102 -
    // 36 = 66 pixels.
    EXPECT_EQ(dialog.OutputPropertiesTestStringGroupBox->height(), 36);
    EXPECT_EQ(dialog.OutputPropertiesOdetteGroupBox->y(), odette - 66);
    EXPECT_EQ(dialog.OutputPropertiesSortGroupBox->y(), sort - 66);
    EXPECT_EQ(dialog.height(), height - 66);
    dialog.OutputPropertiesSortMethod->comboBoxChange(4);
    // Sort method 4 brings up the code length list's panel.
    EXPECT_FALSE(dialog.OutputPropertiesSortMethodCodeLengthListErrorPanel.panel->isHidden());
    dialog.OutputPropertiesGeneralBufferOutput->CheckBox()->click();
    // The edits stay in the dialog: nothing is written and the stored value is unchanged until
    // save.
    EXPECT_TRUE(main.changes.empty());
    EXPECT_EQ(Actual("OEM_OUTPUT.PROPERTY.TEST_STRING.ACTIVATED"), "1");

    dialog.SaveActualValuesExecute(nullptr);
    // Save writes the three edited values, each with a refresh, in an order that is not the order
    // they were edited in.
    EXPECT_EQ(main.TakeChanges(), (Changes{{"OEM_OUTPUT.PROPERTY.GENERAL.BUFFERING", "1", true},
                                           {"OEM_OUTPUT.PROPERTY.SORT.METHOD", "4", true},
                                           {"OEM_OUTPUT.PROPERTY.TEST_STRING.ACTIVATED", "0", true}}));
}

TEST_F(OutputHandlers, ThePageOpensTheOutputPropertiesAndCancelWritesNothing)
{
    TDXR19OutputPage* page = OpenPage();
    WhenShown<TGraphicConfigDXR19OutputPropertyForm>(
        [](TGraphicConfigDXR19OutputPropertyForm& d) { d.OutputPropertiesErrorStringLength->SetCmpValueActual(9); },
        false);
    // The cancelled dialog writes nothing and the stored length keeps 7.
    page->OutputProperty->click();
    EXPECT_TRUE(main.changes.empty());
    EXPECT_EQ(Actual("OEM_OUTPUT.PROPERTY.ERROR_STRING.LENGTH"), "7");

    WhenShown<TGraphicConfigDXR19OutputPropertyForm>(
        [](TGraphicConfigDXR19OutputPropertyForm& d) { d.OutputPropertiesErrorStringLength->SetCmpValueActual(9); },
        true);
    page->OutputProperty->click();
    EXPECT_EQ(main.TakeChanges(), (Changes{{"OEM_OUTPUT.PROPERTY.ERROR_STRING.LENGTH", "9", true}}));
    // After OK writes 9, the page's property panel takes the StandardPanel colour.
    EXPECT_EQ(PanelColour(page->OutputPropertyErrorPanel.panel),
              TFormHost::Colour(TFormHost::ColourRole::StandardPanel));
}

// The inner list dialog ends with OK while the outer properties dialog is cancelled; the list's
// writes stand anyway.
TEST_F(OutputHandlers, ASubDialogsOkStandsWhenTheOuterDialogIsCancelled)
{
    Set("OEM_OUTPUT.PROPERTY.SORT.METHOD", "4");
    TDXR19OutputPage* page = OpenPage();
    bool shownDiffers = false;
    WhenShown<TGraphicConfigDXR19OutputPropertyForm>(
        [&shownDiffers](TGraphicConfigDXR19OutputPropertyForm& d) {
            WhenShown<TGraphicConfigDXR19SortCodeLengthListForm>(
                [](TGraphicConfigDXR19SortCodeLengthListForm& list) {
                    list.Length[0]->SetCmpValueActual(12);
                    list.Length[9]->SetCmpValueActual(30);
                },
                true);
            d.OutputPropertiesSortMethodCodeLengthListButton->click();
            // Taken right after the inner dialog, while the outer one is still open.
            shownDiffers = PanelColour(d.OutputPropertiesSortMethodCodeLengthListErrorPanel.panel) ==
                           TFormHost::Colour(TFormHost::ColourRole::StandardPanel);
        },
        false);
    page->OutputProperty->click();
    EXPECT_TRUE(shownDiffers);
    // Length[0] and Length[9] are written as LENGTH1 and LENGTH10.
    EXPECT_EQ(main.TakeChanges(), (Changes{{"OEM_OUTPUT.PROPERTY.SORT.CODE_LENGTH_LIST.LENGTH1", "12", true},
                                           {"OEM_OUTPUT.PROPERTY.SORT.CODE_LENGTH_LIST.LENGTH10", "30", true}}));
    EXPECT_EQ(Actual("OEM_OUTPUT.PROPERTY.SORT.CODE_LENGTH_LIST.LENGTH10"), "30");
}

TEST(OdetteFilter, ReferenceCharactersReadAndWriteMemberByMember)
{
    // Zero and empty values add no character, and 321 counts by its low byte, 65. ReferenceValues
    // pads with "0" up to the count and drops characters past it.
    EXPECT_EQ(Odette::ReferenceText({"65", "0", "66", "0"}), "AB");
    EXPECT_EQ(Odette::ReferenceText({"0", "", "67", "321"}), "CA"); // the low byte
    EXPECT_EQ(Odette::ReferenceValues("AB", 4), (std::vector<std::string>{"65", "66", "0", "0"}));
    EXPECT_EQ(Odette::ReferenceValues("", 4), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(Odette::ReferenceValues("ABCDEF", 4), (std::vector<std::string>{"65", "66", "67", "68"}));
    // A typed character above 127 goes in as its unsigned code.
    EXPECT_EQ(Odette::ReferenceValues("\xE9", 1), (std::vector<std::string>{"233"}));
}

TEST_F(OutputHandlers, OdetteFiltersShowTheirReferenceCharactersAndTakeThemOverFirst)
{
    // Filter 3's reference characters, shown in Filters[2].
    const std::string of3 = "OEM_OUTPUT.PROPERTY.ODETTE_FILTER.OF3.";
    for (const auto& [member, value] : {std::pair{"CHAR1", "65"}, {"CHAR2", "0"}, {"CHAR3", "66"}, {"CHAR4", "0"}})
        Set(of3 + "RC." + member, value);
    Odette dialog;
    dialog.InitExecute(nullptr);
    dialog.show();
    QApplication::processEvents();
    QLineEdit* edit = dialog.Filters[2].reference;
    EXPECT_EQ(edit->text(), "AB");
    // Filter 1's standard is "AB" too, filter 3's is empty: only filter 3 differs.
    const auto differs = [&dialog](int n) {
        return PanelColour(dialog.Filters[size_t(n)].referenceMarker.panel) ==
               TFormHost::Colour(TFormHost::ColourRole::StandardPanel);
    };
    // The marker takes the StandardPanel colour where a filter's reference differs from its
    // standard.
    EXPECT_TRUE(differs(2));
    EXPECT_FALSE(differs(0));

    // The special character dialog: Cancel restores the text, OK takes its text and the marker
    // compares it with the standard text.
    edit->setText("typed");
    CharacterDialogAnswers("ZZ", false);
    // Opens the character dialog for Filters[2].
    dialog.OutputPropertiesOdetteFilterPrefix1EditClick(2);
    // Cancel puts back the text typed before the dialog opened.
    EXPECT_EQ(edit->text(), "typed");
    CharacterDialogAnswers("", true);
    dialog.OutputPropertiesOdetteFilterPrefix1EditClick(2);
    EXPECT_EQ(edit->text(), "");
    // OK with an empty text matches filter 3's empty standard, so the marker no longer shows a
    // difference.
    EXPECT_FALSE(differs(2));

    dialog.Filters[0].reference->setText("ABCDE");
    dialog.Filters[4].enabled->CheckBox()->click();
    dialog.Filters[6].length->SetCmpValueActual(5);
    EXPECT_TRUE(main.changes.empty());
    // Save writes every filter's four reference characters first, all without refresh, then the
    // other edits with a refresh. Filter 1's "ABCDE" keeps its first four characters, 65 to 68;
    // Filters[4] and Filters[6] write OF5 and OF7.
    dialog.SaveActualValuesExecute(nullptr);
    Changes expected;
    for (int n = 1; n <= Odette::FilterCount; ++n) {
        const std::vector<std::string> values =
            n == 1 ? std::vector<std::string>{"65", "66", "67", "68"} : std::vector<std::string>{"0", "0", "0", "0"};
        for (int c = 0; c < 4; ++c)
            expected.push_back(
                {"OEM_OUTPUT.PROPERTY.ODETTE_FILTER.OF" + std::to_string(n) + ".RC.CHAR" + std::to_string(c + 1),
                 values[size_t(c)], false});
    }
    expected.push_back({"OEM_OUTPUT.PROPERTY.ODETTE_FILTER.OF5.ACTIVATED", "1", true});
    expected.push_back({"OEM_OUTPUT.PROPERTY.ODETTE_FILTER.OF7.ERROR_STR_LENGTH", "5", true});
    EXPECT_EQ(main.TakeChanges(), expected);
}

using SampleOutputDialogs = Dxr19SampleFixture;

// Uses the shipped sample layout: renders the output page and the three dialogs, and requires each
// dialog binding's control to carry its binding's path.
TEST_F(SampleOutputDialogs, DialogsBindEveryPathOfTheShippedLayoutAndAreDrawn)
{
    TGraphicConfigDXR19Form* form = Open();
    ASSERT_NE(form, nullptr);
    TDXR19OutputPage* page = form->Pages().output;
    // Elements of all three kinds, the separator's choice row open.
    page->SelectElementExecute(Kind::Separator, 2);
    page->ShowChoiceRowExecute(Kind::Separator);
    // The separator's element is chosen and its choice row opened before the page is rendered, so
    // the image holds all three kinds and an open row.
    ASSERT_FALSE(Render(form, page->Sheet(), "dxr19_output.png").isNull());
    EXPECT_FALSE(page->Kind(Kind::Separator).choicePanel->isHidden());
    EXPECT_TRUE(page->Kind(Kind::Separator).choicePanel->isVisible());

    TGraphicConfigDXR19OutputPropertyForm properties;
    TGraphicConfigDXR19SortCodeLengthListForm list;
    Odette odette;
    odette.InitExecute(nullptr);
    const std::pair<TDXR19PropertyDialog*, const char*> dialogs[] = {{&properties, "dxr19_output_property.png"},
                                                                     {&list, "dxr19_output_sortcodelengthlist.png"},
                                                                     {&odette, "dxr19_output_odettefilter.png"}};
    for (const auto& [dialog, file] : dialogs) {
        RenderDialog(*dialog, file);
        for (const TBinding& row : dialog->Bindings())
            EXPECT_EQ(row.control->CmpCfgManName(), row.path) << file;
    }
    // Filter 2's reference text comes from the sample values; drawing and binding write nothing.
    EXPECT_EQ(odette.Filters[1].reference->text(), "VDA");
    EXPECT_TRUE(main.changes.empty());
}
