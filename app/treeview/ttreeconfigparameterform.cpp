/*
 * Edits the parameter of the tree's caret row in a modal dialog. Prepare reads that parameter, its
 * actual and standard values from CfgValueSource and its limits, and picks an editor by type: a
 * plain edit for strings, an edit with a radix strip for byte, word, dword and bitfield numbers, a
 * list for bits, selections and characters, or none at all. While the dialog is open, typing, the
 * arrow buttons and list choices keep actValue within minLimit..maxLimit and mark an entry that
 * had to be clamped. On OK, Commit writes a changed value through CfgChangeEntry and stores the
 * chosen radix in the tree's rowFormats. Prepare has to run before exec and Commit, because tree_,
 * parameter_ and row_ come from it.
 */
#include "ttreeconfigparameterform.h"

#include "dialogbuttons.h"
#include "langtext.h"
#include "qt/treelist.h"
#include "ttreeconfigform.h"

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Language section for this dialog's own captions.
constexpr const char* Section = "CONFIG_TREE_PARAMETER_FORM";
// Section of the texts shared with the configuration, such as the boolean names and the
// out-of-range text.
constexpr const char* Configuration = "CONFIGURATION";

// One out-of-range text for the value labels, the list placeholder and the range caption.
QString OutOfRange()
{
    return LangText(Configuration, "data_out_of_range");
}

QString Decimal(int64_t value)
{
    return QString::number(value);
}

} // namespace

TTreeConfigParameterForm::TTreeConfigParameterForm(QWidget* parent) : TDialogBase(parent)
{
    setObjectName("TreeConfigParameterForm");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint);
    resize(449, 243);
    auto* layout = new QVBoxLayout(this);
    ParameterName = new QLabel(this);
    QFont bold = ParameterName->font();
    bold.setBold(true);
    ParameterName->setFont(bold);
    ParameterName->setAlignment(Qt::AlignCenter);
    layout->addWidget(ParameterName);

    ParameterGroupBox = new QGroupBox(this);
    auto* group = new QVBoxLayout(ParameterGroupBox);
    ParameterActValueLabel = new QLabel(ParameterGroupBox);
    group->addWidget(ParameterActValueLabel);
    ParameterActValueComboBox = new QComboBox(ParameterGroupBox);
    group->addWidget(ParameterActValueComboBox);
    ParameterActValueMaskEditPanel = new QFrame(ParameterGroupBox);
    auto* panel = new QHBoxLayout(ParameterActValueMaskEditPanel);
    panel->setContentsMargins(1, 0, 1, 0);
    ParameterActValueMaskEditRadix = new QFrame(ParameterActValueMaskEditPanel);
    // The strip holds the radix letter and the two arrow buttons side by side.
    ParameterActValueMaskEditRadix->setFixedWidth(30);
    auto* strip = new QHBoxLayout(ParameterActValueMaskEditRadix);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    ParameterActValueMaskEditRadixLabel = new QLabel("d", ParameterActValueMaskEditRadix);
    // A click on the radix letter opens the radix menu (see eventFilter).
    ParameterActValueMaskEditRadixLabel->installEventFilter(this);
    strip->addWidget(ParameterActValueMaskEditRadixLabel);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    ParameterActValueMaskEditRadixBitBtnUP = new QToolButton(ParameterActValueMaskEditRadix);
    ParameterActValueMaskEditRadixBitBtnUP->setArrowType(Qt::UpArrow);
    ParameterActValueMaskEditRadixBitBtnDOWN = new QToolButton(ParameterActValueMaskEditRadix);
    ParameterActValueMaskEditRadixBitBtnDOWN->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {ParameterActValueMaskEditRadixBitBtnUP, ParameterActValueMaskEditRadixBitBtnDOWN}) {
        arrow->setFixedSize(14, 10);
        arrows->addWidget(arrow);
    }
    strip->addLayout(arrows);
    panel->addWidget(ParameterActValueMaskEditRadix);
    ParameterActValueMaskEdit = new QLineEdit(ParameterActValueMaskEditPanel);
    ParameterActValueMaskEdit->setFont(QFont("Monospace"));
    // Keys typed into the edit are filtered by the current radix (see eventFilter).
    ParameterActValueMaskEdit->installEventFilter(this);
    panel->addWidget(ParameterActValueMaskEdit);
    group->addWidget(ParameterActValueMaskEditPanel);
    layout->addWidget(ParameterGroupBox);

    auto* values = new QGridLayout;
    // Each value gets a caption label in column 0 and its text in column 1, one row per value.
    auto pair = [&](QLabel*& caption, QLabel*& value, int row) {
        caption = new QLabel(this);
        value = new QLabel(this);
        values->addWidget(caption, row, 0);
        values->addWidget(value, row, 1);
    };
    pair(ParameterStdValueLabel, ParameterStdValue, 0);
    pair(ParameterMaxValueLabel, ParameterMaxValue, 1);
    pair(ParameterMinValueLabel, ParameterMinValue, 2);
    pair(ParameterAddressLabel, ParameterAddress, 3);
    layout->addLayout(values);

    DialogButtons buttons = MakeDialogButtons(this);
    ButtonOK = buttons.ok;
    ButtonCancel = buttons.cancel;
    ButtonHelp = buttons.help;
    // Return in the value's edit or list is OK, as in any dialog of values.
    ButtonOK->setDefault(true);
    layout->addLayout(buttons.row);

    RadixPopupMenu = new QMenu(this);
    // Checkable radix actions; SetRadix keeps exactly one of them checked.
    dec = RadixPopupMenu->addAction("dec", this, [this] { decClick(); });
    hex = RadixPopupMenu->addAction("hex", this, [this] { hexClick(); });
    oct = RadixPopupMenu->addAction("oct", this, [this] { octClick(); });
    bin = RadixPopupMenu->addAction("bin", this, [this] { binClick(); });
    for (QAction* item : {dec, hex, oct, bin})
        item->setCheckable(true);
    dec->setChecked(true);

    // The arrows step actValue within the limits and then show it again in the current radix.
    connect(ParameterActValueMaskEditRadixBitBtnUP, &QToolButton::clicked, this,
            [this] { ChangeValueControlArrowUpExecute(); });
    connect(ParameterActValueMaskEditRadixBitBtnDOWN, &QToolButton::clicked, this,
            [this] { ChangeValueControlArrowDownExecute(); });
    // Every text change, including the ones the dialog makes itself, reads the value again and
    // checks its range.
    connect(ParameterActValueMaskEdit, &QLineEdit::textChanged, this, [this] { ParameterActValueMaskEditChange(); });
    // activated fires only on a choice the user makes, so setCurrentIndex in Prepare does not
    // change actValue.
    connect(ParameterActValueComboBox, &QComboBox::activated, this, [this] { ParameterActValueComboBoxChange(); });
}

