/*
 * Shows the parameters of a configuration layout as a tree, with menus to change a row's display
 * format and value. DisplayFormExecute rebuilds everything: it sizes and titles the columns from
 * the options and adds one row per visible root parameter. For each root,
 * DisplayParameterInConfigTree fills the cells from TreeRows::Make and adds structure members
 * recursively. Two row-indexed structures move with the tree: rowFormats holds each row's own
 * format (-1 for top rows), and topRows_ maps top rows, which carry no item data, to their
 * parameters. The caret decides which actions are enabled, and the first show loads the language
 * texts and builds the tree.
 */
#include "ttreeconfigform.h"

#include "langreader.h"
#include "langtext.h"
#include "qt/cursorguard.h"
#include "qt/imagelist.h"
#include "qt/settingsstore.h"
#include "qt/treelist.h"
#include "qt/wincolor.h"
#include "ttreeconfigoptionsform.h"
#include "ttreeconfigparameterform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr const char* Section = "CONFIG_TREE_FORM";
constexpr const char* OptionsSection = "CONFIG_TREE_OPTIONS_FORM";

// Gives empty text when no language texts are loaded, so tooltips stay blank.
QString Description(const char* section, const char* key)
{
    if (!LangTextsExist())
        return QString();
    return QString::fromLatin1(LangReader::GetDescription(section, key).c_str());
}

// Our own type pictures: a filled square per kind, the structure one framed.
QImage TypePicture(const QColor& color, bool framed)
{
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(framed ? QColor(Qt::black) : color.darker());
    painter.setBrush(color);
    // The square sits inside the 16-pixel image with a transparent margin around it.
    painter.drawRect(3, 3, 9, 9);
    return picture;
}

// Type picture entry of a parameter type; -1 for none.
int TypePictureIndex(uint32_t type)
{
    using P = VlCfgConfigLayout::Parameter;
    // The returned numbers index the image list in the order the constructor adds its five
    // pictures, so the two must change together.
    switch (type) {
    case P::STRUCTURE:
        return 0;
    case P::BIT:
        return 1;
    case P::WORD:
    case P::DWORD:
    case P::BYTE:
    case P::BITFIELD:
        return 2;
    case P::STRING:
        return 3;
    case P::WORD_SELECTION:
    case P::SELECTION_ITEM:
    case P::BYTE_SELECTION:
    case P::CHARACTER:
        return 4;
    default:
        return -1;
    }
}

} // namespace

// face follows the application's button colour and marks cells that are not edited.
TreeLook::TreeLook() : standardDiff(plat::WinColor(0xB3F2F1)), face(QApplication::palette().color(QPalette::Button)) {}

