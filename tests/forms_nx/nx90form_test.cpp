// The NX 90 form on the sample project's unit "Hub": both pages, the operate-mode display, the edits'
// clamping, the refresh by path, the framing state and the frame picture.
#include "nxfixture.h"
#include "plainbinding.h"
#include "tdxr14communicationpage.h"
#include "tgraphicconfignx90communicationpropertiesform.h"
#include "tgraphicconfignx90form.h"
#include "tnx90multinetmasterpage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <map>
#include <sstream>

namespace {

class Nx90Form : public NxFixture<TGraphicConfigNX90Form> {
protected:
    // The device name is looked up in the sample project, the layout path is taken below the
    // build's cfg_data folder, and the registration function runs in SetUp before the form for the
    // type code is opened.
    Nx90Form() : NxFixture("PlantHub", "nx90/nx90v0100.cfg", &RegisterNX90FormClass) {}
    TNX90MultinetMasterPage& Multinet() { return *form->MultiNetMaster; }
    TDXR14CommunicationPage& Communication() { return *form->Communication; }
    // Sets the value and redraws the page as a change of it would.
    void Show(const std::string& path, const std::string& value)
    {
        Set(path, value);
        form->RefreshPagesForChangedParameter(path);
    }
    // Collects the object names of the sheets whose page emits PageDisplayed during one refresh of
    // the path, in the order they emit. The connections are dropped before returning because each
    // lambda captures the local vector by reference, and a later refresh would otherwise write
    // into a vector that no longer exists.
    std::vector<std::string> Redrawn(const std::string& path)
    {
        std::vector<std::string> shown;
        std::vector<QMetaObject::Connection> links;
        for (TFormPage* page : form->PageList())
            links.push_back(QObject::connect(page, &TFormPage::PageDisplayed, [&shown, page] {
                shown.push_back(page->Sheet()->objectName().toStdString());
            }));
        form->RefreshPagesForChangedParameter(path);
        for (const QMetaObject::Connection& link : links)
            QObject::disconnect(link);
        return shown;
    }
};

} // namespace

// The three operate-mode rows are read as strings so that each step checks every box and every
// mark together. Box "100" means only the first row is ticked, and mark "010" means only the
// middle row carries mark 1.
TEST_F(Nx90Form, OperateModeTicksItsBoxShowsItsGroupAndMarksByItsOwnRule)
{
    TNX90MultinetMasterPage& page = Multinet();
    const auto ticked = [&] {
        std::string boxes;
        for (const auto& row : page.OperateMode)
            boxes += row.control->isChecked() ? '1' : '0';
        return boxes;
    };
    const auto marks = [&] {
        std::string m;
        for (const auto& row : page.OperateMode)
            m += char('0' + Mark(row.panel));
        return m;
    };
    // Visibility is asked relative to the master group box, so the result does not depend on
    // whether this page is the current tab.
    const auto shown = [&](QGroupBox* group) { return group->isVisibleTo(page.MultiNetMasterGroupBox); };

    // The standard becomes 1, so an actual 0 differs from it and an actual 1 equals it.
    SetStandard("SYSTEM.KS3_OPERATE_MODE", 1);
    Show("SYSTEM.KS3_OPERATE_MODE", "0");
    EXPECT_EQ(ticked(), "100");
    EXPECT_EQ(marks(), "000") << "mode 0 differing from the standard is not marked";
    EXPECT_FALSE(shown(page.MultiNetMasterMultiScanGroupBox));
    EXPECT_FALSE(shown(page.MultiNetMasterCollectorGroupBox));

    Show("SYSTEM.KS3_OPERATE_MODE", "1");
    EXPECT_EQ(ticked(), "010");
    EXPECT_EQ(marks(), "010") << "a mode with functions is marked even when standard";
    EXPECT_TRUE(shown(page.MultiNetMasterMultiScanGroupBox));
    EXPECT_FALSE(shown(page.MultiNetMasterCollectorGroupBox));

    Show("SYSTEM.KS3_OPERATE_MODE", "2");
    EXPECT_EQ(ticked(), "001");
    EXPECT_FALSE(shown(page.MultiNetMasterMultiScanGroupBox));
    EXPECT_TRUE(shown(page.MultiNetMasterCollectorGroupBox));

    // With the maximum at 3, the value 3 is legal but has no box. The ticks stay on the last box,
    // nothing is marked, both groups are hidden and the tab carries no image (-1).
    Limits("SYSTEM.KS3_OPERATE_MODE", 0, 3);
    Show("SYSTEM.KS3_OPERATE_MODE", "3");
    EXPECT_EQ(ticked(), "001") << "a mode without a box leaves the boxes";
    EXPECT_EQ(marks(), "000");
    EXPECT_FALSE(shown(page.MultiNetMasterMultiScanGroupBox));
    EXPECT_FALSE(shown(page.MultiNetMasterCollectorGroupBox));
    EXPECT_EQ(TabImageIndex(page.Sheet()), -1);

    // With the maximum back at 2, the same 3 is out of range. Every row is marked 2 and the tab
    // gets image 0, while the ticks stay as they were.
    Limits("SYSTEM.KS3_OPERATE_MODE", 0, 2);
    Show("SYSTEM.KS3_OPERATE_MODE", "3");
    EXPECT_EQ(ticked(), "001");
    EXPECT_EQ(marks(), "222");
    EXPECT_EQ(TabImageIndex(page.Sheet()), 0);
    EXPECT_FALSE(shown(page.MultiNetMasterCollectorGroupBox));
    // None of these displays wrote anything back.
    EXPECT_TRUE(main.TakeChanges().empty());
    EXPECT_EQ(Actual("SYSTEM.KS3_OPERATE_MODE"), "3");
}

