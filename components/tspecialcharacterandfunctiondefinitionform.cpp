/*
 * Edits a short byte string in a modal dialog. Typed keys and table picks go to the
 * SpecialCharacterValue, never straight into the line edit, and the edit is redrawn from that
 * value after each change. SetValueAndTable must run before the dialog is used: it stores the
 * table and the value, shows the value, sets the language texts, fills the special character grid
 * and hides the function grid. The radio buttons switch the value's mode and redraw it as ASCII,
 * Hex or Define, and GetValue and GetOriginalValue read the results back from the value.
 */
#include "tspecialcharacterandfunctiondefinitionform.h"

#include "dialogbuttons.h"
#include "langtext.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The dialog's own texts come from kSection; the data format group and its radio captions are read
// from kTreeOptions.
const char* kSection = "SPECIAL_CHARACTER_AND_FUNCTION_DEFFINITION";
const char* kTreeOptions = "CONFIG_TREE_OPTIONS_FORM";

// Each grid is read-only with single whole-row selection and hidden headers, so the table's own
// row 0 acts as the heading row; columns default to 120 pixels wide and rows to 24 high.
QTableWidget* MakeGrid(QWidget* parent, const char* name)
{
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(120);
    grid->verticalHeader()->setDefaultSectionSize(24);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}
} // namespace

// Maps each byte to one character, so the string keeps its length on screen. Codes 0 to 31 become
// the Unicode control pictures from U+2400, so byte 2 shows as U+2402. Code 127 becomes U+2421,
// and every other byte becomes the Latin-1 character of the same code.
QString VisibleCharacters(const std::string& text)
{
    QString out;
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32)
            out += QChar(0x2400 + code);
        else if (code == 127)
            out += QChar(0x2421);
        else
            out += QChar(code);
    }
    return out;
}

TSpecialCharacterAndFunctionDefinitionForm::TSpecialCharacterAndFunctionDefinitionForm(QWidget* parent)
    : TDialogBase(parent)
{
    setObjectName("SpecialCharacterAndFunctionDefinitionForm");
    setWindowTitle("Special character definition");

    // These captions are the design texts; InitLanguageExecute replaces them when language texts
    // exist.
    StringInputLabel = new QLabel("Data input", this);
    StringInputLabel->setObjectName("StringInputLabel");
    StringInputEdit = new QLineEdit(this);
    StringInputEdit->setObjectName("StringInputEdit");
    StringInputEdit->setFont(QFont("Monospace"));
    // Every key aimed at the edit passes eventFilter first, which turns it into a code for the
    // value.
    StringInputEdit->installEventFilter(this);

    OutputModeGroupBox = new QGroupBox("Data format", this);
    OutputModeGroupBox->setObjectName("OutputModeGroupBox");
    OutputModeAsciiRadioButton = new QRadioButton("ASCII", OutputModeGroupBox);
    OutputModeAsciiRadioButton->setObjectName("OutputModeAsciiRadioButton");
    OutputModeHexRadioButton = new QRadioButton("Hex", OutputModeGroupBox);
    OutputModeHexRadioButton->setObjectName("OutputModeHexRadioButton");
    OutputModeDefineRadioButton = new QRadioButton("Define", OutputModeGroupBox);
    OutputModeDefineRadioButton->setObjectName("OutputModeDefineRadioButton");
    auto* modes = new QHBoxLayout(OutputModeGroupBox);
    modes->addWidget(OutputModeAsciiRadioButton);
    modes->addWidget(OutputModeHexRadioButton);
    modes->addWidget(OutputModeDefineRadioButton);
    connect(OutputModeAsciiRadioButton, &QRadioButton::clicked, this, [this] { OutputModeAsciiRadioButtonClick(); });
    connect(OutputModeHexRadioButton, &QRadioButton::clicked, this, [this] { OutputModeHexRadioButtonClick(); });
    connect(OutputModeDefineRadioButton, &QRadioButton::clicked, this, [this] { OutputModeDefineRadioButtonClick(); });

    SpecialCharacterLabel = new QLabel("Special character table", this);
    SpecialCharacterLabel->setObjectName("SpecialCharacterLabel");
    SpecialCharacterStringGrid = MakeGrid(this, "SpecialCharacterStringGrid");
    // Only the row counts for a pick; the clicked column is ignored because GridClick always reads
    // the code from column 0.
    connect(SpecialCharacterStringGrid, &QTableWidget::cellClicked, this,
            [this](int row, int) { SpecialCharacterStringGridClick(row); });
    FunctionLabel = new QLabel("Function table", this);
    FunctionLabel->setObjectName("FunctionLabel");
    FunctionStringGrid = MakeGrid(this, "FunctionStringGrid");
    connect(FunctionStringGrid, &QTableWidget::cellClicked, this,
            [this](int row, int) { FunctionStringGridClick(row); });

    const DialogButtons buttons = MakeDialogButtons(this);
    ButtonOK = buttons.ok;
    ButtonCancel = buttons.cancel;
    ButtonHelp = buttons.help;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringInputLabel);
    layout->addWidget(StringInputEdit);
    layout->addWidget(OutputModeGroupBox);
    layout->addWidget(SpecialCharacterLabel);
    // Each grid gets stretch factor 1, so the grids split the height the other widgets leave.
    layout->addWidget(SpecialCharacterStringGrid, 1);
    layout->addWidget(FunctionLabel);
    layout->addWidget(FunctionStringGrid, 1);
    layout->addLayout(buttons.row);
    setFixedSize(540, 520);
}

