// The DXR 62 form: the DXR 52's two sensors and two switching outputs with the DXR 61's laser on the
// shared pages; its dispatch, captions, the seventh sensor function, the tabs it shares with the
// DXR 52 drawn alike, and every page drawn from the sample project.
#include "dxr52models.h"
#include "dxr62models.h"
#include "notingpages.h"
#include "qt/picturewidget.h"
#include "timagetoolbutton.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>

#include <map>
#include <set>

namespace {

using Change = testsupport::FakeMainWindow::Change;

// Makes the DXR 62's page set: the DXR 52's reference code argument and two switch pages, plus the
// DXR 61's output channel, laser control and laser page, with one communication page and sensor
// model {2, 6, 7}.
TDXR5xPageFactory NotingDxr62Pages()
{
    using namespace noting;
    TDXR5xPageFactory f;
    f.decode = Make<Decode, TDXR5xDecodePage>();
    f.output = Make<Output, TDXR5xOutputPage>(TDXR5xOutputPage::OutputChannel::Present);
    f.control = Make<Control, TDXR5xControlPage>(TDXR5xControlPage::Laser::Present);
    f.communication = Make<Communication, TDXR5xCommunicationPage>(0, "Communication");
    f.referenceCode = Make<ReferenceCode, TDXR5xReferenceCodePage>(QColor(), 2);
    f.sensor = Make<Sensor, TDXR5xSensorPage>(TSensorPageModel{2, 6, 7});
    f.laser = Make<Laser, TDXR5xLaserPage>();
    f.switchPage = Make<Switch, TDXR5xSwitchPage>(0);
    f.switch2 = Make<Switch, TDXR5xSwitchPage>(1);
    return f;
}

// A model's form on the sample project for as long as it lives.
struct OpenedSample : Dxr5xModelFixture {
    // Opens a model's form without TEST_F, calling SetUp on construction and TearDown on
    // destruction, so one test can open two models in turn. TestBody is empty because the base
    // test class declares it pure virtual.
    explicit OpenedSample(const Dxr5xModel& model) : Dxr5xModelFixture(model) { SetUp(); }
    ~OpenedSample() override { TearDown(); }
    void TestBody() override {}
    using Dxr5xModelFixture::form;
    using Dxr5xModelFixture::Pages;

    // The tab sheet as the user sees it.
    QImage Shot(TFormPage* page)
    {
        // Makes the sheet current and processes pending events before grabbing, so the grab shows
        // the tab as laid out and painted.
        form->GraphicConfigPageControl->setCurrentWidget(page->Sheet());
        QApplication::processEvents();
        return page->Sheet()->grab().toImage();
    }
};

} // namespace

TEST(Dxr62Form, NineTabsAndAChangedPathRedrawsWhatItsKeysName)
{
    TGraphicConfigDXR62Form form(nullptr, NotingDxr62Pages());
    std::vector<std::string> tabs;
    for (int i = 0; i < form.GraphicConfigPageControl->count(); ++i)
        tabs.push_back(form.GraphicConfigPageControl->widget(i)->objectName().toStdString());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Decode", "Output", "Control", "Communication", "ReferenceCode", "Sensor",
                                              "Laser", "Switch1", "Switch2"}));
    // The DXR 62 has a single host interface, so it has no second communication page.
    EXPECT_EQ(form.Pages().communication1, nullptr);
    // Sensor paths redraw as on the DXR 52, while LASER.MODE redraws the Laser and Control pages
    // as on the DXR 61. SENSOR.SENSOR1.FUNCTION redraws the Sensor and Control pages.
    const RefreshCase cases[] = {
        {"SENSOR.SENSOR1.DELAY_ON_TIME",
         {"DebounceArrow Sensor2TimeImage", "ClearTime Sensor2TimeImage", "PaintTime Sensor2TimeImage"}},
        {"SENSOR.SENSOR0.ACTIVATION_TIME", {"DebounceArrow", "ClearTime", "PaintTime"}},
        {"SENSOR.SENSOR1.MODE", {"Sensor", "Control"}},
        {"SENSOR.SENSOR1.FUNCTION", {"Sensor", "Control"}},
        {"SWITCH.SWITCH1.DELAY", {"Switch2"}},
        {"SWITCH.SWITCH0.DELAY", {"Switch"}},
        {"SWITCH", {"Switch", "Switch2"}},
        {"LASER.MODE", {"Laser", "Control"}},
        {"COMMUNICATION.SERIAL_0.BAUDRATE", {"Communication Communication"}},
    };
    for (const RefreshCase& c : cases) {
        Shown().clear();
        form.RefreshPagesForChangedParameter(c.path);
        EXPECT_EQ(Shown(), c.shown) << c.path;
    }
    Shown().clear();
    form.InitExecute(nullptr);
    // InitExecute covers the laser page and both switch pages, each switch page followed by its
    // zoom-in.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Decode", "Output", "Sensor", "Control", "Communication Communication",
                                                 "ReferenceCode", "Laser", "Switch", "SwitchZoomIn", "Switch2",
                                                 "SwitchZoomIn2"}));
}

