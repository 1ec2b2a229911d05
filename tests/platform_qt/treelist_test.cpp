/*
 * Tests the TreeList widget, which addresses rows by one flat depth-first index over every row,
 * shown or collapsed, and maps that index to parent, level, cells, per-row data and pictures. The
 * fixture builds two roots with children added out of order, so an index returned by an add holds
 * only until a later add inserts rows before it. The remaining tests cover expanding and
 * collapsing, cell colours, texts and pictures, column settings, and the caret, double-click and
 * right-click signals driven by real mouse input.
 */
#include "qt/treelist.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace {

// Root A with children A1 (with A1a) and A2; root B with child B1. Children are added out of order,
// as the project tree adds them, to show that indexes follow depth-first order.
class TreeListTest : public testing::Test {
protected:
    void SetUp() override
    {
        tree.SetColumnCount(2);
        a = tree.AddItem({"A", "0"});
        b = tree.AddItem({"B", "0"});
        b1 = tree.AddChild(b, {"B1", "0"});
        a1 = tree.AddChild(a, {"A1", "0"});
        a2 = tree.AddChild(a, {"A2", "0"});
        // AddChild(1, ...) uses the index as it stands now: after A2 was added behind A1, row 1 is
        // A1, so A1a becomes A1's child at index 2.
        a1a = tree.AddChild(1, {"A1a", "0"});
        tree.resize(300, 300);
    }
    std::vector<QString> Texts() const
    {
        std::vector<QString> t;
        for (int i = 0; i < tree.Count(); ++i)
            t.push_back(tree.CellText(i, 0));
        return t;
    }
    plat::TreeList tree;
    // Each field holds the index its add returned; later adds may shift the row, and the tests
    // compare these values as returned, not as current positions.
    int a = 0, b = 0, b1 = 0, a1 = 0, a2 = 0, a1a = 0;
};

TEST_F(TreeListTest, IndexesAreDepthFirstWithCollapsedRows)
{
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(b1, 2);
    EXPECT_EQ(a1, 1) << "a child goes right after its parent's last descendant";
    EXPECT_EQ(a2, 2);
    EXPECT_EQ(a1a, 2);
    EXPECT_EQ(Texts(), (std::vector<QString>{"A", "A1", "A1a", "A2", "B", "B1"}));
    // Collapse(-1) collapses every row, yet Count still counts all six.
    tree.Collapse(-1);
    EXPECT_EQ(tree.Count(), 6);
    EXPECT_EQ(tree.CellText(5, 0), "B1") << "collapsed rows keep their indexes";
    // A root's parent is -1, and A1a has level 2, so roots count as level 0.
    EXPECT_EQ(tree.Parent(0), -1);
    EXPECT_EQ(tree.Parent(2), 1);
    EXPECT_EQ(tree.Parent(3), 0);
    EXPECT_EQ(tree.Parent(5), 4);
    EXPECT_EQ(tree.Level(2), 2);
    // An index equal to Count, or a negative parent index, throws std::out_of_range.
    EXPECT_THROW(tree.CellText(6, 0), std::out_of_range);
    EXPECT_THROW(tree.AddChild(-1, {"x"}), std::out_of_range);
}

TEST_F(TreeListTest, ExpandingARowOpensItsAncestors)
{
    tree.Collapse(-1);
    // Expands row 2 (A1a) together with A1 and A above it; root B at row 4 stays collapsed.
    tree.ExpandWithAncestors(2);
    EXPECT_TRUE(tree.IsExpanded(0));
    EXPECT_TRUE(tree.IsExpanded(1));
    EXPECT_TRUE(tree.IsExpanded(2));
    EXPECT_FALSE(tree.IsExpanded(4));
    tree.Expand(-1);
    EXPECT_TRUE(tree.IsExpanded(4));
    // Collapsing A leaves A1's own expanded state untouched.
    tree.Collapse(0);
    EXPECT_FALSE(tree.IsExpanded(0));
    EXPECT_TRUE(tree.IsExpanded(1));
}

