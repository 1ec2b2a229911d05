// The DXR 51 form and its dialogs on the shipped layout, standard values and texts.
#include "cfgcommunication.h"
#include "cfgdxrconfigmanager.h"
#include "cfgdxrdevice.h"
#include "devicegraphicalconfigurationmanager.h"
#include "dxr51shippedfixture.h"
#include "dxr5xcodetypes.h"
#include "langreader.h"
#include "langtext.h"
#include "posix/paths.h"
#include "support/qt/fakemainwindow.h"
#include "support/tempdir.h"
#include "tdxr5xcommunicationpage.h"
#include "tdxr5xcontrolpage.h"
#include "tdxr5xdecodepage.h"
#include "tdxr5xoutputpage.h"
#include "tdxr5xreferencecodepage.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"
#include "tgraphicconfigdxr51form.h"
#include "tgraphicconfigdxr60codepropertyform.h"
#include "tgraphicconfigdxr60codexpropertyform.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QApplication>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The fixture is used unchanged under its own suite name, with the default new "Gate" device, the
// shipped layout, the fake main window and the graphical manager.
class ShippedData : public Dxr51ShippedFixture {};

} // namespace

TEST_F(ShippedData, FormBindsEveryControlAndShowsTheDevicesValues)
{
    // The form opens through the graphical manager, the way the main window opens it, so the
    // RegisterDXR51FormClass call in SetUp is exercised.
    graphical->ShowFormForDeviceType(TGraphicConfigDXR51Form::TypeCode);
    auto* form = qobject_cast<TGraphicConfigDXR51Form*>(graphical->OpenForm());
    ASSERT_NE(form, nullptr);
    // The form must have finished initialising, because the edit further down is expected to be
    // reported as a change.
    EXPECT_FALSE(form->Initialising());
    // For each binding row on each page, the control must name the row's path as its configuration
    // name.
    for (TFormPage* page : Pages(*form))
        for (const TBinding& row : page->Bindings())
            EXPECT_EQ(row.control->CmpCfgManName(), row.path);
    const TDXR5xPages& pages = form->Pages();
    // The shown integer is turned to text with std::to_string and compared with the manager's
    // actual text for the same path.
    EXPECT_EQ(std::to_string(pages.sensor->Sensor1DebounceTime->CmpValueActual()),
              Actual("SENSOR.SENSOR0.DEBOUNCE_TIME"));
    EXPECT_EQ(std::to_string(pages.communication->CommunicationBaudrate->CmpValueActual()),
              Actual("COMMUNICATION.SERIAL_0.BAUDRATE"));
    EXPECT_NE(ParameterTag(pages.output->LabelFooterToolButton[5]), nullptr);

    // Adding 10 guarantees a value different from the shown one. For example, 20 shown becomes 30
    // written.
    const int debounce = pages.sensor->Sensor1DebounceTime->CmpValueActual() + 10;
    pages.sensor->Sensor1DebounceTime->SetCmpValueActual(debounce);
    // One edit must produce exactly one change entry for the bound path, the manager's actual
    // value must follow, and the manager must report changed parameters.
    ASSERT_EQ(main.changes.size(), 1u);
    EXPECT_EQ(main.changes[0].path, "SENSOR.SENSOR0.DEBOUNCE_TIME");
    EXPECT_EQ(Actual("SENSOR.SENSOR0.DEBOUNCE_TIME"), std::to_string(debounce));
    EXPECT_TRUE(manager->HasChangedParameters());
}

TEST_F(ShippedData, EveryDialogPathIsInTheLayout)
{
    // For codes 0 to 13, each path named by CodeTypePropertyPaths must exist in the shipped
    // layout. Only types with a CodeTypeProperties row must bind a checksum verification path.
    for (int type = 0; type <= 13; ++type) {
        for (const std::string& path : CodeTypePropertyPaths(type))
            EXPECT_NE(manager->GetLayout().FindParameter(path), nullptr) << type << ": " << path;
        TGraphicConfigDXR60CodeXPropertyForm dialog;
        dialog.CodeType = static_cast<std::int8_t>(type);
        dialog.show();
        if (CodeTypeProperties(type)) {
            EXPECT_FALSE(dialog.GeneralPropertyChecksumVerification->CmpCfgManName().empty()) << type;
        }
    }
    TGraphicConfigDXR60CodePropertyForm general;
    general.show();
    EXPECT_EQ(general.NoPosittionCorrelation->CmpCfgManName(), "decode.property.no_position_correlation");
    // Saving the general dialog's actual values without any edit must report no change.
    general.SaveActualValuesExecute(nullptr);
    EXPECT_TRUE(main.changes.empty());
}

TEST_F(ShippedData, EveryCaptionKeyIsInTheLanguageTexts)
{
    // Each iteration loads one language file and keeps its reader alive while that language's
    // captions are looked up.
    for (const char* lang : {"eng", "de", "fr"}) {
        const LangReader language(testsupport::BinDir() + "/language/dct_language_" + lang + ".cfg");
        TGraphicConfigDXR51Form form;
        // The table starts with the window title, then adds every page's captions, the caption
        // keys of types 1 to 12 that have properties, and the three decode property keys.
        TCaptionTable captions{{&form, "GR_CFG_MAIN_WINDOW", "gr_cfg_window_dxr_51_name"}};
        for (TFormPage* page : Pages(form))
            captions.insert(captions.end(), page->Captions().begin(), page->Captions().end());
        for (int type = 1; type <= 12; ++type)
            if (const TCodeTypeProperties* row = CodeTypeProperties(type))
                captions.push_back({nullptr, "CONFIGURATION", row->captionKey});
        for (const char* key :
             {"decode.property", "decode.property.check_summ_transmition", "decode.property.check_summ_verification"})
            captions.push_back({nullptr, "CONFIGURATION", key});
        for (const TCaption& row : captions) {
            // A caption counts as translated when its text differs from its key. The join key,
            // when set, is checked the same way.
            EXPECT_NE(LangText(row.section, row.key).toStdString(), row.key) << lang << ": " << row.key;
            if (row.joinKey) {
                EXPECT_NE(LangText(row.section, row.joinKey).toStdString(), row.joinKey) << lang;
            }
        }
    }
}
