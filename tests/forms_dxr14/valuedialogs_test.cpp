/*
 * Drives the DXR14 value dialogs through the widgets a user would touch and checks what each one
 * stores in its value fields, shows, and marks. Each test fills the dialog's value records before
 * show(), then clicks, types or emits activated() and reads the actual field back. Mark() reads a
 * panel's state. In these tests 0 goes with a value equal to its standard, 1 with a value that
 * differs, and 2 with a value the dialog cannot show, which also leaves OK disabled. The last test
 * runs a dialog through the opener helpers and checks the order of the commits that follow OK.
 */
#include "dialogopener.h"
#include "langtext.h"
#include "plainbinding.h"
#include "plaincontrols.h"
#include "support/layouttext.h"
#include "support/qt/fakesource.h"
#include "support/qt/valuedialogfixture.h"
#include "tframingpropertiesform.h"
#include "tgraphicconfigdxr14codepropertiesform.h"
#include "tgraphicconfigdxr14codexpropertiesform.h"
#include "tgraphicconfigdxr14outputpropertyform.h"
#include "tgraphicconfigdxr14referencecodepropertyform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using Change = testsupport::FakeMainWindow::Change;
using ValueDialogs = ValueDialogFixture;

// Reads the caption as a std::string so it can be compared with std::string sums in the EXPECTs
// below.
std::string Title(const QWidget& dialog)
{
    return dialog.windowTitle().toStdString();
}

} // namespace