TTreeConfigForm::TTreeConfigForm(TTreeConfigOptionsForm& options, TTreeConfigParameterForm& editor, QWidget* parent)
    : QWidget(parent), options_(options), editor_(editor)
{
    setObjectName("TreeConfigForm");
    // Qt deletes the form once a close is accepted, after closeEvent has emitted formClosed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ParameterTree = new plat::TreeList(this);
    ParameterTree->setObjectName("ParameterTree");
    // Every header resize reaches NameColumnResized, which keeps only the user's drags of column
    // 0.
    connect(ParameterTree->header(), &QHeaderView::sectionResized, this, &TTreeConfigForm::NameColumnResized);
    // The filter follows mouse presses on the header so that a drag can be told apart from the
    // program's own resizes.
    ParameterTree->header()->viewport()->installEventFilter(this);
    ParameterTree->SetGridLines(true, true);
    layout->addWidget(ParameterTree);

    // The order of the pictures is the index TypePictureIndex returns: structure, bit, number,
    // string, then selection or character.
    ConfigTreeImageList = new plat::ImageList(16, 16, this);
    ConfigTreeImageList->Add(TypePicture(QColor(0xC0, 0xC0, 0xC0), true));
    ConfigTreeImageList->Add(TypePicture(QColor(0x40, 0xA0, 0x40), false));
    ConfigTreeImageList->Add(TypePicture(QColor(0x40, 0x60, 0xC0), false));
    ConfigTreeImageList->Add(TypePicture(QColor(0xC0, 0x80, 0x40), false));
    ConfigTreeImageList->Add(TypePicture(QColor(0xA0, 0x40, 0xA0), false));

    // Each action gets an object name, and its triggered signal is bound to the handler with this
    // form as context, so the connection ends with the form.
    auto action = [this](QAction*& target, const char* name, const char* caption, auto handler) {
        target = new QAction(caption, this);
        target->setObjectName(name);
        connect(target, &QAction::triggered, this, handler);
    };
    action(ParameterChangeFormatDec, "ParameterChangeFormatDec", "Dec", [this] { ChangeRowFormat(DEC); });
    action(ParameterChangeFormatHex, "ParameterChangeFormatHex", "Hex", [this] { ChangeRowFormat(HEX); });
    action(ParameterChangeFormatOct, "ParameterChangeFormatOct", "Oct", [this] { ChangeRowFormat(OCT); });
    action(ParameterChangeFormatBin, "ParameterChangeFormatBin", "Bin", [this] { ChangeRowFormat(BIN); });
    action(ParameterChangeFormatDataSpec, "ParameterChangeFormatDataSpec", "Data specific",
           [this] { ChangeRowFormat(DATA_SPECIFIC); });
    action(ParameterChangeValue, "ParameterChangeValue", "Change...", [this] { ParameterChangeValueExecute(); });
    action(ParameterDisplayOptions, "ParameterDisplayOptions", "Options...",
           [this] { ParameterDisplayOptionsExecute(); });
    action(CollapsTree, "CollapsTree", "CollapsTree", [this] { CollapsTreeExecute(); });
    action(ExpandTree, "ExpandTree", "ExpandTree", [this] { ExpandTreeExecute(); });
    action(ExpandTreeStd, "ExpandTreeStd", "ExpandTreeStd", [this] { ExpandTreeStdExecute(); });
    action(ExpandTreeErr, "ExpandTreeErr", "ExpandTreeErr", [this] { ExpandTreeErrExecute(); });

    MainMenueParameterTree = new QMenu("Tree", this);
    MainMenueParameterTree->addAction(CollapsTree);
    MainMenueParameterTree->addSeparator();
    MainMenueParameterTree->addActions({ExpandTree, ExpandTreeStd, ExpandTreeErr});
    MainMenueParameterTree->addSeparator();
    MainMenueParameterTree->addAction(ParameterDisplayOptions);
    MainMenueParameter = new QMenu("Parameter", this);
    MainMenueParameterFormat = MainMenueParameter->addMenu("&Format");
    MainMenueParameter->addSeparator();
    MainMenueParameter->addAction(ParameterChangeValue);
    ParameterPopupMenu = new QMenu(this);
    PopUpFormat = ParameterPopupMenu->addMenu("Format");
    ParameterPopupMenu->addAction(ParameterChangeValue);
    // The same five format actions sit in the main Format menu and in the popup, so one enabled
    // state serves both.
    for (QAction* format : FormatActions()) {
        MainMenueParameterFormat->addAction(format);
        PopUpFormat->addAction(format);
    }
    // Nothing is selected yet, so format and value changes both start disabled.
    SetEditing(false, false);
    ParameterTree->SetPopupMenu(ParameterPopupMenu);

    connect(ParameterTree, &plat::TreeList::caretChanged, this, [this] { ParameterTreeCaretChange(); });
    connect(ParameterTree, &plat::TreeList::cellDoubleClicked, this, &TTreeConfigForm::ParameterTreeLButtonDblClkCell);
}

TTreeConfigForm::~TTreeConfigForm() = default;

std::vector<QAction*> TTreeConfigForm::FormatActions() const
{
    return {ParameterChangeFormatDec, ParameterChangeFormatHex, ParameterChangeFormatOct, ParameterChangeFormatBin,
            ParameterChangeFormatDataSpec};
}

