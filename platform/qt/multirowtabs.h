#pragma once

#include <QRect>
#include <QTabBar>
#include <QTabWidget>

#include <vector>

namespace plat {

// A page control whose tabs wrap onto as many rows as they need, every tab and its whole caption in
// sight, each row stretched to the control's width; the pages take the room below the rows. It is a
// QTabWidget in every other respect (tab texts, icons, visibility, the current page).
class MultiRowTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit MultiRowTabBar(QWidget* parent = nullptr);

    // Where tab index stands in the rows; empty for a hidden tab.
    QRect RowTabRect(int index) const;
    int RowCount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void tabLayoutChange() override;
    bool event(QEvent* event) override;

private:
    // The rows for a width: each tab's rectangle by index, hidden tabs empty.
    std::vector<QRect> LayOut(int width) const;
    int RowHeight() const;
    int TabAt(const QPoint& pos) const;

    mutable std::vector<QRect> rects_;
    mutable int laidOutWidth_ = -1;
    int hovered_ = -1;
};

class MultiRowTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit MultiRowTabWidget(QWidget* parent = nullptr);

    MultiRowTabBar* Rows() const { return rows_; }

    // Sized as designed for the given number of rows, taller by each further row the captions need,
    // so that the pages keep their room.
    void FitRows(const QSize& designed, int designedRows);

private:
    MultiRowTabBar* rows_;
};

} // namespace plat
