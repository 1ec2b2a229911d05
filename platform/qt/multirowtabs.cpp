/*
 * Lays the tabs of a QTabBar out in rows and takes over painting, hit testing, hovering and
 * tooltips so that all of them use those rows instead of QTabBar's own geometry. LayOut computes
 * every rectangle for a width; RowTabRect caches that result per width and tab count, and resize,
 * tab, font and style changes clear the cache. MultiRowTabWidget installs the bar and can grow
 * itself by the rows the captions add.
 */
#include "qt/multirowtabs.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

namespace plat {

MultiRowTabBar::MultiRowTabBar(QWidget* parent) : QTabBar(parent)
{
    // Scrolling, eliding and expanding are off, so each tab's size hint covers its full caption.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    setDrawBase(false);
    // Tracking makes mouseMoveEvent arrive without a pressed button, for hovering.
    setMouseTracking(true);
}

int MultiRowTabBar::RowHeight() const
{
    int height = 0;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i))
            height = std::max(height, tabSizeHint(i).height());
    return height;
}

std::vector<QRect> MultiRowTabBar::LayOut(int width) const
{
    std::vector<QRect> rects(size_t(std::max(count(), 0)));
    const int height = RowHeight();
    std::vector<int> shown;
    int total = 0;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i)) {
            shown.push_back(i);
            total += tabSizeHint(i).width();
        }
    // Rows filled up to a limit: first the width, which gives the fewest rows; then the width those
    // rows share evenly, so that the last row is not left nearly empty.
    const auto fill = [&](int limit) {
        std::vector<std::vector<int>> rows(1);
        int used = 0;
        for (int i : shown) {
            const int w = tabSizeHint(i).width();
            // A tab opens a new row when it overflows the width or when its middle would pass
            // limit; a row always takes at least one tab, so a tab wider than the width gets a row
            // of its own.
            if (!rows.back().empty() && (used + w > width || used + w / 2 > limit)) {
                rows.emplace_back();
                used = 0;
            }
            rows.back().push_back(i);
            used += w;
        }
        return rows;
    };
    std::vector<std::vector<int>> rows = fill(width);
    // Example: five tabs of 100 at width 450 fill rows of 4 and 1; the even limit ceil(500/2) =
    // 250 gives rows of 3 and 2, and since that is still two rows it is used.
    const std::vector<std::vector<int>> even = fill((total + int(rows.size()) - 1) / int(rows.size()));
    if (even.size() == rows.size())
        rows = even;
    // Each row fills the width, the room left shared out among its tabs.
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<int>& row = rows[r];
        int natural = 0;
        for (int i : row)
            natural += tabSizeHint(i).width();
        const int spare = std::max(width - natural, 0);
        int x = 0;
        for (size_t k = 0; k < row.size(); ++k) {
            // The remainder goes one pixel each to the first tabs, e.g. 50 spare among 3 tabs
            // gives 17, 17 and 16.
            const int share = spare / int(row.size()) + (int(k) < spare % int(row.size()) ? 1 : 0);
            const int w = tabSizeHint(row[k]).width() + share;
            rects[size_t(row[k])] = QRect(x, int(r) * height, w, height);
            x += w;
        }
    }
    return rects;
}

QRect MultiRowTabBar::RowTabRect(int index) const
{
    // The cache is rebuilt lazily; a change that keeps width and count must clear laidOutWidth_,
    // as tabLayoutChange does.
    if (laidOutWidth_ != width() || int(rects_.size()) != count()) {
        rects_ = LayOut(width());
        laidOutWidth_ = width();
    }
    return index >= 0 && index < int(rects_.size()) ? rects_[size_t(index)] : QRect();
}

int MultiRowTabBar::RowCount() const
{
    int bottom = 0;
    for (int i = 0; i < count(); ++i)
        bottom = std::max(bottom, RowTabRect(i).bottom() + 1);
    const int height = RowHeight();
    // An empty rectangle's bottom is -1, so hidden tabs add nothing; with no visible tab the count
    // is 0.
    return height > 0 ? bottom / height : 0;
}

