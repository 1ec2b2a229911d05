/*
 * Drives the boot download dialog TBootForm against a simulated serial device. FakeHost supplies
 * the settings key, the selected device type and the line controls, and records when the device
 * link is closed and rebuilt. WatchingPrompts answers questions from a script and lets a test
 * sample the dialog while each question is open. The fixture points settings at a temporary
 * folder, builds the simulator with preset flash and exports its path as DCT_COM9, and writes the
 * image file on demand. Tests open the form, choose the image, start a run and then check
 * messages, flash contents, map colours and stored settings.
 */
#include "bootaccesscode.h"
#include "boothost.h"
#include "bootradiogroup.h"
#include "langreader.h"
#include "langtext.h"
#include "qt/picturewidget.h"
#include "qt/settingsstore.h"
#include "qt/wincolor.h"
#include "support/bootsimulator.h"
#include "support/qt/scriptedprompts.h"
#include "support/srecordgen.h"
#include "support/tempdir.h"
#include "tbootform.h"
#include "tbootoptionsaccessform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>

using testsupport::BootSimulator;
using testsupport::FirmwareImage;

namespace {

// Settings key that the host reports and the tests read back.
constexpr const char* kKey = "\\Software\\Test\\BootTool\\Boot";
// Application start address in the image, used for the hex view addresses and the control block
// range.
constexpr uint32_t kAppStart = 0x8000;

class FakeHost : public BootHost {
public:
    std::string BootKey() const override { return kKey; }
    // The default type 0x510 makes the form select "DXR 51"; a reset optional stands for no
    // device.
    std::optional<uint16_t> SelectedDeviceType() const override { return type; }
    BootLineControls LineControls() const override { return line; }
    void CloseDeviceLink() override { events.push_back("close"); }
    void RebuildDeviceLink() override { events.push_back("rebuild"); }

    std::optional<uint16_t> type = 0x510;
    // The port name matches the DCT_COM9 variable that Device() points at the simulator; address
    // "0" is a valid decimal value, while an empty one is rejected in a later test.
    BootLineControls line = [] {
        BootLineControls l;
        l.port = "COM9";
        l.baudRate = "9600";
        l.timeout = "20";
        l.address = "0";
        return l;
    }();
    // Link events in call order, with "shown" added by the last test between them.
    std::vector<std::string> events;
};

// Scripted answers, and a look at the dialog whenever it asks something.
class WatchingPrompts : public testsupport::ScriptedPrompts {
public:
    plat::Answer Message(const QString& text, const QString& caption, plat::MessageIcon icon,
                         plat::MessageButtons buttons) override
    {
        // The hook runs before the scripted answer is taken, so a test sees the dialog as it is
        // while the question waits.
        if (onMessage)
            onMessage(text);
        return ScriptedPrompts::Message(text, caption, icon, buttons);
    }
    bool Asked(const char* key) const
    {
        // A prefix match is used because some messages append details after the language text.
        for (const auto& m : messages)
            if (m.text.startsWith(LangText("BOOT", key)))
                return true;
        return false;
    }
    std::function<void(const QString&)> onMessage;
};

QString BootText(const char* key)
{
    return LangText("BOOT", key);
}

size_t Writes(const BootSimulator& device)
{
    size_t n = 0;
    // rfind with position 0 matches only at the start, and the bool adds 0 or 1, so this counts
    // commands beginning with "UW".
    for (const auto& c : device.CommandTexts())
        n += c.rfind("UW", 0) == 0;
    return n;
}

// Runs the download and acts once the device has taken `writes` write commands; returns how many it had then
// (0 when the run ended before).
size_t BootAndActAt(TBootForm& form, const BootSimulator& device, size_t writes, const std::function<void()>& act)
{
    size_t at = 0;
    QTimer watch;
    // The 1 ms timer fires inside the run's own event processing; at is set before act so act runs
    // only once, and checks while the form is not running are skipped.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!at && form.Running() && Writes(device) >= writes) {
            at = Writes(device);
            act();
        }
    });
    watch.start(1);
    // The click returns only when the run is over, so the local timer lives for the whole run and
    // at stays 0 if the run ended before the threshold.
    form.BootPerformBootClick();
    return at;
}

