/*
 * Runs the two element-number picker dialogs. A shared base builds the numbered board, the
 * read-only text of the choice and the Clear, OK, Cancel and Help buttons, and sends the board's
 * drag-over and release signals on to the derived dialog's OnDragOver and OnEndDrag. Each derived
 * dialog keeps a length mode and its counts. FormShow copies them into the Shown* fields, and
 * every later change goes through DisplaySelectedLengthExecute, which resets the board's looks,
 * corrects the counts for the code type, writes the text, marks the chosen numbers and enables OK
 * only when something is chosen and differs from that copy. The 1 to 63 dialog keeps three counts
 * in list or interval mode; the 1 to 50 dialog keeps five counts, a range or FREE.
 */
#include "elementnumberpicker.h"

#include "dialogbuttons.h"
#include "elementnumbers.h"
#include "langtext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using Look = ElementNumberBoard::Look;

TCodeElementNumberButtonForm* CodeElementNumberButtonForm = nullptr;
TCodeElementNumberOemForm* CodeElementNumberOemForm = nullptr;

// ---- shared dialog

ElementNumberPickerDialog::ElementNumberPickerDialog(int count, bool oem, QWidget* parent)
    : TDialogBase(parent), oem_(oem)
{
    setWindowTitle("Number of element");
    ButtonsGroupBox = new ElementNumberBoard(count, this);
    // The board asks through the accept pointer, so the virtual OnDragOver decides both the green
    // highlight and whether a drop on target counts.
    connect(ButtonsGroupBox, &ElementNumberBoard::DraggedOver, this,
            [this](int target, int dragged, bool* accept) { *accept = OnDragOver(target, dragged); });
    connect(ButtonsGroupBox, &ElementNumberBoard::Released, this,
            [this](int dragged, int target) { OnEndDrag(dragged, target); });

    EditGroupBox = new QGroupBox(this);
    EditGroupBox->setObjectName("EditGroupBox");
    ElementNumberEdit = new QLineEdit(EditGroupBox);
    ElementNumberEdit->setObjectName("ElementNumberEdit");
    // Only DisplaySelectedLengthExecute writes this text; the user can neither type into it nor
    // focus it.
    ElementNumberEdit->setReadOnly(true);
    ElementNumberEdit->setEnabled(false);
    ButtonClear = new QPushButton("Clear", EditGroupBox);
    ButtonClear->setObjectName("ButtonClear");
    auto* editLayout = new QHBoxLayout(EditGroupBox);
    editLayout->addWidget(ElementNumberEdit, 1);
    editLayout->addWidget(ButtonClear);

    const DialogButtons buttons = MakeDialogButtons(this);
    ButtonOK = buttons.ok;
    ButtonCancel = buttons.cancel;
    ButtonHelp = buttons.help;
    // OK stays off until DisplaySelectedLengthExecute sees a choice that differs from the copy
    // taken at show time.
    ButtonOK->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ButtonsGroupBox);
    layout->addWidget(EditGroupBox);
    layout->addLayout(buttons.row);
    // With a fixed-size constraint the dialog takes its layout's size hint and cannot be resized,
    // so the board's minimum height decides the height.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ElementNumberPickerDialog::showEvent(QShowEvent* event)
{
    // FormShow runs before the base handler, so the Shown* copy, the texts and the board's looks
    // are ready when the dialog appears.
    FormShow();
    QDialog::showEvent(event);
}

void ElementNumberPickerDialog::ApplyTexts(uint8_t codeType)
{
    // A throw stops at the failing line: texts set before it keep their new values, and the rest
    // keep their old ones.
    try {
        // Code types without a caption key keep the current title.
        if (const char* key = ElementNumbers::CaptionKey(codeType))
            setWindowTitle(LangText("CONFIGURATION", key));
        ButtonClear->setText(LangText("BUTTONS", "clear"));
        ButtonOK->setText(LangText("BUTTONS", "ok"));
        ButtonCancel->setText(LangText("BUTTONS", "cancel"));
        ButtonHelp->setText(LangText("BUTTONS", "help"));
    } catch (...) {
        // Texts stay as they were.
    }
}

