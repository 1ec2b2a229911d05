#pragma once

#include "elementnumberboard.h"

#include "tdialogbase.h"

#include <cstdint>

class QLineEdit;
class QPushButton;

// What the two element-number pickers share: the board, the display of the choice, Clear, OK,
// Cancel, Help and the caption by code type. The derived dialogs hold the lengths and rules.
class ElementNumberPickerDialog : public TDialogBase {
    Q_OBJECT
public:
    ElementNumberBoard* ButtonsGroupBox;
    QGroupBox* EditGroupBox;
    QLineEdit* ElementNumberEdit;
    QPushButton* ButtonClear;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

    // Every number gets the offered look, then the code type's rules apply.
    void InitButtonsExecute();
    void InitButtonsCodeSpecificExecute();

protected:
    ElementNumberPickerDialog(int count, bool oem, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    // Caption and button texts from the language texts; errors leave them as they are.
    void ApplyTexts(uint8_t codeType);
    void MarkRange(int from, int to);

    virtual uint8_t CurrentCodeType() const = 0;
    virtual void FormShow() = 0;
    virtual bool OnDragOver(int target, int dragged) = 0;
    virtual void OnEndDrag(int dragged, int target) = 0;

private:
    bool oem_;
};

// Picker of the readers whose code slots have a length mode and three lengths (1 to 63).
class TCodeElementNumberButtonForm : public ElementNumberPickerDialog {
    Q_OBJECT
public:
    explicit TCodeElementNumberButtonForm(QWidget* parent = nullptr);

    static int NormaliseElementCount(uint8_t codeType, int count);
    static bool IsElementCountValid(uint8_t codeType, int count);
    static std::string FormatElementNumberText(int lengthMode, int length1, int length2, int length3);

    void FormShow() override;
    bool ElementNumberButton1DragOver(int target, int dragged) { return OnDragOver(target, dragged); }
    void ElementNumberButton1EndDrag(int dragged, int target) { OnEndDrag(dragged, target); }
    void ButtonClearClick();
    void DisplaySelectedLengthExecute();

    int ShownLengthMode = 0, ShownLength1 = 0, ShownLength2 = 0, ShownLength3 = 0;
    int LengthMode = 0;
    int Length1 = 0, Length2 = 0, Length3 = 0;
    uint8_t CodeType = 0;

protected:
    uint8_t CurrentCodeType() const override { return CodeType; }
    bool OnDragOver(int target, int dragged) override;
    void OnEndDrag(int dragged, int target) override;
};

// The DXR 19 picker: 1 to 50, up to five counts, a range, or FREE.
class TCodeElementNumberOemForm : public ElementNumberPickerDialog {
    Q_OBJECT
public:
    explicit TCodeElementNumberOemForm(QWidget* parent = nullptr);

    static int NormaliseElementCount(uint8_t codeType, int count);
    static bool IsElementCountValid(uint8_t codeType, int count);
    static std::string FormatElementNumberText(int lengthMode, int length1, int length2, int length3, int length4,
                                               int length5);

    void FormShow() override;
    bool ElementNumberButton1DragOver(int target, int dragged) { return OnDragOver(target, dragged); }
    void ElementNumberButton1EndDrag(int dragged, int target) { OnEndDrag(dragged, target); }
    void ButtonClearClick();
    void ElementNumberButtonFreeClick();
    void DisplaySelectedLengthExecute();

    QPushButton* ElementNumberButtonFree;

    uint8_t LengthMode = 0;
    int Length1 = 0, Length2 = 0, Length3 = 0, Length4 = 0, Length5 = 0;
    uint8_t CodeType = 0;
    uint32_t DisabledNumberColor = 0xA6A6A6;
    uint8_t ShownLengthMode = 0;
    int ShownLength1 = 0, ShownLength2 = 0, ShownLength3 = 0, ShownLength4 = 0, ShownLength5 = 0;

protected:
    uint8_t CurrentCodeType() const override { return CodeType; }
    bool OnDragOver(int target, int dragged) override;
    void OnEndDrag(int dragged, int target) override;

private:
    int* Lengths[5];
};

// The program's two pickers, made once at start and shared by every form; null until then.
extern TCodeElementNumberButtonForm* CodeElementNumberButtonForm;
extern TCodeElementNumberOemForm* CodeElementNumberOemForm;
