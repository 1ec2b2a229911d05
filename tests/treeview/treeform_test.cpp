/*
 * Drives the configuration tree form over the fixture layout. SetUp gives every numeric parameter
 * 5 as both actual and standard value and NAME "abc", sets plainly coloured mark images and builds
 * the tree. Tests find nested rows through the parameter pointer stored as item data, and
 * top-level rows, which carry none, by caption. They check row order and expansion, per-row and
 * options formats, refreshes after value changes, and how accepting or rejecting the options
 * dialog refills, rebuilds or restores the tree.
 */
#include "qt/treelist.h"
#include "treefixture.h"
#include "ttreeconfigform.h"
#include "ttreeconfigoptionsform.h"
#include "ttreeconfigparameterform.h"

#include <QCheckBox>
#include <QMenu>
#include <QTimer>

namespace {

// A built tree over the fixture layout, with the default options.
class TreeFormTest : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        // Only numeric types get a value here, which is why NAME is set separately; Values takes
        // the full name, then the actual and the standard value.
        SetAll(Source().Layout().GetRootParameters());
        Source().Values("NAME", "abc", "abc");
        TreeLook look;
        // The marks are filled with single colours so a test can read one pixel of a row's label
        // picture to tell which mark it got; yellow is the differs mark.
        look.outOfRange = QImage(18, 18, QImage::Format_RGB32);
        look.outOfRange.fill(Qt::red);
        look.differs = QImage(18, 18, QImage::Format_RGB32);
        look.differs.fill(Qt::yellow);
        form.SetLook(look);
        form.resize(800, 400);
        form.InitConfigTreeExecute(&Source().Layout());
    }

    void SetAll(const VlCfgConfigLayout::ParamList& parameters)
    {
        for (const Parameter* parameter : parameters) {
            if (TreeRows::IsNumeric(parameter->GetType()))
                Source().Values(parameter->GetFullName(), "5", "5");
            // Recursion goes into every parameter's children, so the members of ZONE and INNER get
            // 5 as well.
            SetAll(parameter->GetParamList());
        }
    }
    plat::TreeList& Tree() { return *form.ParameterTree; }
    // Looking a row up by the Parameter's address gives its index, or -1 when the parameter has no
    // row, as for HIDDEN.
    int RowOf(const std::string& path) { return Tree().FindItemData(reinterpret_cast<quintptr>(&P(path))); }
    int TopRow(const QString& caption)
    {
        // Only parentless rows are compared, so a member row with the same caption is never
        // returned.
        for (int row = 0; row < Tree().Count(); ++row)
            if (Tree().Parent(row) == -1 && Tree().CellText(row, 0) == caption)
                return row;
        return -1;
    }

    TTreeConfigOptionsForm options;
    TTreeConfigParameterForm editor;
    // form is declared after options and editor, so both are constructed before its constructor
    // takes them.
    TTreeConfigForm form{options, editor};
};

} // namespace

TEST_F(TreeFormTest, BuildsVisibleRowsDepthFirstAndCollapsed)
{
    // Twelve visible top-level rows, and the zone's START, INNER and DEPTH (HIDDEN is left out).
    ASSERT_EQ(Tree().Count(), 15);
    // The form keeps one format entry per row.
    EXPECT_EQ(form.rowFormats.size(), 15u);
    EXPECT_EQ(Tree().ColumnCount(), 4);
    // With the default parameter, address, actual and standard columns, the actual value is column
    // 2.
    EXPECT_EQ(form.actualColumn, 2);
    EXPECT_EQ(RowOf("ZONE.HIDDEN"), -1);
    const int zone = TopRow(QString::fromLatin1(P("ZONE").GetCaption().c_str()));
    ASSERT_GE(zone, 0);
    EXPECT_EQ(Tree().ItemData(zone), 0u) << "top-level rows carry no parameter";
    EXPECT_EQ(RowOf("ZONE.START"), zone + 1);
    // DEPTH is three rows below ZONE because START, INNER and then DEPTH follow depth-first, with
    // HIDDEN skipped.
    EXPECT_EQ(RowOf("ZONE.INNER.DEPTH"), zone + 3);
    EXPECT_EQ(Tree().Parent(RowOf("ZONE.INNER.DEPTH")), RowOf("ZONE.INNER"));
    EXPECT_FALSE(Tree().IsExpanded(zone));
    EXPECT_FALSE(Tree().IsExpanded(RowOf("ZONE.INNER")));
    EXPECT_EQ(Tree().CellText(RowOf("ZONE.START"), 2), "5");
    // The address column shows START's layout offset 20 in decimal, 32.
    EXPECT_EQ(Tree().CellText(RowOf("ZONE.START"), 1), "32");
    // Actual equal to standard gives the valid colour and no label picture.
    EXPECT_EQ(Tree().CellColor(RowOf("ZONE.START"), 2), form.Look().valid);
    EXPECT_TRUE(Tree().LabelPicture(RowOf("ZONE.START")).isNull());
}