class BootFormTest : public ::testing::Test {
protected:
    // The reader's destructor may throw, so it lives outside the fixture object.
    static void SetUpTestSuite() { lang_ = new LangReader(testsupport::BinDir() + "/language/dct_language_eng.cfg"); }
    static void TearDownTestSuite()
    {
        delete lang_;
        lang_ = nullptr;
    }

    void SetUp() override
    {
        // Each test reads and writes settings in its own temporary folder.
        plat::SettingsStore::SetFolder(QString::fromStdString(settings_.Path()));
        // Set before any form runs so every download in the test uses it; TearDown removes it
        // again.
        setenv("DCT_FWBOOT_TIME_DIVISOR", "5", 1);
    }
    void TearDown() override
    {
        unsetenv("DCT_COM9");
        unsetenv("DCT_FWBOOT_TIME_DIVISOR");
        // Restores the default settings folder so no later test sees this one's files.
        plat::SettingsStore::SetFolder("");
    }

    // A running application whose flash holds the image's boot area and old bytes elsewhere.
    BootSimulator& Device(BootSimulator::Options o = {})
    {
        // The simulator starts in its application with a 9600 rate whatever options the test
        // passes.
        o.start = BootSimulator::Start::Application;
        o.rate = 9600;
        device_ = std::make_unique<BootSimulator>(o);
        // 0x40000 bytes, 256 KiB, are first filled with seeded bytes; then the first 0x8000 are
        // overwritten with the image's boot area, so only the application range differs from the
        // image.
        device_->SetFlash(0, testsupport::PseudoRandomBytes(0x40000, 77));
        device_->SetFlash(0, std::vector<uint8_t>(image_.bytes.begin(), image_.bytes.begin() + 0x8000));
        // The third argument overwrites any earlier value, so the newest simulator is the one the
        // port resolves to.
        setenv("DCT_COM9", device_->DevicePath().c_str(), 1);
        return *device_;
    }
    std::string ImageFile() const
    {
        const std::string path = files_ / image_.name;
        // The file is rewritten on each call from the current image_, so a test that replaces
        // image_ gets its new lines.
        testsupport::WriteLines(path, image_.Lines());
        return path;
    }
    // Shows the dialog the way the main window does and waits for the first fill.
    void Open(TBootForm& form)
    {
        form.FormShow();
        form.FormActivate();
    }
    void ChooseImage(TBootForm& form)
    {
        // The scripted file answer is consumed by the file dialog the button opens.
        prompts_.AnswerFile(QString::fromStdString(ImageFile()));
        form.CommunicationOptionsAppFileButtoClick();
        // Only what the run says counts.
        prompts_.messages.clear();
    }
    QColor MapPixel(TBootForm& form, int x, int y) const
    {
        return form.BootDisplayFlashPicture->Picture().pixelColor(x, y);
    }

    testsupport::TempDir settings_, files_;
    static inline LangReader* lang_ = nullptr;
    WatchingPrompts prompts_;
    FakeHost host_;
    // 6000 application bytes; tests derive the block count as (6000 + 31) / 32 = 188.
    FirmwareImage image_ = testsupport::Dxr5xApplication("dxr50.mot", 6000);
    std::unique_ptr<BootSimulator> device_;
};

} // namespace