// Digit counts are indexed by radix (dec, hex, oct, bin) and fit the widest value of the width: a
// word takes 5 decimal digits (65535), 4 hex (FFFF), 6 octal (177777) and 16 binary. A bitfield
// counts as a byte. For any other type it returns false and leaves count and mask as they were.
bool TTreeConfigParameterForm::RadixDigits(uint32_t type, Radix radix, int& count, uint32_t& mask)
{
    static const int byteDigits[] = {3, 2, 3, 8}, wordDigits[] = {5, 4, 6, 16}, dwordDigits[] = {10, 8, 12, 32};
    switch (type) {
    case Parameter::BYTE:
    case Parameter::BITFIELD:
        count = byteDigits[radix], mask = 0xFFu;
        return true;
    case Parameter::WORD:
        count = wordDigits[radix], mask = 0xFFFFu;
        return true;
    case Parameter::DWORD:
        count = dwordDigits[radix], mask = 0xFFFFFFFFu;
        return true;
    default:
        return false;
    }
}

QString TTreeConfigParameterForm::ValueText(int64_t value, Radix radix, int count, uint32_t mask)
{
    // The mask cuts the value to the type's width, so a negative value shows its two's complement:
    // -1 in a byte becomes FF in hex.
    const uint32_t pattern = uint32_t(value) & mask;
    switch (radix) {
    case RadixHex:
        // Hex is padded with zeros to the digit count; 10 in a word shows as 000A.
        return QString::number(pattern, 16).toUpper().rightJustified(count, '0');
    case RadixOct:
        return QString::number(pattern, 8).rightJustified(count, '0');
    case RadixBin:
        return QString::fromLatin1(TreeRows::IntToBinString(pattern, count).c_str());
    case RadixDec:
        break;
    }
    // Decimal keeps the sign and ignores the mask, so -1 stays -1.
    return Decimal(value);
}

