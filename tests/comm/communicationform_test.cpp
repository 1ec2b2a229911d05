// The communication dialog inside the main window: start-up stack, OK, Cancel and the device variant.
#include "appeditionproject.h"
#include "cfgbasedevice.h"
#include "posix/paths.h"
#include "posix/serialport.h"
#include "protocol/ptkinterface.h"
#include "protocol/ptkmessage.h"
#include "protocolstack.h"
#include "qt/panelstatusbar.h"
#include "qt/settingsstore.h"
#include "support/qt/mainwindowfixture.h"
#include "support/simdevice.h"
#include "support/tempdir.h"
#include "tcommunicationform.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>

namespace {

// The main window with COM1 on a pseudo-terminal, so no test opens the machine's own port.
class CommDialog : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Makes the relative language path written by Start resolve inside the binary folder.
        // TearDown resets the root to empty.
        plat::SetDataRoot(testsupport::BinDir());
        ::unsetenv("DCT_COM3");
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        plat::SetDataRoot("");
    }
    void Start()
    {
        // The language is stored before the main window starts, so its panels show the English
        // texts the tests compare against.
        plat::SettingsStore store;
        store.OpenKey("\\Software\\Velmor\\TQ20ConfigurationTool\\Language", true);
        store.WriteString("Language", ".\\language\\dct_language_eng.cfg");
        MainWindowTest::Start("TQ20 Configuration Tool");
    }
    void Put(const std::string& key, const char* name, int value)
    {
        plat::SettingsStore store;
        // An ASSERT in a void helper only returns from Put. A store that cannot be opened fails
        // the test, but the test goes on.
        ASSERT_TRUE(store.OpenKey(key, true));
        store.WriteInteger(name, value);
    }
    static std::optional<int> Get(const std::string& key, const char* name)
    {
        plat::SettingsStore store;
        store.OpenKey(key, true);
        // The optional is empty when the value is absent, and an empty optional never equals an
        // expected number.
        return store.ReadInteger(name);
    }
    // Shows the dialog; the step runs while it is open and closes it.
    static void Show(int tag, const std::function<void(TKommunicationDialogForm&)>& step)
    {
        // Queued with a zero timer before the call below, so the step runs from inside the
        // dialog's own event handling. The std::function is taken by value into the lambda.
        QTimer::singleShot(0, [step] { step(*KommunicationDialogForm); });
        // Tag 0 works on the application's stored settings and Tag 1 on the selected device's, as
        // the tests below show.
        KommunicationDialogForm->Tag = tag;
        KommunicationDialogForm->DisplayCommunicationDialogExecute();
    }
    // A TQ20 project whose device "Reader" is the selected one.
    static CfgBaseDevice* SelectTheProjectsDevice()
    {
        auto* project = new AppTQConfigTool(0xFFFFFFFF, "operator", "Line");
        project->AddSection(PROJECT, "Plant");
        project->AddDevice(PROJECT, "Plant", kDeviceClassReader, 0x1201, "Reader", "TQ20V0100");
        MainForm->project = project;
        // The device path is the section name followed by the device name. Tag 1 dialogs work on
        // this selected device.
        MainForm->currentTreePath = "PlantReader";
        return project->GetDevice("PlantReader");
    }
    static QString Panel(int i) { return MainForm->StatusBar->PanelText(i); }
    // Used as a sample of the device actions: off while the dialog is open and on again after it
    // closes.
    static bool DeviceActionsEnabled() { return MainForm->TerminalDeviceReset->isEnabled(); }
    static void Send(const std::string& payload)
    {
        auto link = MscSingleInstance<PtkInterface>::GetUser();
        PtkMsgDXRFrame message(payload);
        // Goes through the running stack's single interface, and the tests expect Send to return
        // 0.
        ASSERT_EQ(link->Send(&message), 0);
    }
};