TEST_F(BootFormTest, FirstShowWritesTheDefaultsAndTakesTheDevicesType)
{
    TBootForm form(host_);
    form.FormShow();
    // With no stored settings the baud rate defaults to 57600 and is written back at once.
    EXPECT_EQ(form.CommunicationOptionsBaudComboBox->currentText(), "57600");
    EXPECT_EQ(form.BootAODeviceType->currentText(), "DXR 51");
    EXPECT_EQ(form.CommunicationOptionsAppFile->text(), "");
    plat::SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kKey, false));
    EXPECT_EQ(store.ReadInteger("Baudrate"), 57600);
    EXPECT_EQ(store.ReadString("PathDXR51"), "");
    // Captions come from the language texts.
    EXPECT_EQ(form.windowTitle(), LangHeadline("BOOT"));
    EXPECT_EQ(form.BootDisplayFormExit->text(), LangText("BUTTONS", "close"));
    EXPECT_EQ(form.BootControllGrid->item(1, 0)->text(), BootText("boot_data_name"));

    host_.type = 0x040;
    TBootForm dxr4(host_);
    dxr4.FormShow();
    // The combo entry for this type has two spaces before the 4, as the form lists it.
    EXPECT_EQ(dxr4.BootAODeviceType->currentText(), "DXR  4");
    EXPECT_EQ(dxr4.BootAOAppContBlockStart->text(), "00FC0000");
    EXPECT_EQ(dxr4.BootAOBootContBlockStart->text(), "00FFC000");

    // No device: nothing selected; the library refuses class 0 and Boot stays off.
    host_.type.reset();
    TBootForm none(host_);
    Open(none);
    EXPECT_EQ(none.BootAODeviceType->currentIndex(), -1);
    EXPECT_TRUE(prompts_.Asked("b_error_init_unknow_dxr_type"));
    // Without a device the Boot button stays disabled.
    EXPECT_FALSE(none.BootPerformBoot->isEnabled());
}

// No file chosen yet is no error; a chosen or stored file that cannot be opened is one.
TEST_F(BootFormTest, OnlyAChosenApplicationFileThatCannotBeOpenedIsReported)
{
    Device();
    TBootForm form(host_);
    Open(form);
    // The scripted answers are consumed by the first open, which must report nothing when no file
    // is chosen.
    EXPECT_TRUE(prompts_.messages.empty()) << prompts_.messages.front().text.toStdString();
    EXPECT_FALSE(form.BootPerformBoot->isEnabled());

    prompts_.AnswerFile(QString::fromStdString(files_ / "gone.mot"));
    form.CommunicationOptionsAppFileButtoClick();
    // A chosen path that does not exist is reported and keeps Boot disabled.
    EXPECT_TRUE(prompts_.Asked("b_error_init_cannot_open_file"));
    EXPECT_FALSE(form.BootPerformBoot->isEnabled());
    form.close();

    prompts_.messages.clear();
    TBootForm again(host_);
    // The new form reads the path stored by the earlier close and reports the same error on open.
    Open(again);
    EXPECT_TRUE(prompts_.Asked("b_error_init_cannot_open_file"));
}

TEST_F(BootFormTest, StoredSettingsComeBackAndCloseStoresThem)
{
    {
        plat::SettingsStore store;
        ASSERT_TRUE(store.OpenKey(kKey, true));
        store.WriteInteger("Baudrate", 19200);
        store.WriteString("PathDXR51", std::string(30, 'x'));
    }
    TBootForm form(host_);
    form.FormShow();
    EXPECT_EQ(form.CommunicationOptionsBaudComboBox->currentText(), "19200");
    EXPECT_EQ(form.CommunicationOptionsAppFile->text(), QString(30, 'x'));
    // A path short enough to show whole is not shortened and gets no tooltip.
    EXPECT_TRUE(form.CommunicationOptionsAppFile->toolTip().isEmpty());

    const std::string longPath = "/" + std::string(40, 'd') + "/dxr50.mot";
    prompts_.AnswerFile(QString::fromStdString(longPath));
    form.CommunicationOptionsAppFileButtoClick();
    // The 40-character folder makes the path too long for the field, so the start is replaced by
    // "...".
    EXPECT_TRUE(form.CommunicationOptionsAppFile->text().startsWith("..."));
    form.close();
    plat::SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kKey, false));
    // The full path is stored with a trailing "|", not the shortened text.
    EXPECT_EQ(store.ReadString("PathDXR51"), longPath + "|");
    EXPECT_EQ(store.ReadInteger("Baudrate"), 19200);
}

