/*
 * Exercises the DXR 51 form as a whole: its place in the main window's MDI area, the tool page it
 * selects and gives back, the bindings that route each control's change to the central entry, and
 * the pages a changed parameter path redraws. For routing, a TDXR5xPageFactory swaps the pages for
 * subclasses whose display methods only append their name to one shared list, so the expected
 * redraws can be compared in order. Further tests cover failed initialisation, diagram geometry,
 * language captions and the output page's header and footer slots.
 */
#include "dxr51fixture.h"
#include "langreader.h"
#include "langtext.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "support/qt/notingsharedpages.h"
#include "support/tempdir.h"
#include "tdxr5xcommunicationpage.h"
#include "tdxr5xcontrolpage.h"
#include "tdxr5xdecodepage.h"
#include "tdxr5xoutputpage.h"
#include "tdxr5xreferencecodepage.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgnumeric.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

// A reference to the list the support noting pages also append to, so every page's displays land
// in one list in call order. Each routing case clears it first.
std::vector<std::string>& g_shown = testsupport::NotedDisplays();

// Pages that note which of their displays run.
struct Decode : TDXR5xDecodePage {
    using TDXR5xDecodePage::TDXR5xDecodePage;
    void DisplayDecodeParameterExecute() override { g_shown.push_back("Decode"); }
    // The slot number is part of the noted name, so a change under DECODE.CODE3 shows as "Code3".
    void DisplayCodeParameterExecute(int slot) override { g_shown.push_back("Code" + std::to_string(slot)); }
    void DisplayCodePropertyStateExecute() override { g_shown.push_back("CodePropertyState"); }
};
struct Output : TDXR5xOutputPage {
    using TDXR5xOutputPage::TDXR5xOutputPage;
    void DisplayPageOutputExecute() override { g_shown.push_back("Output"); }
    void DisplayOutputFormatterMonitorExecute() override { g_shown.push_back("OutputMonitor"); }
    void DisplayOutputPropertyStateExecute() override { g_shown.push_back("OutputPropertyState"); }
};
struct Control : TDXR5xControlPage {
    using TDXR5xControlPage::TDXR5xControlPage;
    void DisplayPageControlExecute() override { g_shown.push_back("Control"); }
};
struct Communication : TDXR5xCommunicationPage {
    Communication(TGraphicConfigFormBase& form, const TDXR5xPages& pages) : TDXR5xCommunicationPage(form, pages) {}
    void DisplayPageCommunicationExecute() override { g_shown.push_back("Communication"); }
};
struct ReferenceCode : TDXR5xReferenceCodePage {
    using TDXR5xReferenceCodePage::TDXR5xReferenceCodePage;
    void DisplayPageReferenceCodeExecute() override { g_shown.push_back("ReferenceCode"); }
    // Notes the sender's object name, so the test sees which reference code info control asked for
    // its length.
    void SetRefCodeInfoLegthExecute(TZEB_CfgBase* sender) override
    {
        g_shown.push_back("InfoLength " + sender->objectName().toStdString());
    }
};
using Sensor = testsupport::NotingSensorPage;
using Switch = testsupport::NotingSwitchPage;

// Returns a Make<Base> that creates a Page with new from the form and the pages and hands it back
// as its base type. The form then calls the noting overrides instead of the real displays.
template <class Page, class Base>
TDXR5xPageFactory::Make<Base> Noting()
{
    return [](TGraphicConfigFormBase& form, const TDXR5xPages& pages) -> Base* { return new Page(form, pages); };
}

// Fills all seven page slots of the factory; a page the form built itself would draw instead of
// noting.
TDXR5xPageFactory NotingPages()
{
    TDXR5xPageFactory factory;
    factory.decode = Noting<Decode, TDXR5xDecodePage>();
    factory.output = Noting<Output, TDXR5xOutputPage>();
    factory.control = Noting<Control, TDXR5xControlPage>();
    factory.communication = Noting<Communication, TDXR5xCommunicationPage>();
    factory.referenceCode = Noting<ReferenceCode, TDXR5xReferenceCodePage>();
    factory.sensor = Noting<Sensor, TDXR5xSensorPage>();
    factory.switchPage = Noting<Switch, TDXR5xSwitchPage>();
    return factory;
}

using Dxr51Form = Dxr51Fixture;

} // namespace

