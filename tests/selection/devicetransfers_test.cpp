// Load from and save to the simulated device through the main window's commands, on the worker.
#include "appeditionproject.h"
#include "cfgdxrconfigmanager.h"
#include "deviceconfigproject.h"
#include "deviceselection.h"
#include "devicetransfers.h"
#include "langreader.h"
#include "langtext.h"
#include "mainformfixture.h"
#include "projecttreepane.h"
#include "projectwindow.h"
#include "protocol/ptkinterface.h"
#include "qt/treelist.h"
#include "support/tempdir.h"
#include "tcommunicationform.h"
#include "tterminalcmdexecuteform.h"
#include "ttransferanimation.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

using Fault = testsupport::SimMemoryDevice::Fault;

class Transfers : public MainFormFixture {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        CopyShipped("cfg_data");
        // The parastd tree and its dxr51 folder are made empty before Start(), so they exist from
        // the program's start but hold no files.
        root.MakeDir("parastd");
        root.MakeDir("parastd/dxr51");
        // Start() comes after the files and folders are in place, so the running program finds
        // them from the first call.
        Start();
        auto p = std::make_unique<AppDXRConfigTool>(0xFFFFFFFF, "u", "d");
        p->AddSection(PROJECT, "Plant");
        p->AddDevice(PROJECT, "Plant", kDeviceClassReader, 0x510, "Gate", "DXR51V0301");
        MainForm->projectWindow->SetProject(std::move(p));
        MainForm->projectTreePane->DisplayProjectInTree();
        // Every row whose first cell reads "Gate" is selected in turn; with a duplicate name the
        // last such row would be the selection the test sees.
        for (int r = 0; r < MainForm->ProjectTree->Count(); ++r)
            if (MainForm->ProjectTree->CellText(r, 0) == "Gate")
                SelectProjectTreeNode(*MainForm, r, true);
        // Actual() and the parameter edits go through this pointer, so the ASSERT below must hold
        // before any test body runs.
        manager = CurrentConfigManager();
        ASSERT_NE(manager, nullptr);
        // Switched off here so a later isEnabled() shows that the transfer itself offered saving,
        // not the project set-up.
        MainForm->ProjectSave->setEnabled(false);
    }
    // Runs the action and the event loop until its transfer ends; counts the loop's timer ticks and
    // checks the device commands stay locked meanwhile.
    bool Run(QAction* action)
    {
        // The spy exists before the trigger so that even a transfer ending within the trigger call
        // is caught.
        QSignalSpy finished(MainForm->deviceTransfers, &DeviceTransfers::transferFinished);
        int ticks = 0;
        bool lockedThroughout = true;
        QTimer ticker;
        // Counts ticks of the GUI loop; ticks > 0 after wait() shows that the loop kept turning
        // during the transfer rather than being blocked. Each tick seen while Running() also
        // checks the three device commands, and one enabled sample makes lockedThroughout false
        // for the rest of the run.
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            ++ticks;
            if (MainForm->deviceTransfers->Running())
                lockedThroughout = lockedThroughout && !MainForm->LoadFromDevice->isEnabled() &&
                                   !MainForm->SaveToDevice->isEnabled() && !MainForm->LoadStandardValues->isEnabled();
        });
        ticker.start(1);
        // The checks right after trigger() expect the transfer already running, with its animation
        // shown and loading shut off.
        action->trigger();
        EXPECT_TRUE(MainForm->deviceTransfers->Running());
        EXPECT_TRUE(MainForm->deviceTransfers->Animation()->isVisible());
        EXPECT_FALSE(MainForm->LoadFromDevice->isEnabled());
        // Waits up to 30 s while the event loop turns; on a timeout this expectation fails and the
        // spy stays empty, so Run returns false.
        EXPECT_TRUE(finished.wait(30000));
        EXPECT_GT(ticks, 0);
        EXPECT_TRUE(lockedThroughout);
        EXPECT_FALSE(MainForm->deviceTransfers->Animation()->isVisible());
        EXPECT_TRUE(MainForm->LoadFromDevice->isEnabled());
        EXPECT_TRUE(MainForm->SaveToDevice->isEnabled());
        // Delivers events queued by the finish before the caller looks at messages or data.
        QCoreApplication::processEvents();
        // The first argument of the first transferFinished emission is the success flag; an empty
        // spy yields false.
        return !finished.isEmpty() && finished.first().first().toBool();
    }
    // The manager's actual data set copied out as bytes, GetSize() of them from GetData(), so it
    // can be compared with the simulated memory.
    std::vector<uint8_t> Actual() const
    {
        const VlCfgConfigData& data = *manager->GetActualData();
        return {data.GetData(), data.GetData() + data.GetSize()};
    }

    CfgDXRConfigManager* manager = nullptr;
};

} // namespace

