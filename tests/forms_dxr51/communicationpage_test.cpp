/*
 * Checks the DXR51 communication page and its properties dialog against the sample project and a
 * small two-interface layout. The frame texts come from ComposeFrameTexts, FrameCharacters and
 * FrameBlockCheck fed by the loaded language texts, and Row reads them back from a monitor's
 * visible labels in screen order. Page tests write values with Set or Framing and then call
 * DisplayPageCommunicationExecute before reading the row, the properties button or the tab marker.
 * Dialog tests show the dialog and check that edits only redraw its monitor. Nothing is written
 * until OK, and then only the changed value.
 */
#include "dxr51samplefixture.h"
#include "dxr5xframepicture.h"
#include "framepicture.h"
#include "lib/packedfile.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "support/layouttext.h"
#include "support/qt/fakesource.h"
#include "tdxr5xcommunicationpage.h"
#include "tgraphicconfigdxr60communicationpropertiesform.h"
#include "tzeb_cfgchar.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

using Change = testsupport::FakeMainWindow::Change;
using Dialog = TGraphicConfigDXR60CommunicationPropertiesForm;

// The texts the monitor shows, left to right, each at the place the row gives it.
std::vector<std::string> Row(const TDXR5xFrameMonitor& monitor)
{
    // Only labels visible within the monitor's box count, so a hidden address or block check drops
    // out of the row.
    std::vector<QLabel*> shown;
    for (QLabel* label : monitor.Labels())
        if (label->isVisibleTo(monitor.box))
            shown.push_back(label);
    // Sorting by x yields screen order whatever order Labels() returns.
    std::sort(shown.begin(), shown.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    std::vector<std::string> texts;
    // Labels must be packed: the first at FrameRowStart, each next one at the previous x plus its
    // width plus FrameRowGap.
    int x = FrameRowStart;
    for (QLabel* label : shown) {
        EXPECT_EQ(label->x(), x) << label->text().toStdString();
        x += label->width() + FrameRowGap;
        texts.push_back(label->text().toStdString());
    }
    return texts;
}

class CommunicationPage : public Dxr51SampleFixture {
protected:
    void SetUp() override
    {
        // The sample fixture opens form; the page is taken from it only after that.
        Dxr51SampleFixture::SetUp();
        page = form->Pages().communication;
    }
    void Framing(const std::string& name, const std::string& value)
    {
        // Names are given in upper case, for example Framing("BCC_MODE", "2") writes
        // COMMUNICATION.SERIAL_0.FRAMING.BCC_MODE.
        Set("COMMUNICATION.SERIAL_0.FRAMING." + name, value);
    }
    TDXR5xCommunicationPage* page = nullptr;
};

// The second interface of a model that has two, as a small layout of its own.
std::string SecondInterfaceLayout()
{
    // BCC names map to 0 to 3, while the address format offers only 0, 2 and 4. No address leaf is
    // listed, which the second-interface test relies on when it expects the address control to
    // stay unbound.
    const std::vector<std::pair<std::string, int>> bcc{{"NONE", 0}, {"MODE1", 1}, {"MODE2", 2}, {"MODE3", 3}};
    const std::vector<std::pair<std::string, int>> formats{{"NONE", 0}, {"DECIMAL", 2}, {"AUTOMATIC", 4}};
    std::vector<testsupport::LayoutLeaf> leaves{
        {"communication.serial_2.protocol", "BYTE", "<0 >5"},
        {"communication.serial_2.framing.bcc_mode", "BYTE_SELECTION", "<0 >3", bcc},
        {"communication.serial_2.framing.addressformat", "BYTE_SELECTION", "<0 >5", formats},
    };
    // Three prefix and three postfix character leaves share one set of limits.
    for (const char* name : {"prefix1", "prefix2", "prefix3", "postfix1", "postfix2", "postfix3"})
        leaves.push_back({std::string("communication.serial_2.framing.") + name, "CHARACTER", "<0 >7F"});
    leaves.push_back({"communication.serial_2.acknowledge.timeout_ack", "WORD", "<A >2710"});
    leaves.push_back({"communication.serial_2.acknowledge.delay_after_nak", "WORD", "<0 >2710"});
    return testsupport::LayoutText(leaves);
}

} // namespace

