/*
 * Runs the main window's device transfers. Start locks the device and link commands, disables the
 * project tree and MDI area, and shows the animation centred on the primary screen. It then runs
 * the work on worker_. The worker posts Finish back to the GUI thread, which joins it, restores
 * editing and the link commands, runs done, releases the commands and emits transferFinished. Only
 * one transfer runs at a time, because Start returns while worker_ is joinable. Loading standard
 * values runs on the GUI thread without a worker.
 */
#include "devicetransfers.h"

#include "cfgbasedevice.h"
#include "cfgdxrconfigmanager.h"
#include "devicegraphicalconfigurationmanager.h"
#include "deviceselection.h"
#include "notificationbase.h"
#include "qt/treelist.h"
#include "tmainform.h"
#include "tterminalform.h"
#include "ttransferanimation.h"
#include "ttreeconfigform.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScreen>

namespace {

DeviceGraphicalConfigurationManager* Graphical()
{
    return MscSingleInstance<DeviceGraphicalConfigurationManager>::InstancePointer();
}

void PostProgramMessage(const char* key)
{
    // Posting the message is best effort: any exception from it is dropped.
    try {
        NotificationPost(1, NOTIFY_PROGRAM_MESSAGE, key);
    } catch (...) {}
}

} // namespace

DeviceTransfers::DeviceTransfers(TMainForm& form)
    : QObject(&form), f_(form), animation_(new TKommunikationAVIForm(&form))
{}

DeviceTransfers::~DeviceTransfers()
{
    // A std::thread still joinable at destruction ends the program with std::terminate, so the
    // destructor joins first.
    Wait();
}

void DeviceTransfers::Wait()
{
    // The thread stays joinable after its work ends, so Running stays true until Finish or the
    // destructor joins it.
    if (worker_.joinable())
        worker_.join();
}

void DeviceTransfers::DeviceButtonDisabledExecute()
{
    SetDeviceCommands(false);
}

void DeviceTransfers::DeviceButtonEnabledExecute()
{
    SetDeviceCommands(true);
}

void DeviceTransfers::SetDeviceCommands(bool enabled)
{
    for (QAction* a : {f_.LoadFromDevice, f_.SaveToDevice, f_.LoadStandardValues, f_.TerminalSendUserCommand})
        a->setEnabled(enabled);
    if (auto* terminal = qobject_cast<TTerminalForm*>(f_.FindChildForm("TerminalForm")))
        terminal->SetDeviceCommandsEnabled(enabled, true);
    QCoreApplication::processEvents();
}

void DeviceTransfers::SetEditing(bool enabled)
{
    f_.ProjectTree->setEnabled(enabled);
    f_.MdiClient->setEnabled(enabled);
}

void DeviceTransfers::SetLinkCommands(bool enabled)
{
    // States are saved only on disabling, and enabling restores the saved ones. An action disabled
    // before the transfer stays disabled after it. Enabling without a prior disable leaves both
    // off, since the saved states start false.
    if (!enabled) {
        linkCommands_[0] = f_.KommunicationOptions->isEnabled();
        linkCommands_[1] = f_.DXRInfo->isEnabled();
    }
    f_.KommunicationOptions->setEnabled(enabled && linkCommands_[0]);
    f_.DXRInfo->setEnabled(enabled && linkCommands_[1]);
}

void DeviceTransfers::RefreshTreeViews()
{
    if (TTreeConfigForm* treeView = f_.TreeView())
        treeView->RefreshAllParameterInTheConfigTreeExecute();
}

void DeviceTransfers::Start(int direction, std::function<bool()> work, std::function<void(bool)> done)
{
    // A second request while a transfer is running is ignored.
    if (Running())
        return;
    DeviceButtonDisabledExecute();
    SetEditing(false);
    SetLinkCommands(false);
    animation_->AnimateCommunicationLabel->setProperty("Tag", direction);
    CfgBaseDevice* device = f_.SelectedDevice();
    // The animation gets device id 0 when no device is selected.
    animation_->FormShow(device ? device->GetDeviceId() : 0);
    animation_->show();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        animation_->move(screen->availableGeometry().center() - animation_->rect().center());
    QCoreApplication::processEvents();
    // Assigning to worker_ is only valid because the Running check above guarantees no joinable
    // thread remains. An exception from work counts as failure.
    worker_ = std::thread([this, work = std::move(work), done = std::move(done)] {
        bool ok = false;
        try {
            ok = work();
        } catch (...) {
            ok = false;
        }
        QMetaObject::invokeMethod(
            this, [this, ok, done] { Finish(ok, done); }, Qt::QueuedConnection);
    });
}

void DeviceTransfers::Finish(bool ok, const std::function<void(bool)>& done)
{
    // The worker has already posted this call, so the join only waits for the thread to end;
    // Running is false again before done runs.
    Wait();
    animation_->close();
    QCoreApplication::processEvents();
    SetEditing(true);
    SetLinkCommands(true);
    // An exception from done is dropped, so the commands are still released and the signal still
    // emitted.
    try {
        done(ok);
    } catch (...) {}
    DeviceButtonEnabledExecute();
    emit transferFinished(ok);
}

void DeviceTransfers::LoadFromDeviceExecute()
{
    Start(
        TKommunikationAVIForm::kLoad,
        [] {
            auto manager = CfgDXRConfigManager::GetUser();
            manager->LoadFromDevice();
            // A load fails only by throwing.
            return true;
        },
        [this](bool ok) {
            // A failed load posts a message and refreshes nothing.
            if (!ok) {
                PostProgramMessage("error.cannot_load_parameter");
                return;
            }
            RefreshTreeViews();
            if (auto* graphical = Graphical())
                graphical->ValuesLoaded();
            f_.ProjectSave->setEnabled(true);
        });
}

void DeviceTransfers::SaveToDeviceExecute()
{
    Start(
        TKommunikationAVIForm::kSave,
        [] {
            auto manager = CfgDXRConfigManager::GetUser();
            // A refused store is a failure like an exception.
            return manager->StoreToDevice(1);
        },
        [](bool ok) {
            if (!ok)
                PostProgramMessage("error.cannot_save_parameter");
        });
}

void DeviceTransfers::LoadStandardValuesExecute()
{
    auto* manager = CurrentConfigManager();
    // Nothing happens without a manager or while a transfer is running.
    if (!manager || Running())
        return;
    DeviceButtonDisabledExecute();
    // The commands come back on every path: the next transfer must stay possible.
    struct Release {
        DeviceTransfers& t;
        ~Release() { t.DeviceButtonEnabledExecute(); }
    } release{*this};
    // Runs synchronously; an exception here passes to the caller after Release has re-enabled the
    // commands.
    manager->LoadStandard();
    RefreshTreeViews();
    if (auto* graphical = Graphical()) {
        const std::string active = graphical->ActiveFormName();
        // Values are pushed to the graphical form only when the form it names as active is open.
        if (!active.empty() && f_.FindChildForm(QString::fromStdString(active)))
            graphical->ValuesLoaded();
    }
    f_.ProjectSave->setEnabled(true);
}