TEST_F(CommDialog, StartUpBuildsFromTheStoreAndAnAbsentPortGivesNoStack)
{
    // The test relies on COM3 being absent, so it cannot run where a real COM3 exists.
    if (plat::PortExists(3))
        GTEST_SKIP() << "COM3 exists on this machine";
    testsupport::SimDevice spare; // one free port, so the stored port stands as text
    spare.BindCom(9);
    // Port 3 is stored as the application's port. Start cannot open it and builds no stack, yet
    // the panel still shows COM3.
    Put("\\Software\\Velmor\\TQ20ConfigurationTool\\Communication\\SerialDevice", "ID", 3);
    Start();
    EXPECT_FALSE(ProtocolStack::Exists());
    EXPECT_EQ(Panel(3), "COM3");
    // Panels 1, 4 and 6 show framing, baud rate and parity. With nothing else stored, these are
    // the dialog's defaults.
    EXPECT_EQ(Panel(1), "Framing without acknowledge [ <STX><Data><CR><LF> ] ");
    EXPECT_EQ(Panel(2), "Single device");
    EXPECT_EQ(Panel(4), "9600");
    EXPECT_EQ(Panel(6), "N");
    // The device actions stay enabled although no stack exists.
    EXPECT_TRUE(DeviceActionsEnabled());
    EXPECT_TRUE(MainForm->KommunicationOptions->isEnabled());
}

TEST_F(CommDialog, OkStoresBuildsAndTheDeviceGetsTheChosenFraming)
{
    testsupport::SimDevice device(testsupport::SimFraming{"\x02", "\r\n", 1, "05"});
    device.BindCom(7);
    Start();
    bool stackWhileShown = true;
    Show(0, [&](TKommunicationDialogForm& d) {
        // Read while the dialog is open and checked after Show returns: the stack is gone during
        // the dialog.
        stackWhileShown = ProtocolStack::Exists();
        const int at = d.SerialDeviceSelected->findText("COM7");
        ASSERT_GE(at, 0);
        d.SerialDeviceSelected->setCurrentIndex(at);
        EXPECT_TRUE(d.SerialDeviceExist->toPlainText().contains("COM7"));
        d.SerialDeviceBaudrate->setCurrentText("19200");
        // Parity button 1 is stored as 1 and shown as O in panel 6.
        d.SerialDeviceParity->button(1)->setChecked(true);
        d.SerialDeciceProtocolNet->setCurrentIndex(1);
        d.SerialDeviceProtocolIDMode->setCurrentIndex(1);
        d.SerialDeviceProtocolBCC->setCurrentIndex(1);
        // The address 5 is stored as Address under the Protocol framing key and shown as 05 in
        // panel 2.
        d.SerialDeviceProtocolID->setText("5");
        EXPECT_TRUE(d.ButtonOK->isEnabled());
        d.ButtonOK->click();
    });
    EXPECT_FALSE(stackWhileShown);
    const std::string key = "\\Software\\Velmor\\TQ20ConfigurationTool\\Communication\\SerialDevice";
    EXPECT_EQ(Get(key, "ID"), 7);
    EXPECT_EQ(Get(key, "Baudrate"), 19200);
    EXPECT_EQ(Get(key, "Parity"), 1);
    EXPECT_EQ(Get("\\Software\\Velmor\\TQ20ConfigurationTool\\Protocol\\Framing", "Address"), 5);
    ASSERT_TRUE(ProtocolStack::Exists());
    EXPECT_EQ(Panel(2), "05");
    EXPECT_EQ(Panel(3), "COM7");
    EXPECT_EQ(Panel(6), "O");
    // A V sent through the new stack arrives at the device bound to COM7, in the framing chosen
    // here.
    Send("V");
    ASSERT_TRUE(device.WaitReceived(1, std::chrono::seconds(5)));
    EXPECT_EQ(device.Received().front(), "V");
    EXPECT_TRUE(device.Refused().empty());
}

TEST_F(CommDialog, OkWithoutABaudRateStoresEveryOtherSetting)
{
    testsupport::SimDevice device;
    device.BindCom(10);
    const std::string key = "\\Software\\Velmor\\TQ20ConfigurationTool\\Communication\\SerialDevice";
    Put(key, "Baudrate", 300); // in no list entry: the baud list shows no selection
    Start();
    Show(0, [](TKommunicationDialogForm& d) {
        // Index -1 shows that the stored 300 has no entry in the baud list.
        EXPECT_EQ(d.SerialDeviceBaudrate->currentIndex(), -1);
        const int at = d.SerialDeviceSelected->findText("COM10");
        ASSERT_GE(at, 0);
        d.SerialDeviceSelected->setCurrentIndex(at);
        // Data bits button 1 stores 7, start/stop button 1 stores 2, and parity button 2 stores 2.
        d.SerialDeviceDatabit->button(1)->setChecked(true);
        d.SerialDeviceStartStop->button(1)->setChecked(true);
        d.SerialDeviceParity->button(2)->setChecked(true);
        d.ButtonOK->click();
    });
    EXPECT_EQ(Get(key, "ID"), 10);
    // The stored 300 stays, since the list had no selection to take a rate from.
    EXPECT_EQ(Get(key, "Baudrate"), 300);
    EXPECT_EQ(Get(key, "Databits"), 7);
    EXPECT_EQ(Get(key, "StartStop"), 2);
    EXPECT_EQ(Get(key, "Parity"), 2);
}