int64_t TTreeConfigParameterForm::ReadText(const QString& text, Radix radix, const Parameter& parameter)
{
    int count = 0;
    uint32_t mask = 0xFFFFFFFFu;
    // For a type RadixDigits does not know, the mask stays at 32 bits.
    RadixDigits(parameter.GetType(), radix, count, mask);
    // Readings saturate far above any 32-bit limit, so the clamp still applies.
    constexpr uint64_t ceiling = uint64_t(1) << 40;
    // In binary each '1' sets the bit for its place counted from the right, and any other
    // character counts as 0 but still takes a place; "101" reads as 5. Places beyond bit 39 are
    // dropped.
    if (radix == RadixBin) {
        uint64_t value = 0;
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i)
            if (text[i] == '1' && n - 1 - i < 40)
                value |= uint64_t(1) << (n - 1 - i);
        // For a signed type, a pattern that fits the width and has its top bit set is read as
        // negative: a byte "11111111" is 255, bit 0x80 is set, so the result is 255 - 256 = -1.
        if (parameter.IsSigned() && value <= mask && (value & ((uint64_t(mask) + 1) >> 1)))
            return int64_t(value) - int64_t(uint64_t(mask) + 1);
        return int64_t(value);
    }
    qsizetype i = 0;
    bool negative = false;
    // Only decimal takes a leading sign.
    if (radix == RadixDec && i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    const int base = radix == RadixHex ? 16 : radix == RadixOct ? 8 : 10;
    uint64_t value = 0;
    for (; i < text.size(); ++i) {
        // Reading stops at the first character that is not a digit of the radix: "12x3" in decimal
        // reads 12, and an '8' or '9' ends an octal number.
        const int digit = QString(text[i]).toInt(nullptr, 16);
        const bool isDigit = text[i].isDigit() || (base == 16 && QString("abcdefABCDEF").contains(text[i]));
        if (!isDigit || digit >= base)
            break;
        // Saturation at 2^40 keeps a long digit run from overflowing while staying above any
        // 32-bit limit.
        value = std::min(value * uint64_t(base) + uint64_t(digit), ceiling);
    }
    // Decimal applies the sign directly and gets no two's-complement mapping.
    if (radix == RadixDec)
        return negative ? -int64_t(value) : int64_t(value);
    // Hex and octal get the same signed mapping as binary: a byte "FF" gives -1.
    if (parameter.IsSigned() && value <= mask && (value & ((uint64_t(mask) + 1) >> 1)))
        return int64_t(value) - int64_t(uint64_t(mask) + 1);
    return int64_t(value);
}

// The types that get the edit with the radix strip.
bool TTreeConfigParameterForm::IsNumberEditor() const
{
    if (!parameter_)
        return false;
    const uint32_t type = parameter_->GetType();
    return type == Parameter::WORD || type == Parameter::DWORD || type == Parameter::BYTE ||
           type == Parameter::BITFIELD;
}

// The value caption is shown whenever either the edit or the list is.
void TTreeConfigParameterForm::ShowEditor(bool edit, bool radixStrip, bool list)
{
    ParameterActValueLabel->setVisible(edit || list);
    ParameterActValueMaskEditPanel->setVisible(edit);
    ParameterActValueMaskEditRadix->setVisible(radixStrip);
    ParameterActValueComboBox->setVisible(list);
}