TEST_F(BootFormTest, DownloadAndVerifyTurnTheFlashMapRedThenGreen)
{
    BootSimulator& device = Device();
    TBootForm form(host_);
    Open(form);
    ChooseImage(form);
    ASSERT_TRUE(form.BootPerformBoot->isEnabled());
    EXPECT_EQ(form.BootControllGrid->item(1, 1)->text(), "dxr50 V03.01");

    // Through WinColor's 0x00BBGGRR order, 0x0000FF is pure red and 0x008000 is green 128.
    const QColor red = plat::WinColor(0x0000FF), green = plat::WinColor(0x008000);
    std::vector<QColor> seen;
    // Map pixel (23, 54) is sampled at each question: red after writing, green after the verify.
    prompts_.onMessage = [&](const QString&) { seen.push_back(MapPixel(form, 23, 54)); };
    prompts_.AnswerMessage(plat::Answer::Yes); // verify
    prompts_.AnswerMessage(plat::Answer::Ok);  // identical
    form.BootPerformBootClick();

    ASSERT_EQ(prompts_.messages.size(), 2u);
    EXPECT_EQ(prompts_.messages[0].text, BootText("b_massage_data_verify"));
    EXPECT_EQ(prompts_.messages[1].text, BootText("b_message_data_identical"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], red);
    EXPECT_EQ(seen[1], green);
    // After the run the whole simulated flash equals the image.
    EXPECT_EQ(device.Flash(), image_.bytes);
    // At rest: a blue field, the boot button back, the device columns emptied.
    EXPECT_EQ(MapPixel(form, 23, 54), plat::WinColor(0xFF0000));
    EXPECT_TRUE(form.BootPerformBoot->isEnabled());
    EXPECT_FALSE(form.BootCancel->isEnabled());
    EXPECT_EQ(form.BootControllGrid->item(1, 3)->text(), "");
    EXPECT_EQ(form.BootMessageBoxStateDeviceState->ItemIndex(), -1);
    // The hex view is never hidden while read-back display is checked.
    EXPECT_FALSE(form.FlashData->isHidden() && form.CommunicationOptionsDisplayRead->isChecked());
}

TEST_F(BootFormTest, ReadBackDataAreShownWhenAsked)
{
    Device();
    TBootForm form(host_);
    Open(form);
    ChooseImage(form);
    form.CommunicationOptionsDisplayRead->setChecked(true);
    prompts_.AnswerMessage(plat::Answer::Yes);
    prompts_.AnswerMessage(plat::Answer::Ok);
    form.BootPerformBootClick();
    ASSERT_FALSE(form.FlashData->isHidden());
    // While the read-back view is shown it sits at (10, 50) and the communication buttons are
    // disabled.
    EXPECT_EQ(form.FlashData->pos(), QPoint(10, 50));
    EXPECT_FALSE(form.CommunicationButtons->isEnabled());
    // Two rows per 32-byte block and one empty row at the end.
    const int blocks = (6000 + 31) / 32;
    ASSERT_EQ(form.FlashDataHexEdit->rowCount(), 2 * blocks + 1);
    EXPECT_EQ(form.FlashDataHexEdit->item(0, 0)->text(), "00008000");
    EXPECT_EQ(form.FlashDataHexEdit->item(1, 0)->text(), "00008010");
    char pair[3];
    // Column 1 holds a row's first byte, so column 2 of row 1 is the byte at 0x8010 + 1 =
    // kAppStart + 17.
    std::snprintf(pair, sizeof pair, "%02X", image_.At(kAppStart + 17));
    EXPECT_EQ(form.FlashDataHexEdit->item(1, 2)->text(), pair);
    // OK hides the view and enables the communication buttons again.
    form.FlashDataOKClick();
    EXPECT_TRUE(form.FlashData->isHidden());
    EXPECT_TRUE(form.CommunicationButtons->isEnabled());
}