// formats switches the five actions and both Format submenus; change switches the single Change
// action shared by both menus.
void TTreeConfigForm::SetEditing(bool formats, bool change)
{
    for (QAction* format : FormatActions())
        format->setEnabled(formats);
    MainMenueParameterFormat->setEnabled(formats);
    PopUpFormat->setEnabled(formats);
    ParameterChangeValue->setEnabled(change);
}

// Item data holds the parameter pointer stored when a member row is added; top rows get none,
// which is why ShownParameter and RowOf consult topRows_.
const TTreeConfigForm::Parameter* TTreeConfigForm::RowParameter(int row) const
{
    if (row < 0 || row >= ParameterTree->Count())
        return nullptr;
    return reinterpret_cast<const Parameter*>(ParameterTree->ItemData(row));
}

const TTreeConfigForm::Parameter* TTreeConfigForm::ShownParameter(int row) const
{
    // The top-level rows are in row order.
    const auto top = std::lower_bound(topRows_.begin(), topRows_.end(), row,
                                      [](const auto& entry, int wanted) { return entry.first < wanted; });
    // Binary search over topRows_; a row not found there falls back to its item data.
    return top != topRows_.end() && top->first == row ? top->second : RowParameter(row);
}

int TTreeConfigForm::RowOf(const Parameter& parameter) const
{
    // Parentless parameters are looked up among topRows_ because their rows have no item data;
    // members, and roots not found there, fall back to a search of the item data.
    if (!parameter.GetParent())
        for (const auto& [top, shown] : topRows_)
            if (shown == &parameter)
                return top;
    return ParameterTree->FindItemData(reinterpret_cast<quintptr>(&parameter));
}

void TTreeConfigForm::DisplayParameterInConfigTree(const Parameter* parameter, int row, bool build)
{
    if (!parameter || !parameter->IsVisible())
        return;
    // During a build every row uses the options' format, so a row's own choice matters only for
    // single-row refreshes. Example: after ChangeRowFormat sets rowFormats[7] to HEX, row 7 shows
    // hex while the options say DEC.
    TreeDisplayFormat format = options_.FormatChoice();
    // A top-level row has no format of its own (-1) and keeps the options' one.
    if (!build && row >= 0 && size_t(row) < rowFormats.size() && rowFormats[size_t(row)] >= 0)
        format = TreeRows::FormatOf(rowFormats[size_t(row)]);

    // Read or parse failures arrive here as the OutOfRange state, not as exceptions.
    const TreeRowTexts texts = TreeRows::Make(*parameter, format, CfgValueSource::Current());
    const TreeColumns columns = options_.Columns();
    const uint32_t type = parameter->GetType();
    const bool structure = type == Parameter::STRUCTURE;
    // A cell is written only when Index gives a non-zero column, since 0 is the caption column and
    // also means hidden.
    if (int column = columns.Index(TreeColumns::Format)) {
        ParameterTree->SetCellText(row, column, structure ? QString() : texts.format);
        ParameterTree->SetCellColor(row, column, look_.face);
    }
    if (int column = columns.Index(TreeColumns::Actual)) {
        ParameterTree->SetCellText(row, column, texts.actual);
        // Read-only rows use the face colour as their base, so only editable rows in the standard
        // state show the valid colour.
        const QColor base = parameter->IsReadOnly() ? look_.face : look_.valid;
        switch (texts.state) {
        // Structure cells keep whatever label picture they had.
        case TreeCellState::Structure:
            ParameterTree->SetCellColor(row, column, look_.valid);
            break;
        case TreeCellState::OutOfRange:
            // ExpandMarked later finds these rows by this exact colour, so look_.error and
            // look_.standardDiff serve as markers as well as colours.
            ParameterTree->SetCellColor(row, column, look_.error);
            ParameterTree->SetLabelPicture(row, look_.outOfRange);
            break;
        case TreeCellState::Standard:
            ParameterTree->SetCellColor(row, column, base);
            ParameterTree->SetLabelPicture(row, QImage());
            break;
        case TreeCellState::Differs:
            ParameterTree->SetCellColor(row, column, look_.standardDiff);
            ParameterTree->SetLabelPicture(row, look_.differs);
            break;
        }
    }
    // Standard, minimum and maximum cells get their text on the face colour.
    const std::pair<TreeColumns::Column, const QString*> plain[] = {{TreeColumns::Standard, &texts.standard},
                                                                    {TreeColumns::Minimum, &texts.minimum},
                                                                    {TreeColumns::Maximum, &texts.maximum}};
    for (const auto& [which, text] : plain)
        if (int column = columns.Index(which)) {
            ParameterTree->SetCellText(row, column, *text);
            ParameterTree->SetCellColor(row, column, look_.face);
        }
    if (int column = columns.Index(TreeColumns::Address)) {
        ParameterTree->SetCellText(row, column, structure ? QString() : texts.address);
        // A non-zero parameter colour tints the address cell; 0 leaves the face colour.
        ParameterTree->SetCellColor(row, column,
                                    parameter->GetColor() ? plat::WinColor(parameter->GetColor()) : look_.face);
    }

    // Members are added only while building a structure that has them; refreshes redraw only the
    // one row.
    if (!build || !structure || parameter->GetParamList().empty())
        return;
    for (const Parameter* member : parameter->GetParamList()) {
        // Invisible members get no row and no rowFormats entry, so rowFormats keeps one entry per
        // added row.
        if (!member->IsVisible())
            continue;
        const int child = ParameterTree->AddChild(row, {QString::fromLatin1(member->GetCaption().c_str()), QString()});
        ParameterTree->SetItemData(child, reinterpret_cast<quintptr>(member));
        const int picture = TypePictureIndex(member->GetType());
        ParameterTree->SetItemPicture(child, picture < 0 ? QImage() : ConfigTreeImageList->Image(picture));
        // The entry is pushed before the recursion, because the member's own members are added
        // after it and take the following entries.
        rowFormats.push_back(format);
        DisplayParameterInConfigTree(member, child, true);
    }
    // The structure is collapsed only after all its members, nested ones included, have been
    // added.
    ParameterTree->Collapse(row);
}

