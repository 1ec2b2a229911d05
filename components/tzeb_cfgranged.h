#pragma once

// What the four kinds with a 32-bit signed value and limits share (numeric, radio group, combo,
// character): the values, the range rule, reading and writing the value as decimal text, and the
// radix texts.

#include "tzeb_cfgbase.h"

#include <array>
#include <cstdint>

class TZEB_CfgRanged : public TZEB_CfgBase {
    Q_OBJECT
public:
    std::int32_t CmpValueActual() const { return actual_; }
    virtual void SetCmpValueActual(std::int32_t value) = 0;
    std::int32_t CmpValueStandard() const { return standard_; }
    void SetCmpValueStandard(std::int32_t value) { standard_ = value; }
    std::int32_t CmpValueMinimum() const { return minimum_; }
    void SetCmpValueMinimum(std::int32_t value) { minimum_ = value; }
    std::int32_t CmpValueMaximum() const { return maximum_; }
    void SetCmpValueMaximum(std::int32_t value) { maximum_ = value; }

    std::string ValueText() const override { return std::to_string(actual_); }

    // Digits of a radix form by the maximum: rows below 255, 255 to 65534, 65535 and above.
    using DigitTable = std::array<int, 3>;
    static int DigitRow(std::int32_t maximum) { return maximum < 255 ? 0 : maximum < 65535 ? 1 : 2; }
    // base 10: signed decimal; 16 and 8: the 32-bit pattern, upper case, padded with "0" to digits;
    // 2: exactly digits characters of the value's low bits.
    static QString FormatInRadix(std::int32_t value, int base, int digits);
    // The value of a text in base: blanks skipped, an optional sign, then digits of the base up to the
    // first other character; no digit gives 0. Hexadecimal and octal keep the low 32 bits (so
    // "FFFFFFFF" is -1), decimal is held to the 32-bit range. Base 2: each "1" sets the bit of its
    // place counted from the right end; other characters count as 0.
    static std::int32_t ParseInRadix(const QString& text, int base);

protected:
    explicit TZEB_CfgRanged(QWidget* parent) : TZEB_CfgBase(parent) {}

    // Stores value as the actual one; true when it changed.
    bool StoreActual(std::int32_t value);
    // Clamps under rcCoerce.
    std::int32_t Coerced(std::int32_t value) const;
    // The range rule: rcIgnore gives vsOk; outside the limits vsOutOfRange; else equal to standard
    // vsOk, else vsStandardDiff, each state's event raised every time it is found.
    void checkValueRange();
    // The limits (when asked) and the standard and actual values of the parameter; the actual one
    // goes through SetCmpValueActual.
    void readValues(const Parameter& parameter, bool limits = true);
    void setActualValueToConfigManager() override;
    void copyStdParaToActPara() override { SetCmpValueActual(standard_); }
    // Minimum, maximum and standard with format.
    std::vector<PanelRow> rangeRows(const std::function<QString(std::int32_t)>& format) const;

private:
    std::int32_t actual_ = -1;
    std::int32_t standard_ = 1;
    std::int32_t minimum_ = 0;
    std::int32_t maximum_ = 1;
};
