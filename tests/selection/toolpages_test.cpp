// The tool pages and the MDI children they stand for: the tree view, the graphical form, the terminal
// (a stand-in here), the boot dialog; the device information and picture dialogs; the help documents.
#include "appeditionproject.h"
#include "bootrecordfill.h"
#include "cfgdxrconfigmanager.h"
#include "deviceconfigproject.h"
#include "devicegraphicalconfigurationmanager.h"
#include "deviceselection.h"
#include "devicetransfers.h"
#include "langreader.h"
#include "langtext.h"
#include "mainformfixture.h"
#include "programmessages.h"
#include "projecttreepane.h"
#include "projectwindow.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "qt/settingsstore.h"
#include "qt/shellopen.h"
#include "qt/treelist.h"
#include "tbootform.h"
#include "tcommunicationform.h"
#include "tdeviceinfoform.h"
#include "tdevicexydeviceform.h"
#include "tgraphicconfigformbase.h"
#include "ttreeconfigform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItemIterator>

#include <vector>

namespace {

// Counts DXR51Form constructions; reset in SetUp and read to show that a page switch reuses the
// open form instead of creating another.
int g_formsCreated = 0;
// Names of the FakeTerminal slots invoked, in order, plus "closed" from its close handler.
std::vector<std::string> g_terminalCalls;

// The form SetUp's factory builds for type 0x510; it does nothing but carry the object name
// FindChildForm searches for.
class DXR51Form : public TGraphicConfigFormBase {
public:
    explicit DXR51Form(QWidget* parent) : TGraphicConfigFormBase(parent)
    {
        // The name the tests pass to FindChildForm; without it the form could not be found among
        // the MDI children.
        setObjectName("GraphicConfigDXR51Form");
        ++g_formsCreated;
    }
    void InitExecute(QObject*) override {}
    void RefreshPagesForChangedParameter(std::string) override {}
};

} // namespace

// What the main window asks of the terminal window: its slots by name, and its close handler.
class FakeTerminal : public QWidget {
    Q_OBJECT
public:
    // The object name the real terminal is looked up by, as in FindChildForm("TerminalForm").
    FakeTerminal() { setObjectName("TerminalForm"); }

public slots:
    // Only these three slots exist: TerminalSendFile, triggered in
    // TerminalActionsReachAnOpenTerminalOnly, has no slot here, so it leaves no entry.
    void TerminalClearExecute() { g_terminalCalls.push_back("TerminalClearExecute"); }
    void TerminalExitExecute() { g_terminalCalls.push_back("TerminalExitExecute"); }
    void InitFormWithActualLanguageExecute() { g_terminalCalls.push_back("InitFormWithActualLanguageExecute"); }

protected:
    // Records "closed" and then lets QWidget accept the close, so the tests can see that the
    // handler ran.
    void closeEvent(QCloseEvent* event) override
    {
        g_terminalCalls.push_back("closed");
        QWidget::closeEvent(event);
    }
};

