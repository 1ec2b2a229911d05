#pragma once

// The parameter tree: one row per visible parameter of the selected device with its caption and the
// value columns that the options dialog switches on. An MDI child of the main window named
// "TreeConfigForm"; the main window hands it the layout, the shared colours and pictures.

#include "treerows.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <utility>
#include <vector>

class QAction;
class QMenu;
class TTreeConfigOptionsForm;
class TTreeConfigParameterForm;

namespace plat {
class ImageList;
class TreeList;
} // namespace plat

// The main window's shared colours and state pictures as the tree uses them.
struct TreeLook {
    QColor valid{Qt::white};
    QColor error{Qt::red};
    QColor standardDiff; // pale yellow unless set
    QColor face;         // the button face unless set
    QImage outOfRange;   // general picture 0
    QImage differs;      // general picture 1, or 4 in the TQ20 edition
    TreeLook();
};

class TTreeConfigForm : public QWidget {
    Q_OBJECT
public:
    using Parameter = VlCfgConfigLayout::Parameter;

    // The dialogs are borrowed: the main window keeps one of each for the whole run.
    TTreeConfigForm(TTreeConfigOptionsForm& options, TTreeConfigParameterForm& editor, QWidget* parent = nullptr);
    ~TTreeConfigForm() override;

    // The layout of the selected device, or none for an empty tree; borrowed until the next call.
    void SetLayout(const VlCfgConfigLayout* layout) { layout_ = layout; }
    const VlCfgConfigLayout* Layout() const { return layout_; }
    void SetLook(const TreeLook& look) { look_ = look; }
    // Where the width the user gives the Parameter column is kept (a settings key and value name);
    // without one, and until the user sets one, the names of the first levels decide it.
    void SetNameWidthSetting(const std::string& key, const std::string& valueName);
    // The width that shows the names of the first three levels whole.
    int NameContentWidth() const;
    const TreeLook& Look() const { return look_; }

    // Fills one row for the parameter; with build the options' format applies and a structure gets
    // its member rows, otherwise the row's own format.
    void DisplayParameterInConfigTree(const Parameter* parameter, int row, bool build);

    void InitFormWithActualLanguageExecute();
    // Rebuilds the columns and every row.
    void DisplayFormExecute();
    // The same for another device's layout (re-initialisation on device selection).
    void InitConfigTreeExecute(const VlCfgConfigLayout* layout);
    // Refills the caret row, and every value row in the options' format.
    void RefreshParameterInConfigTreeExecute();
    void RefreshAllParameterInTheConfigTreeExecute();
    // Refills the first row showing the parameter (after a change through the central entry).
    void RefreshParameterRow(const Parameter& parameter);

    void CollapsTreeExecute();
    void ExpandTreeExecute();
    void ExpandTreeStdExecute();
    void ExpandTreeErrExecute();
    void FormResize();

    void ParameterTreeCaretChange();
    void ParameterChangeValueExecute();
    void ParameterDisplayOptionsExecute();
    void ParameterTreeLButtonDblClkCell(int row, int column);
    // The five format actions: DEC .. DATA_SPECIFIC into the caret row, then its refill.
    void ChangeRowFormat(TreeDisplayFormat format);

    plat::TreeList* ParameterTree = nullptr;
    plat::ImageList* ConfigTreeImageList = nullptr;
    // One display format per row, in row order.
    std::vector<int32_t> rowFormats;
    int actualColumn = 0;

    QAction *ParameterChangeFormatDec = nullptr, *ParameterChangeFormatHex = nullptr,
            *ParameterChangeFormatOct = nullptr, *ParameterChangeFormatBin = nullptr,
            *ParameterChangeFormatDataSpec = nullptr, *ParameterChangeValue = nullptr,
            *ParameterDisplayOptions = nullptr, *CollapsTree = nullptr, *ExpandTree = nullptr, *ExpandTreeStd = nullptr,
            *ExpandTreeErr = nullptr;
    QMenu *MainMenueParameterTree = nullptr, *MainMenueParameter = nullptr, *MainMenueParameterFormat = nullptr,
          *ParameterPopupMenu = nullptr, *PopUpFormat = nullptr;

signals:
    // The main window switches its tool pages on these.
    void formActivated();
    void formClosed();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QAction*> FormatActions() const;
    void SetEditing(bool formats, bool change);
    void ShareColumnWidths();
    void NameColumnResized(int column, int oldWidth, int newWidth);
    void ExpandMarked(const QColor& color);
    const Parameter* RowParameter(int row) const;
    // The parameter a row shows, top-level rows included.
    const Parameter* ShownParameter(int row) const;
    int RowOf(const Parameter& parameter) const;

    TTreeConfigOptionsForm& options_;
    TTreeConfigParameterForm& editor_;
    const VlCfgConfigLayout* layout_ = nullptr;
    // Top-level rows carry no parameter, so they take no edits; their refills still need it.
    std::vector<std::pair<int, const Parameter*>> topRows_;
    TreeLook look_;
    bool shown_ = false;
    std::string widthKey_, widthValueName_;
    // Set while the program itself sizes the columns.
    bool sizing_ = false;
    // While the mouse is down on the header.
    bool dragging_ = false;
};