TEST(FramePicture, CharacterNamesAndBlockCheckFromTheLanguageTexts)
{
    TDXR5xFraming framing;
    framing.prefix = {2, 0, 0};
    framing.addressFormat = 4;
    framing.bccMode = 1;
    // Before any language texts are read, all four parts come out empty even though prefix 2,
    // address format 4 and block check 1 are set.
    const TDXR5xFrameTexts none = ComposeFrameTexts(framing, true);
    EXPECT_EQ(none.prefix + none.address + none.blockCheck + none.postfix, "");

    testsupport::TempDir dir;
    // The packed file holds an ASCII section naming characters and a CONFIGURATION section naming
    // block check modes.
    const LangReader texts(WritePacked(dir, "lang.cfg",
                                       "{ \"ASCII\" \"Characters\"\n"
                                       "  \"ascii_002\" \"02     02 Hex    STX\" \"\" 0\n"
                                       "  \"ascii_00D\" \"CR\" \"\" 0\n"
                                       "  \"ascii_003\" \"\" \"\" 0\n"
                                       "}\n"
                                       "{ \"CONFIGURATION\" \"Parameters\"\n"
                                       "  \"communication.serial_0.framing.bcc_mode.mode2\" \"BCC 2\" \"\" 0\n"
                                       "}\n"));
    // A missing name shows its key; an empty one adds nothing.
    EXPECT_EQ(FrameCharacters({2, 13, 3, 0, -1, 65}), "<STX><CR><ascii_041>");
    // Mode 2 reads its name from the key ending in mode2. Modes 0 and 4 give nothing.
    EXPECT_EQ(FrameBlockCheck(2), "<BCC 2>");
    EXPECT_EQ(FrameBlockCheck(0), "");
    EXPECT_EQ(FrameBlockCheck(4), "");
    // Address format 4 shows <Auto> only when the address is asked for; with false the address
    // stays empty.
    EXPECT_EQ(ComposeFrameTexts(framing, true).address, "<Auto>");
    EXPECT_EQ(ComposeFrameTexts(framing, false).address, "");
}

TEST_F(CommunicationPage, TheFramePictureShowsEveryPartInItsPlace)
{
    struct Case {
        const char* format;
        const char* address;
        const char* bcc;
        std::vector<std::string> row;
    };
    // Format 3 pads the address to two digits (7 gives <07>, 12 stays <12>), format 2 leaves it
    // plain, 4 shows <Auto>, and 5 prefixes S. Format 0 hides the address. A non-zero BCC mode
    // adds its part after <Data>.
    const Case cases[] = {
        {"3", "7", "0", {"<STX>", "<07>", "<Data>", "<CR><LF>"}},
        {"3", "12", "0", {"<STX>", "<12>", "<Data>", "<CR><LF>"}},
        {"2", "7", "0", {"<STX>", "<7>", "<Data>", "<CR><LF>"}},
        {"4", "33", "0", {"<STX>", "<Auto>", "<Data>", "<CR><LF>"}},
        {"5", "3", "2", {"<STX>", "<S3>", "<Data>", "<BCC2>", "<CR><LF>"}},
        {"0", "3", "1", {"<STX>", "<Data>", "<BCC1>", "<CR><LF>"}},
    };
    // Prefix 2 shows as <STX>. Postfixes 13 and 10 join in one label, <CR><LF>.
    Framing("PREFIX1", "2");
    Framing("POSTFIX1", "13");
    Framing("POSTFIX2", "10");
    for (const Case& c : cases) {
        Framing("ADDRESSFORMAT", c.format);
        Framing("INI_SOFT_ADDRESS", c.address);
        Framing("BCC_MODE", c.bcc);
        // The monitor reflects the values only after the page display runs again.
        page->DisplayPageCommunicationExecute();
        EXPECT_EQ(Row(page->Monitor), c.row) << c.format << "/" << c.address << "/" << c.bcc;
    }
    // With prefix, postfixes, address format and block check all 0, only <Data> remains.
    for (const char* name : {"PREFIX1", "POSTFIX1", "POSTFIX2", "ADDRESSFORMAT", "BCC_MODE"})
        Framing(name, "0");
    page->DisplayPageCommunicationExecute();
    EXPECT_EQ(Row(page->Monitor), std::vector<std::string>{"<Data>"});
}

