#pragma once
// The main window's device commands: load from the device, save to it, load standard values. Load
// and save run on a worker thread while the window stays responsive and shows the transfer
// animation; the device commands stay locked until the result is back on the GUI thread.
#include <QObject>

#include <functional>
#include <thread>

class TKommunikationAVIForm;
class TMainForm;

class DeviceTransfers : public QObject {
    Q_OBJECT
public:
    explicit DeviceTransfers(TMainForm& form);
    // Waits for a running transfer.
    ~DeviceTransfers() override;

    void LoadFromDeviceExecute();
    void SaveToDeviceExecute();
    void LoadStandardValuesExecute();

    // Lock and release the device commands of the main window and of an open terminal.
    void DeviceButtonDisabledExecute();
    void DeviceButtonEnabledExecute();

    bool Running() const { return worker_.joinable(); }
    // Blocks until a running transfer's device work has ended (before the manager goes).
    void Wait();

    TKommunikationAVIForm* Animation() const { return animation_; }

signals:
    // A load or save ended; its views are refreshed and the commands released.
    void transferFinished(bool ok);

private:
    // Runs work on the worker thread; done(ok) then runs on the GUI thread.
    void Start(int direction, std::function<bool()> work, std::function<void(bool)> done);
    void Finish(bool ok, const std::function<void(bool)>& done);
    void SetDeviceCommands(bool enabled);
    void RefreshTreeViews();
    // Shuts out what could touch the device's sets meanwhile: the project tree and the child windows.
    void SetEditing(bool enabled);
    // Shuts out the commands that rebuild the device link under the transfer: the communication dialog, from the
    // options and from the device's info. Each gets its state back after. (The boot page asks Running.)
    void SetLinkCommands(bool enabled);

    TMainForm& f_;
    TKommunikationAVIForm* animation_;
    std::thread worker_;
    // The link commands' states before the transfer: communication options, device info.
    bool linkCommands_[2] = {};
};
