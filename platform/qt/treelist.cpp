/*
 * Pairs a QTreeWidget with rows_, a flat vector of its items in depth-first order. Row() turns an
 * index into an item, and IndexOf turns an item back into its index by linear search. AddItem and
 * AddChild keep the vector in step with the tree, and Clear empties both. The item and label
 * pictures are stored as item data and combined by UpdateIcon into the icon of column 0.
 * settingCaret_ silences caretChanged while the control moves the current item itself.
 */
#include "qt/treelist.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace plat {

namespace {

// These roles lie at Qt::UserRole and above, so they do not clash with Qt's own roles. A cell
// picture in a later column reuses kItemPictureRole for its own column.
constexpr int kDataRole = Qt::UserRole;
constexpr int kItemPictureRole = Qt::UserRole + 1;
constexpr int kLabelPictureRole = Qt::UserRole + 2;

// Counts every item below the given one, on all levels. A parent with two children, one of which
// has a child of its own, gives 3.
int Descendants(const QTreeWidgetItem* item)
{
    int n = 0;
    for (int i = 0; i < item->childCount(); ++i)
        n += 1 + Descendants(item->child(i));
    return n;
}

// Paints each cell as usual, then draws lines along its bottom edge, right edge, or both in the
// palette's Mid colour; cells next to each other share these edges, so the lines form a grid.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(QObject* parent, bool horizontal, bool vertical)
        : QStyledItemDelegate(parent), horizontal_(horizontal), vertical_(vertical)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        const QRect r = option.rect;
        if (horizontal_)
            painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (vertical_)
            painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }

private:
    bool horizontal_;
    bool vertical_;
};

} // namespace

TreeList::TreeList(QWidget* parent) : QTreeWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(false);
    setColumnCount(1);
    alignments_.assign(1, Qt::AlignLeft | Qt::AlignVCenter);
    // The current item can be null, or can already be gone from rows_, and then the signal reports
    // -1.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
        if (!settingCaret_)
            emit caretChanged(IndexOf(current));
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int column) { emit cellDoubleClicked(IndexOf(item), column); });
}

QTreeWidgetItem* TreeList::Row(int row) const
{
    if (row < 0 || row >= Count())
        throw std::out_of_range("tree row " + std::to_string(row) + " of " + std::to_string(Count()));
    return rows_[std::size_t(row)];
}

int TreeList::IndexOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return -1;
    const auto it = std::find(rows_.begin(), rows_.end(), item);
    return it == rows_.end() ? -1 : int(it - rows_.begin());
}

void TreeList::Clear()
{
    // clear() changes the current item, which fires currentItemChanged, so the flag keeps that
    // from being reported as a caret move.
    settingCaret_ = true;
    clear();
    settingCaret_ = false;
    rows_.clear();
}

void TreeList::SetColumnCount(int count)
{
    // At least one column is always kept. New columns get left alignment, and shrinking drops the
    // settings of the columns removed.
    setColumnCount(std::max(1, count));
    alignments_.resize(std::size_t(columnCount()), Qt::AlignLeft | Qt::AlignVCenter);
}

void TreeList::SetColumnText(int column, const QString& title)
{
    if (column < 0 || column >= columnCount())
        throw std::out_of_range("tree column " + std::to_string(column));
    QTreeWidgetItem* header = headerItem();
    header->setText(column, title);
}

QString TreeList::ColumnText(int column) const
{
    return headerItem()->text(column);
}

void TreeList::SetColumnWidth(int column, int width)
{
    setColumnWidth(column, width);
}

int TreeList::ColumnWidth(int column) const
{
    return columnWidth(column);
}

void TreeList::SetColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= columnCount())
        throw std::out_of_range("tree column " + std::to_string(column));
    // Vertical centring is always added. Existing rows are updated here, and rows added later get
    // the setting from ApplyAlignment.
    alignments_[std::size_t(column)] = alignment | Qt::AlignVCenter;
    for (QTreeWidgetItem* item : rows_)
        item->setTextAlignment(column, alignments_[std::size_t(column)]);
}

void TreeList::ApplyAlignment(QTreeWidgetItem* item) const
{
    for (std::size_t c = 0; c < alignments_.size(); ++c)
        item->setTextAlignment(int(c), alignments_[c]);
}

void TreeList::CalcOptimalColumnWidth(int column)
{
    resizeColumnToContents(column);
}