namespace {

// GATE.TIMEOUT and GATE.MODE are the paths the tree tests read back and change.
constexpr const char* kLayout = "<0 >FF \"LASER_POWER\" \"BYTE\" 16\n"
                                "\"GATE\" \"STRUCTURE\" 2 {\n"
                                "    <0 >FFFF \"TIMEOUT\" \"WORD\" 20\n"
                                "    <0 >FF \"MODE\" \"BYTE\" 22\n"
                                "}\n";

class ToolPages : public MainFormFixture {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        g_formsCreated = 0;
        g_terminalCalls.clear();
        // Selecting Gate or Door, both of this code, builds a DXR51Form; TearDown removes the
        // factory again.
        DeviceGraphicalConfigurationManager::RegisterFormClass(
            0x510, [](QWidget* parent) -> TGraphicConfigFormBase* { return new DXR51Form(parent); });
        // Only this model gets a layout; the other devices have none, which is what the Dock cases
        // rely on.
        WriteLayout("dxr51/dxr51v0301.cfg", kLayout);
        root.MakeDir("parastd");
        root.MakeDir("parastd/dxr51");
        Start();
        MainForm->resize(1000, 700);
        auto p = std::make_unique<AppDXRConfigTool>(0xFFFFFFFF, "u", "d");
        p->AddSection(PROJECT, "Plant");
        // Gate and Door share one code, so moving between them rebinds the same model on another
        // device.
        const std::pair<int, const char*> devices[] = {{0x510, "Gate"}, {0x510, "Door"},  {0x610, "Dock"},
                                                       {0x750, "Hall"}, {0x471, "Crane"}, {0x441, "Lift"},
                                                       {0x710, "Arch"}};
        // Without standard files the devices ask the line for theirs; only the DXR 51 answers.
        CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(20);
        // Only the 0x510 devices get the version that matches the written layout file; all others
        // get "V0999".
        for (const auto& [code, name] : devices)
            p->AddDevice(PROJECT, "Plant", kDeviceClassReader, code, name, code == 0x510 ? "DXR51V0301" : "V0999");
        // The short timeout covers the AddDevice calls only; the longer one is restored for the
        // transfers the tests run.
        CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(2000);
        // A section with no devices, giving the tree a group node that a test selects to show that
        // a group closes the tree view.
        p->AddSection(MULTINET, "PlantLine");
        MainForm->projectWindow->SetProject(std::move(p));
        // Fills the ProjectTree rows that Row and Select search by their text.
        MainForm->projectTreePane->DisplayProjectInTree();
    }
    void TearDown() override
    {
        MainFormFixture::TearDown();
        DeviceGraphicalConfigurationManager::RegisterFormClass(0x510, nullptr);
        // Restores the shell's open handler, which the manuals test replaced.
        plat::ShellOpen::SetOpenHandler(nullptr);
    }
    // Linear search over column 0; a miss records a non-fatal failure and returns -1, which Select
    // passes on unchanged.
    static int Row(const QString& name)
    {
        for (int r = 0; r < MainForm->ProjectTree->Count(); ++r)
            if (MainForm->ProjectTree->CellText(r, 0) == name)
                return r;
        ADD_FAILURE() << name.toStdString();
        return -1;
    }
    static void Select(const QString& name)
    {
        const int row = Row(name);
        // The caret goes where a click would put it before the selection handler is run directly.
        MainForm->ProjectTree->SetCaretIndex(row);
        SelectProjectTreeNode(*MainForm, row, false);
        Settle();
    }
    // The user picks a page: the change handler runs.
    static void Pick(QWidget* page)
    {
        MainForm->PageControlTools->setCurrentWidget(page);
        // Settle lets the work the page change queued finish before the test reads the result.
        Settle();
    }
    static QWidget* Current() { return MainForm->PageControlTools->currentWidget(); }
    static const VlCfgConfigLayout::Parameter& Param(const std::string& path)
    {
        return *CfgDXRConfigManager::GetUser()->GetLayout().FindParameter(path);
    }
    static QString Cell(const std::string& path)
    {
        TTreeConfigForm* tree = MainForm->TreeView();
        // Tree rows carry their parameter's address as item data, so the row is found through the
        // layout's own Parameter; -1 becomes "no row".
        const int row = tree->ParameterTree->FindItemData(reinterpret_cast<quintptr>(&Param(path)));
        return row < 0 ? QString("no row") : tree->ParameterTree->CellText(row, tree->actualColumn);
    }
    static QString Actual(const std::string& path)
    {
        std::string text;
        CfgDXRConfigManager::GetUser()->GetValue(path, text, VlCfgConfigManager::ActualConfigDataId());
        return QString::fromStdString(text);
    }
    static void CloseSub(QWidget* child)
    {
        // The children sit inside QMdiSubWindow frames; closing the frame is what the user's close
        // box does.
        qobject_cast<QMdiSubWindow*>(child->parentWidget())->close();
        Settle();
    }
    // Runs answer on the modal dialog of class T once it is up.
    template <class T, class F>
    void WhenModal(F answer)
    {
        // Parented to MainForm, so the timer is deleted with the window even if the dialog never
        // comes up.
        auto* poll = new QTimer(MainForm);
        QObject::connect(poll, &QTimer::timeout, [poll, answer] {
            // Polling is needed because a modal dialog blocks the caller in its own event loop;
            // the timer keeps firing inside that loop.
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
                poll->stop();
                // Stopped and queued for deletion before answer runs, so an answer that spins the
                // event loop cannot fire it a second time.
                poll->deleteLater();
                answer(*dialog);
            }
        });
        poll->start(10);
    }
    static FakeTerminal* OpenFakeTerminal()
    {
        auto* terminal = new FakeTerminal;
        QMdiSubWindow* sub = MainForm->MdiClient->addSubWindow(terminal);
        // Closing the frame then deletes it together with the terminal.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // Registers the child with the main window; from then on the Terminal page is enabled and
        // becomes current.
        MainForm->WatchChildForm(terminal);
        sub->show();
        Settle();
        return terminal;
    }
};

} // namespace