TEST_F(Transfers, LoadFillsTheActualSetSaveWritesItBackWhileTheWindowRuns)
{
    // Known content in the simulated memory lets the loaded set be compared with it byte for byte.
    sim->FillPattern(9);
    EXPECT_TRUE(Run(MainForm->LoadFromDevice));
    EXPECT_EQ(Actual(), sim->Memory());
    EXPECT_TRUE(MainForm->ProjectSave->isEnabled());
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(MainForm->deviceTransfers->Animation()->PictureIndex(), 0);

    MainForm->ChangeActualParameterValue(*manager->GetLayout().FindParameter("SENSOR.SENSOR0.DELAY_ON_TIME"), "4660",
                                         true);
    ASSERT_NE(Actual(), sim->Memory());
    // The save must add exactly one restart to the count taken here.
    const size_t restarts = sim->Restarts();
    EXPECT_TRUE(Run(MainForm->SaveToDevice));
    EXPECT_EQ(sim->Memory(), Actual());
    EXPECT_EQ(sim->Restarts(), restarts + 1);
    EXPECT_FALSE(manager->HasChangedParameters());
    EXPECT_TRUE(prompts.messages.empty());

    // Standard values need no device and no animation; saving is offered, the commands come back.
    MainForm->ProjectSave->setEnabled(false);
    // No Run() here: the test expects no transfer, so the checks follow the trigger directly, with
    // no waiting.
    MainForm->LoadStandardValues->trigger();
    const VlCfgConfigData& standard = *manager->GetStandardData();
    EXPECT_EQ(Actual(), std::vector<uint8_t>(standard.GetData(), standard.GetData() + standard.GetSize()));
    EXPECT_TRUE(manager->HasChangedParameters());
    EXPECT_TRUE(MainForm->ProjectSave->isEnabled());
    EXPECT_TRUE(MainForm->LoadFromDevice->isEnabled());
    EXPECT_FALSE(MainForm->deviceTransfers->Animation()->isVisible());
}

TEST_F(Transfers, WhileALoadWaitsTheLinkCommandsAreShutAndARebuildEndsTheLoadAtOnce)
{
    MainForm->ShowToolPage(MainForm->PageControlBoot, true);
    const bool optionsBefore = MainForm->KommunicationOptions->isEnabled();
    ASSERT_TRUE(MainForm->DXRInfo->isEnabled());
    // The answer timeout is raised to 20 s so the silent device keeps the load waiting while the
    // test clicks and rebuilds the link; the time limits below then show that the load ended
    // through the rebuild, well before that timeout.
    CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(20000);
    sim->SetFault(Fault::Silent);
    QSignalSpy finished(MainForm->deviceTransfers, &DeviceTransfers::transferFinished);
    MainForm->LoadFromDevice->trigger();
    ASSERT_TRUE(MainForm->deviceTransfers->Running());
    EXPECT_FALSE(MainForm->KommunicationOptions->isEnabled());
    EXPECT_FALSE(MainForm->DXRInfo->isEnabled()); // its dialog reaches the communication settings
    // A click on the boot page's tab opens no boot dialog (it would take the port).
    bool dialogShown = false;
    QTimer closer;
    // Polls every 100 ms for a modal widget, notes that one was shown and closes it, so a boot
    // dialog opened by the click cannot stall the test.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogShown = true;
            modal->close();
        }
    });
    closer.start(100);
    ClickTab(MainForm->PageControlTools, MainForm->PageControlBoot);
    QTest::qWait(300);
    closer.stop();
    EXPECT_FALSE(dialogShown);

    // The link rebuilt anyway, as the dialog's OK does, while the load waits for its answer: both go on at once.
    ASSERT_TRUE(sim->Line().WaitReceived(1, std::chrono::seconds(2)));
    QElapsedTimer clock;
    clock.start();
    // Deleting and recreating the protocol is the rebuild; under 3 s shows that it did not wait
    // for the waiting load.
    KommunicationDialogForm->DeleteProtocolExecute();
    KommunicationDialogForm->CreateLastProtocolExecute();
    EXPECT_LT(clock.elapsed(), 3000) << "the rebuild waited for the load";
    EXPECT_TRUE(finished.wait(5000)) << "the load outlived its link";
    EXPECT_LT(clock.elapsed(), 8000);
    ASSERT_EQ(finished.size(), 1);
    // The load cut off by the rebuild reports failure.
    EXPECT_FALSE(finished.first().first().toBool());
    // The error message may come after transferFinished, so events are pumped until it shows or 10
    // s have passed since the clock started.
    while (prompts.messages.empty() && clock.elapsed() < 10000)
        QCoreApplication::processEvents();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, LangText("EXCEPTIONS", "error.cannot_load_parameter"));
    // The commands have their states back.
    EXPECT_EQ(MainForm->KommunicationOptions->isEnabled(), optionsBefore);
    EXPECT_TRUE(MainForm->DXRInfo->isEnabled());
    EXPECT_TRUE(MainForm->LoadFromDevice->isEnabled());
    // With no transfer the same click opens the boot dialog.
    closer.start(100);
    // Boot is still the current tab from the earlier click; switching to Terminal first makes the
    // next Boot click a tab change again.
    ClickTab(MainForm->PageControlTools, MainForm->PageControlTerminal);
    ClickTab(MainForm->PageControlTools, MainForm->PageControlBoot);
    QTest::qWait(300);
    closer.stop();
    EXPECT_TRUE(dialogShown);
}

