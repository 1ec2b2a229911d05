// The page control whose tabs wrap onto rows: every caption whole, rows as wide as the control, the
// pages below them, clicks on the rows choosing pages.
#include "qt/multirowtabs.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Tabs : ::testing::Test {
    Tabs()
    {
        control.resize(560, 401);
        for (const char* caption :
             {"Decode", "Output", "Focus", "Device", "Control", "Communication", "Auxiliary interface",
              "Reference code", "Limits", "Switching", "Sensor", "Oscillating mirror"})
            control.addTab(new QWidget, QString::fromLatin1(caption));
        control.show();
    }
    plat::MultiRowTabWidget control;
};

} // namespace

TEST_F(Tabs, EveryTabStandsWholeInRowsAsWideAsTheControl)
{
    plat::MultiRowTabBar* rows = control.Rows();
    ASSERT_GE(rows->RowCount(), 2);
    std::vector<int> rowWidths(size_t(rows->RowCount()));
    for (int i = 0; i < control.count(); ++i) {
        const QRect tab = rows->RowTabRect(i);
        EXPECT_GT(tab.width(), rows->fontMetrics().horizontalAdvance(rows->tabText(i))) << i;
        EXPECT_TRUE(QRect(QPoint(0, 0), rows->size()).contains(tab)) << i;
        rowWidths[size_t(tab.y() / tab.height())] += tab.width();
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(tab.intersects(rows->RowTabRect(j))) << i << " " << j;
    }
    for (int width : rowWidths)
        EXPECT_EQ(width, rows->width());
    // The pages take the room below the rows.
    EXPECT_GE(control.currentWidget()->mapTo(&control, QPoint(0, 0)).y(), rows->height());
    EXPECT_EQ(rows->height(), rows->RowCount() * rows->RowTabRect(0).height());

    // A hidden tab leaves its place to the others.
    control.setTabVisible(5, false);
    EXPECT_TRUE(rows->RowTabRect(5).isEmpty());
}

TEST_F(Tabs, AClickOnARowChoosesItsPage)
{
    plat::MultiRowTabBar* rows = control.Rows();
    const int last = control.count() - 1;
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->RowTabRect(last).center());
    EXPECT_EQ(control.currentIndex(), last);
    control.setTabEnabled(2, false);
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->RowTabRect(2).center());
    EXPECT_EQ(control.currentIndex(), last);
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->RowTabRect(1).center());
    EXPECT_EQ(control.currentIndex(), 1);
    // A longer caption takes its room again.
    control.setTabText(0, QStringLiteral("A much longer caption of the first page"));
    EXPECT_GT(rows->RowTabRect(0).width(), rows->fontMetrics().horizontalAdvance(rows->tabText(0)));
}