QSize MultiRowTabBar::sizeHint() const
{
    // The page control gives the rows its whole width.
    const int width = parentWidget() ? parentWidget()->width() : QTabBar::sizeHint().width();
    int bottom = 0;
    // Lays out afresh at the parent's width without touching the cache, which is keyed to the
    // bar's own width.
    for (const QRect& rect : LayOut(width))
        bottom = std::max(bottom, rect.bottom() + 1);
    return QSize(width, bottom);
}

QSize MultiRowTabBar::minimumSizeHint() const
{
    // The rows cannot be squeezed below the height they need.
    return sizeHint();
}

int MultiRowTabBar::TabAt(const QPoint& pos) const
{
    for (int i = 0; i < count(); ++i)
        if (RowTabRect(i).contains(pos))
            return i;
    return -1;
}

void MultiRowTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const auto draw = [&](int i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.rect = RowTabRect(i);
        // QTabBar elides the caption to its own, narrower rectangle; a row's tab holds it whole.
        option.text = tabText(i);
        // Every tab gets the same position, so no tab is styled as the first or last of a row.
        option.position = QStyleOptionTab::Middle;
        if (i == hovered_)
            option.state |= QStyle::State_MouseOver;
        // A style may draw the chosen tab beyond its rectangle, over the row below.
        painter.setClipRect(option.rect);
        painter.drawControl(QStyle::CE_TabBarTab, option);
    };
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i) && i != currentIndex())
            draw(i);
    // The chosen tab overlaps its neighbours.
    if (currentIndex() >= 0 && isTabVisible(currentIndex()))
        draw(currentIndex());
}

void MultiRowTabBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The base handler is not called, so only these rectangles decide which tab is hit; a click on
    // a disabled tab or on no tab is still accepted.
    const int i = TabAt(event->position().toPoint());
    if (i >= 0 && isTabEnabled(i))
        setCurrentIndex(i);
    event->accept();
}

void MultiRowTabBar::mouseMoveEvent(QMouseEvent* event)
{
    const int i = TabAt(event->position().toPoint());
    // Repaints only when the hovered tab changes.
    if (i != hovered_) {
        hovered_ = i;
        update();
    }
    event->accept();
}

void MultiRowTabBar::leaveEvent(QEvent* event)
{
    hovered_ = -1;
    update();
    QTabBar::leaveEvent(event);
}

void MultiRowTabBar::resizeEvent(QResizeEvent* event)
{
    QTabBar::resizeEvent(event);
    // Clearing the cache after the base handler makes the next RowTabRect lay out at the new
    // width.
    laidOutWidth_ = -1;
}

void MultiRowTabBar::tabLayoutChange()
{
    laidOutWidth_ = -1;
    // The bar's height depends on the rows, so the parent layout must ask for a new size hint.
    updateGeometry();
    update();
}

bool MultiRowTabBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int i = TabAt(help->pos());
        if (i >= 0 && !tabToolTip(i).isEmpty())
            QToolTip::showText(help->globalPos(), tabToolTip(i), this);
        else
            QToolTip::hideText();
        // Handled here in full, since QTabBar would look the tab up by its own geometry.
        return true;
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        tabLayoutChange();
    return QTabBar::event(event);
}

MultiRowTabWidget::MultiRowTabWidget(QWidget* parent) : QTabWidget(parent), rows_(new MultiRowTabBar(this))
{
    // The bar is created with this widget as its parent before it is installed.
    setTabBar(rows_);
}

void MultiRowTabWidget::FitRows(const QSize& designed, int designedRows)
{
    const int extraRows = std::max(rows_->RowCount() - designedRows, 0);
    // The row height is read from tab 0's rectangle, which is empty when tab 0 is hidden; three
    // rows where one was designed add two row heights.
    resize(designed.width(), designed.height() + extraRows * rows_->RowTabRect(0).height());
}

} // namespace plat
