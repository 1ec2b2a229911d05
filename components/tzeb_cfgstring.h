#pragma once

// The control of a fixed-length STRING parameter: an edit that shows the characters, or their codes
// as two-digit hexadecimal numbers entered digit by digit.

#include "tzeb_cfgbase.h"

#include <cstdint>

class QLineEdit;

enum TRadixModeString { rmsString = 0, rmsAsciiHex = 1 };

class TZEB_CfgString : public TZEB_CfgBase {
    Q_OBJECT
public:
    static constexpr int EDIT_OFFSTE_HEIGHT = 4;
    static constexpr int EDIT_OFFSTE_POST = 2;
    static constexpr int EDIT_HEIGHT = 21;

    explicit TZEB_CfgString(QWidget* parent = nullptr);

    TRadixModeString CmpRadix() const { return radix_; }
    void SetCmpRadix(TRadixModeString radix);
    // Texts are Latin-1 byte strings, as the manager keeps them.
    const std::string& CmpValueActual() const { return actual_; }
    void SetCmpValueActual(const std::string& value);
    const std::string& CmpValueStandard() const { return standard_; }
    void SetCmpValueStandard(const std::string& value) { standard_ = value; }
    std::int32_t CmpValueSize() const { return size_; }
    void SetCmpValueSize(std::int32_t size) { size_ = size; }

    std::string ValueText() const override;
    // The text the edit shows for a value; picks the edit's font.
    QString getRadixValue(const std::string& value);
    // Takes the edit's text (Enter, leaving the edit).
    void stringChange();

    QLineEdit* Edit() const { return edit_; }
    // True while the edit shows control or 8-bit characters in the fixed-pitch font.
    bool UsesTerminalFont() const { return terminalFont_; }

protected:
    void resizeComponent() override;
    void reInitComponentFromCfgManager() override;
    void setActualValueToConfigManager() override;
    void copyStdParaToActPara() override { SetCmpValueActual(standard_); }
    std::vector<PanelRow> propertyRows() override;
    void editKeyPressed(char& key) override;
    void editTextReplaced() override;
    void editFocusLost() override { stringChange(); }
    void radixChosen(int index) override { SetCmpRadix(static_cast<TRadixModeString>(index)); }

private:
    void checkValueRange();
    void applyMaxLength();
    void showBuffer();
    void setTerminalFont(bool terminal);
    void hexBackspace();
    // The value the edit's text stands for in the current radix.
    std::string editValue() const;

    TRadixModeString radix_ = rmsString;
    std::string actual_;
    std::string standard_;
    std::int32_t size_ = 0;
    std::string buffer_;
    std::int32_t pending_ = 0;
    std::uint8_t accumulator_ = 0;
    bool terminalFont_ = false;
    QLineEdit* edit_ = nullptr;
};