void ElementNumberPickerDialog::InitButtonsExecute()
{
    for (int n = 1; n <= ButtonsGroupBox->Count(); ++n)
        ButtonsGroupBox->SetLook(n, Look::Offered);
}

void ElementNumberPickerDialog::InitButtonsCodeSpecificExecute()
{
    // Every number is first reset to Offered; then any number the code type refuses gets
    // NotOffered. The oem_ flag selects the 1 to 50 rules, so for code type 2 the 1 to 50 board
    // refuses 50.
    InitButtonsExecute();
    const uint8_t type = CurrentCodeType();
    for (int n = 1; n <= ButtonsGroupBox->Count(); ++n)
        if (!ElementNumbers::IsOffered(type, n, oem_))
            ButtonsGroupBox->SetLook(n, Look::NotOffered);
}

void ElementNumberPickerDialog::MarkRange(int from, int to)
{
    // The range is clamped to the board; for example, MarkRange(0, 70) on the 63 board visits 1 to
    // 63. Numbers the board reports as disabled keep their look.
    for (int n = std::max(from, 1); n <= std::min(to, ButtonsGroupBox->Count()); ++n)
        if (ButtonsGroupBox->IsEnabled(n))
            ButtonsGroupBox->SetLook(n, Look::Chosen);
}

namespace {

// Drag feedback shared by both pickers: faces back, then green from the dragged number up.
bool DragOverBoard(ElementNumberBoard* board, int target, int dragged, int length1)
{
    // Every highlight is cleared first, so pulling the drag back drops the green from numbers it
    // has left.
    for (int n = 1; n <= board->Count(); ++n)
        if (board->IsEnabled(n))
            board->SetHighlighted(n, false);
    // A range can only start from an empty choice: once Length1 is set, nothing is highlighted and
    // no drop is accepted.
    if (target == 0 || target == dragged || length1 != 0)
        return false;
    // A target below the dragged number highlights nothing but still returns true; for example,
    // dragged 10 and target 4 accepts, and OnEndDrag then ignores that drop because dragged is not
    // below target.
    for (int n = dragged; n <= target; ++n)
        if (board->IsEnabled(n))
            board->SetHighlighted(n, true);
    return true;
}

void MarkChosen(ElementNumberBoard* board, int number)
{
    // A count of 0 means unset and is never marked; counts off the board are skipped too.
    if (number >= 1 && number <= board->Count())
        board->SetLook(number, Look::Chosen);
}

} // namespace

// ---- 1 to 63

TCodeElementNumberButtonForm::TCodeElementNumberButtonForm(QWidget* parent)
    : ElementNumberPickerDialog(63, false, parent)
{
    setObjectName("CodeElementNumberButtonForm");
}

int TCodeElementNumberButtonForm::NormaliseElementCount(uint8_t codeType, int count)
{
    return ElementNumbers::Normalise(codeType, count);
}

bool TCodeElementNumberButtonForm::IsElementCountValid(uint8_t codeType, int count)
{
    // Valid means the correction leaves the count as it is; for example, for code type 1 a count
    // of 7 becomes 8, so 7 is invalid.
    return NormaliseElementCount(codeType, count) == count;
}

std::string TCodeElementNumberButtonForm::FormatElementNumberText(int lengthMode, int length1, int length2, int length3)
{
    return ElementNumbers::FormatButtonText(lengthMode, length1, length2, length3);
}

void TCodeElementNumberButtonForm::FormShow()
{
    // The Shown* fields are the baseline that DisplaySelectedLengthExecute compares against to
    // enable OK.
    ApplyTexts(CodeType);
    ShownLengthMode = LengthMode;
    ShownLength1 = Length1;
    ShownLength2 = Length2;
    ShownLength3 = Length3;
    DisplaySelectedLengthExecute();
}

bool TCodeElementNumberButtonForm::OnDragOver(int target, int dragged)
{
    return DragOverBoard(ButtonsGroupBox, target, dragged, Length1);
}

