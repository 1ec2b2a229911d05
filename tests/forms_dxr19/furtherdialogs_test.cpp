// The host interface framing dialog and the two code properties dialogs: what they show for the
// stored values, what follows an edit before OK, and what the take-over writes.
#include "dxr19codeproperties.h"
#include "dxr19fixture.h"
#include "langtext.h"
#include "tdxr19communicationpage.h"
#include "tdxr19decodepage.h"
#include "tdxr19oscilatedmirrorpage.h"
#include "tgraphicconfigcommunicationpropertiesform.h"
#include "tgraphicconfigdxr19codepropertyform.h"
#include "tgraphicconfigdxr19codexpropertyform.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"
#include "tzeb_cfgradiogroup.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cctype>

namespace {

using Change = testsupport::FakeMainWindow::Change;
using Changes = std::vector<Change>;
using Framing = TGraphicConfigCommunicationPropertiesForm;
using CodeX = TGraphicConfigDXR19CodeXPropertyForm;

// Opens the form before each test; a failed open stops the test at SetUp.
class Dialogs : public Dxr19Fixture {
protected:
    void SetUp() override
    {
        Dxr19Fixture::SetUp();
        form = Open();
        ASSERT_NE(form, nullptr);
    }
    // The dialog initialised as its first showing does it.
    template <class Dialog>
    void Show(Dialog& dialog)
    {
        // processEvents lets the work queued by the first showing run before the test looks at the
        // dialog.
        dialog.show();
        QApplication::processEvents();
    }
    TGraphicConfigDXR19Form* form = nullptr;
};

// The names of a dialog's group boxes that are shown, top-down.
std::vector<std::string> ShownGroups(const QDialog& dialog)
{
    // Only direct children are looked at, so group boxes nested in other boxes are not listed. The
    // boxes are sorted by their top edge, which gives the stacking order.
    std::vector<const QGroupBox*> boxes;
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        if (!box->isHidden())
            boxes.push_back(box);
    std::sort(boxes.begin(), boxes.end(), [](const QGroupBox* a, const QGroupBox* b) { return a->y() < b->y(); });
    std::vector<std::string> names;
    for (const QGroupBox* box : boxes)
        names.push_back(box->objectName().toStdString());
    return names;
}

} // namespace

TEST_F(Dialogs, FramingMonitorFollowsEditsTheActualSetKeepsItsValues)
{
    // Protocol 1 is not the addressed one, so the address control is disabled and its monitor
    // label hidden. Prefix 2 is shown as "<STX>", placed 15 pixels right of the transmit label.
    Set("COMMUNICATION.SERIAL_0.PROTOCOL", "1");
    Set("COMMUNICATION.SERIAL_0.FRAMING.TX_PREFIX1", "2");
    Set("COMMUNICATION.SERIAL_0.FRAMING.INI_SOFT_ADDRESS", "5");
    TDXR19CommunicationPage* page = form->Pages().communication;
    page->DisplayPageCommunicationExecute();
    // The dialog is built directly rather than through the page's button. Nothing ever takes its
    // values over, so edits in it stay local.
    Framing dialog;
    Show(dialog);
    EXPECT_FALSE(dialog.FramingAddress->isEnabled());
    EXPECT_TRUE(dialog.CommunicationMonitorAddressLabel->isHidden());
    EXPECT_EQ(dialog.CommunicationMonitorTransmitPrefixLabel->text(), "<STX>");
    const QLabel* transmit = dialog.CommunicationMonitorTransmitLabel;
    EXPECT_EQ(dialog.CommunicationMonitorTransmitPrefixLabel->x(), transmit->x() + transmit->width() + 15);

    // An edit shows in the dialog's monitor at once; the page keeps the stored frame.
    dialog.FramingTransmitPrefix1->SetCmpValueActual(27);
    EXPECT_EQ(dialog.CommunicationMonitorTransmitPrefixLabel->text(), "<ESC>");
    EXPECT_EQ(page->CommunicationMonitorTransmitPrefixLabel->text(), "<STX>");
    EXPECT_EQ(Actual("COMMUNICATION.SERIAL_0.FRAMING.TX_PREFIX1"), "2");
    EXPECT_TRUE(main.changes.empty());

    // The addressed protocol opens the address, shown in two digits.
    Set("COMMUNICATION.SERIAL_0.PROTOCOL", "10");
    // DisplayValuesExecute reads the stored protocol again. Protocol 10 enables the address, shown
    // as "05" for 5 and placed 15 pixels right of the prefix label.
    dialog.DisplayValuesExecute();
    EXPECT_TRUE(dialog.FramingAddress->isEnabled());
    EXPECT_FALSE(dialog.CommunicationMonitorAddressLabel->isHidden());
    EXPECT_EQ(dialog.CommunicationMonitorAddressLabel->text(), "05");
    const QLabel* prefix = dialog.CommunicationMonitorTransmitPrefixLabel;
    EXPECT_EQ(dialog.CommunicationMonitorAddressLabel->x(), prefix->x() + prefix->width() + 15);
    RenderDialog(dialog, "dxr19_communication_framing.png");
}