void TTreeConfigForm::InitFormWithActualLanguageExecute()
{
    setWindowTitle(LangHeadline(Section));
    MainMenueParameterTree->setTitle(LangText(Section, "main_menu_tree"));
    MainMenueParameter->setTitle(LangText(Section, "main_menu_parameter"));
    MainMenueParameterFormat->setTitle(LangText(OptionsSection, "data_format"));
    // The popup's Format title copies the main menu's.
    PopUpFormat->setTitle(MainMenueParameterFormat->title());
    CollapsTree->setText(LangText(Section, "main_menu_tree_collaps"));
    ExpandTree->setText(LangText(Section, "main_menu_tree_exp"));
    ExpandTreeStd->setText(LangText(Section, "main_menu_tree_exp_std"));
    ExpandTreeErr->setText(LangText(Section, "main_menu_tree_exp_err"));
    // formatKeys follows the order of FormatActions, which runs from DEC to DATA_SPECIFIC.
    const char* const formatKeys[] = {"data_format_dec", "data_format_hex", "data_format_oct", "data_format_bin",
                                      "data_format_data_spec"};
    const std::vector<QAction*> formats = FormatActions();
    for (size_t i = 0; i < formats.size(); ++i) {
        formats[i]->setText(LangText(OptionsSection, formatKeys[i]));
        formats[i]->setToolTip(Description(OptionsSection, formatKeys[i]));
    }
    ParameterChangeValue->setText(LangText(Section, "action_para_change"));
    ParameterChangeValue->setToolTip(Description(Section, "action_para_change"));
    ParameterDisplayOptions->setText(LangText(Section, "action_tree_options"));
    ParameterDisplayOptions->setToolTip(Description(Section, "action_tree_options"));
}