TEST_F(BootFormTest, CancelMidRunGivesItsCodeAndWritesNothingMore)
{
    BootSimulator& device = Device();
    TBootForm form(host_);
    Open(form);
    ChooseImage(form);
    const size_t writesAtCancel =
        BootAndActAt(form, device, 20, [&] { QTest::mouseClick(form.BootCancel, Qt::LeftButton); });
    ASSERT_GT(writesAtCancel, 0u) << "the download ended before it could be cancelled";
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].text, BootText("b_error_init_proc_was_canceled"));
    device.Settle();
    const size_t writes = Writes(device);
    // At most two writes may follow the click, and the total stays below the full run's count.
    EXPECT_LE(writes, writesAtCancel + 2);
    EXPECT_LT(writes, 4 + (6000 + 31) / 32);
    EXPECT_NE(device.Flash(), image_.bytes);
    // After 100 ms more no further write arrives, so the run stopped for good.
    QTest::qWait(100);
    device.Settle();
    EXPECT_EQ(Writes(device), writes);
    EXPECT_TRUE(form.BootPerformBoot->isEnabled());
}

TEST_F(BootFormTest, AnIdenticalApplicationIsWrittenOnlyAfterYes)
{
    // A file whose control block reads as the device's identification answer does.
    FirmwareImage image("dxr50.mot", 0, 0x40000);
    image.Put(0, testsupport::PseudoRandomBytes(0x7F80, 101));
    constexpr uint32_t kLength = 3000; // the range spans whole map rows
    image.Put(kAppStart, testsupport::PseudoRandomBytes(kLength, 1));
    // The boot control block at 0x7F80 covers 0 to 0x7F80 with the CRC of that range.
    image.PutControlBlock(0x7F80, "BOOT V01.02 01.02.2020", 0, 0x7F80,
                          testsupport::KermitPairCrc(image.bytes, 0, 0x7F80));
    const uint16_t crc = testsupport::KermitPairCrc(image.bytes, kAppStart, kAppStart + kLength);
    // An explicit length of 32 keeps the embedded zero bytes in the name and version fields.
    image.PutControlBlock(0x3FF80,
                          std::string("DXR50\0\0\0\0\0\0\0V03.01a\0"
                                      "2023-05-12A\0",
                                      32),
                          kAppStart, kAppStart + kLength, crc);
    image_ = image;
    char checksum[9];
    // %08x prints the 16-bit CRC as eight lower-case hex digits, the form the simulated ident ends
    // with.
    std::snprintf(checksum, sizeof checksum, "%08x", crc);
    BootSimulator::Options o;
    o.kernelIdent = "DXR50 V03.01a 2023-05-12A" + std::string(18, '.') + checksum;
    BootSimulator& device = Device(o);

    TBootForm form(host_);
    Open(form);
    ChooseImage(form);
    ASSERT_TRUE(form.BootPerformBoot->isEnabled());
    // No to overwrite ends the run as cancelled before any write reaches the device.
    prompts_.AnswerMessage(plat::Answer::No); // overwrite?
    form.BootPerformBootClick();
    ASSERT_EQ(prompts_.messages.size(), 2u);
    EXPECT_EQ(prompts_.messages[0].text, BootText("b_message_data_overwrite"));
    EXPECT_EQ(prompts_.messages[1].text, BootText("b_error_init_proc_was_canceled"));
    device.Settle();
    EXPECT_EQ(Writes(device), 0u);

    // The range is drawn just before the action line names the download.
    std::vector<QColor> teal;
    // The pixel is sampled when the action line switches to the download text, after the range is
    // drawn.
    QObject::connect(form.BootStateLine, &QLineEdit::textChanged, [&](const QString& text) {
        if (text == BootText("b_state_boot_application"))
            teal.push_back(MapPixel(form, 140, 55));
    });
    prompts_.AnswerMessage(plat::Answer::Yes); // overwrite
    prompts_.AnswerMessage(plat::Answer::No);  // no verification
    form.BootPerformBootClick();
    ASSERT_EQ(teal.size(), 1u);
    // 0x808000 reads as red 0, green 128, blue 128.
    EXPECT_EQ(teal[0], plat::WinColor(0x808000));
    EXPECT_EQ(device.Flash(), image_.bytes);
}

