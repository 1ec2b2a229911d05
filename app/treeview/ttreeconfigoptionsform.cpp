/*
 * Builds the tree options dialog: five radio buttons for the display format and six check boxes
 * for the value columns, above the OK, Cancel and Help row. Columns and SetColumns move a
 * TreeColumns between the check boxes, and FormatChoice turns the checked button's id into a
 * display format through TreeRows::FormatOf. DisplayTreeConfigOptionsExecute saves the columns and
 * the format before it runs the dialog modally. On OK it tells the tree to refill or rebuild; on
 * any other close it puts the saved choices back. The captions come from the language texts each
 * time the dialog is shown.
 */
#include "ttreeconfigoptionsform.h"

#include "dialogbuttons.h"
#include "langtext.h"
#include "ttreeconfigform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Language section that holds the dialog's title and captions.
constexpr const char* Section = "CONFIG_TREE_OPTIONS_FORM";
// Caption keys of the five format buttons, indexed by button id: 0 dec, 1 hex, 2 oct, 3 bin, 4
// data specific.
const char* const FormatKeys[] = {"data_format_dec", "data_format_hex", "data_format_oct", "data_format_bin",
                                  "data_format_data_spec"};
} // namespace

TTreeConfigOptionsForm::TTreeConfigOptionsForm(QWidget* parent) : TDialogBase(parent)
{
    setObjectName("TreeConfigOptionsForm");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint);
    resize(443, 293);
    auto* layout = new QVBoxLayout(this);

    FormatOptionsRadioGroup = new QGroupBox(this);
    auto* formats = new QGridLayout(FormatOptionsRadioGroup);
    FormatItems = new QButtonGroup(this);
    const char* const designTexts[] = {"dec", "hex", "oct", "bin", "data specific"};
    // The button id is the index, which FormatChoice and SetFormatChoice rely on; the grid holds
    // three per row, so item 4 goes to row 1, column 1.
    for (int i = 0; i < 5; ++i) {
        FormatItem[i] = new QRadioButton(designTexts[i], FormatOptionsRadioGroup);
        FormatItems->addButton(FormatItem[i], i);
        formats->addWidget(FormatItem[i], i / 3, i % 3);
    }
    // Data specific is the format every run starts with.
    FormatItem[DATA_SPECIFIC]->setChecked(true);
    layout->addWidget(FormatOptionsRadioGroup);

    ColumnsGroupBox = new QGroupBox(this);
    auto* columns = new QGridLayout(ColumnsGroupBox);
    int position = 0;
    for (QCheckBox** box : {&Format, &Address, &ActualParameter, &StandardParameter, &MinValue, &MaxValue}) {
        *box = new QCheckBox(ColumnsGroupBox);
        // Two boxes per row, so the sixth box (MaxValue, position 5) lands in row 2, column 1.
        columns->addWidget(*box, position / 2, position % 2);
        ++position;
    }
    Format->setObjectName("Format");
    Address->setObjectName("Address");
    ActualParameter->setObjectName("ActualParameter");
    StandardParameter->setObjectName("StandardParameter");
    MinValue->setObjectName("MinValue");
    MaxValue->setObjectName("MaxValue");
    // The column boxes start from a default TreeColumns, the same defaults for every run.
    SetColumns(TreeColumns());
    // The actual values are always shown.
    ActualParameter->setEnabled(false);
    layout->addWidget(ColumnsGroupBox);

    DialogButtons buttons = MakeDialogButtons(this);
    ButtonOK = buttons.ok;
    ButtonCancel = buttons.cancel;
    ButtonHelp = buttons.help;
    layout->addLayout(buttons.row);
}

TreeColumns TTreeConfigOptionsForm::Columns() const
{
    TreeColumns columns;
    columns.format = Format->isChecked();
    columns.address = Address->isChecked();
    columns.actual = ActualParameter->isChecked();
    columns.standard = StandardParameter->isChecked();
    columns.minimum = MinValue->isChecked();
    columns.maximum = MaxValue->isChecked();
    return columns;
}

void TTreeConfigOptionsForm::SetColumns(const TreeColumns& columns)
{
    Format->setChecked(columns.format);
    Address->setChecked(columns.address);
    ActualParameter->setChecked(columns.actual);
    StandardParameter->setChecked(columns.standard);
    MinValue->setChecked(columns.minimum);
    MaxValue->setChecked(columns.maximum);
}

TreeDisplayFormat TTreeConfigOptionsForm::FormatChoice() const
{
    return TreeRows::FormatOf(FormatItems->checkedId());
}

void TTreeConfigOptionsForm::SetFormatChoice(int item)
{
    // Ids outside 0..4 are ignored, including the -1 that checkedId gives when no button is
    // checked.
    if (item >= 0 && item < 5)
        FormatItem[item]->setChecked(true);
}

void TTreeConfigOptionsForm::DisplayTreeConfigOptionsExecute(TTreeConfigForm* tree)
{
    // The choices before the dialog opens, put back if it is not accepted.
    const TreeColumns columns = Columns();
    const int format = FormatItems->checkedId();
    if (exec() == QDialog::Accepted) {
        // Without a tree the accepted choices only stay in the dialog.
        if (!tree)
            return;
        // With the same columns only the rows need refilling, which also applies a new format; a
        // changed column set needs the full rebuild.
        if (Columns() == columns)
            tree->RefreshAllParameterInTheConfigTreeExecute();
        else
            tree->DisplayFormExecute();
        return;
    }
    // Cancel or closing the window undoes every change made in the dialog.
    SetColumns(columns);
    SetFormatChoice(format);
}

void TTreeConfigOptionsForm::showEvent(QShowEvent* event)
{
    // Captions are set before showing, so a language switched since the last opening takes effect.
    InitFormWithActualLanguageExecute();
    QDialog::showEvent(event);
}

void TTreeConfigOptionsForm::InitFormWithActualLanguageExecute()
{
    try {
        setWindowTitle(LangHeadline(Section));
        ColumnsGroupBox->setTitle(LangText(Section, "visible_columns"));
        Format->setText(LangText(Section, "visible_columns_format"));
        Address->setText(LangText(Section, "visible_columns_address"));
        ActualParameter->setText(LangText(Section, "visible_columns_actual"));
        StandardParameter->setText(LangText(Section, "visible_columns_standard"));
        MinValue->setText(LangText(Section, "visible_columns_min_value"));
        MaxValue->setText(LangText(Section, "visible_columns_max_value"));
        FormatOptionsRadioGroup->setTitle(LangText(Section, "data_format"));
        FormatItem[4]->setText(LangText(Section, FormatKeys[4]));
        for (int i = 0; i < 4; ++i)
            FormatItem[i]->setText(LangText(Section, FormatKeys[i]));
        ButtonOK->setText(LangText("BUTTONS", "ok"));
        ButtonCancel->setText(LangText("BUTTONS", "cancel"));
        ButtonHelp->setText(LangText("BUTTONS", "help"));
    } catch (...) {
        // The captions set so far stay.
    }
}