void TTreeConfigForm::ShareColumnWidths()
{
    // sizing_ stays true while widths are set, so NameColumnResized ignores them; Restore puts
    // back the earlier value on every exit, so a call from DisplayFormExecute leaves its flag
    // true.
    const bool wasSizing = sizing_;
    sizing_ = true;
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{sizing_, wasSizing};
    const TreeColumns columns = options_.Columns();
    const int count = ParameterTree->ColumnCount();
    const int addressColumn = columns.Index(TreeColumns::Address);
    const int treeWidth = ParameterTree->viewport()->width();
    const int first = ParameterTree->ColumnWidth(0);
    // Column 0 and, when shown, the fixed 50-pixel address column are left out of the share.
    // Example: viewport 800, column 0 at 200, four columns with address at 1: divisor 2, and
    // columns 2 and 3 get (800 - 200 - 50) / 2 = 275.
    const int divisor = addressColumn ? count - 2 : count - 1;
    // With no column to share, shared is 0, and only an address column keeps its 50.
    const int shared = divisor > 0 ? (treeWidth - first - (addressColumn ? 50 : 0)) / divisor : 0;
    for (int column = 1; column < count; ++column)
        ParameterTree->SetColumnWidth(column, column == addressColumn ? 50 : shared);
}

void TTreeConfigForm::DisplayFormExecute()
{
    // Every width set here is the program's, not the user's.
    sizing_ = true;
    // EndSizing clears sizing_ on every exit, including the early return when there is no layout.
    struct EndSizing {
        bool& flag;
        ~EndSizing() { flag = false; }
    } endSizing{sizing_};
    // Pictures, rows, rowFormats and topRows_ are cleared together because the last two are
    // indexed by row.
    ParameterTree->ClearItemPictures();
    ParameterTree->ClearLabelPictures();
    ParameterTree->Clear();
    rowFormats.clear();
    topRows_.clear();

    const TreeColumns columns = options_.Columns();
    // actualColumn keeps its old value while the actual column is hidden; ExpandMarked and the
    // double-click handler check it before use.
    if (int column = columns.Index(TreeColumns::Actual))
        actualColumn = column;
    ParameterTree->SetColumnCount(columns.Count());
    // 200 is a starting caption width for the first share; the final width is set once the rows
    // exist.
    ParameterTree->SetColumnWidth(0, 200);
    ShareColumnWidths();
    ParameterTree->SetColumnText(0, LangText(Section, "parameter"));
    const std::pair<TreeColumns::Column, const char*> titles[] = {
        {TreeColumns::Format, "format"},    {TreeColumns::Address, "address"}, {TreeColumns::Actual, "act_val"},
        {TreeColumns::Standard, "std_val"}, {TreeColumns::Minimum, "min_val"}, {TreeColumns::Maximum, "max_val"}};
    for (const auto& [which, key] : titles)
        if (int column = columns.Index(which))
            ParameterTree->SetColumnText(column, LangText(Section, key));
    // The caret is gone with the old rows, so editing stays disabled until it moves.
    SetEditing(false, false);
    // Without a layout the form keeps a titled, empty tree.
    if (!layout_)
        return;

    for (const Parameter* parameter : layout_->GetRootParameters()) {
        if (!parameter->IsVisible())
            continue;
        const int row = ParameterTree->AddItem({QString::fromLatin1(parameter->GetCaption().c_str()), QString()});
        // -1 marks a top row as having no format of its own.
        rowFormats.push_back(-1);
        topRows_.emplace_back(row, parameter);
        // Top rows always get picture 0, whatever their type.
        ParameterTree->SetItemPicture(row, ConfigTreeImageList->Image(0));
        DisplayParameterInConfigTree(parameter, row, true);
    }
    for (int column = 1; column < ParameterTree->ColumnCount(); ++column)
        ParameterTree->CalcOptimalColumnWidth(column);
    // The content width is the default; a stored width, raised to at least 50, replaces it when
    // the setting exists.
    int width = NameContentWidth();
    if (!widthKey_.empty()) {
        plat::SettingsStore store;
        if (store.OpenKey(widthKey_, false) && store.ValueExists(widthValueName_))
            width = std::max(50, store.ReadInteger(widthValueName_).value_or(width));
        store.CloseKey();
    }
    ParameterTree->SetColumnWidth(0, width);
    // Sharing again spreads the rest of the viewport once column 0 has its final width.
    ShareColumnWidths();
}