TEST_F(ValueDialogs, CodeTypeDialogCaptionsAndGroupsFollowTheCodeType)
{
    // Each case gives a code type, the language key of the caption's type part, and the one
    // optional group that type shows. Type 0 has no key, so its caption starts with " - ".
    const struct {
        int type;
        const char* titleKey;
        const char* group;
    } cases[] = {{7, "decode.code1.type.code_ean_8_13", nullptr},
                 {0, nullptr, nullptr},
                 {6, "decode.code1.type.code_upca_upce", "UPCGroupBox"},
                 {8, "decode.code1.type.code_128_ean_128", "CodeEAN128GroupBox"},
                 {11, "decode.code1.type.code_codabar", "CodabarGroupBox"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TGraphicConfigDXR14CodeXPropertiesForm dialog;
        dialog.CodeType = static_cast<std::int8_t>(c.type);
        dialog.show();
        const std::string type = c.titleKey ? LangText("CONFIGURATION", c.titleKey).toStdString() : "";
        EXPECT_EQ(Title(dialog), type + " - " + LangText("CONFIGURATION", "decode.property").toStdString());
        // The checksum group is expected to show for every listed type, unlike the three
        // type-specific groups.
        EXPECT_TRUE(dialog.CheckSumGroupBox->isVisibleTo(&dialog));
        for (QGroupBox* group : {dialog.CodeEAN128GroupBox, dialog.CodabarGroupBox, dialog.UPCGroupBox}) {
            const bool shown = c.group && group->objectName() == QLatin1String(c.group);
            EXPECT_EQ(group->isVisibleTo(&dialog), shown) << group->objectName().toStdString();
            // All three type groups sit at the same top, so whichever one is shown takes the same
            // place below the checksum group.
            EXPECT_EQ(group->y(), 83);
        }
        if (c.type == 8)
            Render(dialog, "dxr14_codetype_dialog.png");
    }
}

TEST_F(ValueDialogs, CheckSumBoxesStoreTheirLimitsOnEveryReleaseAndKeyboardToggle)
{
    // The value records below read as {actual, standard, min, max}. Verification opens at 1, which
    // is neither limit, so the box cannot show it: it opens unticked with mark 2 and OK off.
    const auto open = [](TGraphicConfigDXR14CodeXPropertiesForm& dialog) {
        dialog.CodeType = 2;
        dialog.CheckSumVerificationValue = {1, 0, 0, 2};
        dialog.CheckSumTransmissionValue = {2, 2, 0, 2};
        dialog.show();
    };
    {
        TGraphicConfigDXR14CodeXPropertiesForm dialog;
        open(dialog);
        EXPECT_FALSE(dialog.CheckSumVerification->isChecked());
        EXPECT_EQ(Mark(dialog.CheckSumVerificationErrorPanel), 2);
        EXPECT_TRUE(dialog.CheckSumTransmission->isChecked());
        EXPECT_FALSE(dialog.ButtonOK->isEnabled());
        // Ticking stores the maximum, 2, which differs from the standard 0, so the mark drops to 1
        // and OK becomes enabled.
        QTest::mouseClick(dialog.CheckSumVerification, Qt::LeftButton);
        EXPECT_EQ(dialog.CheckSumVerificationValue.actual, 2);
        EXPECT_EQ(Mark(dialog.CheckSumVerificationErrorPanel), 1);
        EXPECT_TRUE(dialog.ButtonOK->isEnabled());
        // Unticked again by the space bar: the minimum, like a release.
        dialog.CheckSumVerification->setFocus();
        QTest::keyClick(dialog.CheckSumVerification, Qt::Key_Space);
        EXPECT_EQ(dialog.CheckSumVerificationValue.actual, 0);
        QTest::mouseClick(dialog.CheckSumTransmission, Qt::LeftButton);
        // Two clicks untick and tick again, so transmission ends back at its maximum, 2.
        QTest::mouseClick(dialog.CheckSumTransmission, Qt::LeftButton);
        EXPECT_EQ(dialog.CheckSumTransmissionValue.actual, 2);
    }
    {
        TGraphicConfigDXR14CodeXPropertiesForm dialog;
        open(dialog);
        // A right click does not toggle the box, but its release still stores the limit for the
        // unticked state, the minimum 0. That equals the standard, so the mark is 0.
        QTest::mouseClick(dialog.CheckSumVerification, Qt::RightButton);
        EXPECT_FALSE(dialog.CheckSumVerification->isChecked());
        EXPECT_EQ(dialog.CheckSumVerificationValue.actual, 0);
        EXPECT_EQ(Mark(dialog.CheckSumVerificationErrorPanel), 0);
    }
}

TEST_F(ValueDialogs, CodeTypeDialogClampsTheDescriptorAndEnablesItByItsFlag)
{
    TGraphicConfigDXR14CodeXPropertiesForm dialog;
    dialog.CodeType = 8;
    // 300 is above the maximum 255, so this dialog clamps it on opening. The edit shows 255 and
    // the actual field becomes 255. That value is in range but differs from the standard 10, which
    // gives mark 1.
    dialog.DataDescriptorValue = {300, 10, 0, 255};
    // Flag records read as {actual, standard}. The output flag opens false against a standard of
    // true, so its mark is 1, and the value panel is disabled while the flag is false.
    dialog.DescriptorOutputFlag = {false, true};
    dialog.UpcEToUpcAFlag = {true, false};
    dialog.show();
    EXPECT_EQ(dialog.EAN128DataDescriptorOutputValue->text(), "255");
    EXPECT_EQ(dialog.DataDescriptorValue.actual, 255);
    EXPECT_EQ(Mark(dialog.EAN128DataDescriptorOutputValueErrorPanel), 1);
    EXPECT_TRUE(dialog.ButtonOK->isEnabled());
    EXPECT_FALSE(dialog.EAN128DataDescriptorOutputValueErrorPanel.panel->isEnabled());
    EXPECT_EQ(Mark(dialog.EAN128DataDescriptorOutputEnabledErrorPanel), 1);
    QTest::mouseClick(dialog.EAN128DataDescriptorOutputEnabled, Qt::LeftButton);
    EXPECT_TRUE(dialog.DescriptorOutputFlag.actual);
    EXPECT_TRUE(dialog.EAN128DataDescriptorOutputValueErrorPanel.panel->isEnabled());
    // An emptied edit takes the minimum and shows it at once.
    dialog.EAN128DataDescriptorOutputValue->selectAll();
    QTest::keyClick(dialog.EAN128DataDescriptorOutputValue, Qt::Key_Backspace);
    EXPECT_EQ(dialog.DataDescriptorValue.actual, 0);
    EXPECT_EQ(dialog.EAN128DataDescriptorOutputValue->text(), "0");
    // The letter is not taken; only the digit reaches the value, which becomes 7.
    QTest::keyClicks(dialog.EAN128DataDescriptorOutputValue, "x7");
    EXPECT_EQ(dialog.DataDescriptorValue.actual, 7);
    // The group that the type hides keeps its flag as it came.
    EXPECT_TRUE(dialog.UpcEToUpcAFlag.actual);
}

TEST_F(ValueDialogs, DecoderDialogListsMapTheMinimumPlusTheItemBothWays)
{
    TGraphicConfigDXR14CodePropertiesForm dialog;
    // List items run from the minimum up, so item i stands for min + i. Quiet zone {3, 3, 2, 10}
    // gives 10 - 2 + 1 = 9 items, the first "2", and the current index 3 - 2 = 1. Element relation
    // 2 with minimum 1 gives index 1.
    dialog.MaxElementRelationValue = {2, 2, 1, 4};
    dialog.QuietZoneSizeValue = {3, 3, 2, 10};
    // Unlike the code-type dialog, this one does not clamp 300: the edit opens empty with mark 2.
    dialog.ScansBetweenLabelsValue = {300, 5, 0, 255};
    dialog.EqualDecodeResultValue = {2, 2, 1, 15};
    dialog.show();
    Render(dialog, "dxr14_codeproperties_dialog.png");
    ASSERT_TRUE(dialog.QuietZoneSize->IsList());
    EXPECT_EQ(dialog.QuietZoneSize->List()->count(), 9);
    EXPECT_EQ(dialog.QuietZoneSize->List()->itemText(0), "2");
    EXPECT_EQ(dialog.QuietZoneSize->List()->currentIndex(), 1);
    EXPECT_EQ(dialog.MaxElementRelation->List()->currentIndex(), 1);
    // Scans between labels out of its limits: empty, error, OK held back.
    EXPECT_EQ(dialog.ScansBetweenLabels->text(), "");
    EXPECT_EQ(Mark(dialog.ScansBetweenLabelsErrorPanel), 2);
    EXPECT_FALSE(dialog.ButtonOK->isEnabled());
    // Item 3 maps back to 2 + 3 = 5.
    emit dialog.QuietZoneSize->List()->activated(3);
    EXPECT_EQ(dialog.QuietZoneSizeValue.actual, 5);
    // The edit opened empty, so typing "9" gives exactly 9. That is inside 0..255, which releases
    // OK.
    QTest::keyClicks(dialog.ScansBetweenLabels, "9");
    EXPECT_EQ(dialog.ScansBetweenLabelsValue.actual, 9);
    EXPECT_TRUE(dialog.ButtonOK->isEnabled());
    // Typing 0 below a minimum of 1 stores and shows 1.
    dialog.EqualScansValue->selectAll();
    QTest::keyClicks(dialog.EqualScansValue, "0");
    EXPECT_EQ(dialog.EqualDecodeResultValue.actual, 1);
    EXPECT_EQ(dialog.EqualScansValue->text(), "1");
    // Emptied, an edit keeps its value and shows nothing.
    dialog.EqualScansValue->selectAll();
    QTest::keyClick(dialog.EqualScansValue, Qt::Key_Backspace);
    EXPECT_EQ(dialog.EqualDecodeResultValue.actual, 1);
    EXPECT_EQ(dialog.EqualScansValue->text(), "");

    TGraphicConfigDXR14CodePropertiesForm wide;
    // 0..5000 is 5001 values, too many for a list, so the control becomes an edit showing the
    // value.
    wide.QuietZoneSizeValue = {1500, 1500, 0, 5000};
    wide.show();
    EXPECT_FALSE(wide.QuietZoneSize->IsList()) << "5001 numbers are no list";
    EXPECT_EQ(wide.QuietZoneSize->Edit()->text(), "1500");
}

TEST_F(ValueDialogs, OutputDialogCodeListsKnowOnlyTheirCodes)
{
    TGraphicConfigDXR14OutputPropertyForm dialog;
    // These lists hold codes rather than min + index. 1536 is not one of the output-length codes,
    // so nothing is selected, the mark is 2 and OK stays off.
    dialog.OutputLengthModeValue = {1536, 0, 0, 3072};
    dialog.SortMethodValue = {3, 0, 0, 2};
    dialog.GoodReadCharValue = {65, 65, 0, 127};
    dialog.EqualLengthValue = {5, 5, 0, 99};
    dialog.show();
    Render(dialog, "dxr14_output_dialog.png");
    const int outputLength = 11;
    const int sortMethod = 12;
    EXPECT_EQ(dialog.Lists[outputLength]->currentIndex(), -1);
    EXPECT_EQ(Mark(dialog.Panels[outputLength]), 2);
    EXPECT_FALSE(dialog.ButtonOK->isEnabled());
    // The sort-method list has an item at index 3 even though the maximum is 2, so 3 is shown and
    // only marked as differing from the standard 0.
    EXPECT_EQ(dialog.Lists[sortMethod]->currentIndex(), 3);
    EXPECT_EQ(Mark(dialog.Panels[sortMethod]), 1);
    // Good-read character spans 0..127, which gives 128 items. 65 sits at index 65 because the
    // minimum is 0.
    EXPECT_EQ(dialog.Lists[4]->count(), 128);
    EXPECT_EQ(dialog.Lists[4]->currentIndex(), 65);
    // Index 2 stores the code 2048, not 0 + 2, which shows the list maps items to codes.
    emit dialog.Lists[outputLength]->activated(2);
    EXPECT_EQ(dialog.OutputLengthModeValue.actual, 2048);
    EXPECT_TRUE(dialog.ButtonOK->isEnabled());
    emit dialog.Lists[4]->activated(0);
    EXPECT_EQ(dialog.GoodReadCharValue.actual, 0);
    // A message length beyond its limits opens clamped.
    TGraphicConfigDXR14OutputPropertyForm clamped;
    // 1024 is taken as a known output-length code here: with the message length clamped from 120
    // to 99, OK ends up enabled.
    clamped.OutputLengthModeValue = {1024, 0, 0, 3072};
    clamped.EqualLengthValue = {120, 5, 1, 99};
    clamped.show();
    EXPECT_EQ(clamped.MessageLength->text(), "99");
    EXPECT_EQ(Mark(clamped.Panels[13]), 1);
    EXPECT_TRUE(clamped.ButtonOK->isEnabled());
}

TEST_F(ValueDialogs, ReferenceCodeDialogStoresTheCodesOfItsChoices)
{
    TGraphicConfigDXR14ReferenceCodePropertyForm dialog;
    // Radio items map to codes: item 1 of the first row is checked for 4, and item 2 stores 8. For
    // the compare length, item 1 stands for 4096 and item 0 for 0.
    dialog.Code1CompareTypeValue = {4, 4, 0, 8};
    dialog.Code2CompareLengthValue = {4096, 4096, 0, 8192};
    dialog.Code2CompareTypeValue = {4, 0, 0, 2048};
    dialog.SwitchesValue = {5, 5, 0, 5};
    dialog.DontCareValue = {8192, 8192, 0, 16384};
    dialog.DontCareCharacterValue = {63, 63, 0, 127};
    dialog.show();
    Render(dialog, "dxr14_referencecode_dialog.png");
    EXPECT_TRUE(dialog.RadioItems[0][1]->isChecked());
    EXPECT_TRUE(dialog.RadioItems[5][1]->isChecked());
    // 4 is no code of reference code 2: the design's choice stays, only the standard mark shows.
    EXPECT_TRUE(dialog.RadioItems[3][1]->isChecked());
    EXPECT_EQ(Mark(dialog.Panels[3]), 1);
    // Switches 5 in 0..5 gives six list items with 5 at the last index.
    EXPECT_EQ(dialog.ReferenceCodePropertyOutputMode->currentIndex(), 5);
    EXPECT_EQ(dialog.ReferenceCodePropertyOutputMode->count(), 6);
    // 8192 selects no dont-care item, and OK opens disabled.
    EXPECT_EQ(dialog.ReferenceCodePropertyDontCareMode->currentIndex(), -1);
    EXPECT_EQ(dialog.ReferenceCodePropertyDontCareCharacter->currentIndex(), 63);
    EXPECT_FALSE(dialog.ButtonOK->isEnabled());
    QTest::mouseClick(dialog.RadioItems[0][2], Qt::LeftButton, {}, QPoint(8, 9));
    EXPECT_EQ(dialog.Code1CompareTypeValue.actual, 8);
    EXPECT_TRUE(dialog.ButtonOK->isEnabled());
    // Going back to the opening value disables OK again, so OK follows whether a value differs
    // from the one the dialog opened with.
    QTest::mouseClick(dialog.RadioItems[0][1], Qt::LeftButton, {}, QPoint(8, 9));
    EXPECT_EQ(dialog.Code1CompareTypeValue.actual, 4);
    EXPECT_FALSE(dialog.ButtonOK->isEnabled()) << "undone";
    QTest::mouseClick(dialog.RadioItems[5][0], Qt::LeftButton, {}, QPoint(8, 9));
    EXPECT_EQ(dialog.Code2CompareLengthValue.actual, 0);

    TGraphicConfigDXR14ReferenceCodePropertyForm wrong;
    // 5 lies outside 0..2 and has no button, so no button is checked and the mark is 2.
    wrong.Code1CompareInfoValue = {5, 0, 0, 2};
    wrong.show();
    EXPECT_EQ(wrong.RadioGroup[1]->checkedId(), -1);
    EXPECT_EQ(Mark(wrong.Panels[1]), 2);
    EXPECT_FALSE(wrong.ButtonOK->isEnabled());
}

TEST_F(ValueDialogs, FramingDialogArrangesByProtocolAndBuildsItsMonitor)
{
    {
        TGraphicConfigDXR14CommunicationPropertiesForm dialog;
        // Protocol 3 hides both framing groups and keeps only the monitor. No code type is set, so
        // the caption has an empty type part.
        dialog.ProtocolValue = 3;
        dialog.BccModeValue = {1, 0, 0, 3};
        dialog.show();
        EXPECT_FALSE(dialog.SerialDeviceProtocolFramingGroupBox->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.SerialDeviceProtocolFramingACKNAKGroupBox->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.CommunicationMonitorGroupBox->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.height(), 373);
        EXPECT_FALSE(dialog.ButtonOK->isEnabled());
        EXPECT_EQ(Title(dialog), " - " + LangText("CONFIGURATION", "decode.property").toStdString());
    }
    // Each protocol sets its own dialog height and monitor top. The OK button is expected to end 6
    // pixels above the bottom whatever the height.
    for (const auto& [protocol, height, monitorTop] : {std::tuple{4, 287, 167}, std::tuple{5, 376, 256}}) {
        TGraphicConfigDXR14CommunicationPropertiesForm dialog;
        dialog.ProtocolValue = protocol;
        dialog.show();
        EXPECT_EQ(dialog.height(), height);
        EXPECT_EQ(dialog.CommunicationMonitorGroupBox->y(), monitorTop);
        EXPECT_EQ(dialog.ButtonOK->y() + dialog.ButtonOK->height() + 6, height) << "the buttons follow the height";
    }
    TGraphicConfigDXR14CommunicationPropertiesForm dialog;
    dialog.ProtocolValue = 5;
    dialog.AddressModeValue = {2, 2, 1, 3};
    dialog.AddressValue = {7, 7, 0, 31};
    // Prefix code 2 is shown in the monitor by its ASCII control name, while the address shows as
    // a number in angle brackets.
    dialog.Prefix1Value = {2, 2, 0, 127};
    dialog.BccModeValue = {1, 0, 0, 3};
    // 70000 is above the maximum 65535, so the edit opens empty with mark 2 on panel 9, and OK
    // stays off.
    dialog.TimeoutAckValue = {70000, 100, 0, 65535};
    dialog.DelayAfterNakValue = {10, 10, 0, 1000};
    dialog.show();
    Render(dialog, "dxr14_communication_dialog.png");
    EXPECT_EQ(dialog.Monitor.address->text(), "<7>");
    EXPECT_EQ(dialog.Monitor.prefix->text(), "<STX>");
    EXPECT_EQ(Mark(dialog.Panels[9]), 2);
    EXPECT_EQ(dialog.SerialDeviceProtocolFramingTimeoutACK->text(), "");
    EXPECT_FALSE(dialog.ButtonOK->isEnabled());
    // Address modes start at minimum 1, so item 2 stores mode 3. Mode 3 shows the address with two
    // digits, "<07>" instead of "<7>".
    emit dialog.SerialDeviceAddressMode->activated(2);
    EXPECT_EQ(dialog.AddressModeValue.actual, 3);
    EXPECT_EQ(dialog.Monitor.address->text(), "<07>");
    EXPECT_EQ(dialog.SerialDeviceAddressMode->count(), 3) << "no auto here";
    // Typed, a value counts only when the edit is left or Enter is pressed.
    dialog.SerialDeviceAddress->selectAll();
    QTest::keyClicks(dialog.SerialDeviceAddress, "99");
    EXPECT_EQ(dialog.AddressValue.actual, 7);
    // EditExit(3) is called as leaving the address edit would call it. It takes the typed 99 and
    // clamps it to the maximum 31.
    dialog.EditExit(3);
    EXPECT_EQ(dialog.AddressValue.actual, 31);
    EXPECT_EQ(dialog.SerialDeviceAddress->text(), "31");
    dialog.SerialDeviceProtocolFramingTimeoutACK->setFocus();
    QTest::keyClicks(dialog.SerialDeviceProtocolFramingTimeoutACK, "250");
    // Return commits the typed 250 without closing the dialog. The new in-range value is what
    // releases OK.
    QTest::keyClick(dialog.SerialDeviceProtocolFramingTimeoutACK, Qt::Key_Return);
    EXPECT_EQ(dialog.TimeoutAckValue.actual, 250);
    EXPECT_TRUE(dialog.isVisible()) << "Enter takes the value and leaves the dialog open";
    EXPECT_TRUE(dialog.ButtonOK->isEnabled());
    // An emptied edit keeps its value.
    dialog.SerialDeviceAddress->clear();
    // Leaving an emptied edit writes nothing, so the address stays at 31.
    dialog.EditExit(3);
    EXPECT_EQ(dialog.AddressValue.actual, 31);
}

TEST_F(ValueDialogs, OpenersCommitAfterOkOnlyInOrderWithTheRefreshOnTheLast)
{
    // Two byte parameters are built from layout text, and Fill sets each stored value to "3".
    FakeSource source{testsupport::LayoutText({{"decode.property.ptx_quiet_zone_size", "BYTE", "<2 >A"},
                                               {"decode.property.max_element_relation", "BYTE", "<1 >4"}})};
    source.Fill("3");
    const VlCfgConfigLayout::Parameter* quiet = source.FindParameter("decode.property.ptx_quiet_zone_size");
    const VlCfgConfigLayout::Parameter* relation = source.FindParameter("decode.property.max_element_relation");
    // open(ok) shows the dialog and, through WhenShown, picks list item 0 and then accepts or
    // rejects it. It returns OpenDialog's result.
    const auto open = [&](bool ok) {
        std::vector<TPendingCommit> commits;
        // Item 0 of the quiet-zone list is picked, which the changes below record as "2", while
        // the relation keeps its 3.
        WhenShown<TGraphicConfigDXR14CodePropertiesForm>(
            [](TGraphicConfigDXR14CodePropertiesForm& dialog) {
                EXPECT_FALSE(dialog.ButtonOK->isEnabled());
                emit dialog.QuietZoneSize->List()->activated(0);
            },
            ok);
        return OpenDialog([] { return new TGraphicConfigDXR14CodePropertiesForm; },
                          [&](QDialog& d) {
                              auto& dialog = static_cast<TGraphicConfigDXR14CodePropertiesForm&>(d);
                              dialog.QuietZoneSizeValue = ReadDialogValue(*quiet);
                              dialog.MaxElementRelationValue = ReadDialogValue(*relation);
                          },
                          [&](QDialog& d) {
                              auto& dialog = static_cast<TGraphicConfigDXR14CodePropertiesForm&>(d);
                              // Both parameters are committed in the listed order, including the
                              // relation that did not change.
                              CommitInOrder({{quiet, std::to_string(dialog.QuietZoneSizeValue.actual)},
                                             {relation, std::to_string(dialog.MaxElementRelationValue.actual)}});
                          });
    };
    // A cancelled dialog returns false and records no change.
    EXPECT_FALSE(open(false));
    EXPECT_TRUE(main.TakeChanges().empty());
    EXPECT_TRUE(open(true));
    // Names come back upper-cased, and only the last change carries the true flag, the refresh.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"DECODE.PROPERTY.PTX_QUIET_ZONE_SIZE", "2", false},
                                                       {"DECODE.PROPERTY.MAX_ELEMENT_RELATION", "3", true}}));
}
