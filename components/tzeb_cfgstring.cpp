/*
 * An edit control for a fixed-length string parameter, shown either as Latin-1 characters or as
 * one "HH " group per byte. In hex mode, keystrokes build the byte string buffer_: pending_ counts
 * the digits typed toward the next byte, and accumulator_ holds its high digit. showBuffer then
 * redraws the edit from buffer_. Enter or leaving the edit commits through stringChange to
 * SetCmpValueActual, which stores the value, writes it back when it changed and rates its length
 * against size_.
 */
#include "tzeb_cfgstring.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>

namespace {

// The characters before the first code 0.
std::string UpToZero(const std::string& text)
{
    // When there is no code 0, find gives npos and the whole text is kept.
    return text.substr(0, text.find('\0'));
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9'   ? u - '0'
           : u >= 'A' && u <= 'F' ? u - 'A' + 10
           : u >= 'a' && u <= 'f' ? u - 'a' + 10
                                  : -1;
}

} // namespace

TZEB_CfgString::TZEB_CfgString(QWidget* parent) : TZEB_CfgBase(parent)
{
    try {
        edit_ = new QLineEdit(ComponentContainer());
        edit_->setObjectName("Edit");
        edit_->setFixedHeight(EDIT_HEIGHT);
        installEditFilter(edit_);
        // size_ is still 0 here; reInitComponentFromCfgManager sets the real limit from the
        // parameter.
        SetEditMaxLength(size_);
        createRadixPopupMenu({{"data_format_str", "String"}, {"data_format_ascii_str", "ASCII-Hex"}});
        markRadix(radix_, radix_ == rmsString ? QStringLiteral("s") : QStringLiteral("a"));
        createPropertyPopupMenu({RadixSwitch()}, {edit_});
        SetCmpComponentHeight(edit_->height() + EDIT_OFFSTE_HEIGHT);
        finishInit();
    } catch (...) {
        throw EX_Component(EX_COMPONENT_CAN_NOT_BE_CREATED);
    }
}

std::string TZEB_CfgString::ValueText() const
{
    return UpToZero(actual_);
}

void TZEB_CfgString::setTerminalFont(bool terminal)
{
    terminalFont_ = terminal;
    QFont font = QApplication::font();
    if (terminal) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(9);
    }
    edit_->setFont(font);
}

QString TZEB_CfgString::getRadixValue(const std::string& value)
{
    setTerminalFont(false);
    if (radix_ == rmsString) {
        // Only the actual value can switch on the fixed-pitch font; the standard shown in the
        // property rows never does.
        if (value == actual_)
            for (char c : value)
                if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 128) {
                    setTerminalFont(true);
                    break;
                }
        return QString::fromLatin1(value);
    }
    QString hex;
    for (char c : value)
        hex += QStringLiteral("%1 ").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0')).toUpper();
    // An empty value shows a single space rather than an empty edit.
    return value.empty() ? QStringLiteral(" ") : hex;
}

void TZEB_CfgString::applyMaxLength()
{
    // A byte takes three characters in hex mode, so size_ 8 allows 24.
    SetEditMaxLength(radix_ == rmsString ? size_ : 3 * size_);
}

void TZEB_CfgString::showBuffer()
{
    edit_->setText(getRadixValue(buffer_));
    edit_->end(false);
}

void TZEB_CfgString::SetCmpRadix(TRadixModeString radix)
{
    radix_ = radix;
    markRadix(radix, radix == rmsString ? QStringLiteral("s") : QStringLiteral("a"));
    applyMaxLength();
    // Switching the radix drops a half-typed byte and reloads the buffer from the stored value.
    buffer_ = actual_;
    pending_ = 0;
    showBuffer();
}

void TZEB_CfgString::SetCmpValueActual(const std::string& value)
{
    edit_->setText(getRadixValue(value));
    edit_->end(false);
    // buffer_ only tracks the value in hex mode; in string mode the edit's own text is the working
    // copy.
    if (radix_ == rmsAsciiHex) {
        buffer_ = value;
        pending_ = 0;
    }
    if (value != actual_) {
        actual_ = value;
        setActualValueToConfigManager();
    }
    checkValueRange();
}

std::string TZEB_CfgString::editValue() const
{
    const QString text = edit_->text();
    if (radix_ == rmsString)
        return text.toLatin1().toStdString();
    std::string value;
    // Pairs are read at positions 0, 3, 6 and so on; a character that is not a hex digit counts as
    // 0, so "4G " gives 0x40, and a lone trailing digit is ignored.
    for (int p = 0; text.size() > p + 1; p += 3)
        value += static_cast<char>(std::max(HexDigit(text[p]), 0) * 16 + std::max(HexDigit(text[p + 1]), 0));
    return value;
}