TEST_F(Transfers, SilentDeviceReportsOnceAndReleasesTheCommands)
{
    // Snapshot of the actual set, to show that the failed load leaves it untouched.
    const std::vector<uint8_t> before = Actual();
    sim->SetFault(Fault::Silent);
    EXPECT_FALSE(Run(MainForm->LoadFromDevice));
    QElapsedTimer clock;
    clock.start();
    while (prompts.messages.empty() && clock.elapsed() < 5000)
        QCoreApplication::processEvents();
    // One more pass after the first message, so a second message would still be counted before the
    // size check.
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, LangText("EXCEPTIONS", "error.cannot_load_parameter"));
    EXPECT_EQ(Actual(), before);
    // A failed load refreshes nothing and offers no save.
    EXPECT_FALSE(MainForm->ProjectSave->isEnabled());
    EXPECT_TRUE(MainForm->LoadStandardValues->isEnabled());

    // A refused save is a failure too.
    sim->SetFault(Fault::RefuseWrite);
    EXPECT_FALSE(Run(MainForm->SaveToDevice));
    clock.restart();
    while (prompts.messages.size() < 2 && clock.elapsed() < 5000)
        QCoreApplication::processEvents();
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text, LangText("EXCEPTIONS", "error.cannot_save_parameter"));
}

// The animation timer is stopped so frames move only on the explicit AnimateTimerTimer() calls.
// With kLoad the counter starts at 19, the first tick shows kFrames[19], and twenty ticks in all
// run it down through 0 back to 19. With kSave it starts at 0, and a code with no picture gives
// index -1 and an empty image.
TEST(TransferAnimation, FramesRunTowardsTheDeviceOrBackAndPicturesFollowTheType)
{
    TKommunikationAVIForm form;
    form.AnimateTimer->stop();
    form.AnimateCommunicationLabel->setProperty("Tag", TKommunikationAVIForm::kLoad);
    form.FormShow(0x01001202);
    EXPECT_EQ(form.PictureIndex(), 11);
    EXPECT_EQ(form.FrameCounter(), 19);
    form.AnimateTimerTimer();
    EXPECT_EQ(form.AnimateCommunicationLabel->text(), TKommunikationAVIForm::kFrames[19]);
    for (int i = 0; i < 19; ++i)
        form.AnimateTimerTimer();
    EXPECT_EQ(form.FrameCounter(), 19); // wrapped from 0
    form.AnimateCommunicationLabel->setProperty("Tag", TKommunikationAVIForm::kSave);
    form.FormShow(0x01000040);
    EXPECT_EQ(form.PictureIndex(), 10);
    EXPECT_EQ(form.FrameCounter(), 0);
    form.FormShow(0x01000999);
    EXPECT_EQ(form.PictureIndex(), -1);
    EXPECT_TRUE(form.DXRImage->pixmap().isNull());
    EXPECT_EQ(TKommunikationAVIForm::DevicePictureIndex(0x03000510), -1);
}

TEST(TransferAnimation, ThePCPicturesMenuCreatesTheCommandToolUnshownAndOwnedByTheWindow)
{
    const LangReader texts(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    auto form = std::make_unique<TKommunikationAVIForm>();
    form->show();
    const QPoint at(10, 10);
    // A mouse context-menu event at local point (10, 10) on the PC picture, with its global
    // position mapped from it, opens the popup menu.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, form->PCImage->mapToGlobal(at));
    QApplication::sendEvent(form->PCImage, &click);
    QMenu* menu = form->PCImagePopupMenu;
    ASSERT_TRUE(menu->isVisible());
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(form->KommunikationPlayer->text(), LangText("KOMMUNIKATION_AVI_FORM", "action_command_execute"));
    EXPECT_EQ(form->KommunikationPlayer->text(), "Communication command execute");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(form->KommunikationPlayer).center());
    // QPointer becomes null when the tool is deleted; that is how the test sees which window still
    // exists.
    QPointer<TTerminalCmdExecuteForm> first = form->CommandTool();
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(first->isVisible());

    // Another click leaves one window; the last goes with the animation window.
    form->KommunikationPlayer->trigger();
    QPointer<TTerminalCmdExecuteForm> second = form->CommandTool();
    // The second trigger replaced the first tool, deleting it.
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_FALSE(second->isVisible());
    // Destroying the animation form also destroys the tool it owns, which the null QPointer below
    // shows.
    form.reset();
    EXPECT_TRUE(second.isNull());
}
