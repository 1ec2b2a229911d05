#pragma once

#include "specialcharacters.h"

#include "tdialogbase.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// Modal dialog that edits a short string of (mostly control) characters by typing or by
// picking from a special character table, shown as ASCII, Hex or Define.
class TSpecialCharacterAndFunctionDefinitionForm : public TDialogBase {
    Q_OBJECT
public:
    explicit TSpecialCharacterAndFunctionDefinitionForm(QWidget* parent = nullptr);

    void SetValueAndTable(QObject* sender, const std::string& value, int maximumLength, StringMap table);
    std::string GetValue(QObject* sender) const;
    std::string GetOriginalValue(QObject* sender) const;
    void FillStringGrid(QObject* sender, QTableWidget* grid, const StringMap& table);

    void InitExecute() {}
    void DisplayParameterExecute() {}
    void InitLanguageExecute();
    void InitControlExecute();
    void ShowStringExecute();
    void ShowASCIIExecute();
    void ShowHexExecute();
    void ShowDefineExecute();
    void OutputModeAsciiRadioButtonClick();
    void OutputModeHexRadioButtonClick();
    void OutputModeDefineRadioButtonClick();
    void SpecialCharacterStringGridClick(int row);
    void FunctionStringGridClick(int row);
    // The key of one typed character (code 8 is backspace).
    void StringInputEditKeyPress(unsigned char code);

    QLabel* StringInputLabel;
    QLineEdit* StringInputEdit;
    QGroupBox* OutputModeGroupBox;
    QRadioButton* OutputModeAsciiRadioButton;
    QRadioButton* OutputModeHexRadioButton;
    QRadioButton* OutputModeDefineRadioButton;
    QLabel* SpecialCharacterLabel;
    QTableWidget* SpecialCharacterStringGrid;
    QLabel* FunctionLabel;
    QTableWidget* FunctionStringGrid;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowText(const std::string& text);
    void GridClick(QTableWidget* grid, int row, bool appendOnly);

    SpecialCharacterValue value_;
    StringMap table_;
};

// Shows a value's characters in an edit: control characters as visible control pictures.
QString VisibleCharacters(const std::string& text);