void TCodeElementNumberButtonForm::OnEndDrag(int dragged, int target)
{
    // An accepted drop replaces the choice with the interval dragged-target in mode 64, and a drop
    // with dragged not below target changes nothing. A click fills the first empty count of three;
    // once all three are set, a click is ignored.
    if (target != 0) {
        if (dragged < target) {
            Length1 = dragged;
            Length2 = target;
            LengthMode = 64;
        }
    } else if (Length1 == 0) {
        Length1 = dragged;
        LengthMode = 0;
    } else if (Length2 == 0) {
        Length2 = dragged;
        LengthMode = 0;
    } else if (Length3 == 0) {
        // The third count keeps the mode, so after an interval the third count is added next to
        // the range.
        Length3 = dragged;
    }
    DisplaySelectedLengthExecute();
}

void TCodeElementNumberButtonForm::ButtonClearClick()
{
    LengthMode = Length1 = Length2 = Length3 = 0;
    DisplaySelectedLengthExecute();
}

void TCodeElementNumberButtonForm::DisplaySelectedLengthExecute()
{
    // Looks are rebuilt from scratch each time, so marks from the previous choice never linger.
    InitButtonsExecute();
    InitButtonsCodeSpecificExecute();
    // The correction writes back into the fields; for example, for code type 6 a count of 10
    // becomes 8, and that alone can make the choice differ from the Shown* copy.
    Length1 = NormaliseElementCount(CodeType, Length1);
    Length2 = NormaliseElementCount(CodeType, Length2);
    Length3 = NormaliseElementCount(CodeType, Length3);
    ElementNumberEdit->setText(QString::fromStdString(FormatElementNumberText(LengthMode, Length1, Length2, Length3)));
    // In list mode each count is marked alone; in interval mode every enabled number from Length1
    // to Length2 is marked.
    if (LengthMode == 0) {
        MarkChosen(ButtonsGroupBox, Length1);
        MarkChosen(ButtonsGroupBox, Length2);
    } else {
        MarkRange(Length1, Length2);
    }
    MarkChosen(ButtonsGroupBox, Length3);
    // All three counts are used, so the board takes no more picks until Clear.
    if (Length3 != 0)
        ButtonsGroupBox->DisableAll();
    const bool changed =
        LengthMode != ShownLengthMode || Length1 != ShownLength1 || Length2 != ShownLength2 || Length3 != ShownLength3;
    // OK needs at least a first count and a difference from the state at show time.
    ButtonOK->setEnabled(Length1 != 0 && changed);
}

// ---- DXR 19: 1 to 50 and FREE

TCodeElementNumberOemForm::TCodeElementNumberOemForm(QWidget* parent)
    : ElementNumberPickerDialog(50, true, parent), Lengths{&Length1, &Length2, &Length3, &Length4, &Length5}
{
    setObjectName("CodeElementNumberOemForm");
    ElementNumberButtonFree = new QPushButton("FREE", ButtonsGroupBox);
    ElementNumberButtonFree->setObjectName("ElementNumberButtonFree");
    // Board coordinates with a 32-pixel pitch: x 72 and y 212 put the button in the seventh row
    // from the third column, spanning six cells (190 wide). The minimum height of 252 makes room
    // for that row.
    ElementNumberButtonFree->setGeometry(8 + 2 * 32, 20 + 6 * 32, 6 * 32 - 2, 30);
    ButtonsGroupBox->setMinimumHeight(20 + 7 * 32 + 8);
    connect(ElementNumberButtonFree, &QPushButton::clicked, this, [this] { ElementNumberButtonFreeClick(); });
}

int TCodeElementNumberOemForm::NormaliseElementCount(uint8_t codeType, int count)
{
    return ElementNumbers::NormaliseOem(codeType, count);
}

bool TCodeElementNumberOemForm::IsElementCountValid(uint8_t codeType, int count)
{
    return NormaliseElementCount(codeType, count) == count;
}