TEST_F(CommDialog, CancelKeepsTheStoredSettingsAndRebuilds)
{
    testsupport::SimDevice device;
    device.BindCom(8);
    // Port 8 is stored, so Start builds a stack on the simulated device's port.
    Put("\\Software\\Velmor\\TQ20ConfigurationTool\\Communication\\SerialDevice", "ID", 8);
    Start();
    ASSERT_TRUE(ProtocolStack::Exists());
    Show(0, [](TKommunicationDialogForm& d) {
        EXPECT_FALSE(DeviceActionsEnabled());
        d.SerialDeviceBaudrate->setCurrentText("115200");
        d.SerialDeviceProtocolID->setText("7");
        // Cancel leaves the store at 9600, puts the dialog back to it, and rebuilds a stack that
        // carries H to the device.
        d.ButtonCancel->click();
    });
    EXPECT_EQ(Get("\\Software\\Velmor\\TQ20ConfigurationTool\\Communication\\SerialDevice", "Baudrate"), 9600);
    EXPECT_EQ(KommunicationDialogForm->SerialDeviceBaudrate->currentText(), "9600");
    EXPECT_EQ(Panel(4), "9600");
    EXPECT_TRUE(ProtocolStack::Exists());
    EXPECT_TRUE(DeviceActionsEnabled());
    Send("H");
    ASSERT_TRUE(device.WaitReceived(1, std::chrono::seconds(5)));
    EXPECT_EQ(device.Received().front(), "H");
}

TEST_F(CommDialog, AddressEditTakesDigitsAndBackspaceOnly)
{
    Start();
    QLineEdit* id = KommunicationDialogForm->SerialDeviceProtocolID;
    id->clear();
    // The letter and the minus are refused as they are typed.
    QTest::keyClicks(id, "1a-");
    EXPECT_EQ(id->text(), "1");
    // Typing 23 after 1 leaves 12, so the 3 is refused.
    QTest::keyClicks(id, "23");
    EXPECT_EQ(id->text(), "12");
    // Backspace still works when no more digits are taken.
    QTest::keyClick(id, Qt::Key_Backspace);
    EXPECT_EQ(id->text(), "1");
}

TEST_F(CommDialog, DeviceVariantChangesTheDeviceAndEnablesSaving)
{
    testsupport::SimDevice device(testsupport::SimFraming{"\x02", "\r\n", 0, "S3"});
    device.BindCom(6);
    Start();
    CfgBaseDevice* cfg = SelectTheProjectsDevice();
    ASSERT_NE(cfg, nullptr);
    // The application's stored port is read before the device dialog, to show afterwards that the
    // dialog left it untouched.
    const std::string registryBefore = [] {
        plat::SettingsStore store;
        store.OpenKey("\\Software\\Velmor\\TQ20ConfigurationTool\\Communication\\SerialDevice", true);
        return std::to_string(store.ReadInteger("ID").value_or(-1));
    }();
    // Cleared so that the test can see the dialog enable saving.
    MainForm->ProjectSave->setEnabled(false);
    Show(1, [](TKommunicationDialogForm& d) {
        const int at = d.SerialDeviceSelected->findText("COM6");
        ASSERT_GE(at, 0);
        d.SerialDeviceSelected->setCurrentIndex(at);
        d.SerialDeviceBaudrate->setCurrentText("38400");
        d.SerialDeviceStartStop->button(1)->setChecked(true);
        d.SerialDeciceProtocolNet->setCurrentIndex(2);
        d.SerialDeviceProtocolID->setText("3");
        d.ButtonOK->click();
    });
    // The channel text holds its numbers in hex: port 6 is COM6, and 9600 is 0x9600, the chosen
    // 38400 baud. The 2 is from start/stop button 1.
    EXPECT_EQ(cfg->GetChannelSettings(), "{ 6, 9600, 0, 2, 8, 0, 0 }");
    PtkDXRFrame::FramingParameter framing;
    std::istringstream text(cfg->GetFramingSettings());
    // The framing is read back from the device's text: address mode 2 from net index 2, and
    // address 3.
    ASSERT_TRUE(framing.Read(text));
    EXPECT_EQ(framing.GetAddressMode(), 2);
    EXPECT_EQ(framing.GetAddress(), 3);
    // Changing the device enables saving the project.
    EXPECT_TRUE(MainForm->ProjectSave->isEnabled());
    EXPECT_EQ(Panel(2), "S3");
    const std::string registryAfter = [] {
        plat::SettingsStore store;
        store.OpenKey("\\Software\\Velmor\\TQ20ConfigurationTool\\Communication\\SerialDevice", true);
        return std::to_string(store.ReadInteger("ID").value_or(-1));
    }();
    // The application's stored port is the same before and after, so Tag 1 writes only to the
    // device.
    EXPECT_EQ(registryAfter, registryBefore);
    ASSERT_TRUE(ProtocolStack::Exists());
    Send("V");
    ASSERT_TRUE(device.WaitReceived(1, std::chrono::seconds(5)));
    EXPECT_EQ(device.Received().front(), "V");

    // Cancel rebuilds from the device's stored texts.
    Show(1, [](TKommunicationDialogForm& d) {
        d.SerialDeviceBaudrate->setCurrentText("1200");
        d.ButtonCancel->click();
    });
    // The dialog goes back to the device's 38400, and the device's text is unchanged.
    EXPECT_EQ(KommunicationDialogForm->SerialDeviceBaudrate->currentText(), "38400");
    EXPECT_EQ(cfg->GetChannelSettings(), "{ 6, 9600, 0, 2, 8, 0, 0 }");
    MainForm->ProjectSave->setEnabled(false);
}