// The sub-window and the form fill the main window's free area, 788 x 682 here, and the 560 x 401
// page control sits near its centre at (110, 125).
TEST_F(Dxr51Form, FillsTheMainWindowsFreeAreaWithThePageControlNearTheCentre)
{
    TGraphicConfigDXR51Form* form = Open();
    ASSERT_NE(form, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->geometry(), QRect(0, 0, 788, 682));
    EXPECT_EQ(form->size(), QSize(788, 682));
    EXPECT_EQ(form->GraphicConfigPageControl->geometry(), QRect(110, 125, 560, 401));

    std::vector<std::string> tabs;
    for (int i = 0; i < form->GraphicConfigPageControl->count(); ++i)
        tabs.push_back(form->GraphicConfigPageControl->widget(i)->objectName().toStdString());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Decode", "Output", "Control", "Communication", "ReferenceCode", "Sensor",
                                              "Switch1"}));

    // A form smaller than its page control keeps it inside.
    main.mainSize = QSize(500, 400);
    sub->resize(700, 600);
    EXPECT_EQ(sub->geometry(), QRect(0, 0, 288, 282));
    EXPECT_EQ(form->GraphicConfigPageControl->pos(), QPoint(0, 0));
}

// Activation must select the graphic configuration tool page without counting a tool page change.
// Closing disables that page, returns to the first child's page, the terminal, with exactly one
// change, and leaves the manager with no open form.
TEST_F(Dxr51Form, ActivatingSelectsTheGraphicToolPageAndClosingHandsThePagesBack)
{
    main.AddChild("TerminalForm");
    main.AddChild("TreeConfigForm");
    TGraphicConfigDXR51Form* form = Open();
    main.PageControlTools->setCurrentWidget(main.PageControlTerminal);
    form->FormActivate();
    EXPECT_EQ(main.PageControlTools->currentWidget(), main.PageControlGraphikConfiguration);
    EXPECT_EQ(main.toolPageChanges, 0);

    form->CloseForm();
    // Runs the pending events so the close has finished before the checks.
    QApplication::processEvents();
    EXPECT_FALSE(main.PageControlGraphikConfiguration->isEnabled());
    // The terminal came first among the children.
    EXPECT_EQ(main.PageControlTools->currentWidget(), main.PageControlTerminal);
    EXPECT_EQ(main.toolPageChanges, 1);
    EXPECT_EQ(manager->OpenForm(), nullptr);
}

// Each binding row with a path must name that same path on its control and find it in the test
// layout. Rows without a path are skipped, and 34 rows are bound across the seven pages.
TEST_F(Dxr51Form, BindsEveryControlAndRoutesItsChangeToTheCentralEntry)
{
    TGraphicConfigDXR51Form* form = Open();
    const TDXR5xPages& pages = form->Pages();
    std::vector<std::string> bound;
    for (TFormPage* page :
         std::initializer_list<TFormPage*>{pages.decode, pages.output, pages.control, pages.communication,
                                           pages.referenceCode, pages.sensor, pages.switchPage})
        for (const TBinding& row : page->Bindings())
            if (!row.path.empty()) {
                EXPECT_EQ(row.control->CmpCfgManName(), row.path);
                EXPECT_NE(source.FindParameter(row.path), nullptr) << row.path;
                bound.push_back(row.path);
            }
    EXPECT_EQ(bound.size(), 34u);
    EXPECT_FALSE(form->Initialising());
    EXPECT_EQ(pages.sensor->Sensor1DebounceTime->CmpValueMaximum(), 10000);

    // A user's edit: the control writes, the entry hears it once with the refresh flag.
    main.changes.clear();
    pages.sensor->Sensor1DebounceTime->SetCmpValueActual(250);
    EXPECT_EQ(main.TakeChanges(),
              (std::vector<testsupport::FakeMainWindow::Change>{{"SENSOR.SENSOR0.DEBOUNCE_TIME", "250", true}}));
    EXPECT_EQ(source.actual.at("SENSOR.SENSOR0.DEBOUNCE_TIME"), "250");
}

