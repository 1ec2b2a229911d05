// The DXR 52 form: two sensors and two switching outputs on the shared pages, its dispatch, its
// captions, the second timing diagram and the second switch tab, and the form in the running program.
#include "dragarrow.h"
#include "dxr52models.h"
#include "lib/packedfile.h"
#include "notingpages.h"
#include "qt/picturewidget.h"
#include "support/qt/fakesource.h"
#include "timagetoolbutton.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgnumeric.h"

#include "devicegraphicalconfigurationmanager.h"
#include "mscsaveifstream.h"

#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <regex>
#include <sstream>

namespace {

using Change = testsupport::FakeMainWindow::Change;

// Makes the DXR 52's page set from noting's pages, whose redraws the tests read back through
// Shown(). Output channel and laser are absent, the reference code page gets 2, and there are two
// switch pages, for outputs 0 and 1.
TDXR5xPageFactory NotingDxr52Pages()
{
    using namespace noting;
    TDXR5xPageFactory f;
    f.decode = Make<Decode, TDXR5xDecodePage>();
    f.output = Make<Output, TDXR5xOutputPage>(TDXR5xOutputPage::OutputChannel::Absent);
    f.control = Make<Control, TDXR5xControlPage>(TDXR5xControlPage::Laser::Absent);
    f.communication = Make<Communication, TDXR5xCommunicationPage>(0, "Communication");
    f.referenceCode = Make<ReferenceCode, TDXR5xReferenceCodePage>(QColor(), 2);
    // The sensor model here is {2, 6, 6}, where the DXR 61 uses {1, 2, 7} and the DXR 62 uses {2,
    // 6, 7}.
    f.sensor = Make<Sensor, TDXR5xSensorPage>(TSensorPageModel{2, 6, 6});
    f.switchPage = Make<Switch, TDXR5xSwitchPage>(0);
    // The second switch page, for output 1, becomes the Switch2 tab.
    f.switch2 = Make<Switch, TDXR5xSwitchPage>(1);
    return f;
}

// The shipped layout with a maximum of none for the debounce time, the delay off and the pulse
// duration of both inputs and both outputs.
std::string LayoutWithoutMaxima()
{
    MscSaveIFStream in(testsupport::BinDir() + "/cfg_data/dxr52/dxr52v0301.cfg", std::ios::in, 1, 1);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each entry is a parameter's line as written in the layout text. Before each one, the nearest
    // preceding "<0 >" is found, and everything from there up to the line is replaced by "<0 >0 ",
    // which the form then reads as a maximum of 0.
    for (const char* line :
         {"\"DEBOUNCE_TIME\" \"WORD\" 1A4", "\"DELAY_OFF\" \"WORD\" 1AA", "\"DEBOUNCE_TIME\" \"WORD\" 1B4",
          "\"DELAY_OFF\" \"WORD\" 1BA", "\"PULSE_DURATION\" \"WORD\" 1C2", "\"PULSE_DURATION\" \"WORD\" 1D2"}) {
        const std::size_t at = text.find(line);
        const std::size_t limit = text.rfind("<0 >", at);
        // If a parameter line or its preceding marker is not found, an empty string comes back,
        // and the caller stops on its ASSERT_FALSE(empty).
        if (at == std::string::npos || limit == std::string::npos)
            return {};
        // The replacement changes the text's length, but the next entry is searched afresh, so no
        // earlier offset is reused.
        text.replace(limit, at - limit, "<0 >0 ");
    }
    return text;
}

// The relative left of a sensor's arrow in its diagram.
int Relative(const TSensorInput& input, TSensorTime time)
{
    // The arrow's x is measured from its own diagram's left, so positions can be compared between
    // sensors whose diagrams sit at different places.
    return input.Arrow[time]->x() - input.TimeImage->x();
}

} // namespace