TEST_F(Dialogs, FramingCancelWritesNothingOkWritesTheChangesInOrder)
{
    Set("COMMUNICATION.SERIAL_0.PROTOCOL", "10");
    TDXR19CommunicationPage* page = form->Pages().communication;
    page->DisplayPageCommunicationExecute();
    const std::string before = Actual("COMMUNICATION.SERIAL_0.FRAMING.RX_POSTFIX2");
    // The dialog is cancelled after two edits; the stored postfix and the main window's changes
    // must both be unchanged.
    WhenShown<Framing>(
        [](Framing& dialog) {
            dialog.FramingReceivePostfix2->SetCmpValueActual(3);
            dialog.FramingAddress->SetCmpValueActual(12);
        },
        false);
    page->CommunicationProperty->click();
    EXPECT_EQ(Actual("COMMUNICATION.SERIAL_0.FRAMING.RX_POSTFIX2"), before);
    EXPECT_TRUE(main.changes.empty());

    // OK: the changed controls in binding order, each with the refresh, which redraws the page's
    // monitor.
    WhenShown<Framing>(
        [](Framing& dialog) {
            dialog.FramingReceivePostfix2->SetCmpValueActual(3);
            dialog.FramingTransmitPrefix2->SetCmpValueActual(27);
            dialog.FramingAddress->SetCmpValueActual(12);
        },
        true);
    page->CommunicationProperty->click();
    // The edits were made postfix, prefix, address, but the changes come in binding order: prefix,
    // address, postfix. The page's monitor then shows the new address "12".
    EXPECT_EQ(main.TakeChanges(), (Changes{{"COMMUNICATION.SERIAL_0.FRAMING.TX_PREFIX2", "27", true},
                                           {"COMMUNICATION.SERIAL_0.FRAMING.INI_SOFT_ADDRESS", "12", true},
                                           {"COMMUNICATION.SERIAL_0.FRAMING.RX_POSTFIX2", "3", true}}));
    EXPECT_EQ(Actual("COMMUNICATION.SERIAL_0.FRAMING.RX_POSTFIX2"), "3");
    EXPECT_EQ(page->CommunicationMonitorAddressLabel->text(), "12");

    // OK without an edit writes nothing.
    WhenShown<Framing>([](Framing&) {}, true);
    page->CommunicationProperty->click();
    EXPECT_TRUE(main.changes.empty());
}

