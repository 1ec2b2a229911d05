/*
 * Tests the two decode property dialogs and the decode page button that opens one of them, using
 * Dxr51Fixture under the name Dxr60Dialogs. WhenShown stores an edit to run once a dialog of the
 * given class shows, together with whether to accept it. OpenPropertyDialog then opens the dialog;
 * the tests expect it to return true after Ok and false otherwise. Reported changes collect in
 * main.changes. Where nothing may be written, both main.changes and source.writes must stay empty.
 */
#include "dialogopener.h"
#include "dxr51fixture.h"
#include "tdxr5xdecodepage.h"
#include "tgraphicconfigdxr60codepropertyform.h"
#include "tgraphicconfigdxr60codexpropertyform.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

using Change = testsupport::FakeMainWindow::Change;
using Dxr60Dialogs = Dxr51Fixture;

} // namespace

TEST_F(Dxr60Dialogs, CodeTypeDialogShowsAndBindsOnlyItsTypesControls)
{
    // Each case holds a code type, the verification path expected or null, the further group box
    // and its bound path, and the expected dialog height.
    struct Case {
        int type;
        const char* verification;
        const char* furtherGroup;
        const char* furtherPath;
        int height;
    };
    // Type 2 shows only the verification group and is 147 high. Types 11, 8 and 9 add one further
    // group and are 196 high. Types 0 and 3 show neither group and are 338 high.
    const Case cases[] = {
        {2, "decode.property.check_summ_verification.code_39", nullptr, nullptr, 147},
        {11, "decode.property.check_summ_verification.codabar", "PropertiesCodabarGroupBox",
         "decode.property.ss_codabar_transmission", 196},
        {8, "decode.property.check_summ_verification.code128_ean128", "PropertiesCodabarGroupBox",
         "decode.property.ean_128_output_symbol_identifier", 196},
        {9, "decode.property.check_summ_verification.pharmacode", "PropertiesPharmaGroupBox",
         "decode.property.pharmacode_label_direction", 196},
        {0, nullptr, nullptr, nullptr, 338},
        {3, nullptr, nullptr, nullptr, 338},
    };
    for (const Case& c : cases) {
        TGraphicConfigDXR60CodeXPropertyForm dialog;
        dialog.CodeType = static_cast<std::int8_t>(c.type);
        dialog.show();
        // Every failure inside this iteration is tagged with the case's type.
        SCOPED_TRACE(c.type);
        EXPECT_EQ(dialog.height(), c.height);
        EXPECT_EQ(dialog.GeneralPropertyGroupBox->isVisibleTo(&dialog), c.verification != nullptr);
        EXPECT_EQ(dialog.GeneralPropertyChecksumVerification->CmpCfgManName(), c.verification ? c.verification : "");
        EXPECT_FALSE(dialog.PropertiesCode2_5GroupBox->isVisibleTo(&dialog));
        for (QGroupBox* box : {dialog.PropertiesCodabarGroupBox, dialog.PropertiesPharmaGroupBox}) {
            // Only the box whose object name matches the case shows, and it must sit at y 86.
            const bool further = c.furtherGroup && box->objectName() == QLatin1String(c.furtherGroup);
            EXPECT_EQ(box->isVisibleTo(&dialog), further) << box->objectName().toStdString();
            if (further) {
                EXPECT_EQ(box->y(), 86);
            }
        }
        const std::string bit = c.furtherPath ? c.furtherPath : "";
        // Type 9 checks the pharma direction control, and every other type checks the Codabar
        // start/stop control. This means type 8 expects the EAN 128 symbol identifier path on the
        // Codabar control.
        EXPECT_EQ(c.type == 9 ? dialog.PropertiesPharmaDirection->CmpCfgManName()
                              : dialog.PropertiesCodabarOutputStartStop->CmpCfgManName(),
                  bit);
    }
    EXPECT_TRUE(main.changes.empty());
    EXPECT_TRUE(source.writes.empty());
}