TEST_F(TreeListTest, CellsDataAndPicturesReadBack)
{
    // A cell with no colour set returns an invalid QColor, and setting an invalid colour clears it
    // again.
    EXPECT_FALSE(tree.CellColor(3, 1).isValid());
    tree.SetCellColor(3, 1, QColor(0xF1, 0xF2, 0xB3));
    EXPECT_EQ(tree.CellColor(3, 1), QColor(0xF1, 0xF2, 0xB3));
    EXPECT_FALSE(tree.CellColor(3, 0).isValid());
    tree.SetCellColor(3, 1, QColor());
    EXPECT_FALSE(tree.CellColor(3, 1).isValid());
    tree.SetCellText(5, 1, "12");
    EXPECT_EQ(tree.CellText(5, 1), "12");

    // Item data is one quintptr per row, zero where never set; FindItemData gives the row holding
    // a value, or -1 when no row does.
    tree.SetItemData(4, 0x10000000);
    tree.SetItemData(5, 1);
    EXPECT_EQ(tree.ItemData(4), quintptr(0x10000000));
    EXPECT_EQ(tree.ItemData(0), quintptr(0));
    EXPECT_EQ(tree.FindItemData(1), 5);
    EXPECT_EQ(tree.FindItemData(7), -1);

    QImage pic(16, 16, QImage::Format_RGB32);
    pic.fill(Qt::red);
    tree.SetItemPicture(1, pic);
    tree.SetLabelPicture(1, pic);
    EXPECT_FALSE(tree.ItemPicture(1).isNull());
    // ClearLabelPictures drops only the label pictures; the item picture on the same row stays.
    tree.ClearLabelPictures();
    EXPECT_TRUE(tree.LabelPicture(1).isNull());
    EXPECT_FALSE(tree.ItemPicture(1).isNull());
    tree.SetItemPicture(1, QImage());
    EXPECT_TRUE(tree.ItemPicture(1).isNull());
    tree.SetCellPicture(3, 1, pic);
    EXPECT_EQ(tree.CellPicture(3, 1), pic);
    // Row 3 is A2, the second child of the first root, so a cell picture shows up as that item's
    // column-1 icon.
    EXPECT_FALSE(tree.topLevelItem(0)->child(1)->icon(1).isNull());
    EXPECT_TRUE(tree.CellPicture(3, 0).isNull());
    tree.SetCellPicture(3, 1, QImage());
    EXPECT_TRUE(tree.CellPicture(3, 1).isNull());
    // Column 0 refuses a cell picture with std::out_of_range, while reading it back only gives a
    // null image.
    EXPECT_THROW(tree.SetCellPicture(3, 0, pic), std::out_of_range);

    tree.SetColumnText(1, "act_val");
    EXPECT_EQ(tree.ColumnText(1), "act_val");
    tree.SetColumnWidth(1, 77);
    EXPECT_EQ(tree.ColumnWidth(1), 77);
    tree.SetColumnAlignment(1, Qt::AlignRight);
    EXPECT_TRUE(tree.topLevelItem(0)->textAlignment(1) & Qt::AlignRight);
}

TEST_F(TreeListTest, CaretSignalsFollowTheUser)
{
    // Every row must be expanded and the window exposed, or visualItemRect would not give
    // on-screen rectangles for the clicks.
    tree.Expand(-1);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));

    QSignalSpy dbl(&tree, &plat::TreeList::cellDoubleClicked);
    const QRect row1 = tree.visualItemRect(tree.topLevelItem(0)->child(0));
    const QPoint col1(tree.columnViewportPosition(1) + 5, row1.center().y());
    // QTest's double click needs a click before it to reach the view's double-click handling.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, col1);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, col1);
    ASSERT_EQ(dbl.count(), 1);
    // The signal carries row, then column: A1 is row 1 and the click fell in column 1.
    EXPECT_EQ(dbl.at(0).at(0).toInt(), 1);
    EXPECT_EQ(dbl.at(0).at(1).toInt(), 1);
    QSignalSpy caret(&tree, &plat::TreeList::caretChanged);
    // Setting the caret from code selects that row without emitting caretChanged.
    tree.SetCaretIndex(3);
    EXPECT_EQ(tree.CaretIndex(), 3);
    EXPECT_TRUE(tree.IsRowSelected(3));
    EXPECT_EQ(caret.count(), 0) << "set by code: no signal";

    QMenu menu;
    tree.SetPopupMenu(&menu);
    QSignalSpy right(&tree, &plat::TreeList::rowRightClicked);
    const QRect row4 = tree.visualItemRect(tree.topLevelItem(1));
    // Row 4 is root B; a right click moves the caret there, emits caretChanged once, then
    // rowRightClicked with the same row.
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, row4.center());
    EXPECT_EQ(tree.CaretIndex(), 4);
    ASSERT_EQ(caret.count(), 1);
    EXPECT_EQ(caret.at(0).at(0).toInt(), 4);
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(right.at(0).at(0).toInt(), 4);
    menu.close();

    // Clear empties the tree and resets the caret to -1.
    tree.Clear();
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(tree.CaretIndex(), -1);
}

} // namespace