// The order matters. The table is stored before anything is shown, because the string and Define
// views read it. The grid is filled after InitLanguageExecute, because its heading row copies the
// radio captions that step sets. InitControlExecute runs after filling, so no row starts selected.
void TSpecialCharacterAndFunctionDefinitionForm::SetValueAndTable(QObject*, const std::string& value, int maximumLength,
                                                                  StringMap table)
{
    table_ = std::move(table);
    value_.Set(value, maximumLength);
    // The value is shown as it is first; control bytes appear as control pictures only while the
    // value's mode is Ascii.
    ShowASCIIExecute();
    InitLanguageExecute();
    FillStringGrid(this, SpecialCharacterStringGrid, table_);
    // The function table plays no part: the special characters take its room.
    FunctionStringGrid->hide();
    FunctionLabel->hide();
    InitControlExecute();
    DisplayParameterExecute();
}

std::string TSpecialCharacterAndFunctionDefinitionForm::GetValue(QObject*) const
{
    return value_.Value();
}

std::string TSpecialCharacterAndFunctionDefinitionForm::GetOriginalValue(QObject*) const
{
    return value_.OriginalValue();
}

// The row count is the table size plus one heading row, and the column count is the size of the
// first entry. For example, 5 entries of 3 strings make 6 rows by 3 columns. An empty table leaves
// one heading row with no columns. Entries shorter than the first leave empty cells, and longer
// ones are cut at the column count.
void TSpecialCharacterAndFunctionDefinitionForm::FillStringGrid(QObject*, QTableWidget* grid, const StringMap& table)
{
    grid->clear();
    grid->setRowCount(static_cast<int>(table.size()) + 1);
    grid->setColumnCount(table.empty() ? 0 : static_cast<int>(table.begin()->second.size()));
    // The headings copy the three radio captions, so at most the first three columns get one.
    const QString captions[] = {OutputModeAsciiRadioButton->text(), OutputModeHexRadioButton->text(),
                                OutputModeDefineRadioButton->text()};
    for (int c = 0; c < grid->columnCount() && c < 3; ++c) {
        auto* item = new QTableWidgetItem(captions[c]);
        item->setFlags(Qt::ItemIsEnabled); // the heading row cannot be picked
        grid->setItem(0, c, item);
    }
    int r = 1;
    // Entries fill rows 1 onward in the table's iteration order; only each entry's strings are
    // shown, not its key.
    for (const auto& [key, row] : table) {
        for (size_t c = 0; c < row.size() && static_cast<int>(c) < grid->columnCount(); ++c)
            grid->setItem(r, static_cast<int>(c), new QTableWidgetItem(QString::fromLatin1(row[c])));
        ++r;
    }
}

void TSpecialCharacterAndFunctionDefinitionForm::InitLanguageExecute()
{
    if (!LangTextsExist())
        return;
    try {
        setWindowTitle(LangHeadline(kSection));
        StringInputLabel->setText(LangText(kSection, "data_input"));
        OutputModeGroupBox->setTitle(LangText(kTreeOptions, "data_format"));
        OutputModeHexRadioButton->setText(LangText(kTreeOptions, "data_format_hex"));
        OutputModeDefineRadioButton->setText(LangText(kTreeOptions, "data_format_data_spec"));
        SpecialCharacterLabel->setText(LangText(kSection, "special_character_table"));
        FunctionLabel->setText(LangText(kSection, "function_table"));
        ButtonOK->setText(LangText("BUTTONS", "ok"));
        ButtonCancel->setText(LangText("BUTTONS", "cancel"));
        ButtonHelp->setText(LangText("BUTTONS", "help"));
    } catch (...) {
        // The remaining captions stay as they were.
    }
}

void TSpecialCharacterAndFunctionDefinitionForm::InitControlExecute()
{
    // Clearing the selections means no row looks picked when the dialog starts.
    SpecialCharacterStringGrid->clearSelection();
    FunctionStringGrid->clearSelection();
}