TEST_F(TreeFormTest, ExpandModesOpenExactlyTheMarkedRows)
{
    const int zone = TopRow(QString::fromLatin1(P("ZONE").GetCaption().c_str()));
    const int start = RowOf("ZONE.START"), inner = RowOf("ZONE.INNER"), depth = RowOf("ZONE.INNER.DEPTH");
    // Actual 7 against standard 5 makes START a differing row, with the yellow mark.
    Source().Values("ZONE.START", "7", "5");
    form.RefreshParameterRow(P("ZONE.START"));
    EXPECT_EQ(Tree().CellColor(start, 2), form.Look().standardDiff);
    EXPECT_EQ(Tree().LabelPicture(start).pixelColor(0, 0), QColor(Qt::yellow));

    // The standard expand opens ZONE, which holds the differing START, but not INNER, whose only
    // child DEPTH still matches.
    form.ExpandTreeStdExecute();
    EXPECT_TRUE(Tree().IsExpanded(zone));
    EXPECT_FALSE(Tree().IsExpanded(inner));

    Source().Values("ZONE.START", "5", "5");
    Source().Values("ZONE.INNER.DEPTH", "6", "5");
    // The full refresh is what lets the next standard expand see DEPTH differ and open INNER too.
    form.RefreshAllParameterInTheConfigTreeExecute();
    form.ExpandTreeStdExecute();
    EXPECT_TRUE(Tree().IsExpanded(zone));
    EXPECT_TRUE(Tree().IsExpanded(inner));

    // Nothing out of range among the member rows: expanding to errors leaves the zone collapsed.
    form.ExpandTreeErrExecute();
    EXPECT_FALSE(Tree().IsExpanded(zone));
    // 300 is above DEPTH's limit FF, so the row turns to the error colour and the error expand
    // opens its parent INNER.
    Source().Values("ZONE.INNER.DEPTH", "300", "5");
    form.RefreshParameterRow(P("ZONE.INNER.DEPTH"));
    EXPECT_EQ(Tree().CellColor(depth, 2), form.Look().error);
    form.ExpandTreeErrExecute();
    EXPECT_TRUE(Tree().IsExpanded(inner));
    form.ExpandTreeExecute();
    // Collapsing after a full expand closes ZONE again.
    form.CollapsTreeExecute();
    EXPECT_FALSE(Tree().IsExpanded(zone));
}

TEST_F(TreeFormTest, RowFormatsAndRefreshes)
{
    const int start = RowOf("ZONE.START");
    // The caret-change handler is called directly after moving the caret; for a value row it
    // enables the format and value actions.
    Tree().SetCaretIndex(start);
    form.ParameterTreeCaretChange();
    EXPECT_TRUE(form.ParameterChangeFormatHex->isEnabled());
    EXPECT_TRUE(form.ParameterChangeValue->isEnabled());
    form.ParameterChangeFormatHex->trigger();
    // The hex action stores HEX for this row only, and START's WORD value 5 shows as four hex
    // digits.
    EXPECT_EQ(form.rowFormats[size_t(start)], HEX);
    EXPECT_EQ(Tree().CellText(start, 2), "0005");

    // The options' format shows in every row until a row's own refill.
    options.SetFormatChoice(BIN);
    form.RefreshAllParameterInTheConfigTreeExecute();
    EXPECT_EQ(Tree().CellText(start, 2), "0000000000000101");
    // A single-row refill uses the row's own HEX again instead of the options' BIN.
    form.RefreshParameterRow(P("ZONE.START"));
    EXPECT_EQ(Tree().CellText(start, 2), "0005");

    // Top-level rows and structures take neither formats nor edits.
    Tree().SetCaretIndex(TopRow(QString::fromLatin1(P("BYTEVAL").GetCaption().c_str())));
    form.ParameterTreeCaretChange();
    EXPECT_FALSE(form.ParameterChangeFormatDec->isEnabled());
    EXPECT_FALSE(form.ParameterChangeValue->isEnabled());
    // For such a row the whole format menu is disabled, not only its actions.
    EXPECT_FALSE(form.MainMenueParameterFormat->isEnabled());
}

