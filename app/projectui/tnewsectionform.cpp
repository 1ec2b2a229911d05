/*
 * Builds a dialog with one line edit for a section name. The tag_ set by the caller chooses the
 * title and label texts, which are read from the DEVICE_NEW_SECTION texts at every showing. OK is
 * enabled only while the name is non-empty.
 */
#include "tnewsectionform.h"

#include "buttontexts.h"
#include "deviceconfigproject.h"
#include "dialogbuttons.h"
#include "langtext.h"
#include "projectnames.h"
#include "qt/guardedslot.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNewSectionForm::TNewSectionForm(QWidget* parent) : TDialogBase(parent)
{
    setObjectName("NewSectionForm");
    setWindowTitle("New section");
    NewSectionTypLabel = new QLabel("Name", this);
    NewSectionName = new QLineEdit(this);
    NewSectionName->setObjectName("NewSectionName");
    RefuseDoubleQuotes(NewSectionName);
    DialogButtons buttons = MakeDialogButtons(this);
    ButtonOK = buttons.ok;
    ButtonCancel = buttons.cancel;
    ButtonHelp = buttons.help;
    // OK starts disabled because the name starts empty.
    ButtonOK->setEnabled(false);
    auto* row = new QHBoxLayout;
    row->addWidget(NewSectionTypLabel);
    row->addWidget(NewSectionName, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons.row);
    connect(NewSectionName, &QLineEdit::textChanged, this,
            [this] { plat::RunGuarded([this] { NewSectionNameChange(); }); });
}

// FormShow runs after the base handling on every showing, so each showing starts with an empty
// name and the texts of the current tag.
void TNewSectionForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TNewSectionForm::FormShow()
{
    plat::RunGuarded([this] {
        NewSectionName->clear();
        // Clearing an empty name emits no textChanged, so NewSectionNameChange would not run; OK
        // is therefore disabled explicitly.
        ButtonOK->setEnabled(false);
        NewSectionName->setFocus();
        const char* section = "DEVICE_NEW_SECTION";
        const char* caption = nullptr;
        const char* label = nullptr;
        // A tag other than these three leaves the title and label as they were, which on the first
        // showing are the constructor's English texts.
        if (tag_ == MULTINET) {
            caption = "label_new_sec_multinet";
            label = "label_sec_name_multinet";
        } else if (tag_ == DAISY_CHAIN) {
            caption = "label_new_sec_d_chain";
            label = "label_sec_name_d_chain";
        } else if (tag_ == PROJECT) {
            caption = "label_new_sec_sub_prj";
            label = "label_sec_name_sub_prj";
        }
        if (caption) {
            setWindowTitle(LangText(section, caption));
            NewSectionTypLabel->setText(LangText(section, label));
        }
        SetButtonTexts(ButtonOK, ButtonCancel, ButtonHelp);
    });
}

void TNewSectionForm::NewSectionNameChange()
{
    ButtonOK->setEnabled(!NewSectionName->text().isEmpty());
}