bool TTreeConfigParameterForm::Prepare(TTreeConfigForm& tree)
{
    // No caret row, or a row whose item has no parameter (as top-level rows do), leaves the dialog
    // unopened and its earlier state as it was.
    const int row = tree.ParameterTree->CaretIndex();
    if (row < 0)
        return false;
    // The tree item's data holds the pointer to the row's parameter.
    const auto* parameter = reinterpret_cast<const Parameter*>(tree.ParameterTree->ItemData(row));
    if (!parameter)
        return false;
    CfgValueSource& source = CfgValueSource::Current();
    tree_ = &tree;
    parameter_ = parameter;
    row_ = row;
    const uint32_t type = parameter->GetType();

    ParameterName->setText(QString::fromLatin1(parameter->GetCaption().c_str()));
    ParameterAddress->setText(TreeRows::AddressText(*parameter));
    const int64_t minimum = TreeRows::Minimum(*parameter), maximum = TreeRows::Maximum(*parameter);
    actualText_ = source.GetValue(parameter->GetFullName(), VlCfgConfigManager::ActualConfigDataId());
    const std::string standardText =
        source.GetValue(parameter->GetFullName(), VlCfgConfigManager::StandardConfigDataId());
    int64_t standard = 0;
    actualNumber_ = 0;
    // Only numeric, non-string types are converted; all other types keep 0 for both values.
    if (type != Parameter::STRING && TreeRows::IsNumeric(type)) {
        actualNumber_ = TreeRows::Number(*parameter, actualText_);
        standard = TreeRows::Number(*parameter, standardText);
    }
    // Limits always start from the layout, so that no earlier opening leaks into this one.
    minLimit = minimum;
    maxLimit = maximum;
    entryInRange_ = true;
    // Clears any red text left over from an out-of-range entry in an earlier opening.
    ParameterActValueMaskEdit->setPalette(palette());
    // Removes any out-of-range placeholder from an earlier opening.
    ParameterActValueComboBox->setPlaceholderText(QString());

    if (type == Parameter::STRING) {
        ShowEditor(true, false, false);
        ParameterMinValue->setText(Decimal(minimum));
        ParameterMaxValue->setText(Decimal(maximum));
        // For a string the layout maximum is its length, kept within 0..32767.
        ParameterActValueMaskEdit->setMaxLength(int(std::clamp<int64_t>(maximum, 0, 32767)));
        ParameterActValueMaskEdit->setText(QString::fromLatin1(actualText_.c_str()));
        ParameterStdValue->setText(QString::fromLatin1(standardText.c_str()));
        ButtonOK->setEnabled(true);
        ParameterActValueMaskEdit->setFocus();
    } else if (IsNumberEditor()) {
        ShowEditor(true, true, false);
        ParameterMinValue->setText(Decimal(minimum));
        ParameterMaxValue->setText(Decimal(maximum));
        ParameterStdValue->setText(Decimal(standard));
        // The length limit is opened before the decimal text is set, so nothing is cut; SetRadix
        // rewrites the text in the row's radix just below.
        ParameterActValueMaskEdit->setMaxLength(32767);
        ParameterActValueMaskEdit->setText(Decimal(actualNumber_));
        actValue = actualNumber_;
        ButtonOK->setEnabled(true);
        ParameterActValueMaskEdit->setFocus();
        // The radix comes from the row's stored format; a row outside rowFormats starts in
        // decimal, and data specific is shown in decimal. The other formats are cast straight to a
        // radix.
        const int32_t stored = size_t(row) < tree.rowFormats.size() ? tree.rowFormats[size_t(row)] : DEC;
        const TreeDisplayFormat format = TreeRows::FormatOf(stored);
        SetRadix(format == DATA_SPECIFIC ? RadixDec : Radix(format));
    } else if (type == Parameter::BIT) {
        ShowEditor(false, false, true);
        const QString falseText = LangText(Configuration, "datatype_bool_false");
        const QString trueText = LangText(Configuration, "datatype_bool_true");
        ParameterMinValue->setText(falseText);
        ParameterMaxValue->setText(trueText);
        // A bit's limits are 0 and 1 whatever the layout says.
        minLimit = 0;
        maxLimit = 1;
        // A standard value of 0 or 1 is named; anything else shows the out-of-range text.
        ParameterStdValue->setText(standard == 0 ? falseText : standard == 1 ? trueText : OutOfRange());
        ParameterActValueComboBox->clear();
        ParameterActValueComboBox->addItems({falseText, trueText});
        actValue = actualNumber_;
        const bool valid = actValue == 0 || actValue == 1;
        // An actual value other than 0 or 1 leaves no item selected, shows the out-of-range
        // placeholder and disables OK.
        ParameterActValueComboBox->setCurrentIndex(valid ? int(actValue) : -1);
        if (!valid)
            ParameterActValueComboBox->setPlaceholderText(OutOfRange());
        ButtonOK->setEnabled(valid);
        ParameterActValueComboBox->setFocus();
    } else if (type == Parameter::WORD_SELECTION || type == Parameter::BYTE_SELECTION || type == Parameter::CHARACTER) {
        ShowEditor(false, false, true);
        ParameterStdValue->clear();
        ParameterMinValue->clear();
        ParameterMaxValue->clear();
        ParameterActValueComboBox->clear();
        actValue = actualNumber_;
        int selected = -1;
        // Adds one list item. The actual value selects it, and it names the standard, minimum or
        // maximum when its value matches; if values repeat, the last match wins.
        auto item = [&](const QString& caption, int64_t value, const QString& limitText) {
            ParameterActValueComboBox->addItem(caption);
            if (value == actValue)
                selected = ParameterActValueComboBox->count() - 1;
            if (value == standard)
                ParameterStdValue->setText(caption);
            if (value == minimum)
                ParameterMinValue->setText(limitText);
            if (value == maximum)
                ParameterMaxValue->setText(limitText);
        };
        if (type == Parameter::CHARACTER) {
            // The character list holds codes 0..127, so the item index equals the code, which
            // ParameterActValueComboBoxChange relies on.
            for (int code = 0; code < 128; ++code) {
                const QString name = TreeRows::CharacterName(code);
                item(name, code, name);
            }
        } else {
            for (const Parameter* member : parameter->GetParamList()) {
                // A member's value is its addition, read as a signed 32-bit number.
                const int64_t value = int32_t(member->GetAddition());
                item(QString::fromLatin1(member->GetCaption().c_str()), value, Decimal(value));
            }
        }
        ParameterActValueComboBox->setCurrentIndex(selected);
        if (selected < 0)
            ParameterActValueComboBox->setPlaceholderText(OutOfRange());
        // A standard or limit that no item matches shows the out-of-range text.
        for (QLabel* label : {ParameterStdValue, ParameterMinValue, ParameterMaxValue})
            if (label->text().isEmpty())
                label->setText(OutOfRange());
        ButtonOK->setEnabled(true);
        ParameterActValueComboBox->setFocus();
    } else {
        // Any other type gets no editor and OK stays disabled, so the dialog only shows the name.
        ParameterAddress->clear();
        ParameterMinValue->clear();
        ParameterMaxValue->clear();
        ParameterStdValue->clear();
        ShowEditor(false, false, false);
        ButtonOK->setEnabled(false);
    }
    return true;
}

