#pragma once

// The tree view options: which value columns the tree shows and its display format. The options
// live in the dialog for the program run; every run starts with the same defaults.

#include "treerows.h"

#include "tdialogbase.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TTreeConfigForm;

class TTreeConfigOptionsForm : public TDialogBase {
    Q_OBJECT
public:
    explicit TTreeConfigOptionsForm(QWidget* parent = nullptr);

    // Shows the dialog modally; OK refills the tree's rows when the columns stayed, rebuilds it when
    // they changed; any other close restores the options.
    void DisplayTreeConfigOptionsExecute(TTreeConfigForm* tree);
    void InitFormWithActualLanguageExecute();

    TreeColumns Columns() const;
    void SetColumns(const TreeColumns& columns);
    // The chosen item, 0..4 (the display format).
    TreeDisplayFormat FormatChoice() const;
    void SetFormatChoice(int item);

    QGroupBox *FormatOptionsRadioGroup = nullptr, *ColumnsGroupBox = nullptr;
    QButtonGroup* FormatItems = nullptr;
    QRadioButton* FormatItem[5] = {};
    QCheckBox *Format = nullptr, *Address = nullptr, *ActualParameter = nullptr, *StandardParameter = nullptr,
              *MinValue = nullptr, *MaxValue = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonCancel = nullptr, *ButtonHelp = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