// An empty optional means the code type has no properties dialog, as for 0 and 9. Length modes 1
// and 2 give the same groups, and 3 gives a value with no groups at all.
TEST(Dxr19CodeProperties, GroupsByCodeTypeAndLengthMode)
{
    using G = TDXR19CodeGroup;
    // The lambda dereferences the optional without a check, so it is only called for code types
    // that return one.
    const auto groups = [](int codeType, int lengthMode) {
        std::vector<G> shown;
        const std::optional<TDXR19CodeProperties> properties = DXR19CodeProperties(codeType, lengthMode);
        for (const TDXR19CodeGroupRow& row : properties->groups)
            shown.push_back(row.group);
        return shown;
    };
    EXPECT_FALSE(DXR19CodeProperties(0, 0));
    EXPECT_FALSE(DXR19CodeProperties(9, 0));
    EXPECT_EQ(groups(1, 0), (std::vector<G>{G::Code2_5, G::FixBCC, G::FixEqualScans}));
    EXPECT_EQ(groups(1, 1), (std::vector<G>{G::EqualScans, G::Mode, G::Code2_5}));
    EXPECT_EQ(groups(1, 2), groups(1, 1));
    EXPECT_TRUE(groups(1, 3).empty());
    EXPECT_EQ(groups(2, 0), (std::vector<G>{G::EqualScans, G::Mode, G::Code39}));
    EXPECT_EQ(groups(4, 0), (std::vector<G>{G::EqualScans, G::Mode, G::FixBCC}));
    EXPECT_EQ(groups(8, 0), (std::vector<G>{G::EqualScans, G::Codabar}));
    // Fixed check digits: five captioned for 2/5, six without a caption for EAN 128.
    const TDXR19CodeGroupRow bcc25 = DXR19CodeProperties(1, 0).value().groups[1];
    EXPECT_EQ(bcc25.paths.size(), 5U);
    EXPECT_EQ(bcc25.height, 160);
    EXPECT_FALSE(bcc25.captionKey.empty());
    const TDXR19CodeGroupRow bcc128 = DXR19CodeProperties(4, 0).value().groups[2];
    EXPECT_EQ(bcc128.paths.size(), 6U);
    EXPECT_EQ(bcc128.height, 188);
    EXPECT_TRUE(bcc128.captionKey.empty());

    // The general group is 42 high with only the first flag and 85 with both. With only the second
    // flag the decoder control moves up to 12; the dialog tests below match these values.
    EXPECT_EQ(DXR19GeneralGroupLayout(true, false).height, 42);
    EXPECT_EQ(DXR19GeneralGroupLayout(false, true).decoderTop, 12);
    EXPECT_EQ(DXR19GeneralGroupLayout(true, true).height, 85);
}

// Shown groups follow one another 9 pixels apart. The dialog ends 70 below the last group: a last
// box at y 300 and 160 high gives a dialog height of 530. With fewer than two groups the designed
// height stays.
TEST_F(Dialogs, CodeTypeDialogStacksItsGroupsAndFitsItsHeight)
{
    struct Case {
        int codeType;
        const char* lengthMode;
        std::vector<std::string> groups;
    } cases[] = {
        {0, "0", {}},
        {1,
         "0",
         {"GeneralPropertyGroupBox", "PropertiesCode2_5GroupBox", "PropertiesCode2_5FixBCCGroupBox",
          "PropertiesCode2_5FixEqualScansGroupBox"}},
        {1,
         "1",
         {"GeneralPropertyGroupBox", "PropertiesEqualScansGroupBox", "PropertiesModeGroupBox",
          "PropertiesCode2_5GroupBox"}},
        {1, "3", {"GeneralPropertyGroupBox"}},
        {2,
         "0",
         {"GeneralPropertyGroupBox", "PropertiesEqualScansGroupBox", "PropertiesModeGroupBox",
          "PropertiesCode39GroupBox"}},
        {3, "0", {"GeneralPropertyGroupBox", "PropertiesEqualScansGroupBox", "PropertiesModeGroupBox"}},
        {4,
         "0",
         {"GeneralPropertyGroupBox", "PropertiesEqualScansGroupBox", "PropertiesModeGroupBox",
          "PropertiesCode2_5FixBCCGroupBox"}},
        {8, "0", {"GeneralPropertyGroupBox", "PropertiesEqualScansGroupBox", "PropertiesCodabarGroupBox"}},
    };
    // A freshly built dialog that is never shown gives the height from the design, before any
    // layout.
    const int designHeight = CodeX().height();
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.codeType) + "/" + c.lengthMode;
        // The length mode may lie outside its limits: the dialog goes by what is stored.
        manager->SetValue("OEM_DECODE.C2_5.LENGTH_MODE", c.lengthMode, VlCfgConfigManager::ActualConfigDataId());
        CodeX dialog;
        // CodeType must be set before the first showing, since that showing builds the groups.
        dialog.CodeType = static_cast<std::int8_t>(c.codeType);
        Show(dialog);
        EXPECT_EQ(ShownGroups(dialog), c.groups) << name;
        std::vector<const QGroupBox*> boxes;
        for (const std::string& group : c.groups)
            boxes.push_back(dialog.findChild<QGroupBox*>(QString::fromStdString(group)));
        for (size_t i = 1; i < boxes.size(); ++i)
            EXPECT_EQ(boxes[i]->y(), boxes[i - 1]->y() + boxes[i - 1]->height() + 9) << name;
        if (boxes.size() < 2) {
            EXPECT_EQ(dialog.height(), designHeight) << name;
            continue;
        }
        EXPECT_EQ(dialog.height(), boxes.back()->y() + boxes.back()->height() + 70) << name;
        // In keyboard order the buttons follow the last group's controls.
        QWidget* last = nullptr;
        for (QWidget* child : boxes.back()->findChildren<QWidget*>())
            if ((child->focusPolicy() & Qt::TabFocus) && !child->isHidden())
                last = child;
        ASSERT_NE(last, nullptr) << name;
        EXPECT_EQ(last->nextInFocusChain(), dialog.ButtonOK) << name;
        EXPECT_EQ(dialog.ButtonOK->nextInFocusChain(), dialog.ButtonCancel) << name;
        EXPECT_EQ(dialog.ButtonCancel->nextInFocusChain(), dialog.ButtonHelp) << name;
    }
}

