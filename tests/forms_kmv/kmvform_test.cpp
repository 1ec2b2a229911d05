// The frame of the positioning forms: the four models, their tabs and first pages, the captions and
// which pages a changed path redraws.
#include "kmvfixture.h"
#include "kmvsharedpages.h"
#include "langreader.h"
#include "lib/packedfile.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "qt/wincolor.h"
#include "statemarker.h"
#include "support/qt/notingsharedpages.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"
#include "tkmvcontrolpage.h"
#include "tkmvloggingpage.h"
#include "tkmvmonitoringpage.h"
#include "tkmvoutputpage.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTabWidget>

#include <string>
#include <vector>

namespace {

// A reference to the shared noting list. These pages and the noting sensor and switch pages append
// to the same vector, so the order across pages can be checked.
std::vector<std::string>& g_shown = testsupport::NotedDisplays();

// Pages that note which of their displays run.
struct Control : TKMVControlPage {
    using TKMVControlPage::TKMVControlPage;
    // Records the page's name in place of drawing it.
    void DisplayPageControlExecute() override { g_shown.push_back("Control"); }
};
struct Logging : TKMVLoggingPage {
    using TKMVLoggingPage::TKMVLoggingPage;
    void DisplayPageLoggingExecute() override { g_shown.push_back("Logging"); }
};
struct Monitoring : TKMVMonitoringPage {
    using TKMVMonitoringPage::TKMVMonitoringPage;
    void DisplayPageMonitoringExecute() override { g_shown.push_back("Monitoring"); }
};
struct Output : TKMVOutputPage {
    using TKMVOutputPage::TKMVOutputPage;
    void DisplayPageOutputExecute() override { g_shown.push_back("Output"); }
};
using Sensor = testsupport::NotingSensorPage;
using Switch = testsupport::NotingSwitchPage;

// Builds a factory function that creates the noting subclass. It passes on the form and the pages
// and ignores the model.
template <class Page, class Base>
TKMVPageFactory::Make<Base> Noting()
{
    return [](TGraphicConfigFormBase& form, const TKMVPages& pages, const TKMVFormModel&) -> Base* {
        return new Page(form, pages);
    };
}

// A factory for all six pages that only note their displays. The sensor and switch pages are built
// from the page models derived from the form model.
TKMVPageFactory NotingPages()
{
    TKMVPageFactory factory;
    factory.control = Noting<Control, TKMVControlPage>();
    factory.logging = Noting<Logging, TKMVLoggingPage>();
    factory.monitoring = Noting<Monitoring, TKMVMonitoringPage>();
    factory.output = Noting<Output, TKMVOutputPage>();
    factory.sensor = [](TGraphicConfigFormBase& form, const TKMVPages& pages,
                        const TKMVFormModel& model) -> TDXR5xSensorPage* {
        return new Sensor(form, pages.shared, KMVSensorPageModel(model));
    };
    factory.switchPage = [](TGraphicConfigFormBase& form, const TKMVPages& pages,
                            const TKMVFormModel& model) -> TDXR5xSwitchPage* {
        return new Switch(form, pages.shared, 0, KMVSwitchPageModel(model, nullptr));
    };
    return factory;
}

// Collects the tabs' object names in tab order, so whole tab lists compare as vectors.
std::vector<std::string> TabNames(const QTabWidget& tabs)
{
    std::vector<std::string> names;
    for (int i = 0; i < tabs.count(); ++i)
        names.push_back(tabs.widget(i)->objectName().toStdString());
    return names;
}

using KmvForm = KmvFixture;

} // namespace