TEST_F(TreeFormTest, TopLevelValueRowsFollowAChangeAndALoad)
{
    const int byteValue = TopRow(QString::fromLatin1(P("BYTEVAL").GetCaption().c_str()));
    const int name = TopRow(QString::fromLatin1(P("NAME").GetCaption().c_str()));
    ASSERT_GE(byteValue, 0);
    // A top-level value row carries no parameter pointer, yet the per-parameter refresh still
    // reaches it.
    Source().Values("BYTEVAL", "9", "5");
    form.RefreshParameterRow(P("BYTEVAL"));
    EXPECT_EQ(Tree().CellText(byteValue, 2), "9");
    EXPECT_EQ(Tree().CellColor(byteValue, 2), form.Look().standardDiff);

    // A load refills them in the options' format, and so does their next single refill.
    options.SetFormatChoice(HEX);
    Source().Values("BYTEVAL", "26", "5");
    Source().Values("NAME", "xyz", "abc");
    form.RefreshAllParameterInTheConfigTreeExecute();
    // 26 in HEX is 1A, and the following single refresh keeps the options' HEX, giving 1B for 27.
    EXPECT_EQ(Tree().CellText(byteValue, 2), "1A");
    EXPECT_EQ(Tree().CellText(name, 2), "xyz");
    Source().Values("BYTEVAL", "27", "5");
    form.RefreshParameterRow(P("BYTEVAL"));
    EXPECT_EQ(Tree().CellText(byteValue, 2), "1B");
}

TEST_F(TreeFormTest, OptionsRefillOrRebuildAndCancelRestores)
{
    const int start = RowOf("ZONE.START");
    form.ExpandTreeExecute();
    // OK with the format changed alone: rows refilled in place, the tree stays expanded.
    QTimer::singleShot(0, &options, [this] {
        options.SetFormatChoice(HEX);
        options.accept();
    });
    form.ParameterDisplayOptionsExecute();
    EXPECT_EQ(Tree().CellText(start, 2), "0005");
    EXPECT_TRUE(Tree().IsExpanded(Tree().Parent(start)));

    // A column switched on: rebuilt, the minimum after the standard column, structures collapsed.
    QTimer::singleShot(0, &options, [this] {
        options.MinValue->setChecked(true);
        options.accept();
    });
    form.ParameterDisplayOptionsExecute();
    ASSERT_EQ(Tree().ColumnCount(), 5);
    // The minimum column comes after standard, at index 4 of five; START's minimum 0 shows in the
    // options' HEX as 0000.
    EXPECT_EQ(Tree().CellText(start, 4), "0000");
    EXPECT_FALSE(Tree().IsExpanded(Tree().Parent(start)));

    // Cancel puts the earlier options back.
    QTimer::singleShot(0, &options, [this] {
        options.MinValue->setChecked(false);
        options.SetFormatChoice(OCT);
        options.reject();
    });
    form.ParameterDisplayOptionsExecute();
    // Reject restores both the column switch and the format from before the dialog ran, undoing
    // the lambda's changes.
    EXPECT_TRUE(options.Columns().minimum);
    EXPECT_EQ(options.FormatChoice(), HEX);
    EXPECT_FALSE(options.ActualParameter->isEnabled());
}

TEST_F(TreeFormTest, EmptyWithoutLayoutAndColumnTitles)
{
    // A null layout leaves the tree empty, but the column titles still come from the language
    // texts.
    form.InitConfigTreeExecute(nullptr);
    EXPECT_EQ(Tree().Count(), 0);
    EXPECT_EQ(Tree().ColumnText(0).toStdString(), Text("CONFIG_TREE_FORM", "parameter"));
    EXPECT_EQ(Tree().ColumnText(2).toStdString(), Text("CONFIG_TREE_FORM", "act_val"));
    form.InitFormWithActualLanguageExecute();
    EXPECT_EQ(form.windowTitle().toStdString(), LangReader::GetHeadline("CONFIG_TREE_FORM"));
    EXPECT_EQ(form.objectName(), "TreeConfigForm");
}
