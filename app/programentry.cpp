#include "programentry.h"

#include "elementnumberpicker.h"
#include "graphicalforms.h"
#include "qt/prompts.h"
#include "taboutbox.h"
#include "tcommunicationform.h"
#include "tmainform.h"

#include <QApplication>
#include <exception>

namespace {

std::string applicationTitle;
TCodeElementNumberButtonForm* CodeElementNumberButtonForm = nullptr;
TCodeElementNumberOemForm* CodeElementNumberOemForm = nullptr;

} // namespace

const std::string& ApplicationTitle()
{
    return applicationTitle;
}

void SetApplicationTitle(const std::string& title)
{
    applicationTitle = title;
}

void CreateApplicationForms()
{
    // The main window first: the dialogs after it copy its settings key paths. The about box is the
    // start screen until the main window's first showing is over. The communication, user-command,
    // project, section, tree, device information, transfer, terminal options, command and boot access
    // dialogs take their places in this order as they come.
    new TMainForm();
    new TAboutBox();
    new TKommunicationDialogForm(MainForm);
    CodeElementNumberButtonForm = new TCodeElementNumberButtonForm(MainForm);
    CodeElementNumberOemForm = new TCodeElementNumberOemForm(MainForm);
}

void DeleteApplicationForms()
{
    delete AboutBox;
    delete KommunicationDialogForm;
    delete MainForm;
    CodeElementNumberButtonForm = nullptr;
    CodeElementNumberOemForm = nullptr;
}

int RunProgram(int argc, char** argv, const char* title)
{
    QApplication app(argc, argv);
    SetApplicationTitle(title);
    QApplication::setApplicationDisplayName(QString::fromLatin1(title));
    try {
        RegisterGraphicalForms();
        CreateApplicationForms();
        MainForm->showMaximized();
        // An end asked for during the start (no language file) is queued and ends the loop at once.
        app.exec();
    } catch (const std::exception& e) {
        plat::Prompts::Current().Message(QString::fromLocal8Bit(e.what()), QString::fromLatin1(title),
                                         plat::MessageIcon::Error, plat::MessageButtons::Ok);
    }
    DeleteApplicationForms();
    return 0;
}