TEST(ToolPageNames, ModelsSharingAFormLookForOneName)
{
    // Models that share a form map to one name, so a selection finds the form already open instead
    // of looking for another.
    EXPECT_EQ(TMainForm::GraphicFormName(0x700), TMainForm::GraphicFormName(0x710));
    EXPECT_EQ(TMainForm::GraphicFormName(0x190), TMainForm::GraphicFormName(0x191));
    EXPECT_EQ(TMainForm::GraphicFormName(0x191), "GraphicConfigDXR19Form");
    EXPECT_EQ(TMainForm::GraphicFormName(0x1201), "GraphicConfigTQ20SSIForm");
    // An empty name means the model has no graphical form; Hall is used below as that case.
    EXPECT_TRUE(TMainForm::GraphicFormName(0x750).isEmpty());
}

TEST_F(ToolPages, TreePageOpensTheViewOfTheBoundDeviceAndFollowsTheSelection)
{
    Select("Gate");
    // The selection alone creates the form, before any page is picked.
    ASSERT_EQ(g_formsCreated, 1);
    Pick(MainForm->PageControlTreeConfiguration);
    TTreeConfigForm* tree = MainForm->TreeView();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(MainForm->PageControlTreeConfiguration->isEnabled());
    EXPECT_TRUE(MainForm->PageControlTreeConfigurationToolBar->isEnabled());
    EXPECT_EQ(Current(), MainForm->PageControlTreeConfiguration);
    // Compared by address: the tree shows the bound manager's layout itself.
    EXPECT_EQ(tree->Layout(), &CfgDXRConfigManager::GetUser()->GetLayout());
    EXPECT_EQ(Cell("GATE.TIMEOUT"), "0");

    // Every change reaches the row, with or without the form's refresh.
    MainForm->ChangeActualParameterValue(Param("GATE.TIMEOUT"), "77", false);
    // The row follows even with false, when the form gets no refresh.
    EXPECT_EQ(Cell("GATE.TIMEOUT"), "77");
    MainForm->ChangeActualParameterValue(Param("GATE.MODE"), "5", true);
    EXPECT_EQ(Cell("GATE.MODE"), "5");

    // The page's buttons act on the tree.
    const int gateRow = tree->ParameterTree->Parent(
        tree->ParameterTree->FindItemData(reinterpret_cast<quintptr>(&Param("GATE.TIMEOUT"))));
    MainForm->ExpandTree->trigger();
    EXPECT_TRUE(tree->ParameterTree->IsExpanded(gateRow));
    MainForm->CollapsTree->trigger();
    EXPECT_FALSE(tree->ParameterTree->IsExpanded(gateRow));

    // A minimised tree view is still the open one: its page brings it forward, it opens no second.
    MainForm->WindowsMinimizeExecute();
    Pick(MainForm->PageControlGraphikConfiguration);
    Pick(MainForm->PageControlTreeConfiguration);
    EXPECT_EQ(MainForm->TreeView(), tree);
    int treeWindows = 0;
    // Counts frames whose widget has the tree view's object name; a second tree view would make it
    // 2.
    for (QMdiSubWindow* sub : MainForm->MdiClient->subWindowList())
        treeWindows += sub->widget() && sub->widget()->objectName() == "TreeConfigForm";
    EXPECT_EQ(treeWindows, 1);

    // A device whose layout is missing leaves the manager on the previous device: its tree is empty,
    // it never shows another device's parameters.
    Select("Dock");
    ASSERT_EQ(MainForm->TreeView(), tree);
    // No rows: the tree shows the previous binding's manager with nothing of Dock's.
    EXPECT_EQ(tree->ParameterTree->Count(), 0);
    Select("Door");
    EXPECT_GT(tree->ParameterTree->Count(), 0);
    // Door reads 0 again although Gate's TIMEOUT was set to 77, so the binding moved to Door's own
    // data.
    EXPECT_EQ(Cell("GATE.TIMEOUT"), "0");

    // A DXR 75 keeps the tree but no form; a group shows neither.
    Select("Hall");
    EXPECT_EQ(MainForm->TreeView(), tree);
    // The Hall model has no form name, so no graphical form is active.
    EXPECT_TRUE(MscSingleInstance<DeviceGraphicalConfigurationManager>::InstancePointer()->ActiveFormName().empty());
    Select("Line");
    // A group node closes the tree view.
    EXPECT_EQ(MainForm->TreeView(), nullptr);
}