TEST_F(BootFormTest, AFillThatCannotBeMadeDoesNotCallTheLibrary)
{
    Device();
    TBootForm form(host_);
    Open(form);
    ChooseImage(form);
    ASSERT_TRUE(form.BootPerformBoot->isEnabled());
    const size_t asked = prompts_.messages.size();

    // An empty address fails the fill check, so the library is not called and Boot is disabled.
    host_.line.address = "";
    form.CommunicationOptionsBaudComboBoxChange();
    ASSERT_EQ(prompts_.messages.size(), asked + 1);
    EXPECT_TRUE(prompts_.messages.back().text.startsWith(BootText("b_error_fill_no_decimal_number")));
    EXPECT_FALSE(form.BootPerformBoot->isEnabled());
    // The library loaded nothing: the image column is as the last fill left it.
    EXPECT_EQ(form.BootControllGrid->item(1, 1)->text(), "dxr50 V03.01");

    host_.line.address = "0";
    // "zz" is not hexadecimal and is refused; "ff" is accepted and enables Boot again.
    form.BootAOFillCharacter->setText("zz");
    form.FileNewOKClick();
    EXPECT_TRUE(prompts_.messages.back().text.startsWith(BootText("b_error_fill_no_hex_number")));
    form.BootAOFillCharacter->setText("ff");
    form.FileNewOKClick();
    EXPECT_TRUE(form.BootPerformBoot->isEnabled());

    // A 300-character path is refused before loading and disables Boot.
    prompts_.AnswerFile(QString::fromStdString("/" + std::string(300, 'p') + ".mot"));
    form.CommunicationOptionsAppFileButtoClick();
    EXPECT_TRUE(prompts_.messages.back().text.startsWith(BootText("b_error_fill_path_too_long")));
    EXPECT_FALSE(form.BootPerformBoot->isEnabled());
}

TEST_F(BootFormTest, ClosingDuringARunCancelsItAndClosesAfterwards)
{
    BootSimulator& device = Device();
    TBootForm form(host_);
    Open(form);
    ChooseImage(form);
    QSignalSpy finished(&form, &QDialog::finished);
    const size_t asked = prompts_.messages.size();
    const size_t writesAtClose = BootAndActAt(form, device, 10, [&] { form.close(); });
    ASSERT_GT(writesAtClose, 0u);
    // A close during the run is deferred; finished is emitted only after the run has stopped.
    EXPECT_EQ(finished.count(), 0); // not while the call ran
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 2000));
    EXPECT_EQ(prompts_.messages.size(), asked); // no question, no error box
    device.Settle();
    EXPECT_LE(Writes(device), writesAtClose + 2);
    plat::SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kKey, false));
    // The chosen path is still stored even though the dialog closed in mid-run.
    EXPECT_TRUE(store.ReadString("PathDXR51").value_or("").find("dxr50.mot") != std::string::npos);
}

