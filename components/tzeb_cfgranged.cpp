/*
 * Shared value handling for the ranged controls: converting a 32-bit value to and from its text in
 * bases 2, 8, 10 and 16, storing and coercing the actual value, deriving the range state, and
 * moving values between a control and the configuration manager. readValues pulls the limits, the
 * standard and the actual value from a parameter. The subclass's SetCmpValueActual then decides
 * whether to write the value back, which setActualValueToConfigManager does as decimal text.
 */
#include "tzeb_cfgranged.h"

#include <algorithm>
#include <limits>

QString TZEB_CfgRanged::FormatInRadix(std::int32_t value, int base, int digits)
{
    // Only decimal keeps the sign; every other base shows the unsigned bit pattern, so -1 in base
    // 16 with 4 digits gives "FFFFFFFF".
    if (base == 10)
        return QString::number(value);
    const auto pattern = static_cast<std::uint32_t>(value);
    if (base == 2) {
        QString bits;
        // Places 32 and above print as '0', so value 5 with 4 digits gives "0101" and with 40
        // digits gets zeros on the left.
        for (int bit = digits - 1; bit >= 0; --bit)
            bits += bit < 32 && (pattern >> bit) & 1u ? QLatin1Char('1') : QLatin1Char('0');
        return bits;
    }
    // rightJustified only pads, so a longer pattern is never cut to digits.
    return QString::number(pattern, base).toUpper().rightJustified(digits, QLatin1Char('0'));
}

std::int32_t TZEB_CfgRanged::ParseInRadix(const QString& text, int base)
{
    if (base == 2) {
        std::uint32_t value = 0;
        const int n = int(text.size());
        for (int i = 0; i < n; ++i)
            if (text[i] == QLatin1Char('1') && n - 1 - i < 32)
                value |= 1u << (n - 1 - i);
        return static_cast<std::int32_t>(value);
    }
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : 99;
        if (digit >= base)
            break;
        // Capping at 2^40 keeps a long run of digits from overflowing the 64-bit accumulator while
        // still lying beyond every 32-bit result.
        value = std::min<std::uint64_t>(value * base + digit, std::uint64_t(1) << 40);
    }
    if (base == 10) {
        // The limit of 2^31 lets "-2147483648" reach the minimum exactly; the clamp then turns
        // "+2147483648" into the maximum.
        const long long limited = std::min<long long>(static_cast<long long>(value), 0x80000000LL);
        const long long signedValue = negative ? -limited : limited;
        return static_cast<std::int32_t>(std::clamp<long long>(signedValue, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
    }
    const auto pattern = static_cast<std::uint32_t>(value);
    // A sign on hexadecimal or octal negates the pattern modulo 2^32, so "-1" in base 16 gives
    // 0xFFFFFFFF and therefore -1.
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
}

bool TZEB_CfgRanged::StoreActual(std::int32_t value)
{
    // Reporting no change lets callers skip the write-back when the value is the same.
    if (value == actual_)
        return false;
    actual_ = value;
    return true;
}

std::int32_t TZEB_CfgRanged::Coerced(std::int32_t value) const
{
    if (CmpRangeChecking() != rcCoerce)
        return value;
    if (value < minimum_)
        value = minimum_;
    if (value > maximum_)
        value = maximum_;
    return value;
}

void TZEB_CfgRanged::checkValueRange()
{
    reportState(CmpRangeChecking() == rcIgnore             ? vsOk
                : actual_ < minimum_ || actual_ > maximum_ ? vsOutOfRange
                : actual_ == standard_                     ? vsOk
                                                           : vsStandardDiff);
}

void TZEB_CfgRanged::readValues(const Parameter& parameter, bool limits)
{
    if (limits) {
        minimum_ = parameter.GetMinimum();
        maximum_ = parameter.GetMaximum();
    }
    // The standard is set first so that the range check run by SetCmpValueActual compares against
    // the new standard and not the old one.
    SetCmpValueStandard(ToInt(ManagerValue(parameter, VlCfgConfigManager::StandardConfigDataId())));
    SetCmpValueActual(ToInt(ManagerValue(parameter, VlCfgConfigManager::ActualConfigDataId())));
}

void TZEB_CfgRanged::setActualValueToConfigManager()
{
    // The predicate compares the manager's held text as a number, so "007" and "7" count as the
    // same value.
    writeBack([this](const std::string& held) { return ToInt(held) != actual_; }, std::to_string(actual_));
}

std::vector<TZEB_CfgBase::PanelRow> TZEB_CfgRanged::rangeRows(const std::function<QString(std::int32_t)>& format) const
{
    return {{PanelCaption("label_para_min_value", "Minimum"), format(minimum_)},
            {PanelCaption("label_para_max_value", "Maximum"), format(maximum_)},
            {PanelCaption("label_para_std_value", "Standard"), format(standard_)}};
}
