/*
 * Tests two widgets. One is a status bar split into fixed-width panels, where the last panel takes
 * the remaining width and owner-drawn panels are painted by whoever handles the drawPanel signal.
 * The other is a picture widget that keeps its off-screen drawing when resized and re-emits mouse
 * presses and releases as signals carrying button, modifiers and position.
 */
#include "qt/panelstatusbar.h"
#include "qt/picturewidget.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace {

TEST(PanelStatusBarTest, PanelsHoldTextsAndOwnerDrawnPanelsPaint)
{
    plat::PanelStatusBar bar;
    bar.SetPanelCount(4);
    bar.SetPanelWidth(0, 100);
    bar.SetPanelWidth(1, 60);
    bar.SetPanelWidth(2, 30);
    bar.SetPanelOwnerDraw(2, true);
    bar.SetPanelText(1, "COM1");
    EXPECT_EQ(bar.PanelText(1), "COM1");
    EXPECT_THROW(bar.SetPanelText(4, "x"), std::out_of_range);
    bar.resize(400, 22);
    // Panel 0 is 100 wide, yet panel 1 starts at 101, not 100.
    EXPECT_EQ(bar.PanelRect(1).left(), 101);
    // The bar is 400 wide and the three fixed panels take 190, which leaves about 210 for panel 3.
    EXPECT_GT(bar.PanelRect(3).width(), 150) << "the last panel takes the rest";
    QObject::connect(&bar, &plat::PanelStatusBar::drawPanel, [](QPainter* p, int index, const QRect& r) {
        if (index == 2)
            p->fillRect(r, Qt::green);
    });
    // grab() paints the bar, which emits drawPanel for owner-drawn panel 2; the handler fills it
    // green, so its centre pixel must be green.
    const QImage shot = bar.grab().toImage();
    const QPoint lamp = bar.PanelRect(2).center();
    EXPECT_EQ(QColor(shot.pixel(lamp)), QColor(Qt::green));
}

TEST(PictureWidgetTest, KeepsItsDrawingAndPassesTheMouseOn)
{
    plat::PictureWidget picture;
    picture.SetPictureSize(40, 30, Qt::white);
    EXPECT_EQ(picture.size(), QSize(40, 30));
    picture.canvas().brush.color = Qt::blue;
    picture.canvas().FillRect(0, 0, 10, 10);
    // Widening the picture keeps its existing pixels, so the blue square drawn before the resize
    // is still there.
    picture.SetPictureSize(50, 30);
    EXPECT_EQ(QColor(picture.Picture().pixel(5, 5)), QColor(Qt::blue)) << "drawing kept on resize";
    EXPECT_EQ(QColor(picture.grab().toImage().pixel(5, 5)), QColor(Qt::blue)) << "painted";

    QSignalSpy down(&picture, &plat::PictureWidget::mouseDown);
    QSignalSpy up(&picture, &plat::PictureWidget::mouseUp);
    QTest::mousePress(&picture, Qt::LeftButton, Qt::ShiftModifier, QPoint(7, 8));
    QTest::mouseRelease(&picture, Qt::LeftButton, {}, QPoint(9, 8));
    ASSERT_EQ(down.count(), 1);
    // Argument 0 is the button, 2 the modifiers and 3 the position; argument 1 is not checked.
    EXPECT_EQ(down.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(down.at(0).at(2).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(down.at(0).at(3).toPoint(), QPoint(7, 8));
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up.at(0).at(3).toPoint(), QPoint(9, 8));
}

} // namespace
