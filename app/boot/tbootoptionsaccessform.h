#pragma once

#include "tdialogbase.h"

#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the access code of the boot dialog's extended options. It is shown without waiting for it; the
// boot dialog hears the answer through the two signals. Closing it by its frame counts as Cancel.
class TBootOptionsAccessForm : public TDialogBase {
    Q_OBJECT
public:
    explicit TBootOptionsAccessForm(QWidget* parent = nullptr);

    // Shows the dialog for the settings key that holds the code; returns at once.
    void ShowFor(const std::string& settingsKey);

    void FormShow();
    void OKBtnClick();
    void CancelBtnClick();

    QGroupBox* GroupBox1;
    QLabel* BootOptionsAccessLabel;
    QLineEdit* Password;
    QGroupBox* GroupBox2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

signals:
    void accessGranted();
    void accessCancelled();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    std::string settingsKey_;
};
