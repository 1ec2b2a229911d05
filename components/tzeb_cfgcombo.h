#pragma once

// The control of a selection parameter (its items by caption) or a CHARACTER parameter (codes 0 to
// 127 by their names in language section "ASCII") as a drop-down list.

#include "tzeb_cfgcombobase.h"

enum TRadixModeCombo { rmbDataDef = 0, rmbDec = 1, rmbHex = 2, rmbOct = 3, rmbBin = 4 };

class TZEB_CfgCombo : public TZEB_CfgComboBase {
    Q_OBJECT
public:
    explicit TZEB_CfgCombo(QWidget* parent = nullptr);

    TRadixModeCombo CmpRadix() const { return static_cast<TRadixModeCombo>(RadixIndex()); }
    void SetCmpRadix(TRadixModeCombo radix) { SetRadixIndex(radix); }

protected:
    QString dataDefText(const Parameter& parameter, std::int32_t value) override;
    std::vector<std::int32_t> entryValues(const Parameter& parameter) override;
};