// For each of the four models, checks the object name, the tab list, the first page, whether the
// form has status images, and the hidden Profibus colour label on the fieldbus models.
TEST_F(KmvForm, EachModelHasItsTabsNameAndFirstPage)
{
    struct Case {
        std::uint16_t code;
        const char* name;
        std::vector<std::string> tabs;
        const char* first;
        bool statusImages;
        const char* colourLabel;
    };
    const std::vector<std::string> ssi{"Control", "Logging", "Monitoring", "Output", "Sensor", "Switch1"};
    const std::vector<std::string> fieldbus{"Control", "Logging", "Monitoring", "Sensor", "Switch1"};
    const Case cases[] = {
        {0x471, "GraphicConfigKMV47Form", ssi, "Control", false, nullptr},
        {0x441, "GraphicConfigKMV44Form", fieldbus, "Control", false, "KMV44ProfibusParameterColor"},
        {0x1201, "GraphicConfigTQ20SSIForm", ssi, "Control", true, nullptr},
        {0x1202, "GraphicConfigTQ20PBForm", fieldbus, "Switch1", true, "TQ20ProfibusParameterColor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGraphicConfigKMVForm* form = Open(c.code);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName().toStdString(), c.name);
        EXPECT_EQ(TabNames(*form->GraphicConfigPageControl), c.tabs);
        EXPECT_EQ(form->GraphicConfigPageControl->currentWidget()->objectName().toStdString(), c.first);
        // The output page exists exactly for the six-tab models.
        EXPECT_EQ(form->Pages().output != nullptr, c.tabs.size() == 6);
        // Every configuration control takes its state pictures from the form's list on the TQ20 forms.
        ASSERT_EQ(form->ComponentImageList != nullptr, c.statusImages);
        for (TZEB_CfgBase* control : form->findChildren<TZEB_CfgBase*>())
            EXPECT_EQ(control->CmpStatusImageList(), form->ComponentImageList) << control->objectName().toStdString();
        if (c.colourLabel) {
            ASSERT_NE(form->ProfibusParameterColor, nullptr);
            EXPECT_EQ(form->ProfibusParameterColor->objectName().toStdString(), c.colourLabel);
            EXPECT_FALSE(form->ProfibusParameterColor->isVisible());
            // The label is not shown, but it still carries the colour 149, 224, 238.
            EXPECT_EQ(PanelColour(form->ProfibusParameterColor), QColor(149, 224, 238));
        } else {
            EXPECT_EQ(form->ProfibusParameterColor, nullptr);
        }
        // Opening reads every value and writes none.
        EXPECT_TRUE(main.changes.empty());
        EXPECT_TRUE(source.writes.empty());
        EXPECT_TRUE(manager->ReinitialiseForm());
        EXPECT_TRUE(main.changes.empty());
        EXPECT_TRUE(source.writes.empty());
    }
}

// The subwindow fills 788 by 682 at the origin, and every bound control of the four pages names
// the path it is bound to.
TEST_F(KmvForm, FillsTheMainWindowsFreeAreaAndBindsEveryControl)
{
    TGraphicConfigKMVForm* form = Open();
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->geometry(), QRect(0, 0, 788, 682));
    EXPECT_EQ(form->GraphicConfigPageControl->geometry(), QRect(110, 125, 560, 401));
    // Initialising is over after the form opens, so the edit below counts as the user's.
    EXPECT_FALSE(form->Initialising());

    const TKMVPages& p = form->Pages();
    for (TFormPage* page : std::initializer_list<TFormPage*>{p.control, p.logging, p.monitoring, p.output})
        for (const TBinding& row : page->Bindings()) {
            EXPECT_EQ(row.control->CmpCfgManName(), row.path);
            EXPECT_NE(source.FindParameter(row.path), nullptr) << row.path;
        }
    // A user's edit: the control writes, the entry hears it once with the refresh flag.
    p.control->ControlTimeout->SetCmpValueActual(2500);
    EXPECT_EQ(main.TakeChanges(),
              (std::vector<testsupport::FakeMainWindow::Change>{{"KMV_MEASUREMENT.CONTROL.TIMEOUT", "2500", true}}));
}

