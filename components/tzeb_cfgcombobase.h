#pragma once

// What the combo and the character control share: a drop-down list whose entries stand for values,
// shown by their names (the first radix mode) or as numbers in decimal, hexadecimal, octal or
// binary. An entry carries its value, so a choice gives the value of the entry chosen.

#include "tzeb_cfgranged.h"

#include <array>

class QComboBox;

class TZEB_CfgComboBase : public TZEB_CfgRanged {
    Q_OBJECT
public:
    static constexpr int COMBO_OFFSTE_HEIGHT = 4;
    static constexpr int COMBO_OFFSTE_POST = 2;
    static constexpr int COMBO_OFFSTE_COMP_HEIGHT = 4;
    static constexpr int COMBO_HEIGHT = 21;

    // A changed value selects its entry and is written back; the range is checked every time.
    void SetCmpValueActual(std::int32_t value) override;
    // The text of a value in the current radix.
    QString getRadixValue(std::int32_t value);
    // Rebuilds the list in the current radix.
    void reInitComboBox();
    // The user chose entry index.
    void comboBoxChange(int index);

    QComboBox* ComboBox() const { return combo_; }

protected:
    // letters: the radix panel's letter of each of the five modes.
    TZEB_CfgComboBase(QWidget* parent, const std::array<const char*, 5>& letters);

    int RadixIndex() const { return radix_; }
    // Stores the mode and marks it; the list keeps its texts until it is rebuilt.
    void SetRadixIndex(int mode);
    // The text of a value in the first mode, for the bound parameter.
    virtual QString dataDefText(const Parameter& parameter, std::int32_t value) = 0;
    // The values of the list's entries, in order.
    virtual std::vector<std::int32_t> entryValues(const Parameter& parameter) = 0;
    // The name of a character code by key prefix in a language section, or the key without texts.
    static QString CodeName(const char* section, const char* prefix, std::int32_t code);

    void resizeComponent() override;
    void reInitComponentFromCfgManager() override;
    std::vector<PanelRow> propertyRows() override;
    void radixChosen(int index) override;

private:
    void fillList(const Parameter& parameter);
    void selectValue(std::int32_t value);

    std::array<const char*, 5> letters_;
    int radix_ = 0;
    bool busy_ = false;
    QComboBox* combo_ = nullptr;
};