TEST_F(ToolPages, ClosingAChildHandsThePagesBackToAnotherOpenChild)
{
    Select("Gate");
    Pick(MainForm->PageControlTreeConfiguration);
    ASSERT_NE(MainForm->TreeView(), nullptr);
    // The open form comes forward again; nothing new is created.
    Pick(MainForm->PageControlGraphikConfiguration);
    // Still one: picking the page brought the existing form forward.
    EXPECT_EQ(g_formsCreated, 1);
    QWidget* form = MainForm->FindChildForm("GraphicConfigDXR51Form");
    ASSERT_NE(form, nullptr);

    CloseSub(form);
    EXPECT_EQ(MainForm->FindChildForm("GraphicConfigDXR51Form"), nullptr);
    EXPECT_FALSE(MainForm->PageControlGraphikConfiguration->isEnabled());
    // With the form gone its page is disabled and the Tree page becomes current.
    EXPECT_EQ(Current(), MainForm->PageControlTreeConfiguration);
    EXPECT_NE(MainForm->TreeView(), nullptr);

    // With the terminal open, the tree view's close hands the pages to it.
    OpenFakeTerminal();
    // Opening a watched child makes its page current.
    EXPECT_EQ(Current(), MainForm->PageControlTerminal);
    Pick(MainForm->PageControlTreeConfiguration);
    CloseSub(MainForm->TreeView());
    EXPECT_EQ(MainForm->TreeView(), nullptr);
    EXPECT_FALSE(MainForm->PageControlTreeConfiguration->isEnabled());
    EXPECT_EQ(Current(), MainForm->PageControlTerminal);
    for (QAction* a : MainForm->menuBar()->actions())
        EXPECT_FALSE(a->property("dctMerged").toBool()) << "the tree's menus left with it";

    // Clicking the Tree page that is active already opens its window again.
    Pick(MainForm->PageControlTreeConfiguration);
    CloseSub(MainForm->TreeView());
    // Makes the Tree page current with no tree view open, so the click below lands on the active
    // tab and no page change takes place.
    MainForm->ActivateToolPage(MainForm->PageControlTreeConfiguration);
    QTabBar* bar = MainForm->PageControlTools->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(bar->currentIndex()).center());
    Settle();
    EXPECT_NE(MainForm->TreeView(), nullptr);
}