// For each changed path, checks which page displays run and in what order. A path with both
// matching keys runs both rows, and the lower-case path runs none.
TEST_F(KmvForm, AChangedPathRedrawsThePagesItNames)
{
    struct Case {
        const char* path;
        std::vector<std::string> shown;
    };
    const std::vector<Case> common{
        {"SENSOR.SENSOR0.DELAY_OFF", {"DebounceArrow", "ClearTime", "PaintTime"}},
        {"SENSOR.SENSOR0.DEBOUNCE_TIME", {"DebounceArrow", "ClearTime", "PaintTime"}},
        {"SENSOR.SENSOR0.MODE", {"Sensor", "Control"}},
        {"SENSOR.SENSOR0.INVERSION", {"Sensor", "Control"}},
        {"KMV_MEASUREMENT.CONTROL.START_MODE", {"Sensor", "Control"}},
        // Both keys and no time: both rows run.
        {"SENSOR.CONTROL", {"Sensor", "Control", "Sensor", "Control"}},
        {"KMV_MEASUREMENT.VALUE_LOGGING.SCALING_FACTOR", {"Logging"}},
        // The limit's switching mode is also the switch legend's.
        {"KMV_MEASUREMENT.VALUE_MONITORING.LIMIT_1.SWITCH_MODE", {"Monitoring", "Switch"}},
        {"SWITCH.SWITCH0.ACTIVATION.LIMIT_1_HIT", {"Switch"}},
        {"kmv_measurement.control.start_mode", {}},
    };
    const char* output = "KMV_MEASUREMENT.VALUE_OUTPUT.HOST.FORMAT.OUTPUT_MODUL.MODUL_3.FUNCTION";
    for (const std::uint16_t code : KMVFormTypeCodes) {
        const TKMVFormModel model = *KMVFormModel(code);
        SCOPED_TRACE(model.objectName.toStdString());
        // Built directly with no parent and with the noting factory, outside the manager, so only
        // the displays are observed.
        TGraphicConfigKMVForm form(nullptr, model, NotingPages());
        std::vector<Case> cases = common;
        // The fieldbus models have no output telegram to redraw.
        cases.push_back({output, model.output ? std::vector<std::string>{"Output"} : std::vector<std::string>{}});
        for (const Case& c : cases) {
            g_shown.clear();
            form.RefreshPagesForChangedParameter(c.path);
            EXPECT_EQ(g_shown, c.shown) << c.path;
        }
        g_shown.clear();
        // InitExecute runs every display once in a fixed order. Output is dropped for models
        // without an output page.
        form.InitExecute(nullptr);
        std::vector<std::string> all{"Control", "Logging", "Monitoring", "Output", "Sensor", "Switch", "SwitchZoomIn"};
        if (!model.output)
            std::erase(all, "Output");
        EXPECT_EQ(g_shown, all);
    }
}

// With no texts for the forms, the captions show their keys; with the English file, the translated
// texts.
TEST_F(KmvForm, CaptionsComeFromTheLanguageTextsAndShowTheirKeysWithoutThem)
{
    const testsupport::TempDir dir;
    {
        // A language file without the forms' texts.
        const LangReader empty(WritePacked(dir, "lang.cfg", "{ \"CONFIGURATION\" \"Parameters\" }\n"));
        TGraphicConfigKMVForm* kmv44 = Open(0x441);
        EXPECT_EQ(kmv44->windowTitle(), QStringLiteral("gr_cfg_window_kmv_47_name"));
        EXPECT_EQ(kmv44->GraphicConfigPageControl->tabText(2), QStringLiteral("kmv_measurement.value_monitoring"));
        EXPECT_EQ(kmv44->Pages().monitoring->MonitoringMinMaxDurationUnit->text(),
                  QStringLiteral("kmv_4x_measurement_logging_measurements"));
        TGraphicConfigKMVForm* kmv47 = Open(0x471);
        QAction* character = kmv47->Pages().output->OutputHeaderMenuItem[1];
        EXPECT_EQ(character->text(),
                  QStringLiteral("kmv_measurement.value_output.host.format.output_modul.modul_1.mode.character..."));
        // Set afresh each time: the dots do not pile up.
        manager->ReinitialiseForm();
        EXPECT_TRUE(character->text().endsWith(QStringLiteral("character...")));
    }
    const LangReader english(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    TGraphicConfigKMVForm* tq = Open(0x1201);
    EXPECT_EQ(tq->windowTitle(), QStringLiteral("TQ20 SSI configuration"));
    const TKMVPages& p = tq->Pages();
    EXPECT_EQ(p.control->ControlActivationLabel->text(), QStringLiteral("Start mode"));
    EXPECT_EQ(p.output->OutputHeaderMenuItem[11]->text(), QStringLiteral("Polling state"));
    // The two units of a number of measurements come from the window's section.
    EXPECT_EQ(p.monitoring->MonitoringMinMaxDurationUnit->text(), QStringLiteral("measurements"));
    EXPECT_EQ(Open(0x1202)->windowTitle(), QStringLiteral("TQ20 PB configuration"));
}
