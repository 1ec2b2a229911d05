#pragma once

// The modal editor of one parameter of the tree: a text edit for strings, a number edit with radix
// strip and arrows for the integer types, a choice list for bits, selections and characters. OK
// hands the new value to the central change entry; a number also keeps its radix as the row's
// display format.

#include "treerows.h"

#include "tdialogbase.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class TTreeConfigForm;

class TTreeConfigParameterForm : public TDialogBase {
    Q_OBJECT
public:
    using Parameter = VlCfgConfigLayout::Parameter;
    enum Radix { RadixDec = DEC, RadixHex = HEX, RadixOct = OCT, RadixBin = BIN };

    explicit TTreeConfigParameterForm(QWidget* parent = nullptr);

    // Edits the parameter of the tree's caret row; returns when the dialog is closed. Errors are
    // dropped: nothing is written then.
    void DisplayParameterForChangesExecute(TTreeConfigForm& tree);
    // The two halves around the modal showing: set-up (false when the caret row has no parameter)
    // and the commit on OK.
    bool Prepare(TTreeConfigForm& tree);
    void Commit();
    void InitFormWithActualLanguageExecute();

    void decClick() { SetRadix(RadixDec); }
    void hexClick() { SetRadix(RadixHex); }
    void octClick() { SetRadix(RadixOct); }
    void binClick() { SetRadix(RadixBin); }
    void ChangeValueControlArrowUpExecute();
    void ChangeValueControlArrowDownExecute();
    void DisplayControlParameterActualExecute();
    void ParameterActValueMaskEditChange();
    void ParameterActValueComboBoxChange();
    // True when a typed character passes the key filter.
    bool ParameterActValueMaskEditKeyPress(QChar key) const;

    // The digits and the bits of a number type in a radix; false for other types.
    static bool RadixDigits(uint32_t type, Radix radix, int& count, uint32_t& mask);
    // A value written in a radix: decimal signed, the others its pattern within the mask.
    static QString ValueText(int64_t value, Radix radix, int count, uint32_t mask);
    // The number at the start of an edit text; hexadecimal, octal and bit strings of a signed type
    // that fit its width read back as negative values.
    static int64_t ReadText(const QString& text, Radix radix, const Parameter& parameter);

    Radix CurrentRadix() const { return radix_; }
    int64_t actValue = 0, minLimit = 0, maxLimit = 0;
    const int64_t arrowStep = 1;
    int digitCount = 0;
    uint32_t digitMask = 0;

    QLabel* ParameterName = nullptr;
    QGroupBox* ParameterGroupBox = nullptr;
    QLabel* ParameterActValueLabel = nullptr;
    QComboBox* ParameterActValueComboBox = nullptr;
    QFrame *ParameterActValueMaskEditPanel = nullptr, *ParameterActValueMaskEditRadix = nullptr;
    QLabel* ParameterActValueMaskEditRadixLabel = nullptr;
    QToolButton *ParameterActValueMaskEditRadixBitBtnUP = nullptr, *ParameterActValueMaskEditRadixBitBtnDOWN = nullptr;
    QLineEdit* ParameterActValueMaskEdit = nullptr;
    QLabel *ParameterStdValueLabel = nullptr, *ParameterStdValue = nullptr, *ParameterMaxValueLabel = nullptr,
           *ParameterMaxValue = nullptr, *ParameterMinValueLabel = nullptr, *ParameterMinValue = nullptr,
           *ParameterAddressLabel = nullptr, *ParameterAddress = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonCancel = nullptr, *ButtonHelp = nullptr;
    QMenu* RadixPopupMenu = nullptr;
    QAction *dec = nullptr, *hex = nullptr, *oct = nullptr, *bin = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetRadix(Radix radix);
    void ShowEditor(bool edit, bool radixStrip, bool list);
    bool IsNumberEditor() const;
    bool WithinLimits() const { return minLimit <= actValue && actValue <= maxLimit; }
    // OK, the value caption and the edit's colour after whether the typed number is within limits.
    void ShowEntryInRange(bool inRange);

    TTreeConfigForm* tree_ = nullptr;
    const Parameter* parameter_ = nullptr;
    int row_ = -1;
    Radix radix_ = RadixDec;
    std::string actualText_;
    int64_t actualNumber_ = 0;
    // The number typed lies within the limits: an entry outside them is marked, never clamped
    // and written in silence.
    bool entryInRange_ = true;
};
