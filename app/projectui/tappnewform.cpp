/*
 * Builds the new-project dialog and keeps its OK button in step with its fields, so OK is on only
 * once a project name is typed while a file name is present. FormShow resets all fields when the
 * dialog is built and on every showing, proposing the edition's default name in the current
 * directory. The browse button runs the edition's save dialog and splits the chosen path into file
 * name and folder, keeping the full path in browsedPath_. Quotes typed into the project name or
 * description are removed as they arrive.
 */
#include "tappnewform.h"

#include "buttontexts.h"
#include "dialogbuttons.h"
#include "langtext.h"
#include "projectedition.h"
#include "projectnames.h"
#include "qt/guardedslot.h"
#include "qt/prompts.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAppNewForm::TAppNewForm(QWidget* parent) : TDialogBase(parent)
{
    setObjectName("AppNewForm");
    setWindowTitle("New project");
    AppFileNameLabel = new QLabel("File name", this);
    AppFileName = new QLineEdit(this);
    AppFileName->setObjectName("AppFileName");
    AppProjectNameButton = new QPushButton("...", this);
    AppProjectNameButton->setObjectName("AppProjectNameButton");
    AppProjectNameButton->setAutoDefault(false);
    AppProjectPath = new QLabel(this);
    AppProjectPath->setObjectName("AppProjectPath");
    AppProjectNameLabel = new QLabel("Project name", this);
    AppProjectName = new QLineEdit(this);
    AppProjectName->setObjectName("AppProjectName");
    AppProjectDescriptionLabel = new QLabel("Description", this);
    AppProjectDescription = new QPlainTextEdit(this);
    AppProjectDescription->setObjectName("AppProjectDescription");
    AppProjectDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RefuseDoubleQuotes(AppProjectName);
    RefuseDoubleQuotes(AppProjectDescription);

    auto* grid = new QGridLayout;
    grid->addWidget(AppFileNameLabel, 0, 0);
    grid->addWidget(AppFileName, 0, 1);
    grid->addWidget(AppProjectNameButton, 0, 2);
    grid->addWidget(AppProjectPath, 1, 1, 1, 2);
    grid->addWidget(AppProjectNameLabel, 2, 0);
    grid->addWidget(AppProjectName, 2, 1, 1, 2);
    grid->addWidget(AppProjectDescriptionLabel, 3, 0, Qt::AlignTop);
    grid->addWidget(AppProjectDescription, 3, 1, 1, 2);
    DialogButtons buttons = MakeDialogButtons(this);
    ButtonOK = buttons.ok;
    ButtonCancel = buttons.cancel;
    ButtonHelp = buttons.help;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons.row);

    connect(AppFileName, &QLineEdit::textChanged, this, [this] { plat::RunGuarded([this] { AppFileNameChange(); }); });
    connect(AppProjectName, &QLineEdit::textChanged, this,
            [this] { plat::RunGuarded([this] { AppProjectNameChange(); }); });
    connect(AppProjectNameButton, &QPushButton::clicked, this,
            [this] { plat::RunGuarded([this] { AppProjectNameButtonClick(); }); });
    // FormShow also runs here so the fields hold defaults before any showing. edition_ is still 1
    // at this point, so a later SetEdition takes effect at the next showing.
    FormShow();
}

void TAppNewForm::SetEdition(int edition)
{
    edition_ = edition;
}

void TAppNewForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    plat::RunGuarded([this] { FormShow(); });
}

void TAppNewForm::FormShow()
{
    plat::RunGuarded([this] {
        setWindowTitle(LangHeadline("APPLICATION_NEW"));
        AppFileNameLabel->setText(LangText("APPLICATION_NEW", "label_file_name"));
        AppProjectNameLabel->setText(LangText("APPLICATION_NEW", "label_prj_name"));
        AppProjectDescriptionLabel->setText(LangText("APPLICATION_NEW", "label_prj_description"));
        SetButtonTexts(ButtonOK, ButtonCancel, ButtonHelp);
    });
    // The proposed name comes from the edition. The folder is the process's current directory,
    // shown in the path label that Folder() returns.
    AppFileName->setText(QString::fromLatin1(ProjectEditionOf(edition_).noname));
    saveFolder_ = QDir::currentPath();
    AppProjectNameButton->setEnabled(true);
    AppProjectPath->setText(saveFolder_);
    AppProjectName->clear();
    AppProjectName->setEnabled(true);
    AppProjectDescription->clear();
    // Clearing browsedPath_ stops a path browsed in an earlier showing from being reused.
    browsedPath_.clear();
    AppFileName->setFocus();
    // OK starts off because the project name has just been cleared.
    ButtonOK->setEnabled(false);
}

void TAppNewForm::AppFileNameChange()
{
    // An empty file name turns off the browse button, the project name field and OK. A non-empty
    // one turns them back on, with OK on only if a project name is already there.
    if (!AppFileName->text().isEmpty()) {
        AppProjectNameButton->setEnabled(true);
        AppProjectName->setEnabled(true);
        if (!AppProjectName->text().isEmpty())
            ButtonOK->setEnabled(true);
    } else {
        AppProjectNameButton->setEnabled(false);
        AppProjectName->setEnabled(false);
        ButtonOK->setEnabled(false);
    }
}

void TAppNewForm::AppProjectNameChange()
{
    // Only the project name is checked here. The file name side is handled by AppFileNameChange.
    ButtonOK->setEnabled(!AppProjectName->text().isEmpty());
}

std::optional<QString> TAppNewForm::RunSaveDialog(const QString& fileName)
{
    const ProjectEdition& e = ProjectEditionOf(edition_);
    plat::FileDialogRequest request;
    // No title of its own: the toolkit's "Save As", in the current language. The dialog's caption
    // named the new project only, and before any showing it was still the untranslated key.
    request.filter = QString::fromLatin1(e.filter);
    request.defaultSuffix = QString::fromLatin1(e.defaultSuffix);
    request.fileName = fileName;
    request.folder = saveFolder_;
    // The save dialog asks before an existing file is overwritten, which is why BrowsedPath counts
    // as already confirmed.
    request.askOverwrite = true;
    return plat::Prompts::Current().SaveFile(request);
}

void TAppNewForm::AppProjectNameButtonClick()
{
    std::optional<QString> chosen = RunSaveDialog(AppFileName->text());
    // Cancel or an empty choice leaves the fields and browsedPath_ unchanged.
    if (!chosen || chosen->isEmpty())
        return;
    browsedPath_ = *chosen;
    // Splits at the last '/'. For example, "/data/plant.DCT" gives file name "plant.DCT" and
    // folder "/data". With no '/', p is -1, so the whole path becomes the file name and the folder
    // is empty.
    qsizetype p = chosen->lastIndexOf('/');
    // Setting the file name fires textChanged, so AppFileNameChange updates the buttons.
    AppFileName->setText(chosen->mid(p + 1));
    AppProjectPath->setText(p < 0 ? QString() : chosen->left(p));
}

QString TAppNewForm::FileName() const
{
    return AppFileName->text();
}

QString TAppNewForm::Folder() const
{
    // The folder is whatever the path label shows: the current directory set by FormShow, or the
    // folder split off a browsed path.
    return AppProjectPath->text();
}

QString TAppNewForm::ProjectName() const
{
    return AppProjectName->text();
}

QString TAppNewForm::Description() const
{
    return AppProjectDescription->toPlainText();
}
