/*
 * Builds the project information dialog: a tree with one root for the project header and one child
 * per modification, beside disabled fields that show the record of the chosen row. FormShow
 * reloads the language texts on every showing. When a project has been set, it also refills the
 * fields with the header record and rebuilds the tree from the project's modification list. Moving
 * the caret in the tree calls SftTreeCaretChange, which maps the row back to the header or to one
 * modification.
 */
#include "tappviewform.h"

#include "appprojectbase.h"
#include "buttontexts.h"
#include "dialogbuttons.h"
#include "langtext.h"
#include "qt/guardedslot.h"
#include "qt/treelist.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAppViewForm::TAppViewForm(QWidget* parent) : TDialogBase(parent)
{
    setObjectName("AppViewForm");
    setWindowTitle("Project information");
    SftTree = new plat::TreeList(this);
    SftTree->setObjectName("SftTree");
    SftTree->SetColumnCount(1);
    SftTree->SetHeaderVisible(false);
    QPalette palette = SftTree->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    SftTree->setPalette(palette);

    ApplicationHistoryGroupBox = new QGroupBox(this);
    // Each history row is a label and a disabled line edit, both children of the group box. The
    // label is returned through the reference and the edit as the result.
    auto make = [this](QLabel*& label, const char* text) {
        label = new QLabel(text, ApplicationHistoryGroupBox);
        auto* edit = new QLineEdit(ApplicationHistoryGroupBox);
        edit->setEnabled(false);
        return edit;
    };
    ApplicationHistoryGroupBoxUser = make(ApplicationHistoryGroupBoxUserLabel, "User");
    ApplicationHistoryGroupBoxDate = make(ApplicationHistoryGroupBoxDateLabel, "Date");
    ApplicationHistoryGroupBoxTime = make(ApplicationHistoryGroupBoxTimeLabel, "Time");
    ApplicationHistoryGroupBoxDescriptionLabel = new QLabel("Description", ApplicationHistoryGroupBox);
    ApplicationHistoryGroupBoxDescription = new QPlainTextEdit(ApplicationHistoryGroupBox);
    ApplicationHistoryGroupBoxDescription->setEnabled(false);
    ApplicationHistoryGroupBoxDescription->setReadOnly(true);
    ApplicationHistoryGroupBoxDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* grid = new QGridLayout(ApplicationHistoryGroupBox);
    grid->addWidget(ApplicationHistoryGroupBoxUserLabel, 0, 0);
    grid->addWidget(ApplicationHistoryGroupBoxUser, 0, 1);
    grid->addWidget(ApplicationHistoryGroupBoxDateLabel, 1, 0);
    grid->addWidget(ApplicationHistoryGroupBoxDate, 1, 1);
    grid->addWidget(ApplicationHistoryGroupBoxTimeLabel, 2, 0);
    grid->addWidget(ApplicationHistoryGroupBoxTime, 2, 1);
    grid->addWidget(ApplicationHistoryGroupBoxDescriptionLabel, 3, 0, Qt::AlignTop);
    grid->addWidget(ApplicationHistoryGroupBoxDescription, 3, 1);

    // Kept for the texts, but never shown.
    AppProjectTypeLabel = new QLabel(this);
    AppProjectType = new QComboBox(this);
    AppProjectType->addItems({"Single device", "Multinet", "Daisy chain", "Mixt"});
    // Index -1 leaves the combo with no selection, and FormShow resets it the same way on each
    // showing.
    AppProjectType->setCurrentIndex(-1);
    AppProjectType->setEnabled(false);
    AppProjectTypeLabel->hide();
    AppProjectType->hide();

    DialogButtons buttons = MakeDialogButtons(this);
    ButtonOK = buttons.ok;
    ButtonCancel = buttons.cancel;
    ButtonHelp = buttons.help;
    // Cancel is hidden, so only OK and Help are visible.
    ButtonCancel->hide();

    auto* body = new QHBoxLayout;
    body->addWidget(SftTree, 1);
    body->addWidget(ApplicationHistoryGroupBox, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons.row);

    connect(SftTree, &plat::TreeList::caretChanged, this,
            [this](int row) { plat::RunGuarded([this, row] { SftTreeCaretChange(row); }); });
}

void TAppViewForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow runs after the base showEvent on every showing, so the dialog shows the project
    // most recently passed to SetProject.
    FormShow();
}

void TAppViewForm::ShowRecord(const std::string& user, const std::string& date, const std::string& time,
                              const std::string& text)
{
    ApplicationHistoryGroupBoxUser->setText(QString::fromLatin1(user));
    ApplicationHistoryGroupBoxDate->setText(QString::fromLatin1(date));
    ApplicationHistoryGroupBoxTime->setText(QString::fromLatin1(time));
    ApplicationHistoryGroupBoxDescription->setPlainText(QString::fromLatin1(text));
}

void TAppViewForm::FormShow()
{
    plat::RunGuarded([this] {
        const char* section = "APPLICATION_PROPORTIES";
        setWindowTitle(LangHeadline(section));
        AppProjectTypeLabel->setText(LangText(section, "label_prj_type"));
        ApplicationHistoryGroupBoxUserLabel->setText(LangText(section, "label_user"));
        ApplicationHistoryGroupBoxDateLabel->setText(LangText(section, "label_date"));
        ApplicationHistoryGroupBoxTimeLabel->setText(LangText(section, "label_time"));
        ApplicationHistoryGroupBoxDescriptionLabel->setText(LangText(section, "label_description"));
        AppProjectType->setCurrentIndex(-1);
        SetButtonTexts(ButtonOK, ButtonCancel, ButtonHelp);
        // With no project, only the texts are refreshed. The fields and tree keep whatever the
        // previous showing put in them.
        if (!project_)
            return;
        ShowRecord(project_->GetUser(), project_->GetDate(), project_->GetTime(), project_->GetDescription());
        // The tree is cleared only when there is a project, then rebuilt: the root comes first,
        // followed by the modifications in list order.
        SftTree->Clear();
        int root = SftTree->AddItem({LangText(section, "label_prj")});
        QString revision = LangText(section, "label_revision");
        // Each child reads the revision label, two spaces and the version. Three modifications
        // give three children under the root.
        for (size_t i = 0; i < project_->GetModificationCount(); ++i) {
            QString version = QString::fromLatin1(project_->GetModification(i).GetVersion());
            SftTree->AddChild(root, {revision + "  " + version});
        }
        SftTree->Expand(root);
    });
}

void TAppViewForm::SftTreeCaretChange(int row)
{
    // A negative row (no caret) or a missing project changes nothing.
    if (!project_ || row < 0)
        return;
    if (row == 0) {
        ShowRecord(project_->GetUser(), project_->GetDate(), project_->GetTime(), project_->GetDescription());
        return;
    }
    // Row n maps to modification n - 1, so row 1 is modification 0. This matches FormShow adding
    // the children right after the root in order. Here the text field shows the modification's
    // comment, not a description.
    AppProjectBase::ProjectModification m = project_->GetModification(size_t(row - 1));
    ShowRecord(m.GetUser(), m.GetDate(), m.GetTime(), m.GetComment());
}