TEST_F(Nx90Form, ClickingAnOperateModeWritesItAndTheRedrawWritesNothingMore)
{
    TNX90MultinetMasterPage& page = Multinet();
    // The page is made current so that the mouse clicks reach a widget that is shown.
    form->GraphicConfigPageControl->setCurrentWidget(page.Sheet());
    Show("SYSTEM.KS3_OPERATE_MODE", "0");
    // Clears whatever opening and showing recorded, so the next check sees only the click.
    main.TakeChanges();
    QTest::mouseClick(page.OperateMode[1].control, Qt::LeftButton);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SYSTEM.KS3_OPERATE_MODE", "1", true}}));
    EXPECT_TRUE(page.OperateMode[1].control->isChecked());
    EXPECT_FALSE(page.OperateMode[0].control->isChecked());
    EXPECT_TRUE(page.MultiNetMasterMultiScanGroupBox->isVisibleTo(page.MultiNetMasterGroupBox));
    // The box of the current mode keeps it.
    QTest::mouseClick(page.OperateMode[1].control, Qt::LeftButton);
    // A second click on the ticked box writes the same value once more instead of unticking it.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SYSTEM.KS3_OPERATE_MODE", "1", true}}));
    EXPECT_TRUE(page.OperateMode[1].control->isChecked());
}

TEST_F(Nx90Form, CheckBoxesAndCharacterListsShowByTheirRulesAndWriteOnlyTheUsersChoice)
{
    TNX90MultinetMasterPage& page = Multinet();
    form->GraphicConfigPageControl->setCurrentWidget(page.Sheet());
    // Mode 2 shows the collector group that holds the word-mode box.
    Show("SYSTEM.KS3_OPERATE_MODE", "2");
    QCheckBox* word = page.MultiNetMasterCollectorWordMode.control;
    Show("COLLECT_MODE.WORD_MODE", "1");
    EXPECT_TRUE(word->isChecked());
    EXPECT_EQ(Mark(page.MultiNetMasterCollectorWordMode.panel), 1);
    EXPECT_TRUE(main.TakeChanges().empty());
    QTest::mouseClick(word, Qt::LeftButton);
    // With the default limits, ticked stands for 1, so unticking writes 0. The box stays enabled
    // afterwards.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"COLLECT_MODE.WORD_MODE", "0", true}}));
    EXPECT_TRUE(word->isEnabled());
    // Ticked means the maximum.
    Limits("COLLECT_MODE.WORD_MODE", 0, 3);
    // Under limits 0..3 a ticked box stands for 3, so 1 shows as unticked. The out-of-range 5 then
    // gets mark 2 and sets tab image 0.
    Show("COLLECT_MODE.WORD_MODE", "1");
    EXPECT_FALSE(word->isChecked());
    Show("COLLECT_MODE.WORD_MODE", "5");
    EXPECT_EQ(Mark(page.MultiNetMasterCollectorWordMode.panel), 2);
    EXPECT_EQ(TabImageIndex(page.Sheet()), 0);

    // The character lists hold the 128 characters whatever the limits.
    Limits("COLLECT_MODE.COL_SEPARATOR_CHAR", 0, 10);
    // InitExecute rebuilds the lists after the limit change, and each of the three lists must
    // still hold 128 entries.
    form->InitExecute(nullptr);
    for (const auto* row :
         {&page.MultiNetMasterCollectorWordAlignCharacter, &page.MultiNetMasterCollectorSeparatorCharacter,
          &page.MultiNetMasterMultiScanDecodeMessageCharackter})
        EXPECT_EQ(row->control->count(), 128);
    Limits("COLLECT_MODE.COL_SEPARATOR_CHAR", 0, 127);
    Show("COLLECT_MODE.COL_SEPARATOR_CHAR", "65");
    EXPECT_EQ(page.MultiNetMasterCollectorSeparatorCharacter.control->currentIndex(), 65);
    EXPECT_TRUE(main.TakeChanges().empty());
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
    // is emitted by hand to act like a user's pick of entry 44.
    page.MultiNetMasterCollectorSeparatorCharacter.control->setCurrentIndex(44);
    emit page.MultiNetMasterCollectorSeparatorCharacter.control->activated(44);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"COLLECT_MODE.COL_SEPARATOR_CHAR", "44", true}}));

    // The hidden group is filled and marked too.
    Show("MULTI_SCAN.ULTRA_TIME_OUT", "0");
    EXPECT_EQ(page.MultiNetMasterMultiScanUltraTimeout.control->text(), "");
    EXPECT_EQ(Mark(page.MultiNetMasterMultiScanUltraTimeout.panel), 2);
}

