/*
 * Tests the DXR 70 form as a whole on the sample project's reader. It checks the form's size and
 * placement within the fake main window's measures, and which pages a changed path redraws, in
 * what order. It also checks when the graphical configuration manager reuses or replaces the open
 * form by type code, and that a stored 2 in a check box survives every display. The last tests
 * check how the Decode page binds its rows against another layout, and that the shipped DXR 70 and
 * DXR 71 layouts hold every bound path, their limits and a caption in each language.
 */
#include "dxr70fixture.h"
#include "langtext.h"
#include "plainbinding.h"
#include "tdxr14controlpage.h"
#include "tdxr14decodepage.h"
#include "tdxr14sensorpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <sstream>

namespace {

using Dxr70Form = Dxr70Fixture;

std::string Lower(std::string text)
{
    // The cast to unsigned char keeps std::tolower defined for bytes above 127; the lower-cased
    // path name is the key looked up in the CONFIGURATION section below.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

TEST_F(Dxr70Form, SizesItselfIntoTheMainWindowAndPlacesItsPages)
{
    // The measures are set before FormShow, and the expected 738 by 682 frame at the origin
    // depends on them.
    main.mainSize = {1000, 800};
    main.toolBarHeight = 30;
    main.projectBarWidth = 250;
    form->FormShow();
    EXPECT_EQ(form->FrameWindow()->size(), QSize(738, 682));
    EXPECT_EQ(form->FrameWindow()->pos(), QPoint(0, 0));
    EXPECT_EQ(form->GraphicConfigPageControl->x(), 85);
    // Eight tabs do not fit one row of 560 pixels: a second row makes the control taller than 401
    // pixels (which would stand at 125), centred 15 pixels above the middle all the same.
    const int height = form->GraphicConfigPageControl->height();
    EXPECT_GT(height, 401);
    // Integer division: with a height of 420, the control stands at (682 - 420) / 2 - 15 = 116.
    EXPECT_EQ(form->GraphicConfigPageControl->y(), (682 - height) / 2 - 15);
    EXPECT_EQ(form->GraphicConfigPageControl->count(), 8);
    EXPECT_EQ(form->objectName(), "GraphicConfigDXR70Form");
    EXPECT_EQ(form->windowTitle(), LangText("GR_CFG_MAIN_WINDOW", "gr_cfg_window_dxr_70_name"));
}

TEST_F(Dxr70Form, AChangedPathRedrawsThePagesItNamesCaseSensitively)
{
    // Each path maps to the displays it runs in order, repeats included; the lower-cased sensor
    // path runs none, and neither does the mirror path, which the DXR 70 layout lacks, as the last
    // test checks.
    const std::map<std::string, std::vector<std::string>> cases{
        {"CONTROL.ACTIVATION.SENSOR0_CHAR_ON", {"Sensor", "Control", "Sensor", "Control"}},
        {"CONTROL.ACTIVATION.DECODE_DELAY_TIME", {"Decode", "Sensor", "Control"}},
        {"SWITCH.SWITCH0.ACTIVATION.AUTO_CONTROL", {"Sensor", "Control", "Switch1", "Switch2"}},
        {"SENSOR.SENSOR1.DELAY_OFF", {"Sensor", "Control"}},
        {"OSCILATED_MIRROR.MODE", {}},
        {"control.activation.sensor0_char_on", {}},
    };
    for (const auto& [path, pages] : cases)
        EXPECT_EQ(Redrawn(path), pages) << path;
}

TEST_F(Dxr70Form, TheOtherTypeCodeMakesANewFormTheSameOneReinitialisesIt)
{
    // The DXR 71's type code gets a form of its own, and switching back to the DXR 70 code must
    // give a form other than the DXR 71's.
    graphical->ShowFormForDeviceType(TGraphicConfigDXR70Form::DXR71TypeCode);
    auto* dxr71 = qobject_cast<TGraphicConfigDXR70Form*>(graphical->OpenForm());
    ASSERT_NE(dxr71, nullptr);
    EXPECT_NE(dxr71, form);
    QApplication::processEvents();
    graphical->ShowFormForDeviceType(TGraphicConfigDXR70Form::TypeCode);
    auto* dxr70 = qobject_cast<TGraphicConfigDXR70Form*>(graphical->OpenForm());
    ASSERT_NE(dxr70, nullptr);
    EXPECT_NE(dxr70, dxr71);
    // Another device of the same type: the open form is initialised again and shows its values.
    Set("SENSOR.SENSOR0.DEBOUNCE_TIME", "77");
    graphical->ShowFormForDeviceType(TGraphicConfigDXR70Form::TypeCode);
    EXPECT_EQ(graphical->OpenForm(), dxr70);
    EXPECT_EQ(dxr70->Pages().sensor->Sensors[0].debounce.edit->text(), "77");
}

TEST_F(Dxr70Form, AStoredTwoInACheckBoxStaysTwoThroughEveryDisplay)
{
    Set("SENSOR.SENSOR0.ENABLED", "2");
    // Initialising and then refreshing the sensor path, the control activation path and the decode
    // branch runs the displays under test; none of them may write the 2 back or report a change.
    form->InitExecute(nullptr);
    for (const char* path : {"SENSOR.SENSOR0.ENABLED", "CONTROL.ACTIVATION.SENSOR0_CHAR_ON", "DECODE"})
        form->RefreshPagesForChangedParameter(path);
    EXPECT_TRUE(form->Pages().sensor->Sensors[0].enabled->isChecked());
    EXPECT_TRUE(form->Pages().control->ControlActivationSensor1.box->isChecked());
    EXPECT_TRUE(main.TakeChanges().empty());
    EXPECT_EQ(Actual("SENSOR.SENSOR0.ENABLED"), "2");
    // The user's click writes the box's state.
    QCheckBox* box = form->Pages().sensor->Sensors[0].enabled;
    // A click on the checked box unchecks it, so 0 is written and flagged, and the box stays
    // enabled.
    box->click();
    const std::vector<testsupport::FakeMainWindow::Change> changes = main.TakeChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (testsupport::FakeMainWindow::Change{"SENSOR.SENSOR0.ENABLED", "0", true}));
    EXPECT_TRUE(box->isEnabled());
}

TEST_F(Dxr70Form, AMemberlessCodeRowStaysUnboundTheOthersAreBound)
{
    TDXR14DecodePage& decode = *form->Pages().decode;
    // Before the small layout is applied, row 3's label is bound from the shipped layout.
    ASSERT_NE(ParameterTag(decode.SlotLabel[2]), nullptr);
    // In the small layout CODE2 is a structure with a TYPE member, CODE3 is a plain byte without
    // members, PROPERTY holds one byte, and CODE1 is absent.
    const std::string text = "\"DECODE\" \"STRUCTURE\" 3 {\n"
                             "    \"CODE2\" \"STRUCTURE\" 1 {\n"
                             "        <0 >C \"TYPE\" \"BYTE\" 0\n"
                             "    }\n"
                             "    <0 >C \"CODE3\" \"BYTE\" 1\n"
                             "    \"PROPERTY\" \"STRUCTURE\" 1 {\n"
                             "        <1 >14 \"LABELS_TO_DECODE\" \"BYTE\" 2\n"
                             "    }\n"
                             "}\n";
    std::istringstream in(text);
    VlCfgConfigLayout other(in);
    LayoutValueSource source(other);
    // The page reads its parameters from the current source, so the small layout is installed only
    // for this call and cleared right after it.
    CfgValueSource::SetCurrent(&source);
    decode.InitComponentWidthParameters();
    CfgValueSource::SetCurrent(nullptr);
    EXPECT_NE(ParameterTag(decode.SlotLabel[1]), nullptr);
    EXPECT_NE(ParameterTag(decode.SlotType[1]), nullptr);
    EXPECT_EQ(ParameterTag(decode.SlotLabel[2]), nullptr);
    EXPECT_EQ(ParameterTag(decode.SlotType[2]), nullptr);
    // Nothing of the shipped layout's walk is left behind.
    EXPECT_EQ(ParameterTag(decode.SlotLabel[0]), nullptr);
    EXPECT_NE(ParameterTag(decode.CodeProperties), nullptr);
}

TEST_F(Dxr70Form, TheLayoutsHoldEveryBoundPathWithLimitsSelectionsAndCaptions)
{
    std::vector<const TPlainBinding*> rows;
    for (TFormPage* page : form->PageList())
        for (const TPlainBinding& row : page->PlainBindings())
            rows.push_back(&row);
    // More than 80 bound rows are required, so an empty or partial collection of bindings fails
    // here.
    ASSERT_GT(rows.size(), 80u);
    const VlCfgConfigLayout::ParamList& roots = manager->GetLayout().GetRootParameters();
    for (const TPlainBinding* row : rows) {
        const VlCfgConfigLayout::Parameter* parameter = FindExactPath(roots, row->path, row->kind == TPlainKind::Group);
        ASSERT_NE(parameter, nullptr) << row->path;
        EXPECT_EQ(ParameterTag(row->widget), parameter) << row->path;
        // Structures carry no limits, so they skip the range and selection checks.
        if (parameter->GetType() == VlCfgConfigLayout::Parameter::STRUCTURE)
            continue;
        // This check is LE rather than the DXR 5x fixture's LT, so equal limits pass.
        EXPECT_LE(parameter->GetMinimum(), parameter->GetMaximum()) << row->path;
        if (parameter->GetType() == VlCfgConfigLayout::Parameter::BYTE_SELECTION ||
            parameter->GetType() == VlCfgConfigLayout::Parameter::WORD_SELECTION) {
            EXPECT_FALSE(parameter->GetParamList().empty()) << row->path;
        }
    }
    for (const char* member : {"SCN_MIN_WIDE_NARROW_RATION", "PTX_QUIET_ZONE_SIZE", "SCANS_BETWEEN_LABELS",
                               "EQUAL_DECODE_RESULT", "E128_BEZ_DATA_DESCRIPTOR", "E128_BEZ_DESCRIPTOR_OUTPUT"})
        EXPECT_NE(manager->GetLayout().FindParameter(std::string("DECODE.PROPERTY.") + member), nullptr) << member;
    EXPECT_EQ(manager->GetLayout().FindParameter("OSCILATED_MIRROR"), nullptr);
    // Both models' layouts lie where the reader writes, and every caption is in every language.
    language.reset();
    for (const char* file : {"dxr70/dxr70v0100.cfg", "dxr71/dxr71v0100.cfg"}) {
        // Each file is read anew here, apart from the manager, so the DXR 71 layout is checked as
        // well.
        VlCfgConfigLayout layout(testsupport::BinDir() + "/cfg_data/" + file);
        ASSERT_FALSE(layout.GetRootParameters().empty()) << file;
        for (const char* lang : {"eng", "de", "fr"}) {
            const LangReader texts(testsupport::BinDir() + "/language/dct_language_" + lang + ".cfg");
            VlCfgConfigLayout::SerialIterator walk(layout);
            while (walk.HasMore()) {
                VlCfgConfigLayout::Parameter* parameter = nullptr;
                walk.Next(parameter);
                // The walk ends on a null after a last structure.
                if (!parameter)
                    break;
                // Only non-structure parameters are held to the address bound; every parameter,
                // structures included, must have a caption.
                if (parameter->GetType() != VlCfgConfigLayout::Parameter::STRUCTURE) {
                    EXPECT_LT(parameter->GetAddress(), 446u) << file << " " << parameter->GetPathName();
                }
                const std::string key = Lower(parameter->GetPathName());
                EXPECT_NE(LangReader::GetText("CONFIGURATION", key), key) << file << " " << lang << " " << key;
            }
        }
    }
    language.emplace(testsupport::BinDir() + "/language/dct_language_eng.cfg");
}