void TTreeConfigParameterForm::DisplayParameterForChangesExecute(TTreeConfigForm& tree)
{
    try {
        // When Prepare finds no parameter, the dialog is not shown.
        if (!Prepare(tree))
            return;
        // Only OK writes; Cancel leaves the value and the row's format as they were.
        if (exec() == QDialog::Accepted)
            Commit();
    } catch (...) {
        // Nothing is written and no message is shown.
    }
}

void TTreeConfigParameterForm::Commit()
{
    if (!parameter_ || !tree_)
        return;
    const uint32_t type = parameter_->GetType();
    CfgChangeEntry* entry = CfgChangeEntry::Current();
    // Without a current change entry nothing is written.
    auto change = [&](const std::string& text) {
        if (entry)
            entry->ChangeActualParameterValue(*parameter_, text, true);
    };
    if (type == Parameter::STRING) {
        const std::string text = ParameterActValueMaskEdit->text().toLatin1().toStdString();
        // A string is written only when its text differs from the value read in Prepare.
        if (text != actualText_)
            change(text);
    } else if (IsNumberEditor()) {
        // A number is committed only when WithinLimits passes and the last typed entry did not
        // have to be clamped.
        if (WithinLimits() && entryInRange_) {
            // The radix is stored first: the change entry refills the row in the row's format.
            if (size_t(row_) < tree_->rowFormats.size())
                tree_->rowFormats[size_t(row_)] = radix_;
            if (actValue != actualNumber_)
                change(std::to_string(actValue));
            else
                tree_->DisplayParameterInConfigTree(parameter_, row_, false);
        }
    } else if (TreeRows::IsNumeric(type)) {
        // Bits and selections have no radix and are written only when the choice changed.
        if (WithinLimits() && actValue != actualNumber_)
            change(std::to_string(actValue));
    }
    // The caret goes back to the edited row, and the tree gets the focus again.
    tree_->ParameterTree->SetCaretIndex(row_);
    tree_->ParameterTree->setFocus();
}

