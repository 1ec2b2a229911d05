#pragma once

// The new-project dialog: file name, folder, project name and description of a new project. Its
// save dialog also serves Save as.

#include "tdialogbase.h"
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TAppNewForm : public TDialogBase {
    Q_OBJECT
public:
    explicit TAppNewForm(QWidget* parent = nullptr);

    // The edition's proposed name, save filter and default extension.
    void SetEdition(int edition);

    // Resets every field; runs on every showing.
    void FormShow();
    // The save dialog on a proposed name; the chosen full path, or nothing when cancelled.
    std::optional<QString> RunSaveDialog(const QString& fileName);
    // The full path last chosen by browsing, whose overwrite the save dialog already confirmed.
    QString BrowsedPath() const { return browsedPath_; }

    QString FileName() const;
    QString Folder() const;
    QString ProjectName() const;
    QString Description() const;

    QLabel* AppFileNameLabel;
    QLineEdit* AppFileName;
    QLabel* AppProjectNameLabel;
    QLineEdit* AppProjectName;
    QPushButton* AppProjectNameButton;
    QLabel* AppProjectPath;
    QLabel* AppProjectDescriptionLabel;
    QPlainTextEdit* AppProjectDescription;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

public slots:
    void AppFileNameChange();
    void AppProjectNameChange();
    void AppProjectNameButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int edition_ = 1;
    QString saveFolder_;
    QString browsedPath_;
};