TEST_F(Dialogs, CodeTypeDialogBindsWhatItShowsAndCaptionsTheFixedLengths)
{
    {
        // Length mode 0 gives the fixed-length groups of 2/5.
        manager->SetValue("OEM_DECODE.C2_5.LENGTH_MODE", "0", VlCfgConfigManager::ActualConfigDataId());
        CodeX dialog;
        dialog.CodeType = 1;
        Show(dialog);
        // For 2/5 the smart decoder control is hidden, so the general group is 42 high. Both
        // fixed-length groups carry a caption.
        EXPECT_EQ(dialog.windowTitle(), "2/5 Interleaved");
        EXPECT_TRUE(dialog.GeneralPropertySmartDecoder->isHidden());
        EXPECT_EQ(dialog.GeneralPropertyGroupBox->height(), 42);
        EXPECT_EQ(dialog.PropertiesCode2_5FixBCCGroupBox->height(), 160);
        EXPECT_FALSE(dialog.PropertiesCode2_5FixBCCGroupBox->title().isEmpty());
        EXPECT_FALSE(dialog.PropertiesCode2_5FixEqualScansGroupBox->title().isEmpty());
        // Five fixed check digit combos are bound to LENGTH1 to LENGTH5, and the sixth is hidden.
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(dialog.PropertiesCode2_5FixBCC[size_t(n)]->CmpCfgManName(),
                      "OEM_DECODE.C2_5.PROPERTY.BCC_FIX_LENGTH.LENGTH" + std::to_string(n + 1));
        EXPECT_TRUE(dialog.PropertiesCode2_5FixBCC[5]->isHidden());
        EXPECT_EQ(dialog.PropertiesCode2_5FixEqualScans[4]->CmpCfgManName(),
                  "OEM_DECODE.C2_5.PROPERTY.MULTI_READ_FIX_LENGTH.LENGTH5");
        RenderDialog(dialog, "dxr19_decode_codeproperties_2_5.png");
    }
    {
        CodeX dialog;
        dialog.CodeType = 4;
        Show(dialog);
        // EAN 128 hides the check digit transmission control instead. The decoder moves up to 12,
        // and all six uncaptioned combos show, the fourth bound to an FC1 path.
        EXPECT_TRUE(dialog.GeneralPropertyChecksumTransmition->isHidden());
        EXPECT_EQ(dialog.GeneralPropertySmartDecoder->y(), 12);
        EXPECT_EQ(dialog.GeneralPropertyGroupBox->height(), 60);
        EXPECT_EQ(dialog.PropertiesCode2_5FixBCCGroupBox->height(), 188);
        EXPECT_TRUE(dialog.PropertiesCode2_5FixBCCGroupBox->title().isEmpty());
        for (const TZEB_CfgCombo* combo : dialog.PropertiesCode2_5FixBCC)
            EXPECT_FALSE(combo->isHidden());
        EXPECT_EQ(dialog.PropertiesCode2_5FixBCC[3]->CmpCfgManName(), "OEM_DECODE.EAN_128.PROPERTY.FC1_INTERN_1");
        RenderDialog(dialog, "dxr19_decode_codeproperties_ean128.png");
    }
    // For these code types every control reports the path its binding row names.
    for (const int codeType : {2, 3, 8}) {
        CodeX dialog;
        dialog.CodeType = static_cast<std::int8_t>(codeType);
        Show(dialog);
        for (const TBinding& row : dialog.Bindings())
            EXPECT_EQ(row.control->CmpCfgManName(), row.path) << codeType;
        RenderDialog(dialog, "dxr19_decode_codeproperties_" + std::to_string(codeType) + ".png");
    }
}