TEST_F(ToolPages, TheRememberedPageComesForwardOnTheNextDevice)
{
    // -1 before any project tree click.
    EXPECT_EQ(MainForm->ProjectTree->property("Tag").toInt(), -1);
    // The first click remembers the Graphic Configuration page; later ones the page active then.
    QTreeWidgetItem* item = nullptr;
    for (QTreeWidgetItemIterator it(MainForm->ProjectTree); *it; ++it)
        if ((*it)->text(0) == "Door")
            item = *it;
    ASSERT_NE(item, nullptr);
    // As opening the project would leave the tree.
    MainForm->ProjectTree->setEnabled(true);
    // Expanded so Door's row is visible and has a rectangle to click.
    MainForm->ProjectTree->Expand(0);
    Settle();
    QTest::mouseClick(MainForm->ProjectTree->viewport(), Qt::LeftButton, {},
                      MainForm->ProjectTree->visualItemRect(item).center());
    Settle();
    // As this test pairs them, Tag is 2 while the Graphic Configuration page is remembered and 1
    // for the Tree page.
    EXPECT_EQ(MainForm->ProjectTree->property("Tag").toInt(), 2);
    EXPECT_EQ(MainForm->currentTreePath, "PlantDoor");
    EXPECT_EQ(Current(), MainForm->PageControlGraphikConfiguration);

    Pick(MainForm->PageControlTreeConfiguration);
    // The click handler run directly records the page active now, the Tree page.
    MainForm->ProjektTreeViewClick();
    EXPECT_EQ(MainForm->ProjectTree->property("Tag").toInt(), 1);
    // A DXR 75 has no Graphic Configuration page; the remembered Tree page still comes forward.
    Pick(MainForm->PageControlGraphikConfiguration);
    Select("Hall");
    // Hall has no form, and the Tree page comes forward because Tag remembers it, not because it
    // was current.
    EXPECT_EQ(Current(), MainForm->PageControlTreeConfiguration);
    EXPECT_NE(MainForm->TreeView(), nullptr);
}

TEST_F(ToolPages, LoadsAndStandardValuesRefillTheOpenTree)
{
    Select("Gate");
    Pick(MainForm->PageControlTreeConfiguration);
    // The pattern makes the loaded values nonzero, which the ASSERT below relies on to tell a load
    // from the defaults.
    sim->FillPattern(3);
    QSignalSpy finished(MainForm->deviceTransfers, &DeviceTransfers::transferFinished);
    MainForm->LoadFromDevice->trigger();
    // wait returns false when the 30 s pass without the signal.
    ASSERT_TRUE(finished.wait(30000));
    Settle();
    ASSERT_NE(Actual("GATE.TIMEOUT"), "0");
    EXPECT_EQ(Cell("GATE.TIMEOUT"), Actual("GATE.TIMEOUT"));
    EXPECT_EQ(Cell("GATE.MODE"), Actual("GATE.MODE"));
    MainForm->LoadStandardValues->trigger();
    // No Settle is needed: the standard values reach the tree before the trigger returns.
    EXPECT_EQ(Cell("GATE.TIMEOUT"), "0");
}

TEST_F(ToolPages, LanguageSwitchRelabelsTheOpenChildren)
{
    Select("Gate");
    OpenFakeTerminal();
    Pick(MainForm->PageControlTreeConfiguration);
    TTreeConfigForm* tree = MainForm->TreeView();
    ASSERT_NE(tree, nullptr);
    MainForm->LanguageEnglishExecute();
    // Cleared after the English switch, so the count below sees only the German one.
    g_terminalCalls.clear();
    // The English heading, kept to show that the German switch really changed the text.
    const QString english = tree->ParameterTree->ColumnText(tree->actualColumn);
    MainForm->LanguageGermanExecute();
    EXPECT_EQ(tree->windowTitle(), LangHeadline("CONFIG_TREE_FORM"));
    EXPECT_EQ(tree->ParameterTree->ColumnText(tree->actualColumn), LangText("CONFIG_TREE_FORM", "act_val"));
    EXPECT_NE(tree->ParameterTree->ColumnText(tree->actualColumn), english);
    EXPECT_GT(tree->ParameterTree->Count(), 0);
    // Exactly one relabel call for the terminal per language switch.
    EXPECT_EQ(std::count(g_terminalCalls.begin(), g_terminalCalls.end(), "InitFormWithActualLanguageExecute"), 1);
}

TEST_F(ToolPages, TerminalActionsReachAnOpenTerminalOnly)
{
    MainForm->TerminalClear->trigger();
    // No terminal open, so the trigger reaches no slot.
    EXPECT_TRUE(g_terminalCalls.empty());
    OpenFakeTerminal();
    EXPECT_TRUE(MainForm->PageControlTerminal->isEnabled());
    for (QAction* a : {MainForm->TerminalClear, MainForm->TerminalSendFile, MainForm->TerminalExit})
        a->trigger();
    // TerminalSendFile leaves no entry because FakeTerminal has no such slot.
    EXPECT_EQ(g_terminalCalls, (std::vector<std::string>{"TerminalClearExecute", "TerminalExitExecute"}));
    // The exit runs the terminal's close handler before the services go.
    Stop();
    // The close handler's entry is the last thing recorded.
    EXPECT_EQ(g_terminalCalls.back(), "closed");
}