// RefreshPagesForChangedParameter redraws the displays whose keys appear in the path. A path can
// match several keys, as DECODE_TIMEOUT holds DECODE, so the same displays can run twice. Matching
// is case-sensitive, so a lower-case path and an unknown LASER path redraw nothing.
TEST_F(Dxr51Form, AChangedPathRedrawsWhatItsKeysName)
{
    // Built without a parent and with the noting pages, outside the manager, so nothing draws.
    TGraphicConfigDXR51Form form(nullptr, NotingPages());
    struct Case {
        const char* path;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"DECODE.CODE3.TYPE", {"Code3", "CodePropertyState"}},
        {"DECODE.PROPERTY.LABELS_TO_DECODE", {"OutputMonitor", "CodePropertyState"}},
        {"DECODE.PROPERTY.NO_TIME_CORRELATION", {"CodePropertyState"}},
        {"DECODE", {"Decode", "CodePropertyState"}},
        {"OUTPUT.CHANEL", {"OutputPropertyState"}},
        {"OUTPUT.FORMATTER_MODES.MESSAGE_MODE", {"OutputPropertyState", "Output"}},
        {"OUTPUT.ERROR_STRING", {"Output"}},
        // "DECODE_TIMEOUT" holds "DECODE".
        {"CONTROL.DEACTIVATION.DECODE_TIMEOUT_TIME", {"Decode", "CodePropertyState", "Sensor", "Control"}},
        {"CONTROL.ACTIVATION.SENSOR0_CHAR_ON", {"Sensor", "Control", "Sensor", "Control"}},
        {"COMMUNICATION.SERIAL_0.BAUDRATE", {"Communication"}},
        {"REFERENCE_CODE.INFO.REFCODE1.INFO", {"InfoLength ReferenceCode1CodeInfo", "ReferenceCode"}},
        {"SENSOR.SENSOR0.DEBOUNCE_TIME", {"DebounceArrow", "ClearTime", "PaintTime"}},
        {"SENSOR.SENSOR0.MODE", {"Sensor", "Control"}},
        {"SWITCH.SWITCH0.DELAY", {"Switch"}},
        {"SWITCH", {"Switch"}},
        {"decode.code1.type", {}},
        {"LASER.MODE", {}},
    };
    for (const Case& c : cases) {
        g_shown.clear();
        form.RefreshPagesForChangedParameter(c.path);
        EXPECT_EQ(g_shown, c.shown) << c.path;
    }

    g_shown.clear();
    // InitExecute runs every page's display once, in this order, with the switch page's zoom last.
    form.InitExecute(nullptr);
    EXPECT_EQ(g_shown, (std::vector<std::string>{"Decode", "Output", "Sensor", "Control", "Communication",
                                                 "ReferenceCode", "Switch", "SwitchZoomIn"}));
}

// Clearing the debounce control's name makes it read anew from the other layout, which lacks it,
// so initialisation fails. ReinitialiseForm returns false, and the form must leave the
// initialising state even then.
TEST_F(Dxr51Form, ABindingThatFailsEndsTheInitialisationAndItsInitialisingState)
{
    TGraphicConfigDXR51Form* form = Open();
    // Another layout without the sensor's times: the first binding that reads anew fails.
    FakeSource other(testsupport::LayoutText({{"decode.code1.type", "BYTE"}}));
    other.Fill();
    form->Pages().sensor->Sensor1DebounceTime->SetCmpCfgManName("");
    EXPECT_FALSE(manager->ReinitialiseForm());
    EXPECT_FALSE(form->Initialising());
    EXPECT_EQ(form->Pages().sensor->Sensor1DelayOnTime->CmpCfgManName(), "sensor.sensor0.delay_on_time");
}

// Of derives the sensor and switch diagram positions from the sizes it is given. The form's own
// pages must use the same sizes, as 141 and 186 show.
TEST_F(Dxr51Form, DiagramGeometryFollowsTheDeliveredSizes)
{
    const TSensorDiagramGeometry sensor = TSensorDiagramGeometry::Of(215, 84, 9);
    const std::vector<int> values{sensor.SensorTimeLowY,     sensor.SensorDebounceWidth, sensor.SensorDebounceMarkY,
                                  sensor.SensorDelayOnStart, sensor.SensorDelayOnWidth,  sensor.SensorDelayOnMarkY,
                                  sensor.SensorSignalStart,  sensor.SensorSignalMarkY,   sensor.SensorDelayOffStart,
                                  sensor.SensorDelayOffMarkY};
    EXPECT_EQ(values, (std::vector<int>{59, 32, 10, 47, 47, 73, 94, 10, 141, 73}));
    const TSwitchDiagramGeometry pulse = TSwitchDiagramGeometry::Of(270, 186);
    EXPECT_EQ(pulse.SwitchPulseWidthStart, 274);
    EXPECT_EQ(pulse.SwitchPulseDelayStart, 454);

    TGraphicConfigDXR51Form form;
    EXPECT_EQ(form.Pages().sensor->Geometry.SensorDelayOffStart, 141);
    EXPECT_EQ(form.Pages().switchPage->Geometry.SwitchPulseWidthArrowY, 186);
}