TEST_F(Dialogs, CodePropertiesDialogsWriteOnlyAfterOkAndOnlyWhatChanged)
{
    TDXR19DecodePage* page = form->Pages().decode;
    // Code 39 is the second row.
    const int code39 = 1;
    Set("OEM_DECODE.C39.ACTIVATION", "1");
    page->DisplayDecodeParameterExecute();
    const std::string before = Actual("OEM_DECODE.C39.PROPERTY.CHAR_MODE");
    WhenShown<CodeX>(
        [](CodeX& dialog) {
            EXPECT_EQ(dialog.CodeType, 2);
            dialog.PropertiesCode39CharacterMode->SetCmpValueActual(1);
        },
        false);
    page->Properties[code39]->click();
    EXPECT_EQ(Actual("OEM_DECODE.C39.PROPERTY.CHAR_MODE"), before);
    EXPECT_TRUE(main.changes.empty());

    WhenShown<CodeX>(
        [](CodeX& dialog) {
            dialog.PropertiesCode39OutputMode->SetCmpValueActual(2);
            dialog.PropertiesEqualScans->SetCmpValueActual(5);
        },
        true);
    page->Properties[code39]->click();
    // Two edits come out in binding order, the equal scans count before the output mode, although
    // they were made the other way round.
    EXPECT_EQ(main.TakeChanges(), (Changes{{"OEM_DECODE.C39.PROPERTY.NO_MULTI_READ", "5", true},
                                           {"OEM_DECODE.C39.PROPERTY.RES_OUTPUT_MODE", "2", true}}));

    // The general dialog: its nine controls in binding order.
    WhenShown<TGraphicConfigDXR19CodePropertyForm>(
        [](TGraphicConfigDXR19CodePropertyForm& dialog) {
            dialog.CodeProperitiesCharacteristicsRelModuleWidth->SetCmpValueActual(2);
            dialog.CodeProperitiesNumberOfBarcodesMax->SetCmpValueActual(3);
            dialog.CodeProperitiesNumberOfBarcodesMin->SetCmpValueActual(2);
        },
        true);
    page->DecodeCodeProperties->click();
    // The three edits come out in the general dialog's binding order: minimum, maximum, then the
    // module width.
    EXPECT_EQ(main.TakeChanges(), (Changes{{"OEM_DECODE.PROPERTY.NUMBER_OF_CODES.MIN", "2", true},
                                           {"OEM_DECODE.PROPERTY.NUMBER_OF_CODES.MAX", "3", true},
                                           {"OEM_DECODE.PROPERTY.CODABLE_CHARACTERISICS.CC_RMW", "2", true}}));

    // An empty dialog writes nothing.
    CodeX empty;
    Show(empty);
    empty.SaveActualValuesExecute(nullptr);
    EXPECT_TRUE(main.changes.empty());
}

