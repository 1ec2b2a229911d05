#pragma once

// The project information dialog: the header record and the modification history of the open
// project, with the details of the chosen entry.

#include "tdialogbase.h"

class AppProjectBase;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace plat {
class TreeList;
}

class TAppViewForm : public TDialogBase {
    Q_OBJECT
public:
    explicit TAppViewForm(QWidget* parent = nullptr);

    // The project shown from the next showing on (not owned; null shows nothing).
    void SetProject(const AppProjectBase* project) { project_ = project; }

    // Rebuilds texts, fields and history from the project; runs on every showing.
    void FormShow();
    // Row 0 shows the header record, row n the modification record n - 1.
    void SftTreeCaretChange(int row);

    plat::TreeList* SftTree;
    QGroupBox* ApplicationHistoryGroupBox;
    QLineEdit* ApplicationHistoryGroupBoxUser;
    QLineEdit* ApplicationHistoryGroupBoxDate;
    QLineEdit* ApplicationHistoryGroupBoxTime;
    QPlainTextEdit* ApplicationHistoryGroupBoxDescription;
    QLabel* ApplicationHistoryGroupBoxUserLabel;
    QLabel* ApplicationHistoryGroupBoxDateLabel;
    QLabel* ApplicationHistoryGroupBoxTimeLabel;
    QLabel* ApplicationHistoryGroupBoxDescriptionLabel;
    QLabel* AppProjectTypeLabel;
    QComboBox* AppProjectType;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowRecord(const std::string& user, const std::string& date, const std::string& time, const std::string& text);

    const AppProjectBase* project_ = nullptr;
};
