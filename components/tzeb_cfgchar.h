#pragma once

// The control of a CHARACTER parameter: a drop-down list with one entry per code from the minimum
// to the maximum, shown by its name (language section "CHARACTER") or as a number.

#include "tzeb_cfgcombobase.h"

enum TRadixModeChar { rmaASCII = 0, rmaDec = 1, rmaHex = 2, rmaOct = 3, rmaBin = 4 };

class TZEB_CfgChar : public TZEB_CfgComboBase {
    Q_OBJECT
public:
    explicit TZEB_CfgChar(QWidget* parent = nullptr);

    TRadixModeChar CmpRadix() const { return static_cast<TRadixModeChar>(RadixIndex()); }
    void SetCmpRadix(TRadixModeChar radix) { SetRadixIndex(radix); }

protected:
    QString dataDefText(const Parameter& parameter, std::int32_t value) override;
    std::vector<std::int32_t> entryValues(const Parameter& parameter) override;
};