using SampleDialogs = Dxr19SampleFixture;

TEST_F(SampleDialogs, GeneralCodePropertiesAreBoundAndDrawn)
{
    ASSERT_NE(Open(), nullptr);
    TGraphicConfigDXR19CodePropertyForm dialog;
    RenderDialog(dialog, "dxr19_decode_codeproperties.png");
    // Nine bindings, each control bound to its row's path; the decoder choice is laid out in three
    // columns.
    ASSERT_EQ(dialog.Bindings().size(), 9U);
    for (const TBinding& row : dialog.Bindings())
        EXPECT_EQ(row.control->CmpCfgManName(), row.path);
    EXPECT_EQ(dialog.windowTitle(), "Code properties");
    EXPECT_EQ(dialog.CodeProperitiesDecoder->Columns(), 3);
    EXPECT_TRUE(main.changes.empty());
}

namespace {

// What the code-type dialog binds for a code type: the general controls, then each group's paths.
std::vector<std::string> CodeTypePaths(int codeType, int lengthMode)
{
    std::vector<std::string> paths;
    const std::optional<TDXR19CodeProperties> properties = DXR19CodeProperties(codeType, lengthMode);
    // Code types with no properties give an empty list, and callers then skip the order check.
    if (!properties)
        return paths;
    // The check digit path comes before the decoder path. An empty one is skipped, matching the
    // general control that the code type hides.
    for (const std::string& general : {properties->checkDigit, properties->decoder})
        if (!general.empty())
            paths.push_back(general);
    for (const TDXR19CodeGroupRow& row : properties->groups)
        paths.insert(paths.end(), row.paths.begin(), row.paths.end());
    return paths;
}

class QavDialogs : public Dialogs {
protected:
    std::uint16_t TypeCode() const override { return DXR19QAVTypeCode; }
};

// Both models' layouts hold every path the dialogs bind.
void ExpectEveryDialogBound(CfgDXRConfigManager& manager)
{
    // Every bound path must exist in the manager's layout, and its control must report the same
    // path. The order is compared only when an expected list is given, so an empty list checks
    // existence alone.
    const auto expectBound = [&manager](const TDXR19PropertyDialog& dialog, const std::vector<std::string>& paths,
                                        const std::string& name) {
        std::vector<std::string> bound;
        for (const TBinding& row : dialog.Bindings()) {
            EXPECT_NE(manager.GetLayout().FindParameter(row.path), nullptr) << name << ": " << row.path;
            EXPECT_EQ(row.control->CmpCfgManName(), row.path) << name;
            bound.push_back(row.path);
        }
        if (!paths.empty()) {
            EXPECT_EQ(bound, paths) << name;
        }
    };
    {
        TGraphicConfigCommunicationPropertiesForm framing;
        framing.show();
        QApplication::processEvents();
        expectBound(framing, {DXR19FramingPaths.begin(), DXR19FramingPaths.end()}, "framing");
        TGraphicConfigDXR19CodePropertyForm general;
        general.show();
        QApplication::processEvents();
        EXPECT_EQ(general.Bindings().size(), 9U);
        expectBound(general, {}, "general");
    }
    // Length mode 1 is tried only for code type 1, since the mode is the 2/5 setting; the other
    // types are checked once, with mode 0.
    for (int lengthMode = 0; lengthMode <= 1; ++lengthMode)
        for (int codeType = 1; codeType <= 8; ++codeType) {
            if (lengthMode == 1 && codeType != 1)
                continue;
            manager.SetValue("OEM_DECODE.C2_5.LENGTH_MODE", std::to_string(lengthMode),
                             VlCfgConfigManager::ActualConfigDataId());
            TGraphicConfigDXR19CodeXPropertyForm dialog;
            dialog.CodeType = static_cast<std::int8_t>(codeType);
            dialog.show();
            QApplication::processEvents();
            expectBound(dialog, CodeTypePaths(codeType, lengthMode),
                        "code type " + std::to_string(codeType) + "/" + std::to_string(lengthMode));
        }
}

} // namespace