TEST_F(ToolPages, BootPageClosesTheLinkWhileTheDialogIsUpAndRebuildsIt)
{
    Select("Gate");
    // The lamp is read as a plain value before, during and after the dialog; the test expects it
    // to return to its starting value.
    ASSERT_EQ(TMainForm::ConnectionLampColor(), 0x00D900u);
    EXPECT_EQ(MainForm->SelectedDeviceType(), std::optional<uint16_t>(0x510));
    uint32_t lampMeanwhile = 0;
    bool dialogSeen = false;
    // Armed before the page is activated, so the timer is already running when the dialog's modal
    // loop blocks the test.
    WhenModal<TBootForm>([&](TBootForm& boot) {
        lampMeanwhile = TMainForm::ConnectionLampColor();
        dialogSeen = true;
        boot.close();
    });
    MainForm->ActivateToolPage(MainForm->PageControlBoot);
    // Opens the boot dialog modally; the call returns only once WhenModal's answer has closed it.
    MainForm->PageControlToolsMouseUp();
    Settle();
    EXPECT_TRUE(dialogSeen);
    // A different lamp value while the dialog is up shows the link was closed meanwhile.
    EXPECT_EQ(lampMeanwhile, 0x494EFEu);
    EXPECT_EQ(TMainForm::ConnectionLampColor(), 0x00D900u);
    // The selection survives closing and rebuilding the link.
    EXPECT_EQ(MainForm->currentTreePath, "PlantGate");
}

TEST_F(ToolPages, BootLineTakesTheCommunicationDialogsParityByMeaning)
{
    CommunicationOptions options = KommunicationDialogForm->Options();
    const std::pair<int, uint8_t> cases[] = {{0, 0}, {1, 1}, {2, 2}}; // none, odd, even as the library counts
    for (const auto& [parity, code] : cases) {
        options.parity = parity;
        KommunicationDialogForm->ShowOptions(options);
        // FillSerialFrameSettings takes the parity from the main window's line controls, which
        // ShowOptions set; each case maps to the same number.
        EXPECT_EQ(FillSerialFrameSettings(MainForm->LineControls()).Parity, code) << parity;
    }
    // No device is selected in this test, so there is no type.
    EXPECT_EQ(MainForm->SelectedDeviceType(), std::nullopt);
}