// Builds the form on noting pages and checks its eight tabs in order, with no Laser tab and
// switches named Switch1 and Switch2. It then clears Shown() before each path, so each case sees
// only that path's redraws, in the order they happened.
TEST(Dxr52Form, AChangedPathRedrawsWhatItsKeysName)
{
    TGraphicConfigDXR52Form form(nullptr, NotingDxr52Pages());
    std::vector<std::string> tabs;
    for (int i = 0; i < form.GraphicConfigPageControl->count(); ++i)
        tabs.push_back(form.GraphicConfigPageControl->widget(i)->objectName().toStdString());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Decode", "Output", "Control", "Communication", "ReferenceCode", "Sensor",
                                              "Switch1", "Switch2"}));
    // SWITCH.SWITCH1 paths reach only Switch2, while the bare SWITCH reaches both switch pages.
    // The second sensor's redraws carry its Sensor2TimeImage name, and LASER.MODE redraws nothing
    // on this form.
    const RefreshCase cases[] = {
        // The decode section's flag spares the Output page.
        {"DECODE.PROPERTY.EAN_128_OUTPUT_SYMBOL_IDENTIFIER", {"CodePropertyState"}},
        {"REFERENCE_CODE.PRORORTIES.OUTPUT_MODE.SWITCHES", {"Output", "ReferenceCode", "Switch", "Switch2"}},
        {"SWITCH.SWITCH1.PULSE_WIDTH", {"Switch2"}},
        {"SWITCH.SWITCH0.INVERSION", {"Switch"}},
        {"SWITCH", {"Switch", "Switch2"}},
        {"SENSOR.SENSOR0.DELAY_OFF", {"DebounceArrow", "ClearTime", "PaintTime"}},
        {"SENSOR.SENSOR1.DELAY_ON_TIME",
         {"DebounceArrow Sensor2TimeImage", "ClearTime Sensor2TimeImage", "PaintTime Sensor2TimeImage"}},
        {"SENSOR.SENSOR1.MODE", {"Sensor", "Control"}},
        {"COMMUNICATION.SERIAL_0.PROTOCOL", {"Communication Communication"}},
        {"LASER.MODE", {}},
    };
    for (const RefreshCase& c : cases) {
        Shown().clear();
        form.RefreshPagesForChangedParameter(c.path);
        EXPECT_EQ(Shown(), c.shown) << c.path;
    }
    Shown().clear();
    // InitExecute repaints each page once, with Sensor before Control rather than in tab order,
    // and each switch page is followed by its zoom-in.
    form.InitExecute(nullptr);
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"Decode", "Output", "Sensor", "Control", "Communication Communication",
                                        "ReferenceCode", "Switch", "SwitchZoomIn", "Switch2", "SwitchZoomIn2"}));
}

TEST_F(Dxr52Sample, BindsEveryControlAndCaptionsInEachLanguage)
{
    // Checks that every bound path is in the sample layout and every caption is in each language.
    // The second switch's tab, its port image and the reference code's second switch button all
    // take switch.switch1's text.
    ExpectEveryBoundPathInTheLayout();
    ExpectEveryCaptionInEachLanguage("gr_cfg_window_dxr_52_name");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("DXR 52 configuration"));
    const TDXR5xPages& p = Pages();
    EXPECT_EQ(form->GraphicConfigPageControl->tabText(7), LangText("CONFIGURATION", "switch.switch1"));
    EXPECT_EQ(p.switch2->Switch1PortImage->toolTip(), LangText("CONFIGURATION", "switch.switch1"));
    EXPECT_EQ(p.referenceCode->ReferenceCodeSwitch2->toolTip(), LangText("CONFIGURATION", "switch.switch1"));
    // Clicking the reference code's second switch button brings the Switch2 sheet to the front.
    p.referenceCode->ReferenceCodeSwitch2Click();
    EXPECT_EQ(form->GraphicConfigPageControl->currentWidget(), p.switch2->Sheet());
    EXPECT_EQ(p.sensor->Sensors[1].ModePopupMenu->actions()[4]->text(),
              LangText("CONFIGURATION", "sensor.sensor1.mode.s1_than_s2"));
}