void TZEB_CfgString::editTextReplaced()
{
    // The hexadecimal edit types into its buffer: the buffer follows the text and shows it whole.
    if (radix_ != rmsAsciiHex)
        return;
    buffer_ = editValue();
    pending_ = 0;
    showBuffer();
}

void TZEB_CfgString::stringChange()
{
    std::string value = editValue();
    // Under rcCoerce an overlong text is cut to size_, and a negative size_ leaves it empty.
    if (CmpRangeChecking() == rcCoerce && static_cast<std::int64_t>(value.size()) > size_)
        value.resize(static_cast<size_t>(std::max(size_, 0)));
    SetCmpValueActual(value);
}

void TZEB_CfgString::hexBackspace()
{
    const int length = int(edit_->text().size());
    const int caret = edit_->cursorPosition();
    // k is the byte group the caret is in; with "41 42 " and the caret at 4, k is 1 and the second
    // byte goes, while a caret at 3 removes the first byte.
    const int k = caret / 3;
    if (caret >= length) {
        if (!buffer_.empty())
            buffer_.pop_back();
    } else if (caret % 3 == 0) {
        if (k >= 1 && k - 1 < int(buffer_.size()))
            buffer_.erase(static_cast<size_t>(k - 1), 1);
    } else if (k < int(buffer_.size())) {
        buffer_.erase(static_cast<size_t>(k), 1);
    }
    showBuffer();
}

void TZEB_CfgString::editKeyPressed(char& key)
{
    const auto code = static_cast<unsigned char>(key);
    if (code >= 128) {
        key = 0;
        return;
    }
    const bool hex = radix_ == rmsAsciiHex;
    // A full hex edit refuses every key except Backspace and Enter.
    if (hex && key != '\b' && key != '\r' && EditMaxLength() >= 0 && edit_->text().size() >= EditMaxLength()) {
        key = 0;
        return;
    }
    if (key == '\r') {
        stringChange();
        edit_->setFocus();
        key = 0;
        return;
    }
    if (!hex)
        return;
    if (key == '\b') {
        // A pending digit is forgotten and the key is left to the edit, which deletes that digit
        // from the text.
        if (pending_ > 0) {
            pending_ = 0;
        } else {
            hexBackspace();
            key = 0;
        }
        return;
    }
    if (key == ' ') {
        key = 0;
        return;
    }
    ++pending_;
    const int digit = HexDigit(QChar(key));
    if (pending_ == 1) {
        // A first digit from 0 to 7 keeps every byte below 128, the same bound the check at the
        // top applies to typed characters.
        if (key >= '0' && key <= '7') {
            accumulator_ = static_cast<std::uint8_t>(digit << 4);
        } else {
            key = 0;
            pending_ = 0;
        }
        return;
    }
    key = 0;
    // A second key that is not a hex digit adds 0, so '4' followed by 'x' stores 0x40.
    if (digit >= 0)
        accumulator_ = static_cast<std::uint8_t>(accumulator_ + digit);
    buffer_ += static_cast<char>(accumulator_);
    pending_ = 0;
    accumulator_ = 0;
    showBuffer();
}

void TZEB_CfgString::checkValueRange()
{
    reportState(CmpRangeChecking() == rcIgnore                      ? vsOk
                : static_cast<std::int64_t>(actual_.size()) > size_ ? vsOutOfRange
                : actual_ != standard_                              ? vsStandardDiff
                                                                    : vsOk);
}

void TZEB_CfgString::resizeComponent()
{
    if (!edit_)
        memberError();
    placeEditor(edit_, placeRadixPanel(0), CmpRadixVisible(), EDIT_OFFSTE_HEIGHT);
}

void TZEB_CfgString::reInitComponentFromCfgManager()
{
    if (!IsBound())
        return;
    const Parameter& parameter = beginReread(edit_);
    // The parameter's addition holds the string length that becomes size_.
    SetCmpValueSize(static_cast<std::int32_t>(parameter.GetAddition()));
    applyMaxLength();
    SetCmpValueStandard(UpToZero(ManagerValue(parameter, VlCfgConfigManager::StandardConfigDataId())));
    SetCmpValueActual(UpToZero(ManagerValue(parameter, VlCfgConfigManager::ActualConfigDataId())));
}

void TZEB_CfgString::setActualValueToConfigManager()
{
    writeBack([this](const std::string& held) { return UpToZero(held) != actual_; }, ValueText());
}

std::vector<TZEB_CfgBase::PanelRow> TZEB_CfgString::propertyRows()
{
    return {{PanelCaption("label_para_value_length", "Size"), QString::number(size_)},
            {PanelCaption("label_para_std_value", "Standard"), getRadixValue(standard_)}};
}