TEST_F(Nx90Form, EditsClampWhatTheUserLeavesAndCommitNothingForNoNumber)
{
    TNX90MultinetMasterPage& page = Multinet();
    form->GraphicConfigPageControl->setCurrentWidget(page.Sheet());
    // Mode 2 makes the collector group visible. The multi-scan duration edit is still filled even
    // though its group is hidden.
    Show("SYSTEM.KS3_OPERATE_MODE", "2");
    main.TakeChanges();
    struct Case {
        QLineEdit* edit;
        QString text;
        std::vector<Change> written;
    };
    // Each case gives the text left in an edit and the changes expected when the edit is
    // committed. The text 999 is clamped to 250 and -3 to 1, while an empty text or the non-number
    // "x7" commits nothing.
    const Case cases[] = {
        {page.MultiNetMasterCollectorMaxTelegrammLength.control,
         "999",
         {{"COLLECT_MODE.MAX_TELEGRAMM_LENGTH", "250", true}}},
        {page.MultiNetMasterCollectorNumberOfDigits.control, "-3", {{"COLLECT_MODE.NUMBER_OF_DIGIT", "1", true}}},
        {page.MultiNetMasterMultiScanDuration.control, "", {}},
        {page.MultiNetMasterMultiScanDuration.control, "x7", {}},
    };
    for (const Case& c : cases) {
        // As pasted: these edits have no key filter.
        c.edit->setText(c.text);
        page.ChangeMultinetParameterExecute(c.edit);
        EXPECT_EQ(main.TakeChanges(), c.written) << c.text.toStdString();
    }
    // After the minimum is lowered to 0, the same -3 clamps to the new minimum. The clamp follows
    // the limits in force at commit time.
    Limits("COLLECT_MODE.NUMBER_OF_DIGIT", 0, 5);
    page.MultiNetMasterCollectorNumberOfDigits.control->setText("-3");
    page.ChangeMultinetParameterExecute(page.MultiNetMasterCollectorNumberOfDigits.control);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"COLLECT_MODE.NUMBER_OF_DIGIT", "0", true}}));

    // The last slave address takes digits only, two of them, and Enter commits.
    QLineEdit* last = page.MultiNetMasterLastSlaveAddress.control;
    last->setFocus();
    last->clear();
    // The letter is refused and only the digit is kept.
    QTest::keyClicks(last, "a4");
    EXPECT_EQ(last->text(), "4");
    QTest::keyClick(last, Qt::Key_Return);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"MULTINET.LAST_SLAVE_ADDRESS", "4", true}}));
    last->clear();
    // The third digit is refused, because the edit takes at most two.
    QTest::keyClicks(last, "123");
    EXPECT_EQ(last->text(), "12");
}

TEST_F(Nx90Form, AChangedPathRedrawsThePagesItNamesOnce)
{
    // Each path maps to the sheet names expected to redraw once, in that order. A system change
    // redraws both pages, Communication first. The lower-case path matches no page, so path lookup
    // is case sensitive, and SENSOR is bound to no page.
    const std::map<std::string, std::vector<std::string>> cases{
        {"COLLECT_MODE.MULTINET_ANSWER_PER_SLAVE", {"MultiNetMaster"}},
        {"COMMUNICATION.SERIAL_0.SYSTEM", {"Communication", "MultiNetMaster"}},
        {"COMMUNICATION.SERIAL_0.BAUDRATE", {"Communication"}},
        {"MULTI_SCAN.ULTRA_TIME_OUT", {"MultiNetMaster"}},
        {"collect_mode.word_mode", {}},
        {"SENSOR", {}},
    };
    for (const auto& [path, pages] : cases)
        EXPECT_EQ(Redrawn(path), pages) << path;
}

