#pragma once

// The new-section dialog: the name of a new multinet group, daisy-chain group, sub-project or
// main project. The caller sets the kind asked for before showing it.

#include "tdialogbase.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

class TNewSectionForm : public TDialogBase {
    Q_OBJECT
public:
    explicit TNewSectionForm(QWidget* parent = nullptr);

    // A ProjectSectionKind: MULTINET, DAISY_CHAIN or PROJECT.
    void SetTag(uint32_t kind) { tag_ = kind; }
    uint32_t Tag() const { return tag_; }

    // Resets the name and sets the texts of the kind; runs on every showing.
    void FormShow();
    void NewSectionNameChange();

    QLabel* NewSectionTypLabel;
    QLineEdit* NewSectionName;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

protected:
    void showEvent(QShowEvent* event) override;

private:
    uint32_t tag_ = 0;
};