TEST_F(Dxr52Sample, CaptionsComeAgainAfterALanguageChangeAndAMissingKeyShowsItself)
{
    // Texts without the sensor's two keys.
    testsupport::TempDir dir;
    // Writes a packed language file holding only the decode caption and the "none" compare text.
    // The sensor's keys and the other compare texts are left out.
    const std::string file = WritePacked(dir, "dct_language_xx.cfg",
                                         "{ \"CONFIGURATION\" \"Parameters\"\n"
                                         "  \"decode\" \"Lesen\" \"\" 0\n}\n"
                                         "{ \"GR_CFG_MAIN_WINDOW\" \"Graphical configuration\"\n"
                                         "  \"gr_cfg_page_ref_code_cmp_mode_none\" \"-\" \"\" 0\n}\n");
    language.reset();
    language = std::make_unique<LangReader>(file);
    // After InitExecute, a missing key shows as the key itself. Both sensor boxes read
    // "sensor.sensor0 sensor.sensor0.function", and compare item 2 shows its own key while item 0
    // shows "-".
    form->InitExecute(nullptr);
    const TDXR5xPages& p = Pages();
    for (const TZEB_CfgBit* sensor : {p.control->ControlActivationSensor1, p.control->ControlDeactivationSensor1})
        EXPECT_EQ(sensor->CmpLabelCaption(), QStringLiteral("sensor.sensor0 sensor.sensor0.function"));
    EXPECT_EQ(form->GraphicConfigPageControl->tabText(0), QStringLiteral("Lesen"));
    for (const QComboBox* compare : {p.referenceCode->ReferenceCode1Compare, p.referenceCode->ReferenceCode2Compare}) {
        // Still 3 entries after the language change. After the English file, 3 again, so refilling
        // the combo replaces its items rather than adding to them.
        ASSERT_EQ(compare->count(), 3);
        EXPECT_EQ(compare->itemText(0), QStringLiteral("-"));
        EXPECT_EQ(compare->itemText(2), QStringLiteral("gr_cfg_page_ref_code_cmp_mode_not_equal"));
    }
    language.reset();
    language = std::make_unique<LangReader>(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    form->InitExecute(nullptr);
    EXPECT_EQ(p.referenceCode->ReferenceCode2Compare->count(), 3);
    // The sensor box caption is the sensor's text and its function's text, joined by one space.
    EXPECT_EQ(p.control->ControlActivationSensor1->CmpLabelCaption(),
              LangText("CONFIGURATION", "sensor.sensor0") + " " + LangText("CONFIGURATION", "sensor.sensor0.function"));
}

TEST_F(Dxr52Sample, EachTimingDiagramPlacesAndDragsOnItsOwnScale)
{
    TDXR5xSensorPage& page = *Pages().sensor;
    TSensorInput& first = page.Sensors[0];
    TSensorInput& second = page.Sensors[1];
    // Debounce 500 on the first sensor puts its arrow at x 241 on the form.
    SetAndRefresh("sensor.sensor0.debounce_time", "500");
    EXPECT_EQ(first.Arrow[stDebounce]->x(), 241);

    // The second sensor gets debounce 1000 and 60000 for the other three times. Set does not
    // redraw, so the following SetAndRefresh draws all four at once, at 47, 94, 151 and 198 from
    // the diagram's left.
    for (const char* time : {"debounce_time", "delay_on_time", "activation_time", "delay_off"})
        Set(std::string("sensor.sensor1.") + time, time == std::string("debounce_time") ? "1000" : "60000");
    SetAndRefresh("sensor.sensor1.delay_off", "60000");
    EXPECT_EQ((std::vector<int>{Relative(second, stDebounce), Relative(second, stDelayOn), Relative(second, stActive),
                                Relative(second, stDelayOff)}),
              (std::vector<int>{47, 94, 151, 198}));

    // Active 0: the arrow at the right end of its scale and a break in the output.
    SetAndRefresh("sensor.sensor1.activation_time", "0");
    // Activation time 0 leaves the arrow at 151. c3 lies 4 right of the arrow's left, and the
    // probes at c3 - 40, - 31 and - 10 fall before, inside and after the break.
    EXPECT_EQ(Relative(second, stActive), 151);
    const QImage diagram = second.TimeImage->Picture();
    const int c3 = 151 + 4;
    // The high line stops 32 before the arrow and goes on 22 before it, slanted strokes between.
    EXPECT_EQ(diagram.pixelColor(c3 - 40, 25), QColor(Qt::red));
    EXPECT_NE(diagram.pixelColor(c3 - 31, 25), QColor(Qt::red));
    EXPECT_EQ(diagram.pixelColor(c3 - 10, 25), QColor(Qt::red));

    // The first sensor's debounce 0 starts its scale at 2; a full repaint also paints the second,
    // whose scale starts at 15; a drag on the first then takes its own.
    SetAndRefresh("sensor.sensor0.debounce_time", "0");
    // The full repaint redraws both diagrams. TakeChanges then drops whatever was written so far,
    // so the drag's changes are read on their own.
    page.DisplayPageSensorExecute();
    main.TakeChanges();
    // The distance is chosen so the first sensor's arrow ends 18 into its diagram, which on its
    // own scale shows 355.
    first.Drag[stDebounce]->MoveBy(Qt::LeftButton, first.TimeImage->x() + 18 - first.Arrow[stDebounce]->x());
    EXPECT_EQ(first.Time[stDebounce]->CmpValueActual(), 355);

    // To x 31 on the second: 500 shown, committed once on release.
    second.Drag[stDebounce]->MoveBy(Qt::LeftButton, second.TimeImage->x() + 31 - second.Arrow[stDebounce]->x());
    // During the drag the value is shown at once: x 31 on the second scale is 500.
    EXPECT_EQ(second.Time[stDebounce]->CmpValueActual(), 500);
    // The first drag's release is drained, so the only change left is the second drag's single
    // commit of 500.
    first.Drag[stDebounce]->Release();
    main.TakeChanges();
    second.Drag[stDebounce]->Release();
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SENSOR.SENSOR1.DEBOUNCE_TIME", "500", true}}));
}

TEST_F(Dxr52Sample, TheSecondSensorsMenusWriteItsParametersAndValuesBeyondThemShowNothing)
{
    TSensorInput& second = Pages().sensor->Sensors[1];
    // The fifth mode entry writes 4, shows picture 4 and ticks itself.
    second.ModePopupMenu->actions()[4]->trigger();
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SENSOR.SENSOR1.MODE", "4", true}}));
    EXPECT_EQ(second.Mode->ImageIndex(), 4);
    EXPECT_TRUE(second.ModePopupMenu->actions()[4]->isChecked());

    // A function the menu does not offer: no picture, no ticked entry, the hint kept.
    const QString hint = second.Function->toolTip();
    // Function 6 is beyond this sensor's menu, so the function shows no picture (-1), no entry is
    // ticked, and the tooltip keeps its previous text.
    SetAndRefresh("sensor.sensor1.function", "6");
    EXPECT_EQ(second.Function->ImageIndex(), -1);
    for (const QAction* item : second.FunctionPopupMenu->actions())
        EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(second.Function->toolTip(), hint);
}

TEST_F(Dxr52Sample, TheSecondSwitchTabEditsTheSecondOutput)
{
    TDXR5xSwitchPage& page = *Pages().switch2;
    SetAndRefresh("switch.switch1.activation.good_auto_control", "1");
    // good_auto_control of switch 1 sets bit 9 of the second switch page's ActivationBits.
    ASSERT_NE(page.ActivationBits & (1u << 9), 0u);
    // Its button in the list stands after the sample's start of decoding and no read.
    TImageToolButton* entry = nullptr;
    // Looks for the visible list button showing image 9; if several match, the last one found is
    // kept.
    for (TImageToolButton* button : page.Switch1ActivationToolButton)
        if (!button->isHidden() && button->ImageIndex() == 9)
            entry = button;
    ASSERT_NE(entry, nullptr);
    // Clicking the condition's entry and then the output button clears it, writing one change of
    // 0.
    entry->click();
    page.Switch1ActivationOutputButton->click();
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SWITCH.SWITCH1.ACTIVATION.GOOD_AUTO_CONTROL", "0", true}}));

    // Four conditions fit the narrow list; a fifth widens it and lets it scroll.
    for (const auto& [events, panel, range] : std::initializer_list<std::tuple<std::vector<int>, int, int>>{
             {{1, 5, 0, 4}, 45, 121}, {{1, 5, 0, 4, 6, 7, 8, 9, 2, 3}, 61, 303}}) {
        for (int event = 0; event < SwitchEventCount; ++event) {
            const bool set = std::find(events.begin(), events.end(), event) != events.end();
            Set(SwitchConditionPath(1, true, event), set ? "1" : "0");
        }
        page.DisplayPageSwitchExecute(page.Sheet());
        page.SwitchZoomInFunctionPanelExecute(page.Sheet());
        EXPECT_EQ(page.Switch1ActivationPanel.panel->width(), panel) << events.size();
        EXPECT_EQ(page.Switch1ActivationToolBar->height(), range) << events.size();
    }

    // The pulse arrow: 45 of 180 pixels of a maximum of 1000.
    ASSERT_EQ(page.Switch1PulseWidth->CmpValueMaximum(), 1000);
    // Moves the arrow to 45 pixels past the pulse width's start. With 180 pixels for a maximum of
    // 1000, that is 45 / 180 × 1000 = 250.
    page.PulseWidthDrag->MoveBy(Qt::LeftButton,
                                page.Geometry.SwitchPulseWidthStart + 45 - page.Switch1PulseWidthArrow->x());
    EXPECT_EQ(page.Switch1PulseWidth->CmpValueActual(), 250);
    // The release commits the dragged value, so the parameter's actual value reads "250".
    page.PulseWidthDrag->Release();
    EXPECT_EQ(Actual("switch.switch1.pulse_duration"), "250");
}

// Opens the form through the manager, as the running program does, on the layout whose maxima were
// set to none, with the source filled with 7.
TEST(Dxr52Form, AMaximumOfNoneKeepsEveryArrowAtItsStartAndADragChangesNothing)
{
    const std::string layout = LayoutWithoutMaxima();
    ASSERT_FALSE(layout.empty());
    FakeSource source(layout);
    source.Fill("7");
    testsupport::FakeMainWindow main;
    DeviceGraphicalConfigurationManager manager;
    manager.SetMdiArea(main.MdiArea);
    // The DXR 52 form class is registered before the manager is asked for that type code; the cast
    // then checks the opened form's type.
    RegisterDXR52FormClass();
    main.show();
    manager.ShowFormForDeviceType(TGraphicConfigDXR52Form::TypeCode);
    auto* form = qobject_cast<TGraphicConfigDXR52Form*>(manager.OpenForm());
    ASSERT_NE(form, nullptr);
    const TDXR5xPages& p = form->Pages();
    for (TSensorInput& input : p.sensor->Sensors) {
        // With a maximum of 0, the debounce and delay-off arrows stay at the start of their range,
        // and a 40-pixel drag leaves the value at 7.
        ASSERT_EQ(input.Time[stDebounce]->CmpValueMaximum(), 0);
        for (const TSensorTime time : {stDebounce, stDelayOff}) {
            const int start = SensorTimeRange(input.Geometry, time).start;
            EXPECT_EQ(Relative(input, time), start) << input.TimeImage->objectName().toStdString() << " " << time;
            input.Drag[time]->MoveBy(Qt::LeftButton, 40);
            EXPECT_EQ(input.Time[time]->CmpValueActual(), 7);
            input.Drag[time]->Release();
        }
    }
    // Likewise, each switch page's pulse arrow stays at its start and a drag keeps 7. The empty
    // change list afterwards shows that no drag or release wrote anything.
    for (TDXR5xSwitchPage* page : p.Switches()) {
        EXPECT_EQ(page->Switch1PulseWidthArrow->x(), page->Geometry.SwitchPulseWidthStart) << page->Output;
        page->PulseWidthDrag->MoveBy(Qt::LeftButton, 45);
        EXPECT_EQ(page->Switch1PulseWidth->CmpValueActual(), 7) << page->Output;
        page->PulseWidthDrag->Release();
    }
    EXPECT_TRUE(main.TakeChanges().empty());
}

TEST_F(Dxr52Sample, EveryPageRendersFromTheSampleProject)
{
    // Each page in tab order must render to a non-null image, saved under its sheet's lower-case
    // object name.
    for (TFormPage* page : Pages().InTabOrder())
        EXPECT_FALSE(Render(page->Sheet(), page->Sheet()->objectName().toLower().toStdString()).isNull());
}