TEST_F(Dxr60Dialogs, CodeTypeDialogWritesOnlyChangedValuesAfterOk)
{
    // The edit and the accept choice are registered first, then the dialog opens with CodeType set
    // before it shows.
    const auto open = [](int type, std::function<void(TGraphicConfigDXR60CodeXPropertyForm&)> edit, bool ok) {
        WhenShown<TGraphicConfigDXR60CodeXPropertyForm>(edit, ok);
        return OpenPropertyDialog<TGraphicConfigDXR60CodeXPropertyForm>(
            nullptr, [type](TGraphicConfigDXR60CodeXPropertyForm& d) { d.CodeType = static_cast<std::int8_t>(type); });
    };
    const auto edit = [](TGraphicConfigDXR60CodeXPropertyForm& d) {
        d.PropertiesCodabarOutputStartStop->SetCmpValueActual(true);
        d.GeneralPropertyChecksumVerification->SetCmpValueActual(1);
    };

    // Cancelling must write nothing even though both values were edited.
    EXPECT_FALSE(open(11, edit, false));
    EXPECT_TRUE(main.changes.empty());
    EXPECT_TRUE(source.writes.empty());

    EXPECT_TRUE(open(11, edit, true));
    // After Ok, only the two edited values arrive, in upper-case paths with value "1", the
    // verification first. The busy cursor must also be gone.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"DECODE.PROPERTY.CHECK_SUMM_VERIFICATION.CODABAR", "1", true},
                                                       {"DECODE.PROPERTY.SS_CODABAR_TRANSMISSION", "1", true}}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Unchanged values and a type without properties write nothing.
    EXPECT_TRUE(open(
        11, [](TGraphicConfigDXR60CodeXPropertyForm&) {}, true));
    EXPECT_TRUE(open(
        0, [](TGraphicConfigDXR60CodeXPropertyForm&) {}, true));
    // This relies on TakeChanges above having emptied the list.
    EXPECT_TRUE(main.changes.empty());
}

TEST_F(Dxr60Dialogs, DecodePropertiesDialogWritesTheChangedValuesInItsOrder)
{
    const auto edit = [](TGraphicConfigDXR60CodePropertyForm& d) {
        d.NoTimeCorrelation->SetCmpValueActual(true);
        d.ScansBetweenLabels->SetCmpValueActual(7);
    };
    // The first, cancelled opening writes nothing.
    WhenShown<TGraphicConfigDXR60CodePropertyForm>(edit, false);
    EXPECT_FALSE(OpenPropertyDialog<TGraphicConfigDXR60CodePropertyForm>(nullptr));
    EXPECT_TRUE(main.changes.empty());

    // The second opening only inspects the dialog: the equal-scans control is bound but disabled,
    // and accepting without edits writes nothing.
    WhenShown<TGraphicConfigDXR60CodePropertyForm>(
        [](TGraphicConfigDXR60CodePropertyForm& d) {
            EXPECT_EQ(d.EqualScans->CmpCfgManName(), "decode.property.equal_decode_result");
            EXPECT_FALSE(d.EqualScans->CmpCfgManEnabled());
        },
        true);
    OpenPropertyDialog<TGraphicConfigDXR60CodePropertyForm>(nullptr);
    EXPECT_TRUE(main.changes.empty());

    WhenShown<TGraphicConfigDXR60CodePropertyForm>(edit, true);
    EXPECT_TRUE(OpenPropertyDialog<TGraphicConfigDXR60CodePropertyForm>(nullptr));
    // The scans value comes before the correlation bit, the reverse of the edit order, so the
    // order comes from the dialog.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"DECODE.PROPERTY.SCANS_BETWEEN_LABELS", "7", true},
                                                       {"DECODE.PROPERTY.NO_TIME_CORRELATION", "1", true}}));
}

TEST_F(Dxr60Dialogs, DecodePageOpensTheDialogOfTheSlotsType)
{
    // This seeds the third slot's type with 11.
    source.Values("DECODE.CODE3.TYPE", "11", "0");
    TGraphicConfigDXR51Form* form = Open();
    TDXR5xDecodePage* decode = form->Pages().decode;
    // The value -1 stays in place if the dialog never shows.
    int shownType = -1;
    WhenShown<TGraphicConfigDXR60CodeXPropertyForm>(
        [&shownType](TGraphicConfigDXR60CodeXPropertyForm& d) { shownType = d.CodeType; }, false);
    // Index 2 is the third slot's button, so the dialog must open with that slot's type 11. It is
    // cancelled, so nothing is reported and the cursor is restored.
    decode->SlotProperties[2]->click();
    EXPECT_EQ(shownType, 11);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(main.changes.empty());
}
