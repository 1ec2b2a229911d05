#pragma once

// The control of an integer parameter: an edit that shows and takes the value in one of four
// radixes, two arrow buttons that step it, a radix menu and a property panel with the limits.

#include "tzeb_cfgranged.h"

class QLineEdit;
class QToolButton;

enum TRadixModeNumeric { rmcDec = 0, rmcHex = 1, rmcOct = 2, rmcBin = 3 };

class TZEB_CfgNumeric : public TZEB_CfgRanged {
    Q_OBJECT
public:
    static constexpr int ARROW_BUTTON_OFFSET = 0;
    static constexpr int ARROW_BUTTON_HEIGHT = 12;
    static constexpr int ARROW_BUTTON_WIDTH = 13;
    static constexpr int EDIT_OFFSTE_HEIGHT = 4;
    static constexpr int EDIT_OFFSTE_POST = 2;
    static constexpr int EDIT_HEIGHT = 21;

    explicit TZEB_CfgNumeric(QWidget* parent = nullptr);

    TRadixModeNumeric CmpRadix() const { return radix_; }
    // Shows the value in the radix; neither writes nor checks the range.
    void SetCmpRadix(TRadixModeNumeric radix);
    // Shows the value; a changed value is written back; the range is checked every time.
    void SetCmpValueActual(std::int32_t value) override;
    std::int32_t CmpValueIncrement() const { return increment_; }
    void SetCmpValueIncrement(std::int32_t increment) { increment_ = increment; }
    bool CmpIncDecArrowsVisible() const { return arrowsVisible_; }
    void SetCmpIncDecArrowsVisible(bool visible);

    // The text of a value in the current radix; sets how many characters the user may type.
    QString getRadixValue(std::int32_t value);
    // Takes the edit's text (Enter, leaving the edit, after an arrow click).
    void numericChange();
    void buttonUpClick();
    void buttonDownClick();

    QLineEdit* Edit() const { return edit_; }
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

protected:
    void resizeComponent() override;
    void reInitComponentFromCfgManager() override;
    std::vector<PanelRow> propertyRows() override;
    void editKeyPressed(char& key) override;
    void editFocusLost() override { numericChange(); }
    void radixChosen(int index) override { SetCmpRadix(static_cast<TRadixModeNumeric>(index)); }

private:
    void createComponent();
    void step(bool up);
    void focusEdit();
    bool minusAllowed() const;

    TRadixModeNumeric radix_ = rmcDec;
    std::int32_t increment_ = 1;
    bool arrowsVisible_ = true;
    QLineEdit* edit_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};