TEST_F(CommunicationPage, ThePropertiesButtonShowsTheFramingOfItsProtocol)
{
    struct Case {
        const char* protocol;
        const char* timeout;
        bool enabled;
        QColor panel;
        bool picture;
        int tab;
    };
    // The group box's window colour stands for an unmarked button.
    const QColor neutral = page->CommunicationGroupBox->palette().color(QPalette::Window);
    const Case cases[] = {
        // An acknowledge time-out below its minimum marks the button only for the protocol with
        // acknowledge; the tab shows it whatever the protocol.
        {"4", "5", true, neutral, false, 0},
        {"5", "5", true, Qt::red, true, 0},
        {"3", "5", false, neutral, false, 0},
        {"3", "100", false, neutral, false, -1},
    };
    // The tab shows 0 for its error picture and -1 for none. Protocol 3 disables the button but
    // still marks the tab while the time-out is 5; a time-out of 100 clears it.
    for (const Case& c : cases) {
        Set("COMMUNICATION.SERIAL_0.PROTOCOL", c.protocol);
        Set("COMMUNICATION.SERIAL_0.ACKNOWLEDGE.TIMEOUT_ACK", c.timeout);
        page->DisplayPageCommunicationExecute();
        SCOPED_TRACE(std::string(c.protocol) + " " + c.timeout);
        EXPECT_EQ(page->CommunicationProperty->isEnabled(), c.enabled);
        EXPECT_EQ(PanelColour(page->CommunicationPropertyErrorPanel.panel), c.panel);
        EXPECT_EQ(page->CommunicationPropertyErrorPanel.image->isVisibleTo(page->Sheet()), c.picture);
        EXPECT_EQ(TabImageIndex(page->Sheet()), c.tab);
    }
    // A value that only differs from the standard marks the button, not the tab.
    Set("COMMUNICATION.SERIAL_0.PROTOCOL", "4");
    // The new value is whichever of 35 and 36 the sample does not already hold, so PREFIX3 surely
    // changes.
    const std::string prefix = Actual("COMMUNICATION.SERIAL_0.FRAMING.PREFIX3");
    Framing("PREFIX3", prefix == "35" ? "36" : "35");
    page->DisplayPageCommunicationExecute();
    EXPECT_EQ(PanelColour(page->CommunicationPropertyErrorPanel.panel), QColor(Qt::yellow));
    EXPECT_EQ(TabImageIndex(page->Sheet()), -1);
}

TEST_F(CommunicationPage, TheDialogFitsItsProtocolAndDrawsEditsBeforeTheyAreWritten)
{
    struct Case {
        const char* protocol;
        bool acknowledge;
        int monitorTop;
        int height;
    };
    // Protocol 5 shows the ACK/NAK box, which moves the monitor down from 194 to 290 and makes the
    // dialog 96 pixels taller. The time-out field is bound to serial_0 either way.
    for (const Case& c : {Case{"4", false, 194, 314}, Case{"5", true, 290, 410}}) {
        Set("COMMUNICATION.SERIAL_0.PROTOCOL", c.protocol);
        Dialog dialog;
        dialog.show();
        EXPECT_TRUE(dialog.SerialDeviceProtocolFramingGroupBox->isVisible()) << c.protocol;
        EXPECT_EQ(dialog.SerialDeviceProtocolFramingACKNAKGroupBox->isVisible(), c.acknowledge);
        EXPECT_EQ(dialog.CommunicationMonitorGroupBox->y(), c.monitorTop);
        EXPECT_EQ(dialog.height(), c.height);
        EXPECT_EQ(dialog.SerialDeviceProtocolFramingTimeoutACK->CmpCfgManName(),
                  "communication.serial_0.acknowledge.timeout_ack");
    }

    Framing("ADDRESSFORMAT", "3");
    Framing("INI_SOFT_ADDRESS", "7");
    Dialog dialog;
    dialog.show();
    EXPECT_EQ(Row(dialog.Monitor), (std::vector<std::string>{"<STX>", "<07>", "<Data>", "<CR><LF>"}));
    // Setting prefix 2 to 3 redraws the dialog's monitor at once, joining <ETX> to the prefix
    // label. Nothing is written and PREFIX2 still reads 0.
    dialog.SerialDevicePrefix2->SetCmpValueActual(3);
    EXPECT_EQ(Row(dialog.Monitor), (std::vector<std::string>{"<STX><ETX>", "<07>", "<Data>", "<CR><LF>"}));
    EXPECT_TRUE(main.TakeChanges().empty());
    EXPECT_EQ(Actual("COMMUNICATION.SERIAL_0.FRAMING.PREFIX2"), "0");
}