std::string TCodeElementNumberOemForm::FormatElementNumberText(int lengthMode, int length1, int length2, int length3,
                                                               int length4, int length5)
{
    const int lengths[5] = {length1, length2, length3, length4, length5};
    return ElementNumbers::FormatOemText(lengthMode, lengths);
}

void TCodeElementNumberOemForm::FormShow()
{
    ApplyTexts(CodeType);
    ShownLengthMode = LengthMode;
    ShownLength1 = Length1;
    ShownLength2 = Length2;
    ShownLength3 = Length3;
    ShownLength4 = Length4;
    ShownLength5 = Length5;
    // FREE is offered again only after Clear, so a shown choice has to be cleared before it can be
    // switched to FREE.
    ElementNumberButtonFree->setEnabled(false);
    DisplaySelectedLengthExecute();
}

bool TCodeElementNumberOemForm::OnDragOver(int target, int dragged)
{
    return DragOverBoard(ButtonsGroupBox, target, dragged, Length1);
}

void TCodeElementNumberOemForm::OnEndDrag(int dragged, int target)
{
    // A drop makes the range mode 1. A click fills the first of the five empty counts and returns
    // to list mode; when all five are set, the click changes nothing.
    if (target != 0) {
        if (dragged < target) {
            Length1 = dragged;
            Length2 = target;
            LengthMode = 1;
            ElementNumberButtonFree->setEnabled(false);
        }
    } else {
        for (int* length : Lengths) {
            if (*length == 0) {
                *length = dragged;
                LengthMode = 0;
                ElementNumberButtonFree->setEnabled(false);
                break;
            }
        }
    }
    DisplaySelectedLengthExecute();
}

void TCodeElementNumberOemForm::ButtonClearClick()
{
    LengthMode = 0;
    for (int* length : Lengths)
        *length = 0;
    ElementNumberButtonFree->setEnabled(true);
    DisplaySelectedLengthExecute();
}

void TCodeElementNumberOemForm::ElementNumberButtonFreeClick()
{
    // The counts are kept; mode 2 alone makes the text read FREE and marks the whole board.
    LengthMode = 2;
    DisplaySelectedLengthExecute();
}

void TCodeElementNumberOemForm::DisplaySelectedLengthExecute()
{
    // Codes with only two lengths allowed take clicks, no ranges.
    ButtonsGroupBox->SetDragEnabled(CodeType != 6 && CodeType != 7);
    InitButtonsExecute();
    InitButtonsCodeSpecificExecute();
    // Counts are clamped to 0 to 50 first; for example, 63 becomes 50, and with code type 2 a
    // count of 50 becomes 49.
    for (int* length : Lengths)
        *length = NormaliseElementCount(CodeType, *length);
    ElementNumberEdit->setText(
        QString::fromStdString(FormatElementNumberText(LengthMode, Length1, Length2, Length3, Length4, Length5)));
    if (LengthMode == 2) {
        MarkRange(1, ButtonsGroupBox->Count());
    } else if (LengthMode == 1) {
        // A range is shown in green rather than with the chosen look. The board is then disabled,
        // keeping those colours, until Clear.
        for (int n = std::max(Length1, 1); n <= std::min(Length2, ButtonsGroupBox->Count()); ++n)
            if (ButtonsGroupBox->IsEnabled(n))
                ButtonsGroupBox->SetHighlighted(n, true);
        ButtonsGroupBox->DisableAll();
    } else {
        bool all = true;
        for (int* length : Lengths) {
            MarkChosen(ButtonsGroupBox, *length);
            all = all && *length != 0;
        }
        // With all five counts set, the board takes no more picks.
        if (all)
            ButtonsGroupBox->DisableAll();
    }
    const bool changed = LengthMode != ShownLengthMode || Length1 != ShownLength1 || Length2 != ShownLength2 ||
                         Length3 != ShownLength3 || Length4 != ShownLength4 || Length5 != ShownLength5;
    // FREE counts as a choice even with no first count.
    ButtonOK->setEnabled((Length1 != 0 || LengthMode == 2) && changed);
}