// While the key is empty, widths are neither read nor stored.
void TTreeConfigForm::SetNameWidthSetting(const std::string& key, const std::string& valueName)
{
    widthKey_ = key;
    widthValueName_ = valueName;
}

int TTreeConfigForm::NameContentWidth() const
{
    const QFontMetrics fm(ParameterTree->font());
    // Room for two pictures of the icon width, 16 when unset, plus 8 pixels.
    const int pictures = 2 * (ParameterTree->iconSize().width() > 0 ? ParameterTree->iconSize().width() : 16) + 8;
    int widest = 0;
    for (int row = 0; row < ParameterTree->Count(); ++row) {
        // Only rows with Level below 3 count, so deeper rows do not widen the column. Example:
        // indentation 20, level 1, icon 16 and a caption 100 pixels wide give 20*2 + 40 + 100 + 12
        // = 192, which the 200 floor raises to 200.
        const int level = ParameterTree->Level(row);
        if (level < 3)
            widest = std::max(widest, ParameterTree->indentation() * (level + 1) + pictures +
                                          fm.horizontalAdvance(ParameterTree->CellText(row, 0)) + 12);
    }
    return std::max(200, widest);
}

void TTreeConfigForm::NameColumnResized(int column, int, int newWidth)
{
    // Only the user's drag on the header counts; the view sizes its sections itself too.
    if (column != 0 || sizing_ || !dragging_ || widthKey_.empty())
        return;
    // The width is stored as dragged; the 50-pixel floor applies only when it is read back.
    plat::SettingsStore store;
    if (store.OpenKey(widthKey_, true))
        store.WriteInteger(widthValueName_, newWidth);
    store.CloseKey();
}

void TTreeConfigForm::InitConfigTreeExecute(const VlCfgConfigLayout* layout)
{
    // Only the pointer is kept, and rows hold pointers to its parameters, so the layout must stay
    // alive while the tree shows it.
    layout_ = layout;
    DisplayFormExecute();
}

void TTreeConfigForm::RefreshParameterInConfigTreeExecute()
{
    // build false lets the row's entry in rowFormats choose the format; with no row or parameter
    // nothing is drawn.
    const int row = ParameterTree->CaretIndex();
    DisplayParameterInConfigTree(RowParameter(row), row, false);
}

void TTreeConfigForm::RefreshAllParameterInTheConfigTreeExecute()
{
    // Label pictures are cleared first, so rows that are no longer marked lose their pictures.
    // build true here redraws each value row in the options' format, and skipping structures keeps
    // members from being added again.
    ParameterTree->ClearLabelPictures();
    for (int row = 0; row < ParameterTree->Count(); ++row) {
        const Parameter* parameter = ShownParameter(row);
        if (parameter && TreeRows::IsValueType(parameter->GetType()))
            DisplayParameterInConfigTree(parameter, row, true);
    }
}

void TTreeConfigForm::RefreshParameterRow(const Parameter& parameter)
{
    // A parameter with no row in the tree gives a negative row and is skipped.
    const int row = RowOf(parameter);
    if (row >= 0)
        DisplayParameterInConfigTree(&parameter, row, false);
}

void TTreeConfigForm::CollapsTreeExecute()
{
    // CursorGuard shows a wait cursor until the method returns; exceptions from the tree are
    // swallowed.
    plat::CursorGuard wait;
    try {
        ParameterTree->Collapse(-1);
    } catch (...) {}
}

void TTreeConfigForm::ExpandTreeExecute()
{
    plat::CursorGuard wait;
    try {
        ParameterTree->Expand(-1);
    } catch (...) {}
}