TEST_F(Nx90Form, CommunicationPageShowsTheFramingStateByProtocolAndADataModeRedrawWritesNothing)
{
    TDXR14CommunicationPage& page = Communication();
    // Set writes without a redraw, so this delay value is first judged when the protocol change
    // redraws the page.
    Set("COMMUNICATION.SERIAL_0.ACKNOWLEDGE.DELAY_AFTER_NAK", "20000");
    // With protocol 5 and that delay, the error panel shows mark 2 and the tab gets image 0.
    // Protocol 4 gives mark 1 and no tab image.
    Show("COMMUNICATION.SERIAL_0.PROTOCOL", "5");
    EXPECT_EQ(Mark(page.CommunicationPropertyErrorPanel), 2);
    EXPECT_EQ(TabImageIndex(page.Sheet()), 0);
    Show("COMMUNICATION.SERIAL_0.PROTOCOL", "4");
    // The Hub's framing differs from the standard (address, postfixes): a difference, no error.
    EXPECT_EQ(Mark(page.CommunicationPropertyErrorPanel), 1);
    EXPECT_EQ(TabImageIndex(page.Sheet()), -1);

    // Data mode 12 is expected to check button id 1 in the data-bit group and id 0 in both the
    // start-stop and parity groups.
    Show("COMMUNICATION.SERIAL_0.DATAMODE", "12");
    EXPECT_EQ(page.CommunicationDatabit->checkedId(), 1);
    EXPECT_EQ(page.CommunicationStartStop->checkedId(), 0);
    EXPECT_EQ(page.CommunicationParity->checkedId(), 0);
    // Re-initialising the form must not write the data mode back, nor anything else.
    form->InitExecute(nullptr);
    EXPECT_TRUE(main.TakeChanges().empty());
    EXPECT_EQ(Actual("COMMUNICATION.SERIAL_0.DATAMODE"), "12");
}

TEST_F(Nx90Form, TheFramePictureReadsBothAddressMembersWhateverTheirOrder)
{
    TDXR14CommunicationPage& page = Communication();
    MscSaveIFStream in(testsupport::BinDir() + "/cfg_data/nx90/nx90v0100.cfg", std::ios::in, 1, 1);
    ASSERT_TRUE(in.good());
    std::stringstream shipped;
    shipped << in.rdbuf();
    std::string swapped = shipped.str();
    // The member line must match byte for byte, including its indentation and newline. Each find
    // is asserted first, so a layout that lacks the text fails the test instead of erasing or
    // inserting at npos.
    const std::string address = "            <0 >1F \"INI_SOFT_ADDRESS\" \"BYTE\" 1C3\n";
    ASSERT_NE(swapped.find(address), std::string::npos);
    swapped.erase(swapped.find(address), address.size());
    const std::string after = "\"AUTO\" 4 }\n";
    ASSERT_NE(swapped.find(after), std::string::npos);
    // Puts the address member straight after the end of the AUTO line. The second layout therefore
    // holds the same members in another order.
    swapped.insert(swapped.find(after) + after.size(), address);
    const std::string layouts[] = {shipped.str(), swapped};
    for (const std::string& layout : layouts) {
        UseLayoutText(layout);
        Set("COMMUNICATION.SERIAL_0.FRAMING.INI_SOFT_ADDRESS", "7");
        // With soft address 7, format 3 shows the address as "<07>", format 2 as "<7>" and format
        // 4 as "<auto>". In all three cases the address label is visible.
        for (auto [format, shown] : {std::pair{"3", "<07>"}, std::pair{"2", "<7>"}, std::pair{"4", "<auto>"}}) {
            Show("COMMUNICATION.SERIAL_0.FRAMING.ADDRESSFORMAT", format);
            EXPECT_EQ(page.Monitor.address->text().toStdString(), shown) << format;
            EXPECT_TRUE(page.Monitor.address->isVisibleTo(page.Sheet()));
        }
        // Format 1 hides the address label.
        Show("COMMUNICATION.SERIAL_0.FRAMING.ADDRESSFORMAT", "1");
        EXPECT_FALSE(page.Monitor.address->isVisibleTo(page.Sheet()));
    }
}

