// The terminal window in the main window: opened from its page, fed the device-command texts of the
// selected model, locked with the device commands, relabelled on a language switch, closed at exit.
#include "appeditionproject.h"
#include "deviceselection.h"
#include "devicetransfers.h"
#include "langtext.h"
#include "mainformfixture.h"
#include "projecttreepane.h"
#include "projectwindow.h"
#include "qt/treelist.h"
#include "tcommunicationform.h"
#include "tterminalcommanduserdefineform.h"
#include "tterminalform.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

namespace {

class TerminalPage : public MainFormFixture {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        WriteLayout("dxr51/dxr51v0301.cfg", "<0 >FF \"LASER_POWER\" \"BYTE\" 16\n");
        root.MakeDir("parastd");
        root.MakeDir("parastd/dxr51");
        Start();
        MainForm->resize(1000, 700);
        auto p = std::make_unique<AppDXRConfigTool>(0xFFFFFFFF, "u", "d");
        p->AddSection(PROJECT, "Plant");
        CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(20);
        const std::pair<int, const char*> devices[] = {{0x510, "Gate"}, {0x471, "Crane"}, {0x750, "Hall"}};
        for (const auto& [code, name] : devices)
            p->AddDevice(PROJECT, "Plant", kDeviceClassReader, code, name, code == 0x510 ? "DXR51V0301" : "V0999");
        CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(2000);
        MainForm->projectWindow->SetProject(std::move(p));
        MainForm->projectTreePane->DisplayProjectInTree();
    }
    static void Select(const QString& name)
    {
        for (int r = 0; r < MainForm->ProjectTree->Count(); ++r)
            if (MainForm->ProjectTree->CellText(r, 0) == name) {
                MainForm->ProjectTree->SetCaretIndex(r);
                SelectProjectTreeNode(*MainForm, r, false);
                Settle();
                return;
            }
        ADD_FAILURE() << name.toStdString();
    }
    static TTerminalForm* OpenTerminal()
    {
        MainForm->PageControlTools->setCurrentWidget(MainForm->PageControlTerminal);
        MainForm->PageControlToolsChange();
        Settle();
        return qobject_cast<TTerminalForm*>(MainForm->FindChildForm("TerminalForm"));
    }
    static bool DeviceCommandsEnabled(const TTerminalForm& t)
    {
        for (QAction* a : {t.TerminalDeviceFactoryDefault, t.TerminalDeviceReset, t.TerminalDeviceInfo,
                           t.TerminalDeviceActivation, t.TerminalDeviceDeactivation, t.TerminalSendUserCommand})
            if (!a->isEnabled())
                return false;
        return true;
    }
};

TEST_F(TerminalPage, OpensFromItsPageAndFollowsTheMainWindow)
{
    Select("Crane");
    TTerminalForm* terminal = OpenTerminal();
    ASSERT_NE(terminal, nullptr);
    EXPECT_TRUE(MainForm->PageControlTerminal->isEnabled());
    EXPECT_EQ(terminal->windowTitle(), LangHeadline("TERMINAL"));
    EXPECT_EQ(MainForm->ToolButtonTerminalUserCommand->menu(), TerminalCommandUserDefineForm->UserCommandPopupMenu);
    // Another choice of the page brings the same window forward.
    EXPECT_EQ(OpenTerminal(), terminal);

    // The texts of the selected model; a model without its own keeps the last ones.
    Select("Crane");
    EXPECT_EQ(terminal->activationCommand, "M+");
    EXPECT_EQ(terminal->factoryDefaultCommand, "PC20");
    Select("Hall");
    EXPECT_EQ(terminal->activationCommand, "M+");
    Select("Gate");
    EXPECT_EQ(terminal->activationCommand, "+");
    EXPECT_EQ(terminal->deactivationCommand, "-");

    // The device-command lock takes the command line too; the communication dialog only the actions.
    MainForm->deviceTransfers->DeviceButtonDisabledExecute();
    EXPECT_FALSE(DeviceCommandsEnabled(*terminal));
    EXPECT_FALSE(terminal->TerminalCommandLine->isEnabled());
    MainForm->deviceTransfers->DeviceButtonEnabledExecute();
    EXPECT_TRUE(DeviceCommandsEnabled(*terminal));
    EXPECT_TRUE(terminal->TerminalCommandLine->isEnabled());
    KommunicationDialogForm->DeleteProtocolExecute();
    EXPECT_FALSE(DeviceCommandsEnabled(*terminal));
    EXPECT_TRUE(terminal->TerminalCommandLine->isEnabled());
    KommunicationDialogForm->SetCommunicationOptionsToStatusBarExecute();
    EXPECT_TRUE(DeviceCommandsEnabled(*terminal));

    // A language switch relabels it; the main window's terminal actions carry the same captions.
    MainForm->LanguageGermanExecute();
    EXPECT_EQ(terminal->windowTitle(), LangHeadline("TERMINAL"));
    EXPECT_EQ(terminal->TerminalClear->text(), LangText("TERMINAL", "action_terminal_clear"));
    EXPECT_EQ(MainForm->TerminalClear->text(), terminal->TerminalClear->text());
}

TEST_F(TerminalPage, TheDeviceLinksTrafficShowsAndExitClosesTheWindow)
{
    Select("Gate");
    TTerminalForm* terminal = OpenTerminal();
    ASSERT_NE(terminal, nullptr);
    ASSERT_TRUE(terminal->TerminalCommandLine->isEnabled()) << "not painted";
    // The main window's button goes to the terminal, which sends on the device's link.
    MainForm->TerminalDeviceInfo->trigger();
    const auto logged = [terminal] { return terminal->TerminalRichEdit->document()->begin().text() == "PC   -> V"; };
    for (int i = 0; i < 100 && !logged(); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(logged());
    QTest::qWait(400);
    EXPECT_EQ(MainForm->TerminalStatusPanelNoLines->text().toInt(),
              terminal->TerminalRichEdit->document()->blockCount());
    ASSERT_FALSE(sim->Requests().empty());
    EXPECT_EQ(sim->Requests().back(), "V");

    // Its close handler runs before the hub goes: nothing reaches a window that is gone.
    QPointer<TTerminalForm> watch = terminal;
    Stop();
    Settle();
    EXPECT_TRUE(watch.isNull());
}

} // namespace