void TSpecialCharacterAndFunctionDefinitionForm::ShowText(const std::string& text)
{
    // Only Ascii mode turns control bytes into control pictures; the Hex and Define texts are
    // shown byte for byte as Latin-1.
    StringInputEdit->setText(value_.Mode() == SpecialCharacterValue::Ascii ? VisibleCharacters(text)
                                                                           : QString::fromLatin1(text));
    StringInputEdit->setCursorPosition(StringInputEdit->text().size());
}

void TSpecialCharacterAndFunctionDefinitionForm::ShowStringExecute()
{
    // Shows the text the value builds from itself and the table; this is the view drawn after
    // every key and every successful pick.
    ShowText(value_.Text(table_));
}

void TSpecialCharacterAndFunctionDefinitionForm::ShowASCIIExecute()
{
    ShowText(value_.Value());
}

void TSpecialCharacterAndFunctionDefinitionForm::ShowHexExecute()
{
    ShowText(SpecialCharacterValue::HexText(value_.Value()));
}

void TSpecialCharacterAndFunctionDefinitionForm::ShowDefineExecute()
{
    ShowText(SpecialCharacterValue::DefineText(value_.Value(), table_, value_.Mode()));
}

void TSpecialCharacterAndFunctionDefinitionForm::OutputModeAsciiRadioButtonClick()
{
    // Each mode button sets the value's mode first, because ShowText and the Define text both read
    // it, and then redraws in that form.
    value_.SetMode(SpecialCharacterValue::Ascii);
    ShowASCIIExecute();
}

void TSpecialCharacterAndFunctionDefinitionForm::OutputModeHexRadioButtonClick()
{
    value_.SetMode(SpecialCharacterValue::Hex);
    ShowHexExecute();
}

void TSpecialCharacterAndFunctionDefinitionForm::OutputModeDefineRadioButtonClick()
{
    value_.SetMode(SpecialCharacterValue::Define);
    ShowDefineExecute();
}

void TSpecialCharacterAndFunctionDefinitionForm::GridClick(QTableWidget* grid, int row, bool appendOnly)
{
    // Row 0 holds the headings and is not a pick.
    if (row < 1 || row >= grid->rowCount())
        return;
    // The picked code is the text of the row's column 0 as Latin-1 bytes; a missing cell gives an
    // empty code.
    const QTableWidgetItem* cell = grid->item(row, 0);
    const std::string code = cell ? cell->text().toLatin1().toStdString() : std::string();
    // A pick the value refuses only beeps and leaves the display as it was. Either way the row is
    // selected and focus goes back to the edit so typing can go on.
    if (value_.PickCode(code, appendOnly))
        ShowStringExecute();
    else
        QApplication::beep();
    grid->selectRow(row);
    StringInputEdit->setFocus();
}

void TSpecialCharacterAndFunctionDefinitionForm::SpecialCharacterStringGridClick(int row)
{
    GridClick(SpecialCharacterStringGrid, row, false);
}

void TSpecialCharacterAndFunctionDefinitionForm::FunctionStringGridClick(int row)
{
    // The function grid asks the value for an append-only pick, while the special character grid
    // asks for an ordinary one.
    GridClick(FunctionStringGrid, row, true);
}

void TSpecialCharacterAndFunctionDefinitionForm::StringInputEditKeyPress(unsigned char code)
{
    // A rejected key only beeps; the value is redrawn in every case.
    if (value_.TypeKey(code) == SpecialCharacterValue::KeyResult::Beep)
        QApplication::beep();
    ShowStringExecute();
}

bool TSpecialCharacterAndFunctionDefinitionForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the edit are taken here; every other event goes to the default filter.
    if (watched != StringInputEdit || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    int code = -1;
    // Backspace is checked before the Ctrl letters, so it always gives 8. Ctrl+A to Ctrl+Z give 1
    // to 26, and any other key gives the first character of its text.
    if (key->key() == Qt::Key_Backspace)
        code = 8;
    else if ((key->modifiers() & Qt::ControlModifier) && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
        code = key->key() - Qt::Key_A + 1; // Ctrl+B gives STX
    else if (!key->text().isEmpty())
        code = key->text().at(0).unicode();
    if (code < 0)
        return QDialog::eventFilter(watched, event); // cursor keys and the like move the caret only
    if (code > 255)
        code = 128; // outside Latin-1: dropped like any code above 127
    // Returning true swallows the key, so the edit never inserts it itself; its text changes only
    // through ShowText.
    StringInputEditKeyPress(static_cast<unsigned char>(code));
    return true;
}
