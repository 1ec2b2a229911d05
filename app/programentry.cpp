#include "programentry.h"

#include "elementnumberpicker.h"
#include "graphicalforms.h"
#include "qt/prompts.h"
#include "taboutbox.h"
#include "tbootoptionsaccessform.h"
#include "tcommunicationform.h"
#include "tdeviceinfoform.h"
#include "tmainform.h"
#include "tterminalcommandexecutenewform.h"
#include "tterminalcommanduserdefineform.h"
#include "tterminalcommanduserdefinenewform.h"
#include "tterminaloptionsform.h"
#include "ttreeconfigoptionsform.h"
#include "ttreeconfigparameterform.h"

#include <QApplication>
#include <QToolButton>
#include <exception>

TTreeConfigOptionsForm* TreeConfigOptionsForm = nullptr;
TTreeConfigParameterForm* TreeConfigParameterForm = nullptr;
TBootOptionsAccessForm* BootOptionsAccessForm = nullptr;

namespace {

std::string applicationTitle;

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
    // start screen until the main window's first showing is over. The dialogs are the main window's
    // children and go with it.
    new TMainForm();
    new TAboutBox();
    new TKommunicationDialogForm(MainForm);
    new TTerminalCommandUserDefineForm(MainForm);
    new TTerminalCommandUserDefineNewForm(MainForm);
    MainForm->ToolButtonTerminalUserCommand->setMenu(TerminalCommandUserDefineForm->UserCommandPopupMenu);
    // The new-project, project-information and new-section dialogs came with the main window's project commands.
    TreeConfigOptionsForm = new TTreeConfigOptionsForm(MainForm);
    TreeConfigParameterForm = new TTreeConfigParameterForm(MainForm);
    DeviceInfoForm = new TDeviceInfoForm(MainForm);
    // The transfer animation came with the main window's device commands.
    new TTerminalOptionsForm(
        {MainForm->terminalTransmitKey, MainForm->terminalReceiveKey, MainForm->terminalOptionsKey}, MainForm->edition,
        MainForm);
    CodeElementNumberButtonForm = new TCodeElementNumberButtonForm(MainForm);
    new TTerminalCommandExecuteNewForm(MainForm);
    CodeElementNumberOemForm = new TCodeElementNumberOemForm(MainForm);
    BootOptionsAccessForm = new TBootOptionsAccessForm(MainForm);
}

void DeleteApplicationForms()
{
    delete AboutBox;
    delete KommunicationDialogForm;
    delete MainForm;
    CodeElementNumberButtonForm = nullptr;
    CodeElementNumberOemForm = nullptr;
    TreeConfigOptionsForm = nullptr;
    TreeConfigParameterForm = nullptr;
    DeviceInfoForm = nullptr;
    BootOptionsAccessForm = nullptr;
}

void RunApplicationForms(const char* title)
{
    SetApplicationTitle(title);
    try {
        RegisterGraphicalForms();
        CreateApplicationForms();
        MainForm->showMaximized();
        // A start that asked to end (no language file) has told the user why; its queued end went
        // with the start-up's own event processing, so the loop must not start at all.
        if (!MainForm->TerminateRequested())
            QApplication::exec();
        else
            MainForm->ExitExecute();
    } catch (const std::exception& e) {
        plat::Prompts::Current().Message(QString::fromLocal8Bit(e.what()), QString::fromLatin1(title),
                                         plat::MessageIcon::Error, plat::MessageButtons::Ok);
    }
    DeleteApplicationForms();
}

int RunProgram(int argc, char** argv, const char* title)
{
    QApplication app(argc, argv);
    RunApplicationForms(title);
    return 0;
}