void TTreeConfigParameterForm::SetRadix(Radix radix)
{
    radix_ = radix;
    QAction* items[] = {dec, hex, oct, bin};
    for (int i = 0; i < 4; ++i)
        items[i]->setChecked(i == radix);
    // The strip's letter follows the radix: d, h, o or b.
    ParameterActValueMaskEditRadixLabel->setText(QString("dhob"[radix]));
    // Digit count and mask are recomputed for the parameter's type; for an unknown type the
    // previous ones stay.
    if (parameter_)
        RadixDigits(parameter_->GetType(), radix, digitCount, digitMask);
    DisplayControlParameterActualExecute();
}

void TTreeConfigParameterForm::DisplayControlParameterActualExecute()
{
    // The strip is visible only in the number editor, so other editors keep their text.
    if (ParameterActValueMaskEditRadix->isHidden())
        return;
    const QString text = ValueText(actValue, radix_, digitCount, digitMask);
    // Qt cuts a text to the maximum length; a longer number is shown whole, and the old text must not
    // be cut (and read) on the way.
    ParameterActValueMaskEdit->setMaxLength(32767);
    ParameterActValueMaskEdit->setText(text);
    // After setting the text, the limit becomes the digit count, or the text's length if that is
    // longer: a word in hex allows 4 characters, while "-300" in decimal allows 5.
    ParameterActValueMaskEdit->setMaxLength(std::max<int>(std::max(digitCount, 1), int(text.size())));
}

void TTreeConfigParameterForm::ParameterActValueMaskEditChange()
{
    if (!IsNumberEditor())
        return;
    // The upper bound is raised to minLimit when the limits are inverted, so the clamp always has
    // a valid range.
    const int64_t entered = ReadText(ParameterActValueMaskEdit->text(), radix_, *parameter_);
    // The arrows go on from the nearest limit.
    actValue = std::clamp(entered, minLimit, std::max(minLimit, maxLimit));
    // The entry counts as out of range when clamping changed it: with limits 0..255, typing 300
    // sets actValue to 255 and disables OK.
    ShowEntryInRange(entered == actValue);
}

void TTreeConfigParameterForm::ShowEntryInRange(bool inRange)
{
    entryInRange_ = inRange;
    ButtonOK->setEnabled(inRange);
    QString caption = LangText(Section, "label_para_act_value");
    if (!inRange)
        caption += " " + OutOfRange() + " (" + Decimal(minLimit) + " ... " + Decimal(maxLimit) + ")";
    ParameterActValueLabel->setText(caption);
    QPalette palette = ParameterActValueMaskEdit->palette();
    // Out-of-range text is red; otherwise the dialog's normal text colour applies.
    palette.setColor(QPalette::Text, inRange ? this->palette().color(QPalette::Text) : QColor(Qt::red));
    ParameterActValueMaskEdit->setPalette(palette);
}

bool TTreeConfigParameterForm::ParameterActValueMaskEditKeyPress(QChar key) const
{
    // Backspace, and every key outside the number editor, are always allowed.
    if (key == '\b' || !IsNumberEditor())
        return true;
    switch (radix_) {
    case RadixDec:
        // Keys are checked one at a time and not by position, so a minus sign (only for a signed
        // type) can be typed anywhere.
        return key.isDigit() || (key == '-' && parameter_->IsSigned());
    case RadixHex:
        return (key >= '0' && key <= '9') || (key >= 'a' && key <= 'f') || (key >= 'A' && key <= 'F');
    case RadixOct:
        return key >= '0' && key <= '7';
    case RadixBin:
        return key == '0' || key == '1';
    }
    return false;
}

