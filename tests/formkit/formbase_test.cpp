/*
 * Tests the graphic configuration form base and its pages against a fake source and main window.
 * OnePageForm builds one tab page whose numeric control is bound to group.value and marked by a
 * state marker; InitExecute binds it and can throw afterwards. The tests check four things.
 * Displaying a page marks its tab and restores the busy cursor even when drawing throws. A failed
 * initialisation ends the initialising state. A close selects a tool page. Only enabled bound
 * controls and tagged boxes report changes.
 */
#include "formbindings.h"
#include "support/layouttext.h"
#include "support/qt/fakemainwindow.h"
#include "support/qt/fakesource.h"
#include "tformpage.h"
#include "tgraphicconfigformbase.h"
#include "tzeb_cfgnumeric.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Change = testsupport::FakeMainWindow::Change;

class OnePage : public TFormPage {
public:
    explicit OnePage(TGraphicConfigFormBase& form) : TFormPage(form, "Values", "Values")
    {
        value = Named<TZEB_CfgNumeric>(Sheet(), "Value");
        Bind(value, "group.value");
        marker = AddMarker(Sheet(), "ValuePanel", "ValueImage");
    }
    // Displays the group frame for the one bound control, running steps while it displays.
    void Display(const std::function<void()>& steps) { DisplayFrame("group", {value}, steps); }

    TZEB_CfgNumeric* value;
    TStateMarker marker;
};

class OnePageForm : public TGraphicConfigFormBase {
public:
    OnePageForm()
    {
        auto* tabs = new QTabWidget(this);
        tabs->resize(560, 401);
        SetPageControl(tabs);
        page = new OnePage(*this);
    }
    // Does nothing, so a changed parameter never refreshes other pages here.
    void RefreshPagesForChangedParameter(std::string) override {}
    void InitComponentExecute(QObject*) override
    {
        // Binds the page first and only then throws, so the failure comes after binding has begun.
        page->InitComponent();
        if (failBinding)
            throw std::runtime_error("binding");
    }

    OnePage* page;
    bool failBinding = false;
};

class FormBaseTest : public ::testing::Test {
protected:
    FormBaseTest() { source.Fill("1"); }

    // group.value is limited to 0 to 9.
    FakeSource source{testsupport::LayoutText({{"group.value", "BYTE", "<0 >9"}, {"group.flag", "BIT", "<0 >1"}})};
    testsupport::FakeMainWindow main;
};

} // namespace

TEST_F(FormBaseTest, PageDisplayMarksItsTabAndRestoresTheCursorOnEveryWay)
{
    OnePageForm form;
    form.InitExecute(nullptr);
    OnePage& page = *form.page;
    // 12 lies above the limit 9, so the display marks an error and the tab gets picture 0.
    source.Values("GROUP.VALUE", "12", "1");
    page.Display([] { EXPECT_NE(QApplication::overrideCursor(), nullptr); });
    EXPECT_EQ(TabImageIndex(page.Sheet()), 0);
    EXPECT_EQ(page.value->CmpValueActual(), 12);

    source.Values("GROUP.VALUE", "4", "1");
    // The steps throw out of the display; the tab is left with no picture and the cursor is still
    // restored.
    EXPECT_THROW(page.Display([] { throw std::runtime_error("drawing"); }), std::runtime_error);
    EXPECT_EQ(TabImageIndex(page.Sheet()), -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FormBaseTest, FailedInitialisationEndsTheInitialisingState)
{
    OnePageForm form;
    form.failBinding = true;
    EXPECT_THROW(form.InitExecute(nullptr), std::runtime_error);
    EXPECT_FALSE(form.Initialising());
}

TEST_F(FormBaseTest, ClosingHandsTheToolPagesToTheFirstTreeOrTerminal)
{
    struct Case {
        std::vector<QString> children;
        QWidget* page;
    };
    // With a tree form among the children the tree page is chosen; with only a viewer the graphic
    // configuration page stays current.
    for (const Case& c : {Case{{"TreeConfigForm", "TerminalForm"}, main.PageControlTreeConfiguration},
                          Case{{"ViewerForm"}, main.PageControlGraphikConfiguration}}) {
        for (const QString& name : c.children)
            main.AddChild(name);
        main.PageControlTools->setCurrentWidget(main.PageControlGraphikConfiguration);
        main.PageControlGraphikConfiguration->setEnabled(true);
        OnePageForm form;
        form.FormClose();
        EXPECT_EQ(main.PageControlTools->currentWidget(), c.page);
        EXPECT_FALSE(main.PageControlGraphikConfiguration->isEnabled());
        // Closes the children and runs pending events, so the next case starts with none.
        main.MdiArea->closeAllSubWindows();
        QApplication::processEvents();
    }
}

TEST_F(FormBaseTest, ChangesReachTheEntryOnlyFromWritingBoundControlsAndTaggedBoxes)
{
    OnePageForm form;
    form.InitExecute(nullptr);
    TZEB_CfgNumeric* value = form.page->value;
    value->SetCmpValueActual(5);
    // An enabled bound control records its change as soon as its value is set.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"GROUP.VALUE", "5", true}}));
    value->SetCmpCfgManEnabled(false);
    value->SetCmpValueActual(6);
    // Once disabled, neither the set value nor a direct commit records anything.
    CommitControlChange(value);
    EXPECT_TRUE(main.changes.empty());

    QCheckBox box;
    QComboBox combo;
    combo.addItems({"a", "b", "c"});
    combo.setCurrentIndex(2);
    form.ChangeCheckboxStateExecute(&box);
    form.ChangeCharacterComboBoxExecute(&combo);
    // Boxes with no parameter tag record nothing.
    EXPECT_TRUE(main.changes.empty());

    SetParameterTag(&box, source.FindParameter("group.flag"));
    SetParameterTag(&combo, source.FindParameter("group.value"));
    box.setChecked(true);
    form.ChangeCheckboxStateExecute(&box);
    form.ChangeCharacterComboBoxExecute(&combo);
    // The combo's change is its current index, 2.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"GROUP.FLAG", "1", true}, {"GROUP.VALUE", "2", true}}));
    EXPECT_TRUE(box.isEnabled());
    // A disabled box that a display changed stays disabled.
    box.setEnabled(false);
    form.ChangeCheckboxStateExecute(&box);
    EXPECT_FALSE(box.isEnabled());
    main.TakeChanges();
    box.setEnabled(true);

    source.exists = false;
    // With the source gone the checkbox handler throws, yet the box stays enabled; the combo
    // handler records nothing and does not throw.
    EXPECT_ANY_THROW(form.ChangeCheckboxStateExecute(&box));
    EXPECT_TRUE(box.isEnabled());
    form.ChangeCharacterComboBoxExecute(&combo);
    EXPECT_TRUE(main.changes.empty());
}
