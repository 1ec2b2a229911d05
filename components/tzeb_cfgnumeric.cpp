/*
 * Runs an integer edit with up and down buttons. editKeyPressed filters typed keys by radix. Enter
 * or leaving the edit calls numericChange, which parses the text in the current radix, coerces it
 * and hands it to SetCmpValueActual. That setter rewrites the edit in the current radix on every
 * call, writes back only a changed value and rechecks the range. The arrows step by the increment;
 * a radix change reformats the shown value without writing.
 */
#include "tzeb_cfgnumeric.h"

#include "qt/guardedslot.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>

namespace {

const char* const radixLetters[] = {"d", "x", "o", "b"};
const int radixBases[] = {10, 16, 8, 2};
// Rows follow the radix modes, and the column within a row is chosen by DigitRow of the maximum.
const TZEB_CfgRanged::DigitTable radixDigits[] = {{3, 5, 10}, {2, 4, 8}, {3, 6, 12}, {8, 16, 32}};

} // namespace

TZEB_CfgNumeric::TZEB_CfgNumeric(QWidget* parent) : TZEB_CfgRanged(parent)
{
    try {
        // The edit and buttons must exist before the property menu and the height that refer to
        // them.
        createComponent();
        createRadixPopupMenu({{"data_format_dec", "Dec"},
                              {"data_format_hex", "Hex"},
                              {"data_format_oct", "Oct"},
                              {"data_format_bin", "Bin"}});
        markRadix(radix_, QString::fromLatin1(radixLetters[radix_]));
        createPropertyPopupMenu(
            {RadixSwitch(),
             {"inc_dec_arrows_visible", "Display inc/dec arrows", arrowsVisible_,
              [this](QAction* item) { ToggleSwitch(item, [this](bool on) { SetCmpIncDecArrowsVisible(on); }); }}},
            {edit_});
        SetCmpComponentHeight(edit_->height() + EDIT_OFFSTE_HEIGHT);
        finishInit();
    } catch (...) {
        throw EX_Component(EX_COMPONENT_CAN_NOT_BE_CREATED);
    }
}

void TZEB_CfgNumeric::createComponent()
{
    edit_ = new QLineEdit(ComponentContainer());
    edit_->setObjectName("Edit");
    edit_->setFixedHeight(EDIT_HEIGHT);
    edit_->setText(QStringLiteral("-1"));
    installEditFilter(edit_);
    const auto button = [this](int resource, const char* name) {
        auto* b = new QToolButton(ComponentContainer());
        b->setObjectName(name);
        b->setFixedSize(ARROW_BUTTON_WIDTH, ARROW_BUTTON_HEIGHT);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setIcon(QIcon(QPixmap::fromImage(StatusPicture(resource))));
        b->setIconSize(QSize(5, 5));
        return b;
    };
    up_ = button(RECOURCE_BUTTON_ARROW_UP, "UpButton");
    down_ = button(RECOURCE_BUTTON_ARROW_DOWN, "DownButton");
    connect(up_, &QToolButton::clicked, this, [this] { plat::RunGuarded([this] { buttonUpClick(); }); });
    connect(down_, &QToolButton::clicked, this, [this] { plat::RunGuarded([this] { buttonDownClick(); }); });
}

void TZEB_CfgNumeric::SetCmpRadix(TRadixModeNumeric radix)
{
    radix_ = radix;
    markRadix(radix, QString::fromLatin1(radixLetters[radix]));
    edit_->setText(getRadixValue(CmpValueActual()));
}

void TZEB_CfgNumeric::SetCmpValueActual(std::int32_t value)
{
    edit_->setText(getRadixValue(value));
    if (StoreActual(value))
        setActualValueToConfigManager();
    checkValueRange();
}

void TZEB_CfgNumeric::SetCmpIncDecArrowsVisible(bool visible)
{
    if (Store(arrowsVisible_, visible) && ReLayoutAllowed())
        resizeComponent();
}

QString TZEB_CfgNumeric::getRadixValue(std::int32_t value)
{
    // Every call also limits how many characters the edit accepts, including calls that only fill
    // the property panel.
    const int digits = radixDigits[radix_][DigitRow(CmpValueMaximum())];
    SetEditMaxLength(digits);
    return FormatInRadix(value, radixBases[radix_], digits);
}