TEST_F(CommDialog, DeviceVariantKeepsTheDevicesBaudRateWhenTheListHasNone)
{
    testsupport::SimDevice device;
    device.BindCom(11);
    Start();
    CfgBaseDevice* cfg = SelectTheProjectsDevice();
    ASSERT_NE(cfg, nullptr);
    cfg->SetChannelSettings("{ b, 3840, 0, 1, 8, 0, 0 }"); // 14400 baud, in no list entry
    Show(1, [](TKommunicationDialogForm& d) {
        // 0x3840 is 14400, which no list entry holds, so the baud list shows no selection.
        EXPECT_EQ(d.SerialDeviceBaudrate->currentIndex(), -1);
        d.SerialDeviceDatabit->button(1)->setChecked(true);
        d.SerialDeviceParity->button(1)->setChecked(true);
        d.ButtonOK->click();
    });
    // Only data bits (now 7) and parity (now 1) change. Port b, COM11, and rate 3840 stay as they
    // were.
    EXPECT_EQ(cfg->GetChannelSettings(), "{ b, 3840, 1, 1, 7, 0, 0 }");
    MainForm->ProjectSave->setEnabled(false);
}

// A stored port that cannot be opened now (absent, or held elsewhere) is shown and kept, for the
// application and for a device.
TEST_F(CommDialog, AStoredPortThatCannotBeOpenedIsShownAndKept)
{
    if (plat::PortExists(3))
        GTEST_SKIP() << "COM3 exists on this machine";
    testsupport::SimDevice spare;
    spare.BindCom(9);
    const std::string key = "\\Software\\Velmor\\TQ20ConfigurationTool\\Communication\\SerialDevice";
    Put(key, "ID", 3);
    Start();
    Show(0, [](TKommunicationDialogForm& d) {
        // The COM3 that cannot be opened is still listed and selected, beside the free COM9.
        EXPECT_EQ(d.SerialDeviceSelected->currentText(), "COM3");
        EXPECT_GE(d.SerialDeviceSelected->findText("COM9"), 0);
        EXPECT_TRUE(d.ButtonOK->isEnabled());
        d.ButtonOK->click();
    });
    // OK keeps 3 as the application's stored port.
    EXPECT_EQ(Get(key, "ID"), 3);

    CfgBaseDevice* cfg = SelectTheProjectsDevice();
    ASSERT_NE(cfg, nullptr);
    cfg->SetChannelSettings("{ 3, 9600, 0, 1, 8, 0, 0 }");
    Show(1, [](TKommunicationDialogForm& d) {
        EXPECT_EQ(d.SerialDeviceSelected->currentText(), "COM3");
        d.SerialDeviceBaudrate->setCurrentText("19200");
        d.ButtonOK->click();
    });
    // The chosen 19200 is written as 4b00 in hex, and the stored port 3 is kept.
    EXPECT_EQ(cfg->GetChannelSettings(), "{ 3, 4b00, 0, 1, 8, 0, 0 }");
    MainForm->ProjectSave->setEnabled(false);
}

} // namespace