void TTreeConfigForm::ExpandMarked(const QColor& color)
{
    plat::CursorGuard wait;
    try {
        // Starting from a collapsed tree, only the chains leading to marked rows end up expanded.
        ParameterTree->Collapse(-1);
        if (actualColumn <= 0 || actualColumn >= ParameterTree->ColumnCount())
            return;
        // Each row whose actual cell has exactly this colour is expanded together with every
        // ancestor, up to the row whose Parent is -1.
        for (int row = 0; row < ParameterTree->Count(); ++row)
            if (ParameterTree->CellColor(row, actualColumn) == color)
                for (int up = row; up != -1; up = ParameterTree->Parent(up))
                    ParameterTree->Expand(up);
    } catch (...) {}
}

void TTreeConfigForm::ExpandTreeStdExecute()
{
    ExpandMarked(look_.standardDiff);
}

void TTreeConfigForm::ExpandTreeErrExecute()
{
    ExpandMarked(look_.error);
}

void TTreeConfigForm::FormResize()
{
    // With only the caption column there is nothing to share.
    if (ParameterTree->ColumnCount() > 1)
        ShareColumnWidths();
}

void TTreeConfigForm::ParameterTreeCaretChange()
{
    try {
        const Parameter* parameter = RowParameter(ParameterTree->CaretIndex());
        // No row gives NO_TYPE, which disables both. Numeric types allow format and value changes;
        // STRING allows only value changes.
        const uint32_t type = parameter ? parameter->GetType() : uint32_t(Parameter::NO_TYPE);
        const bool numeric = TreeRows::IsNumeric(type);
        SetEditing(numeric, numeric || type == Parameter::STRING);
    } catch (...) {
        SetEditing(false, false);
    }
}

void TTreeConfigForm::ChangeRowFormat(TreeDisplayFormat format)
{
    // The format is stored for the caret row and that row is redrawn, reading it back from
    // rowFormats; it lasts until the next full rebuild.
    const int row = ParameterTree->CaretIndex();
    if (row < 0 || size_t(row) >= rowFormats.size())
        return;
    rowFormats[size_t(row)] = format;
    RefreshParameterInConfigTreeExecute();
}

void TTreeConfigForm::ParameterChangeValueExecute()
{
    const Parameter* parameter = RowParameter(ParameterTree->CaretIndex());
    // Missing or read-only parameters never reach the editor, which is handed the form itself.
    if (!parameter || parameter->IsReadOnly())
        return;
    editor_.DisplayParameterForChangesExecute(*this);
}

void TTreeConfigForm::ParameterDisplayOptionsExecute()
{
    options_.DisplayTreeConfigOptionsExecute(this);
}

void TTreeConfigForm::ParameterTreeLButtonDblClkCell(int, int column)
{
    // Without an actual-value column in this build there is nothing to edit by double click.
    if (ParameterChangeValue->isEnabled() && options_.Columns().Shows(TreeColumns::Actual) && column == actualColumn)
        ParameterChangeValueExecute();
}

void TTreeConfigForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show loads the language texts and builds the tree; a language failure does
    // not stop the build.
    if (shown_)
        return;
    shown_ = true;
    try {
        InitFormWithActualLanguageExecute();
    } catch (...) {}
    DisplayFormExecute();
    FormResize();
}

void TTreeConfigForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

bool TTreeConfigForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ParameterTree->header()->viewport()) {
        // Press and release on the header viewport bracket a user drag; the event still goes on to
        // the base class.
        if (event->type() == QEvent::MouseButtonPress)
            dragging_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            dragging_ = false;
    }
    return QWidget::eventFilter(watched, event);
}

bool TTreeConfigForm::event(QEvent* event)
{
    // formActivated is emitted before the base class handles the activation.
    if (event->type() == QEvent::WindowActivate)
        emit formActivated();
    return QWidget::event(event);
}

void TTreeConfigForm::closeEvent(QCloseEvent* event)
{
    // formClosed is emitted before the base handling, so listeners hear of the close before
    // WA_DeleteOnClose deletes the form.
    emit formClosed();
    QWidget::closeEvent(event);
}