TEST_F(Dxr62Sample, BindsEveryControlAndCaptionsInEachLanguage)
{
    ExpectEveryBoundPathInTheLayout();
    ExpectEveryCaptionInEachLanguage("gr_cfg_window_dxr_62_name");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("DXR 62 configuration"));
    const TDXR5xPages& p = Pages();
    QTabWidget* tabs = form->GraphicConfigPageControl;
    // Tabs 7 and 8 carry the captions of switch0 and switch1, as do each switch page's port image
    // and the reference code's two buttons. Each button brings forward its own tab.
    EXPECT_EQ(tabs->tabText(7), LangText("CONFIGURATION", "switch.switch0"));
    EXPECT_EQ(tabs->tabText(8), LangText("CONFIGURATION", "switch.switch1"));
    EXPECT_EQ(p.switchPage->Switch1PortImage->toolTip(), LangText("CONFIGURATION", "switch.switch0"));
    EXPECT_EQ(p.switch2->Switch1PortImage->toolTip(), LangText("CONFIGURATION", "switch.switch1"));
    EXPECT_EQ(p.referenceCode->ReferenceCodeSwitch1->toolTip(), LangText("CONFIGURATION", "switch.switch0"));
    EXPECT_EQ(p.referenceCode->ReferenceCodeSwitch2->toolTip(), LangText("CONFIGURATION", "switch.switch1"));
    p.referenceCode->ReferenceCodeSwitch2Click();
    EXPECT_EQ(tabs->currentIndex(), 8);
    p.referenceCode->ReferenceCodeSwitch1Click();
    EXPECT_EQ(tabs->currentIndex(), 7);
    EXPECT_EQ(p.sensor->Sensors[1].FunctionPopupMenu->actions()[6]->text(),
              LangText("CONFIGURATION", "sensor.sensor1.function.auto_act_deact_autostart"));
}

TEST_F(Dxr62Sample, TheSeventhFunctionIsASelectionAndValuesBeyondItShowNothing)
{
    TSensorInput& first = Pages().sensor->Sensors[0];
    SetAndRefresh("sensor.sensor0.function", "6");
    EXPECT_EQ(first.Function->ImageIndex(), 6);
    const QList<QAction*> items = first.FunctionPopupMenu->actions();
    // The function menu has seven entries. For value 6 the seventh is ticked, its picture is 6,
    // and the tooltip is the entry's text.
    ASSERT_EQ(items.size(), 7);
    EXPECT_TRUE(items[6]->isChecked());
    EXPECT_EQ(first.Function->toolTip(), items[6]->text());

    // A value the menu does not offer: no picture, nothing ticked, the hint kept.
    SetAndRefresh("sensor.sensor0.function", "7");
    // 7 lies beyond the menu, so there is no picture, nothing is ticked, and the tooltip keeps the
    // last entry's text. Mode 6 likewise shows no picture.
    EXPECT_EQ(first.Function->ImageIndex(), -1);
    for (const QAction* item : items)
        EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(first.Function->toolTip(), items[6]->text());
    SetAndRefresh("sensor.sensor0.mode", "6");
    EXPECT_EQ(first.Mode->ImageIndex(), -1);

    // The second input's seventh entry writes 6.
    main.TakeChanges();
    Pages().sensor->Sensors[1].FunctionPopupMenu->actions()[6]->trigger();
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SENSOR.SENSOR1.FUNCTION", "6", true}}));
    EXPECT_EQ(Pages().sensor->Sensors[1].Function->ImageIndex(), 6);
}

// The DXR 52's shots are taken in an inner scope, so its form is torn down before the DXR 62's is
// opened.
TEST(Dxr62Form, TheTabsItSharesWithTheDxr52AreDrawnAlike)
{
    // The sample readers hold the same values outside the laser.
    std::map<std::string, QImage> dxr52;
    {
        OpenedSample sample(Dxr52Model);
        ASSERT_NE(sample.form, nullptr);
        const TDXR5xPages& p = sample.Pages();
        for (TFormPage* page :
             std::initializer_list<TFormPage*>{p.communication, p.referenceCode, p.switchPage, p.switch2})
            dxr52[page->Sheet()->objectName().toStdString()] = sample.Shot(page);
    }
    OpenedSample sample(Dxr62Model);
    ASSERT_NE(sample.form, nullptr);
    const TDXR5xPages& p = sample.Pages();
    for (TFormPage* page :
         std::initializer_list<TFormPage*>{p.communication, p.referenceCode, p.switchPage, p.switch2}) {
        const std::string name = page->Sheet()->objectName().toStdString();
        const QImage shot = sample.Shot(page);
        // The sizes are compared first, so a mismatch stops before the pixel comparison. A name
        // missing from the map compares against an empty image and fails here.
        ASSERT_EQ(shot.size(), dxr52[name].size()) << name;
        // The shared tabs must match the DXR 52's pixel for pixel.
        EXPECT_TRUE(shot == dxr52[name]) << name;
    }
}

TEST_F(Dxr62Sample, EveryPageRendersFromTheSampleProject)
{
    for (TFormPage* page : Pages().InTabOrder()) {
        const QImage shot = Render(page->Sheet(), page->Sheet()->objectName().toLower().toStdString());
        ASSERT_FALSE(shot.isNull());
        // Drawn: more than the background and a frame.
        std::set<QRgb> colours;
        // Samples every third pixel from row 60 down. More than 8 distinct colours means the page
        // drew more than its background and a frame.
        for (int y = 60; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 8u) << page->Sheet()->objectName().toStdString();
    }
}