TEST_F(CommunicationPage, OkWritesOnlyWhatChangedAndThePageFollows)
{
    Set("COMMUNICATION.SERIAL_0.FRAMING.BCC_MODE", "0");
    page->DisplayPageCommunicationExecute();
    // The block check starts at 0, so the row begins without <BCC2>.
    int tag = -1;
    bool ok = false;
    // Cancel first, then OK with only the block check changed.
    const auto answer = [&](bool accept) {
        // Clicking the button opens the dialog modally, so the answer is queued first as a
        // zero-delay timer. It runs inside the dialog's event loop, where the dialog is the active
        // modal widget, and sets BCC 2 before accepting or rejecting.
        QTimer::singleShot(0, [&tag, &ok, accept] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            tag = dialog->Tag;
            dialog->SerialDeviceProtocolBCC->SetCmpValueActual(2);
            ok = accept;
            accept ? dialog->accept() : dialog->reject();
        });
        page->CommunicationProperty->click();
    };
    answer(false);
    // Tag 0 addresses serial_0. Cancel writes nothing and leaves the row as it was.
    EXPECT_EQ(tag, 0);
    EXPECT_TRUE(main.TakeChanges().empty());
    EXPECT_EQ(Row(page->Monitor), (std::vector<std::string>{"<STX>", "<Data>", "<CR><LF>"}));
    answer(true);
    EXPECT_TRUE(ok);
    // OK writes only BCC_MODE, although the dialog holds every framing value, and the page row
    // gains <BCC2>.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"COMMUNICATION.SERIAL_0.FRAMING.BCC_MODE", "2", true}}));
    EXPECT_EQ(Row(page->Monitor), (std::vector<std::string>{"<STX>", "<Data>", "<BCC2>", "<CR><LF>"}));
    // No override cursor is left behind once the dialog has closed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(CommunicationDialog, TheSecondInterfaceHasNoAddress)
{
    FakeSource source{SecondInterfaceLayout()};
    source.Fill();
    source.Values("COMMUNICATION.SERIAL_2.PROTOCOL", "5", "0");
    source.Values("COMMUNICATION.SERIAL_2.FRAMING.ADDRESSFORMAT", "4", "0");
    testsupport::FakeMainWindow main;
    Dialog dialog;
    // Tag 1 binds the dialog to serial_2, as the bound names below show.
    dialog.Tag = 1;
    dialog.show();
    EXPECT_TRUE(dialog.SerialDeviceProtocolFramingACKNAKGroupBox->isVisible());
    EXPECT_EQ(dialog.SerialDeviceProtocolFramingTimeoutACK->CmpCfgManName(),
              "communication.serial_2.acknowledge.timeout_ack");
    EXPECT_EQ(dialog.SerialDeviceProtocolFramingDelayAfterNAK->CmpCfgManName(),
              "communication.serial_2.acknowledge.delay_after_nak");
    // The layout has no address leaf, so the address control is hidden and unbound. The monitor
    // shows no <Auto> even though the address format is 4.
    EXPECT_FALSE(dialog.SerialDeviceAddress->isVisible());
    EXPECT_EQ(dialog.SerialDeviceAddress->CmpCfgManName(), "");
    EXPECT_EQ(Row(dialog.Monitor), std::vector<std::string>{"<Data>"});
    // Saving with nothing edited writes nothing.
    dialog.SaveActualValuesExecute(nullptr);
    EXPECT_TRUE(main.changes.empty());
}

TEST_F(CommunicationPage, RendersFromTheSampleProject)
{
    page->DisplayPageCommunicationExecute();
    EXPECT_EQ(Row(page->Monitor), (std::vector<std::string>{"<STX>", "<Data>", "<CR><LF>"}));
    Render(page->Sheet(), "dxr51_communication.png");
    Dialog dialog;
    dialog.show();
    // Pending events run before grab so the dialog is laid out and painted.
    QApplication::processEvents();
    EXPECT_TRUE(
        dialog.grab().save(QString::fromStdString(testsupport::BinDir() + "/../dxr51_communication_dialog.png")));
}