// Captions come from the English language file, the element number label shows plain text, and the
// reference code compare combo holds three presets.
TEST_F(Dxr51Form, CaptionsComeFromTheLanguageTexts)
{
    const LangReader language(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    TGraphicConfigDXR51Form* form = Open();
    const TDXR5xPages& pages = form->Pages();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("DXR 51 configuration"));
    EXPECT_EQ(pages.decode->SlotElementNumberDefine[7]->text(), QStringLiteral("Define"));
    EXPECT_EQ(pages.decode->CodeProperties->text(), LangText("BUTTONS", "properties"));
    EXPECT_EQ(form->GraphicConfigPageControl->tabText(5), LangText("CONFIGURATION", "sensor"));
    EXPECT_EQ(pages.control->ControlActivationSensor1->CmpLabelCaption(),
              LangText("CONFIGURATION", "sensor.sensor0") + " " + LangText("CONFIGURATION", "sensor.sensor0.function"));
    EXPECT_EQ(pages.decode->ElementNumberLabel->textFormat(), Qt::PlainText);
    QComboBox* compare = pages.referenceCode->ReferenceCode2Compare;
    ASSERT_EQ(compare->count(), 3);
    EXPECT_EQ(compare->itemText(2), QStringLiteral("Not equal"));
    // A second initialisation does not add the presets again.
    manager->ReinitialiseForm();
    EXPECT_EQ(compare->count(), 3);
}

// Each output tool button carries the layout parameter it stands for as its tag. The title popup
// menu holds seven actions, the fifth without text.
TEST_F(Dxr51Form, OutputSlotsStandForTheirLayoutParameters)
{
    TGraphicConfigDXR51Form* form = Open();
    TDXR5xOutputPage* output = form->Pages().output;
    EXPECT_EQ(ParameterTag(output->OutputHeaderToolButton[0]), &Param("output.title_header_modes.mode1"));
    EXPECT_EQ(ParameterTag(output->OutputHeaderToolButton[3]), &Param("output.title_header_modes.mode4"));
    EXPECT_EQ(ParameterTag(output->LabelHeaderToolButton[5]), &Param("output.label_header_modes.mode6"));
    EXPECT_EQ(ParameterTag(output->LabelFooterToolButton[5]), &Param("output.label_footer_modes.mode6"));
    const QList<QAction*> title = output->OutputTitleHeaderPopupMenu->actions();
    ASSERT_EQ(title.size(), 7);
    EXPECT_EQ(title[3]->text(), QStringLiteral("CR"));
    EXPECT_EQ(title[4]->text(), QString());
    EXPECT_EQ(output->OutputLabelHeaderFooterPopupMenu->actions()[1]->text(), QStringLiteral("TOKEN1"));

    // A title selection longer than its menu ends the walk: later slots keep no parameter.
    std::vector<testsupport::LayoutLeaf> leaves = Dxr51TestLeaves();
    for (testsupport::LayoutLeaf& leaf : leaves)
        if (leaf.path == "output.title_header_modes.mode1")
            for (int i = 4; i < 8; ++i)
                leaf.items.emplace_back("E" + std::to_string(i), i);
    FakeSource longer(testsupport::LayoutText(leaves));
    longer.Fill();
    TGraphicConfigDXR51Form other;
    other.InitExecute(nullptr);
    const TDXR5xOutputPage* cut = other.Pages().output;
    EXPECT_EQ(ParameterTag(cut->OutputHeaderToolButton[0]), longer.FindParameter("output.title_header_modes.mode1"));
    EXPECT_EQ(cut->OutputTitleHeaderPopupMenu->actions()[6]->text(), QStringLiteral("E6"));
    EXPECT_EQ(ParameterTag(cut->OutputHeaderToolButton[1]), nullptr);
    EXPECT_EQ(ParameterTag(cut->LabelFooterToolButton[0]), nullptr);
}