TEST_F(Nx90Form, ThePropertiesButtonOpensTheUnitsFramingDialogAndCommitsElevenValues)
{
    TDXR14CommunicationPage& page = Communication();
    // The callback checks and drives the properties dialog when it appears. It expects protocol 5
    // and four address modes, then picks entry 3.
    WhenShown<TGraphicConfigNX90CommunicationPropertiesForm>(
        [](TGraphicConfigNX90CommunicationPropertiesForm& dialog) {
            EXPECT_EQ(dialog.ProtocolValue, 5);
            EXPECT_EQ(dialog.SerialDeviceAddressMode->count(), 4);
            emit dialog.SerialDeviceAddressMode->activated(3);
        },
        true);
    page.DisplayCommunicationPropertyPanelExecute();
    const std::vector<Change> changes = main.TakeChanges();
    // Closing the dialog commits eleven changes. The second one writes address format 4 for the
    // picked entry 3, and the last one writes a delay of 50.
    ASSERT_EQ(changes.size(), 11u);
    EXPECT_EQ(changes[1], (Change{"COMMUNICATION.SERIAL_0.FRAMING.ADDRESSFORMAT", "4", false}));
    EXPECT_EQ(changes.back(), (Change{"COMMUNICATION.SERIAL_0.ACKNOWLEDGE.DELAY_AFTER_NAK", "50", true}));
    // The frame picture follows the committed format right away.
    EXPECT_EQ(page.Monitor.address->text(), "<auto>");
}

TEST_F(Nx90Form, EveryPageRendersTheSampleUnitAndTheLayoutHoldsEveryBoundPath)
{
    // Each language is loaded in turn, its captions are checked, and every page is rendered under
    // a file name that carries the language code for German and French.
    for (const std::string code : {"eng", "de", "fr"}) {
        UseLanguage(code);
        ExpectEveryCaption(code);
        for (TFormPage* page : form->PageList()) {
            // Only the Communication page is named apart, so every other page is saved under the
            // multinetmaster name.
            const std::string name = page == form->Communication ? "communication" : "multinetmaster";
            const QImage shot =
                Render(page->Sheet(), code == "eng" ? "nx90_" + name + ".png" : "nx90_" + code + "_" + name + ".png");
            std::map<QRgb, int> colours;
            // Samples every third pixel in both directions. More than four distinct colours shows
            // that the render is not blank.
            for (int y = 0; y < shot.height(); y += 3)
                for (int x = 0; x < shot.width(); x += 3)
                    ++colours[shot.pixel(x, y)];
            EXPECT_GT(colours.size(), 4u) << name;
        }
    }
    // After the renders the form still shows the sample unit's own values.
    EXPECT_EQ(Communication().Monitor.address->text(), "<07>");
    EXPECT_TRUE(Multinet().OperateMode[2].control->isChecked());
    EXPECT_EQ(Multinet().MultiNetMasterLastSlaveAddress.control->text(), "4");

    const VlCfgConfigLayout::ParamList& roots = manager->GetLayout().GetRootParameters();
    int rows = 0;
    for (TFormPage* page : form->PageList())
        for (const TPlainBinding& row : page->PlainBindings()) {
            ++rows;
            // Each bound path must name a layout parameter exactly, and the widget's tag must
            // point at that same parameter. Its limits must be ordered, and its address must lie
            // within 446..510.
            const VlCfgConfigLayout::Parameter* parameter = FindExactPath(roots, row.path);
            ASSERT_NE(parameter, nullptr) << row.path;
            EXPECT_EQ(ParameterTag(row.widget), parameter) << row.path;
            EXPECT_LE(parameter->GetMinimum(), parameter->GetMaximum()) << row.path;
            EXPECT_GE(parameter->GetAddress(), 446u) << row.path << " lies where the unit never writes";
            EXPECT_LE(parameter->GetAddress(), 510u) << row.path;
            // The first operate-mode box is the one row of the checkbox rows not held to limits
            // 0..1.
            if (qobject_cast<QCheckBox*>(row.widget) && row.widget != Multinet().OperateMode[0].control) {
                EXPECT_EQ(parameter->GetMinimum(), 0) << row.path;
                EXPECT_EQ(parameter->GetMaximum(), 1) << row.path;
            }
        }
    // The two pages together hold 19 plain bindings.
    EXPECT_EQ(rows, 19);
    // The framing and acknowledge members lie there too.
    const VlCfgConfigLayout::Parameter* serial = FindExactPath(roots, "COMMUNICATION.SERIAL_0", true);
    ASSERT_NE(serial, nullptr);
    for (const char* group : {"FRAMING", "ACKNOWLEDGE"})
        for (const VlCfgConfigLayout::Parameter* member : MemberNamed(serial, group)->GetParamList()) {
            EXPECT_GE(member->GetAddress(), 446u);
            EXPECT_LE(member->GetAddress(), 509u);
        }
}
