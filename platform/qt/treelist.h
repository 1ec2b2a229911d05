#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QTreeWidget>

#include <vector>

class QMenu;

namespace plat {

// The tree-list control of the project tree, the parameter tree, the project history and the command
// tree. Rows are addressed by index in depth-first order, collapsed rows included: a root added by
// AddItem goes to the end, a child added by AddChild right after its parent's last descendant (the
// rows after it move up by one). Cells have texts and background colours that read back; each row has
// an item picture and a label picture, shown side by side in column 0. Cells are not editable.
// A row index out of range throws std::out_of_range. The caret is the current row; caretChanged
// reports the user's moves only (a right click moves it too, before the popup menu opens), not
// SetCaretIndex.
class TreeList : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeList(QWidget* parent = nullptr);

    void Clear();
    int Count() const { return int(rows_.size()); }

    void SetColumnCount(int count);
    int ColumnCount() const { return columnCount(); }
    void SetColumnText(int column, const QString& title);
    QString ColumnText(int column) const;
    void SetColumnWidth(int column, int width);
    int ColumnWidth(int column) const;
    void SetColumnAlignment(int column, Qt::Alignment alignment);
    void CalcOptimalColumnWidth(int column);
    void SetHeaderVisible(bool visible);
    void SetGridLines(bool horizontal, bool vertical);
    // Several rows selectable, whole rows selected; off by default.
    void SetMultiSelect(bool on);

    // Both give the new row's index.
    int AddItem(const QStringList& texts);
    int AddChild(int parent, const QStringList& texts);
    // -1 for a root.
    int Parent(int row) const;
    int Level(int row) const;

    QString CellText(int row, int column) const;
    void SetCellText(int row, int column, const QString& text);
    // An invalid colour means the control's own background.
    QColor CellColor(int row, int column) const;
    void SetCellColor(int row, int column, const QColor& color);

    void SetItemData(int row, quintptr data);
    quintptr ItemData(int row) const;
    // The first row carrying data, or -1.
    int FindItemData(quintptr data) const;

    // A null picture clears it.
    void SetItemPicture(int row, const QImage& picture);
    void SetLabelPicture(int row, const QImage& picture);
    QImage ItemPicture(int row) const;
    QImage LabelPicture(int row) const;
    void ClearItemPictures();
    void ClearLabelPictures();
    // A picture of its own in a column after the first (column 0 shows the item and label pictures).
    void SetCellPicture(int row, int column, const QImage& picture);
    QImage CellPicture(int row, int column) const;

    // -1 expands (collapses) every row on every level.
    void Expand(int row);
    void Collapse(int row);
    // Expands the row and every row above it, so that the row and its children show.
    void ExpandWithAncestors(int row);
    bool IsExpanded(int row) const;

    // -1 when there is none.
    int CaretIndex() const;
    void SetCaretIndex(int row);
    bool IsRowSelected(int row) const;
    void SetRowSelected(int row, bool selected);
    std::vector<int> SelectedRows() const;

    // The menu opens on a right click, after the row under the mouse became the caret row.
    void SetPopupMenu(QMenu* menu) { popup_ = menu; }
    // The row at a point of the viewport, or -1.
    int RowAt(const QPoint& pos) const;

signals:
    void caretChanged(int row);
    void cellDoubleClicked(int row, int column);
    void rowRightClicked(int row, int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QTreeWidgetItem* Row(int row) const;
    int IndexOf(const QTreeWidgetItem* item) const;
    void UpdateIcon(QTreeWidgetItem* item);
    void ApplyAlignment(QTreeWidgetItem* item) const;

    std::vector<QTreeWidgetItem*> rows_;
    std::vector<Qt::Alignment> alignments_;
    QMenu* popup_ = nullptr;
    bool settingCaret_ = false;
};

} // namespace plat