void TZEB_CfgNumeric::numericChange()
{
    SetCmpValueActual(Coerced(ParseInRadix(edit_->text(), radixBases[radix_])));
}

void TZEB_CfgNumeric::step(bool up)
{
    // Adding in 64 bits keeps the sum from overflowing before the limits are compared. With actual
    // 10, increment 5 and maximum 12 under rcCoerce, the result is 12.
    const std::int64_t next = std::int64_t(CmpValueActual()) + (up ? increment_ : -std::int64_t(increment_));
    auto value = static_cast<std::int32_t>(next);
    if (CmpRangeChecking() == rcCoerce) {
        if (up && next > CmpValueMaximum())
            value = CmpValueMaximum();
        if (!up && next < CmpValueMinimum())
            value = CmpValueMinimum();
    }
    SetCmpValueActual(value);
    // Rereads the text just written, so a stepped value also passes Coerced like typed input.
    numericChange();
    focusEdit();
}

void TZEB_CfgNumeric::buttonUpClick()
{
    step(true);
}

void TZEB_CfgNumeric::buttonDownClick()
{
    step(false);
}

void TZEB_CfgNumeric::focusEdit()
{
    if (edit_->isEnabled() && edit_->isVisible())
        edit_->setFocus();
}

bool TZEB_CfgNumeric::minusAllowed() const
{
    // Without a bound name or a current value source, a minus is allowed; a failed or empty lookup
    // forbids it.
    if (CmpCfgManName().empty() || !CfgValueSource::Current().Exists())
        return true;
    try {
        const Parameter* parameter = CfgValueSource::Current().FindParameter(CmpCfgManName());
        return parameter && parameter->IsSigned();
    } catch (...) {
        return false;
    }
}

void TZEB_CfgNumeric::editKeyPressed(char& key)
{
    if (key == '\r') {
        numericChange();
        focusEdit();
        // Setting key to 0 swallows the key, so Enter commits the text instead of reaching the
        // edit.
        key = 0;
        return;
    }
    // Backspace passes in every radix.
    if (key == '\b')
        return;
    const bool digit = key >= '0' && key <= '9';
    switch (radix_) {
    case rmcDec:
        if (!digit && !(key == '-' && minusAllowed()))
            key = 0;
        break;
    case rmcHex:
        // Lowercase hex digits become uppercase; 'b' turns into 'B'.
        if (key >= 'a' && key <= 'f')
            key = static_cast<char>(key - 'a' + 'A');
        else if (!digit && !(key >= 'A' && key <= 'F'))
            key = 0;
        break;
    case rmcOct:
        if (key < '0' || key > '7')
            key = 0;
        break;
    case rmcBin:
        if (key != '0' && key != '1')
            key = 0;
        break;
    }
}

void TZEB_CfgNumeric::resizeComponent()
{
    if (!edit_ || !up_ || !down_)
        memberError();
    const QFrame* container = ComponentContainer();
    int x = 0;
    up_->setVisible(arrowsVisible_);
    down_->setVisible(arrowsVisible_);
    if (arrowsVisible_) {
        up_->move(ARROW_BUTTON_OFFSET, up_->y());
        down_->move(ARROW_BUTTON_OFFSET, down_->y());
        x = ARROW_BUTTON_OFFSET + ARROW_BUTTON_WIDTH;
    }
    // x is the left edge for the next part: 0 + 13 pixels after visible arrows, otherwise 0.
    x = placeRadixPanel(x);
    placeEditor(edit_, x, arrowsVisible_ || CmpRadixVisible(), EDIT_OFFSTE_HEIGHT);
    up_->move(up_->x(), 0);
    // The down button sits below the up button with half the spare height between. A container of
    // 25 and buttons of 12 give y = 12 + 0 + 1 = 13.
    down_->move(down_->x(), up_->y() + up_->height() + (container->height() - 2 * up_->height()) / 2 + 1);
}

void TZEB_CfgNumeric::reInitComponentFromCfgManager()
{
    if (!IsBound())
        return;
    readValues(beginReread(edit_));
}

std::vector<TZEB_CfgBase::PanelRow> TZEB_CfgNumeric::propertyRows()
{
    // Limits are shown in the current radix.
    return rangeRows([this](std::int32_t value) { return getRadixValue(value); });
}