TEST_F(BootFormTest, OnlyTheRightAccessCodeShowsTheExtendedOptions)
{
    TBootOptionsAccessForm access;
    TBootForm form(host_, &access);
    form.FormShow();
    form.BootDisplayFormAccessClick();
    ASSERT_TRUE(access.isVisible());
    EXPECT_EQ(access.Password->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(form.BootDisplayButtonGroup->isEnabled());

    // Case and a trailing space both count as wrong; each wrong code clears the field and keeps
    // the dialog open.
    for (const char* wrong : {"BIXOR", "bixor ", "nope"}) {
        QTest::keyClicks(access.Password, wrong);
        access.OKBtnClick();
        EXPECT_TRUE(access.isVisible()) << wrong;
        EXPECT_TRUE(access.Password->text().isEmpty());
        EXPECT_TRUE(form.BootEnhancedFutures->isHidden()) << wrong;
        EXPECT_FALSE(form.CommunicationOptions->isEnabled());
    }
    access.CancelBtnClick();
    EXPECT_FALSE(access.isVisible());
    EXPECT_TRUE(form.BootEnhancedFutures->isHidden());
    EXPECT_TRUE(form.BootDisplayButtonGroup->isEnabled());
    EXPECT_TRUE(form.CommunicationButtons->isEnabled());

    form.BootDisplayFormAccessClick();
    QTest::keyClicks(access.Password, "bixor");
    access.OKBtnClick();
    EXPECT_FALSE(access.isVisible());
    EXPECT_FALSE(form.BootEnhancedFutures->isHidden());
    // Once unlocked, the extended options appear at (50, 50) and the display buttons are disabled.
    EXPECT_EQ(form.BootEnhancedFutures->pos(), QPoint(50, 50));
    EXPECT_FALSE(form.BootDisplayButtonGroup->isEnabled());
    // Cancelling the extended options hides them and enables the display buttons again.
    form.FileNewCancelClick();
    EXPECT_TRUE(form.BootEnhancedFutures->isHidden());
    EXPECT_TRUE(form.BootDisplayButtonGroup->isEnabled());

    // A code set in the settings replaces the default.
    ASSERT_TRUE(SetBootAccessCode(kKey, "other"));
    form.BootDisplayFormAccessClick();
    QTest::keyClicks(access.Password, "bixor");
    access.OKBtnClick();
    EXPECT_TRUE(form.BootEnhancedFutures->isHidden());
    // Closing the access dialog by its frame counts as Cancel.
    access.close();
    EXPECT_TRUE(form.BootDisplayButtonGroup->isEnabled());
}

TEST_F(BootFormTest, ADamagedStoredAccessCodeIsReportedWithItsSetting)
{
    {
        plat::SettingsStore store;
        ASSERT_TRUE(store.OpenKey(kKey, true));
        // A stored value without the expected separator cannot be read as a code.
        ASSERT_TRUE(store.WriteString(kBootAccessCodeValue, "no separator here"));
    }
    TBootOptionsAccessForm access;
    TBootForm form(host_, &access);
    form.FormShow();
    prompts_.messages.clear();
    form.BootDisplayFormAccessClick();
    QTest::keyClicks(access.Password, "bixor");
    access.OKBtnClick();
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].icon, plat::MessageIcon::Error);
    // The error names both the setting and its key, so the damaged value can be found.
    EXPECT_TRUE(prompts_.messages[0].text.contains(kBootAccessCodeValue)) << prompts_.messages[0].text.toStdString();
    EXPECT_TRUE(prompts_.messages[0].text.contains(QString::fromLatin1(kKey)));
    EXPECT_TRUE(form.BootEnhancedFutures->isHidden());
    EXPECT_TRUE(access.Password->text().isEmpty());
    access.CancelBtnClick();
}

TEST_F(BootFormTest, AnImageLineThatIsCutOffIsNamedInTheError)
{
    Device();
    TBootForm form(host_);
    Open(form);
    std::vector<std::string> lines = image_.Lines();
    lines[5] = "S11300EC";
    const std::string path = files_ / "cut.mot";
    testsupport::WriteLines(path, lines);
    prompts_.AnswerFile(QString::fromStdString(path));
    prompts_.messages.clear();
    form.CommunicationOptionsAppFileButtoClick();
    ASSERT_FALSE(prompts_.messages.empty());
    const QString text = prompts_.messages.back().text;
    EXPECT_TRUE(text.startsWith(BootText("b_error_init_bad_record_string_check_sum"))) << text.toStdString();
    EXPECT_TRUE(text.contains(BootText("b_error_init_image_line").arg(QString::fromStdString(path)).arg(6)))
        << text.toStdString();
    EXPECT_FALSE(form.BootPerformBoot->isEnabled());
}

TEST_F(BootFormTest, TheBootPageClosesTheLinkAndRebuildsIt)
{
    QTimer poll;
    // The poll finds the dialog as the active modal widget once it is idle, records "shown" and
    // closes it so ShowBootDialog can return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TBootForm*>(QApplication::activeModalWidget());
        if (!dialog || dialog->Running())
            return;
        host_.events.push_back("shown");
        poll.stop();
        dialog->close();
    });
    poll.start(10);
    ShowBootDialog(host_, nullptr);
    // The host's link is closed before the dialog shows and rebuilt only after it closes.
    EXPECT_EQ(host_.events, (std::vector<std::string>{"close", "shown", "rebuild"}));
}