void TreeList::SetHeaderVisible(bool visible)
{
    setHeaderHidden(!visible);
}

void TreeList::SetGridLines(bool horizontal, bool vertical)
{
    QAbstractItemDelegate* old = itemDelegate();
    // The new delegate is parented to the control, so Qt deletes it with the control. The old one
    // is deleted later, and only when this control owns it, since a paint already under way may
    // still be using it.
    setItemDelegate(new GridDelegate(this, horizontal, vertical));
    if (old && old->parent() == this)
        old->deleteLater();
}

void TreeList::SetMultiSelect(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

int TreeList::AddItem(const QStringList& texts)
{
    auto* item = new QTreeWidgetItem(texts);
    ApplyAlignment(item);
    addTopLevelItem(item);
    rows_.push_back(item);
    return Count() - 1;
}

int TreeList::AddChild(int parent, const QStringList& texts)
{
    QTreeWidgetItem* parentItem = Row(parent);
    // Example: for rows [A, A1, A1a, B], AddChild(0) finds 2 descendants of A and inserts at 0+1+2
    // = 3, which moves B to 4. The new item is also A's last child in the tree.
    const int index = parent + 1 + Descendants(parentItem);
    auto* item = new QTreeWidgetItem(texts);
    ApplyAlignment(item);
    parentItem->addChild(item);
    rows_.insert(rows_.begin() + index, item);
    return index;
}

int TreeList::Parent(int row) const
{
    const QTreeWidgetItem* parent = Row(row)->parent();
    if (!parent)
        return -1;
    // In depth-first order a parent always comes before its children, so the search runs backwards
    // from the row.
    for (int i = row - 1; i >= 0; --i)
        if (rows_[std::size_t(i)] == parent)
            return i;
    return -1;
}

int TreeList::Level(int row) const
{
    int level = 0;
    for (const QTreeWidgetItem* p = Row(row)->parent(); p; p = p->parent())
        ++level;
    return level;
}

QString TreeList::CellText(int row, int column) const
{
    return Row(row)->text(column);
}

void TreeList::SetCellText(int row, int column, const QString& text)
{
    Row(row)->setText(column, text);
}

QColor TreeList::CellColor(int row, int column) const
{
    const QVariant v = Row(row)->data(column, Qt::BackgroundRole);
    return v.isValid() ? v.value<QBrush>().color() : QColor();
}

void TreeList::SetCellColor(int row, int column, const QColor& color)
{
    QTreeWidgetItem* item = Row(row);
    // An invalid colour removes the role, which brings back the default background and makes
    // CellColor read an invalid colour.
    if (color.isValid())
        item->setBackground(column, color);
    else
        item->setData(column, Qt::BackgroundRole, QVariant());
}

void TreeList::SetItemData(int row, quintptr data)
{
    // Stored as quint64 so a pointer-sized value fits on any platform. A row without data reads as
    // 0, so FindItemData(0) also finds the first row that has none.
    Row(row)->setData(0, kDataRole, QVariant::fromValue<quint64>(data));
}

quintptr TreeList::ItemData(int row) const
{
    return quintptr(Row(row)->data(0, kDataRole).value<quint64>());
}

int TreeList::FindItemData(quintptr data) const
{
    for (int i = 0; i < Count(); ++i)
        if (ItemData(i) == data)
            return i;
    return -1;
}

void TreeList::UpdateIcon(QTreeWidgetItem* item)
{
    const QImage a = item->data(0, kItemPictureRole).value<QImage>();
    const QImage b = item->data(0, kLabelPictureRole).value<QImage>();
    if (a.isNull() && b.isNull()) {
        item->setIcon(0, QIcon());
        return;
    }
    // The 2-pixel gap is used only when both pictures are present: a 16x16 item picture and a
    // 12x10 label picture make a 30x16 icon.
    const int gap = !a.isNull() && !b.isNull() ? 2 : 0;
    QImage both(a.width() + gap + b.width(), std::max(a.height(), b.height()), QImage::Format_ARGB32);
    both.fill(Qt::transparent);
    QPainter p(&both);
    p.drawImage(0, 0, a);
    p.drawImage(a.width() + gap, 0, b);
    p.end();
    // The icon size only grows, and it applies to every row of the control, so one wide icon
    // widens the icon space of all rows.
    if (both.width() > iconSize().width() || both.height() > iconSize().height())
        setIconSize(both.size().expandedTo(iconSize()));
    item->setIcon(0, QIcon(QPixmap::fromImage(both)));
}

void TreeList::SetItemPicture(int row, const QImage& picture)
{
    QTreeWidgetItem* item = Row(row);
    item->setData(0, kItemPictureRole, picture.isNull() ? QVariant() : QVariant(picture));
    UpdateIcon(item);
}

void TreeList::SetLabelPicture(int row, const QImage& picture)
{
    QTreeWidgetItem* item = Row(row);
    item->setData(0, kLabelPictureRole, picture.isNull() ? QVariant() : QVariant(picture));
    UpdateIcon(item);
}

QImage TreeList::ItemPicture(int row) const
{
    return Row(row)->data(0, kItemPictureRole).value<QImage>();
}

QImage TreeList::LabelPicture(int row) const
{
    return Row(row)->data(0, kLabelPictureRole).value<QImage>();
}

void TreeList::ClearItemPictures()
{
    for (QTreeWidgetItem* item : rows_) {
        item->setData(0, kItemPictureRole, QVariant());
        UpdateIcon(item);
    }
}

void TreeList::ClearLabelPictures()
{
    for (QTreeWidgetItem* item : rows_) {
        item->setData(0, kLabelPictureRole, QVariant());
        UpdateIcon(item);
    }
}

void TreeList::SetCellPicture(int row, int column, const QImage& picture)
{
    // Column 0 is kept for the item and label pictures, so cell pictures start at column 1.
    if (column < 1 || column >= columnCount())
        throw std::out_of_range("tree column " + std::to_string(column) + " for a cell picture");
    QTreeWidgetItem* item = Row(row);
    item->setData(column, kItemPictureRole, picture.isNull() ? QVariant() : QVariant(picture));
    item->setIcon(column, picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
}

QImage TreeList::CellPicture(int row, int column) const
{
    return Row(row)->data(column, kItemPictureRole).value<QImage>();
}

void TreeList::Expand(int row)
{
    if (row == -1)
        expandAll();
    else
        Row(row)->setExpanded(true);
}

void TreeList::Collapse(int row)
{
    if (row == -1)
        collapseAll();
    else
        Row(row)->setExpanded(false);
}

void TreeList::ExpandWithAncestors(int row)
{
    // Walks from the row up to its root, expanding each item on the way.
    for (QTreeWidgetItem* item = Row(row); item; item = item->parent())
        item->setExpanded(true);
}

bool TreeList::IsExpanded(int row) const
{
    return Row(row)->isExpanded();
}

int TreeList::CaretIndex() const
{
    return IndexOf(currentItem());
}

void TreeList::SetCaretIndex(int row)
{
    // -1 clears the current item. The flag keeps this move from being reported through
    // caretChanged.
    QTreeWidgetItem* item = row == -1 ? nullptr : Row(row);
    settingCaret_ = true;
    setCurrentItem(item);
    settingCaret_ = false;
}

bool TreeList::IsRowSelected(int row) const
{
    return Row(row)->isSelected();
}

void TreeList::SetRowSelected(int row, bool selected)
{
    Row(row)->setSelected(selected);
}

std::vector<int> TreeList::SelectedRows() const
{
    std::vector<int> rows;
    for (int i = 0; i < Count(); ++i)
        if (rows_[std::size_t(i)]->isSelected())
            rows.push_back(i);
    return rows;
}

int TreeList::RowAt(const QPoint& pos) const
{
    return IndexOf(itemAt(pos));
}

void TreeList::mousePressEvent(QMouseEvent* event)
{
    // A right press is handled here and never reaches the base class, so Qt does not change the
    // selection. In multi-select mode a right click on a selected row keeps the selection;
    // otherwise the row becomes current, and caretChanged fires because the flag is not set. A
    // right click on empty space only accepts the event.
    if (event->button() == Qt::RightButton) {
        const QPoint pos = event->position().toPoint();
        const int row = RowAt(pos);
        if (row >= 0) {
            if (selectionMode() == QAbstractItemView::SingleSelection || !IsRowSelected(row))
                setCurrentItem(rows_[std::size_t(row)]);
            emit rowRightClicked(row, columnAt(pos.x()));
        }
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void TreeList::contextMenuEvent(QContextMenuEvent* event)
{
    // The context-menu event arrives after the press has already moved the caret, and it is
    // accepted even without a menu, so it does not reach the parent widget.
    if (popup_)
        popup_->popup(event->globalPos());
    event->accept();
}

} // namespace plat
