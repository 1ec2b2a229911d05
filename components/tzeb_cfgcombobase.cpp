/*
 * Runs a drop-down list whose entries each carry an integer value. In mode 0 the subclass supplies
 * the texts; the other four modes format the values as numbers. A reread loads the values and
 * limits, rebuilds the entries and selects the actual value. A user choice passes the entry's
 * value through Coerced into SetCmpValueActual, which selects it and writes it back. A radix
 * change from the menu rebuilds the texts through reInitComboBox.
 */
#include "tzeb_cfgcombobase.h"

#include "langtext.h"
#include "qt/guardedslot.h"

#include <QComboBox>

namespace {

// Indexed by radix mode. Entry 0 is not read, because mode 0 takes its text from dataDefText.
const int radixBases[] = {0, 10, 16, 8, 2};
const TZEB_CfgRanged::DigitTable radixDigits[] = {{0, 0, 0}, {0, 0, 0}, {2, 4, 8}, {3, 6, 10}, {8, 16, 32}};

} // namespace

TZEB_CfgComboBase::TZEB_CfgComboBase(QWidget* parent, const std::array<const char*, 5>& letters)
    : TZEB_CfgRanged(parent), letters_(letters)
{
    combo_ = new QComboBox(ComponentContainer());
    combo_->setObjectName("ComboBox");
    combo_->setEditable(false);
    combo_->setFixedHeight(COMBO_HEIGHT);
    // Centres the list vertically; a 25-pixel container and the 21-pixel list give y = 2.
    combo_->move(combo_->x(), (ComponentContainer()->height() - combo_->height()) / 2);
    // activated comes from the user only.
    connect(combo_, &QComboBox::activated, this,
            [this](int index) { plat::RunGuarded([&] { comboBoxChange(index); }); });
    createRadixPopupMenu({{"data_format_data_spec", "Data define"},
                          {"data_format_dec", "Dec"},
                          {"data_format_hex", "Hex"},
                          {"data_format_oct", "Oct"},
                          {"data_format_bin", "Bin"}});
    markRadix(radix_, QString::fromLatin1(letters_[size_t(radix_)]));
    createPropertyPopupMenu({RadixSwitch()}, {combo_});
    // 21 - 4 + 4 makes the component exactly as high as the list.
    SetCmpComponentHeight(combo_->height() - COMBO_OFFSTE_COMP_HEIGHT + COMBO_OFFSTE_HEIGHT);
}

void TZEB_CfgComboBase::SetRadixIndex(int mode)
{
    radix_ = mode;
    markRadix(mode, QString::fromLatin1(letters_[size_t(mode)]));
}

QString TZEB_CfgComboBase::CodeName(const char* section, const char* prefix, std::int32_t code)
{
    // The key is the prefix plus the code as three uppercase hex digits; prefix "char_" and code
    // 65 give "char_041".
    const std::string key = prefix + QStringLiteral("%1").arg(code, 3, 16, QLatin1Char('0')).toUpper().toStdString();
    return LangTextsExist() ? LangText(section, key.c_str()) : QString::fromStdString(key);
}

QString TZEB_CfgComboBase::getRadixValue(std::int32_t value)
{
    if (radix_ == 0)
        return IsBound() ? dataDefText(BoundParameter(), value) : QString();
    // Decimal pads nothing. Hex, octal and binary take a width from their row, picked by DigitRow
    // of the maximum.
    const int digits = radix_ == 1 ? 0 : radixDigits[radix_][DigitRow(CmpValueMaximum())];
    return FormatInRadix(value, radixBases[radix_], digits);
}

void TZEB_CfgComboBase::fillList(const Parameter& parameter)
{
    for (std::int32_t value : entryValues(parameter))
        combo_->addItem(getRadixValue(value), value);
}

void TZEB_CfgComboBase::selectValue(std::int32_t value)
{
    // A value with no entry gives index -1, which leaves nothing selected; with duplicate values
    // the first entry wins.
    combo_->setCurrentIndex(combo_->findData(value));
}

void TZEB_CfgComboBase::reInitComboBox()
{
    if (!IsBound())
        return;
    const Parameter& parameter = BoundParameter();
    combo_->clear();
    fillList(parameter);
    selectValue(CmpValueActual());
}

void TZEB_CfgComboBase::radixChosen(int index)
{
    SetRadixIndex(index);
    reInitComboBox();
}

void TZEB_CfgComboBase::comboBoxChange(int index)
{
    // Blocks reentry while this choice is applied. Release clears the flag on every exit,
    // exceptions included.
    if (busy_)
        return;
    busy_ = true;
    struct Release {
        bool& busy;
        ~Release() { busy = false; }
    } release{busy_};
    // Index -1 means no entry and is taken as 0.
    const std::int32_t value = index >= 0 ? combo_->itemData(index).toInt() : 0;
    SetCmpValueActual(Coerced(value));
}

void TZEB_CfgComboBase::SetCmpValueActual(std::int32_t value)
{
    if (StoreActual(value)) {
        selectValue(value);
        setActualValueToConfigManager();
    }
    checkValueRange();
}

void TZEB_CfgComboBase::reInitComponentFromCfgManager()
{
    if (!IsBound())
        return;
    const Parameter& parameter = beginReread(combo_);
    combo_->clear();
    // Values and limits are read before filling, because the entry texts depend on the maximum and
    // the selection depends on the actual value.
    readValues(parameter);
    fillList(parameter);
    selectValue(CmpValueActual());
}

void TZEB_CfgComboBase::resizeComponent()
{
    if (!combo_)
        memberError();
    placeEditor(combo_, placeRadixPanel(0), CmpRadixVisible(), COMBO_OFFSTE_HEIGHT - COMBO_OFFSTE_COMP_HEIGHT);
    // If placement left the list at the top, it moves down by half the offset, 2 pixels.
    if (combo_->y() == 0)
        combo_->move(combo_->x(), COMBO_OFFSTE_HEIGHT / 2);
}

std::vector<TZEB_CfgBase::PanelRow> TZEB_CfgComboBase::propertyRows()
{
    return rangeRows([this](std::int32_t value) { return getRadixValue(value); });
}