void TTreeConfigParameterForm::ChangeValueControlArrowUpExecute()
{
    // A step past maxLimit stops at maxLimit. Showing the new value changes the text, which reads
    // it back and clears the out-of-range mark.
    actValue = actValue + arrowStep > maxLimit ? maxLimit : actValue + arrowStep;
    DisplayControlParameterActualExecute();
}

void TTreeConfigParameterForm::ChangeValueControlArrowDownExecute()
{
    // A step below minLimit stops at minLimit, in the same way.
    actValue = actValue - arrowStep < minLimit ? minLimit : actValue - arrowStep;
    DisplayControlParameterActualExecute();
}

void TTreeConfigParameterForm::ParameterActValueComboBoxChange()
{
    if (!parameter_)
        return;
    const uint32_t type = parameter_->GetType();
    const int index = ParameterActValueComboBox->currentIndex();
    if (index < 0)
        return;
    // In the bit and character lists the index is the value.
    if (type == Parameter::BIT || type == Parameter::CHARACTER) {
        actValue = index;
    } else if (type == Parameter::WORD_SELECTION || type == Parameter::BYTE_SELECTION) {
        // A selection's value comes from the member whose caption matches the chosen item; if
        // captions repeat, the last match wins.
        const QString text = ParameterActValueComboBox->itemText(index);
        for (const Parameter* member : parameter_->GetParamList())
            if (QString::fromLatin1(member->GetCaption().c_str()) == text)
                actValue = int32_t(member->GetAddition());
    }
}

void TTreeConfigParameterForm::showEvent(QShowEvent* event)
{
    InitFormWithActualLanguageExecute();
    // The captions just reset the value label, so an out-of-range entry needs its marked caption
    // shown again.
    if (IsNumberEditor() && !entryInRange_)
        ShowEntryInRange(false);
    QDialog::showEvent(event);
}

void TTreeConfigParameterForm::InitFormWithActualLanguageExecute()
{
    try {
        setWindowTitle(LangHeadline(Section));
        ParameterAddressLabel->setText(LangText(Section, "label_para_add"));
        ParameterMinValueLabel->setText(LangText(Section, "label_para_min_value"));
        ParameterMaxValueLabel->setText(LangText(Section, "label_para_max_value"));
        ParameterStdValueLabel->setText(LangText(Section, "label_para_std_value"));
        ParameterActValueLabel->setText(LangText(Section, "label_para_act_value"));
        // The radix menu reuses the format captions of the options dialog.
        dec->setText(LangText("CONFIG_TREE_OPTIONS_FORM", "data_format_dec"));
        hex->setText(LangText("CONFIG_TREE_OPTIONS_FORM", "data_format_hex"));
        oct->setText(LangText("CONFIG_TREE_OPTIONS_FORM", "data_format_oct"));
        bin->setText(LangText("CONFIG_TREE_OPTIONS_FORM", "data_format_bin"));
        ButtonOK->setText(LangText("BUTTONS", "ok"));
        ButtonCancel->setText(LangText("BUTTONS", "cancel"));
        ButtonHelp->setText(LangText("BUTTONS", "help"));
    } catch (...) {
        // The captions set so far stay.
    }
}

bool TTreeConfigParameterForm::eventFilter(QObject* watched, QEvent* event)
{
    // A single printable key that the current radix does not allow is swallowed; other keys, and
    // pasted text, pass through.
    if (watched == ParameterActValueMaskEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (key->key() != Qt::Key_Backspace && text.size() == 1 && text[0].isPrint() &&
            !ParameterActValueMaskEditKeyPress(text[0]))
            return true;
    }
    if (watched == ParameterActValueMaskEditRadixLabel && event->type() == QEvent::MouseButtonRelease) {
        // The menu opens near the radix letter: the summed positions of the dialog, the group box
        // and the panel, plus a fixed offset.
        const QPoint at = pos() + ParameterGroupBox->pos() + ParameterActValueMaskEditPanel->pos() + QPoint(40, 50);
        RadixPopupMenu->popup(at);
        // The release is consumed so that the label does no more with it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