TEST_F(ToolPages, DeviceInformationShowsNameVersionAndModel)
{
    TDeviceInfoForm& info = *DeviceInfoForm;
    EXPECT_FALSE(info.ButtonCancel->isEnabled());
    struct Case {
        const char* device;
        int item;
    } cases[] = {{"Hall", -1}, {"Crane", 13}, {"Lift", 14}, {"Hall", 14}, {"Gate", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        Select(c.device);
        info.FillDeviceProporties();
        EXPECT_EQ(info.DeviceGroupBoxName->text(), c.device);
        EXPECT_EQ(info.DeviceGroupBoxVersion->text(), c.item == 1 ? "DXR51V0301" : "V0999");
        EXPECT_EQ(info.DeviceGroupBoxType->currentIndex(), c.item);
    }
    // The last case, Gate, leaves item 1 selected; this is its text.
    EXPECT_EQ(info.DeviceGroupBoxType->currentText(), "DXR   51");
    EXPECT_EQ(info.windowTitle(), LangHeadline("DEVICE_PROPORTIES"));
    // DeviceTypeItem is a static mapping, and a code it does not know gives -1.
    EXPECT_EQ(TDeviceInfoForm::DeviceTypeItem(0x03000510), -1);
    EXPECT_EQ(TDeviceInfoForm::DeviceTypeItem(0x02000B00), 12);
}

TEST_F(ToolPages, PictureDialogOffersCloseOnlyAfterItsTicks)
{
    Select("Gate");
    TDeviceXYDeviceForm dialog(MainForm);
    dialog.show();
    // Picture lists are keyed by model; the shown dialog picked the one for the selected Gate.
    ASSERT_EQ(dialog.chosenList, dialog.pictureLists.at("DXR51"));
    EXPECT_EQ(dialog.chosenList->Count(), 3);
    EXPECT_EQ(dialog.slideCounter, 1);
    EXPECT_FALSE(dialog.ButtonClose->isEnabled());
    // Neither the close box nor Escape ends it yet.
    dialog.close();
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    const QImage first = dialog.DeviceInfoImage->Picture();
    // One tick enables Close and moves to the next picture.
    dialog.MainTimerTimer();
    EXPECT_TRUE(dialog.ButtonClose->isEnabled());
    EXPECT_NE(dialog.DeviceInfoImage->Picture(), first);
    dialog.ButtonClose->click();
    EXPECT_FALSE(dialog.isVisible());
    // The Close button also stops the timer.
    EXPECT_FALSE(dialog.MainTimer->isActive());

    // A list without pictures and without ticks offers Close at once and draws nothing.
    TDeviceXYDeviceForm empty(MainForm);
    // Builds the lists without showing the dialog.
    empty.InitComponentsExecute();
    empty.chosenList->Clear();
    empty.chosenList->setProperty("Tag", 0);
    const QImage blank = empty.DeviceInfoImage->Picture();
    empty.MainTimerTimer();
    // With no pictures and no ticks the same tick enables Close at once.
    EXPECT_TRUE(empty.ButtonClose->isEnabled());
    EXPECT_EQ(empty.DeviceInfoImage->Picture(), blank);
}

TEST_F(ToolPages, PresentationChoiceIsStoredPerModel)
{
    Select("Gate");
    // Each call arms WhenModal before DXRPresentationExecute opens the modal dialog; the answer
    // ticks first, since Close is off until then.
    auto answer = [this](bool doNotShow) {
        WhenModal<TDeviceXYDeviceForm>([doNotShow](TDeviceXYDeviceForm& dialog) {
            dialog.MainTimerTimer();
            dialog.ViewOptionCheckBox->setChecked(doNotShow);
            dialog.ButtonClose->click();
        });
    };
    auto stored = [] {
        plat::SettingsStore store;
        EXPECT_TRUE(store.OpenKey(MainForm->presentationKey, false));
        return store.ReadBool("DXR51");
    };
    answer(true);
    MainForm->DXRPresentationExecute();
    // The stored flag is the inverse of the check box: checking it stores false.
    EXPECT_EQ(stored(), std::optional<bool>(false));
    answer(false);
    MainForm->DXRPresentationExecute();
    EXPECT_EQ(stored(), std::optional<bool>(true));

    // The check on a user's selection turns the command off for the model and so never shows it.
    MainForm->DXRPresentation->setEnabled(true);
    // The check disables the command for this model without opening the dialog.
    MainForm->DXRPresentationCheckDisplayExecute();
    EXPECT_FALSE(MainForm->DXRPresentation->isEnabled());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ToolPages, ManualsOpenByModelAndLanguageAndFailuresSayWhy)
{
    std::vector<QUrl> opened;
    bool viewer = true;
    // Records every URL and returns viewer, so the test decides whether a PDF viewer seems
    // present.
    plat::ShellOpen::SetOpenHandler([&](const QUrl& url) {
        opened.push_back(url);
        return viewer;
    });
    // A model without a manual in German: the suffix alone, not found.
    MainForm->LanguageGermanExecute();
    Select("Hall");
    // Its missing layout is reported first.
    prompts.messages.clear();
    MainForm->ProductInfo->trigger();
    ASSERT_EQ(prompts.messages.size(), 1u);
    // With no model part the path is the language suffix alone, and no file by that name exists.
    const std::string shown = root / "HelpFiles/_de.pdf";
    EXPECT_EQ(prompts.messages[0].text, QString::fromStdString(FillFirstPlaceholder(
                                            LangReader::GetText("EXCEPTIONS", "error.cannot_find_file"), shown)));
    EXPECT_FALSE(prompts.messages[0].text.contains('\\')) << "paths as this machine writes them";
    EXPECT_EQ(prompts.messages[0].caption, LangText("EXCEPTIONS", "error"));
    EXPECT_EQ(prompts.messages[0].icon, plat::MessageIcon::Error);
    EXPECT_TRUE(opened.empty());

    // The DXR 71 has the DXR 70's manual; a missing viewer is its own message.
    CopyShipped("HelpFiles");
    MainForm->LanguageEnglishExecute();
    Select("Arch");
    // Keeps only the first message, so a size still 1 after ProductInfo shows opening the manual
    // raised none.
    prompts.messages.resize(1);
    MainForm->ProductInfo->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("/HelpFiles/DXR70_eng.pdf")) << opened[0].toString().toStdString();
    EXPECT_EQ(prompts.messages.size(), 1u);
    viewer = false;
    // The handler now returns false, which gives the second message.
    MainForm->HelpContents->trigger();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[1].toLocalFile().endsWith("/HelpFiles/readme_dxr_eng.pdf"));
    ASSERT_EQ(prompts.messages.size(), 2u);
    // Only the first ten characters of the translated text are compared against the shown message.
    EXPECT_TRUE(prompts.messages[1].text.startsWith(
        QString::fromStdString(LangReader::GetText("EXCEPTIONS", "error.no_pdf_viewer_installed").substr(0, 10))));
}