TEST_F(Dialogs, EveryPageAndDialogPathIsInTheLayout)
{
    ExpectEveryDialogBound(*manager);
    for (TFormPage* page : form->PageList())
        for (const TBinding& row : page->Bindings())
            EXPECT_NE(manager->GetLayout().FindParameter(row.path), nullptr) << row.path;
}

TEST_F(QavDialogs, EveryPageAndDialogPathIsInTheLayout)
{
    ExpectEveryDialogBound(*manager);
    // The QAV has no oscillating mirror.
    for (TFormPage* page : form->PageList()) {
        // The oscillating mirror page's bindings are skipped for the QAV, while every other page
        // must bind paths from its layout.
        if (page == static_cast<TFormPage*>(form->Pages().oscilatedMirror))
            continue;
        for (const TBinding& row : page->Bindings())
            EXPECT_NE(manager->GetLayout().FindParameter(row.path), nullptr) << row.path;
    }
}

// LangText is expected to differ from the key it is asked for, so a text equal to the key counts
// as missing. Keys are collected from the fixed captions, the bindings of both dialogs and pages,
// and each code type's captions and paths.
TEST(Dxr19DialogCaptions, EveryKeyIsInTheThreeLanguages)
{
    std::vector<std::pair<std::string, std::string>> keys{
        {"CONFIGURATION", "communication.serial_1.framing"},
        {"CONFIGURATION", "oem_decode.property"},
        {"CONFIGURATION", "oem_decode.property.number_of_codes"},
        {"CONFIGURATION", "oem_decode.property.scan_propetry"},
        {"CONFIGURATION", "oem_decode.property.codable_characterisics"},
        {"BUTTONS", "ok"},
        {"BUTTONS", "cancel"},
        {"BUTTONS", "help"}};
    {
        // The controls' captions are those of their parameters.
        const TGraphicConfigCommunicationPropertiesForm framing;
        const TGraphicConfigDXR19CodePropertyForm general;
        for (const TDXR19PropertyDialog* dialog :
             {static_cast<const TDXR19PropertyDialog*>(&framing), static_cast<const TDXR19PropertyDialog*>(&general)})
            for (const TBinding& row : dialog->Bindings())
                keys.emplace_back("CONFIGURATION", row.path);
        // And the pages' controls.
        const TGraphicConfigDXR19Form form(nullptr, DXR19TypeCode);
        for (TFormPage* page : form.PageList())
            for (const TBinding& row : page->Bindings())
                keys.emplace_back("CONFIGURATION", row.path);
    }
    // Every code type from 1 to 8 is taken with length modes 0 and 1, and each one's caption key
    // is dereferenced without a check.
    for (int codeType = 1; codeType <= 8; ++codeType)
        for (int lengthMode = 0; lengthMode <= 1; ++lengthMode) {
            const std::optional<TDXR19CodeProperties> properties = DXR19CodeProperties(codeType, lengthMode);
            keys.emplace_back("CONFIGURATION", properties->captionKey);
            for (const TDXR19CodeGroupRow& row : properties->groups)
                if (!row.captionKey.empty())
                    keys.emplace_back("CONFIGURATION", row.captionKey);
            for (const std::string& path : CodeTypePaths(codeType, lengthMode))
                keys.emplace_back("CONFIGURATION", path);
        }
    // Points the language lookup at the test binaries' directory; it is reset to "" after the
    // loop.
    plat::SetDataRoot(testsupport::BinDir());
    for (const char* lang : {"eng", "de", "fr"}) {
        const LangReader reader(testsupport::BinDir() + "/language/dct_language_" + lang + ".cfg");
        // Each pair is taken by value, so lower-casing it leaves the list unchanged for the next
        // language.
        for (auto [section, key] : keys) {
            for (char& c : key)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_NE(LangText(section, key).toStdString(), key) << lang << ": " << key;
        }
    }
    plat::SetDataRoot("");
}