#include "toolpages_test.moc"

// A device lands on its form where it has one, else on its tree, with the keyboard focus there;
// walking the project tree with the keys keeps the focus in the tree; never in the terminal.
TEST_F(ToolPages, ADeviceSelectionLandsOnItsFormOrTreeWithTheFocusNeverInTheTerminal)
{
    // A layout for Hall's model, so selecting it opens a tree view.
    WriteLayout("dxr75/dxr75v5132.cfg", kLayout);
    MainForm->ProjectTree->setEnabled(true);
    MainForm->ProjectTree->Expand(0);
    FakeTerminal* terminal = OpenFakeTerminal();
    // A focused line edit inside the terminal, so each step can show that the focus leaves it.
    auto* line = new QLineEdit(terminal);
    line->show();
    line->setFocus();
    Settle();
    ASSERT_EQ(MainForm->focusWidget(), line);

    ClickProjectNode("Gate");
    EXPECT_EQ(Current(), MainForm->PageControlGraphikConfiguration);
    QWidget* form = MainForm->FindChildForm("GraphicConfigDXR51Form");
    ASSERT_NE(form, nullptr);
    // The focus is on the form or on one of its children.
    EXPECT_TRUE(form == MainForm->focusWidget() || form->isAncestorOf(MainForm->focusWidget()));

    // From the Tree page, the keys walk on to the next device: the Tree page stays, and so does the
    // focus in the project tree.
    Pick(MainForm->PageControlTreeConfiguration);
    MainForm->ProjectTree->setFocus();
    Settle();
    // Key_Up moves from Gate to the row above, Door.
    QTest::keyClick(MainForm->ProjectTree, Qt::Key_Up);
    Settle();
    EXPECT_EQ(MainForm->currentTreePath, "PlantDoor");
    EXPECT_EQ(Current(), MainForm->PageControlTreeConfiguration);
    EXPECT_EQ(MainForm->focusWidget(), MainForm->ProjectTree);

    // A device without a layout lands nowhere, but takes the focus out of the terminal.
    line->setFocus();
    MainForm->ProjectTree->SetCaretIndex(Row("Dock"));
    SelectProjectTreeNode(*MainForm, Row("Dock"), true);
    Settle();
    // No page opens for Dock, but the focus is no longer inside the terminal.
    EXPECT_FALSE(terminal->isAncestorOf(MainForm->focusWidget()));

    // A model without a form lands on its tree.
    line->setFocus();
    // The Terminal page is made current first, so the switch to the Tree page comes from the
    // selection.
    Pick(MainForm->PageControlTerminal);
    ClickProjectNode("Hall");
    EXPECT_EQ(Current(), MainForm->PageControlTreeConfiguration);
    ASSERT_NE(MainForm->TreeView(), nullptr);
    EXPECT_TRUE(MainForm->TreeView()->isAncestorOf(MainForm->focusWidget()));
}
