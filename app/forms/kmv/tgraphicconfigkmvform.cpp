/*
 * Assembles the graphical form for one model. The constructor builds the tab control and creates
 * each page, either through the factory hook or as the default page, and adds the status pictures
 * when the model has them. All pages share pages_ by reference, so one page can reach another (the
 * Control page opens Logging). PagesInOrder drives language and component setup in a fixed order.
 * A changed parameter path goes through a table of path sections to the pages it touches.
 */
#include "tgraphicconfigkmvform.h"

#include "captiontable.h"
#include "devicegraphicalconfigurationmanager.h"
#include "kmvpictures.h"
#include "kmvsharedpages.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "qt/wincolor.h"
#include "refreshdispatch.h"
#include "statemarker.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"
#include "tkmvcontrolpage.h"
#include "tkmvloggingpage.h"
#include "tkmvmonitoringpage.h"
#include "tkmvoutputpage.h"
#include "tzeb_cfgbase.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QLabel>
#include <QTabWidget>

#include <algorithm>

namespace {

// The time controls of the sensor, as a changed path names them.
constexpr const char* SensorTimes[] = {"SENSOR.SENSOR0.DEBOUNCE_TIME", "SENSOR.SENSOR0.DELAY_ON_TIME",
                                       "SENSOR.SENSOR0.ACTIVATION_TIME", "SENSOR.SENSOR0.DELAY_OFF"};

template <class Page>
Page* Make(const TKMVPageFactory::Make<Page>& make, TGraphicConfigFormBase& form, const TKMVPages& pages,
           const TKMVFormModel& model)
{
    // Default pages get only the form and pages_. The model reaches them only through a factory
    // hook.
    return make ? make(form, pages, model) : new Page(form, pages);
}

// The switching modes of the limits as the Monitoring page shows them, for the switch legend.
std::function<int(int)> LimitModes(const TKMVPages& pages)
{
    // pages is captured by reference and read at call time, so the switch page sees the monitoring
    // page even though it asks later. It returns -1 when there is no monitoring page or the limit
    // is outside 0 to 1.
    return [&pages](int limit) {
        if (!pages.monitoring || limit < 0 || limit > 1)
            return -1;
        return int(pages.monitoring->Limit[std::size_t(limit)].Mode->CmpValueActual());
    };
}

} // namespace

TGraphicConfigKMVForm::TGraphicConfigKMVForm(QWidget* parent, const TKMVFormModel& model,
                                             const TKMVPageFactory& factory)
    : TGraphicConfigFormBase(parent), Model(model)
{
    setObjectName(Model.objectName);
    resize(585, 659);
    GraphicConfigPageControl = new QTabWidget(this);
    GraphicConfigPageControl->setObjectName("GraphicConfigPageControl");
    GraphicConfigPageControl->setGeometry(12, 166, 560, 401);
    GraphicConfigPageControl->setUsesScrollButtons(false);
    GraphicConfigPageControl->setElideMode(Qt::ElideRight);
    GraphicConfigPageControl->setIconSize(QSize(16, 16));
    SetPageControl(GraphicConfigPageControl);
    if (Model.Fieldbus()) {
        // Only the fieldbus models get this label, and it is hidden at once.
        ProfibusParameterColor = new QLabel(this);
        ProfibusParameterColor->setObjectName(QString::fromLatin1(Model.fieldbusLabelName));
        ProfibusParameterColor->setGeometry(304, 8, 10, 10);
        SetPanelColour(ProfibusParameterColor, plat::WinColor(Model.fieldbusColour));
        ProfibusParameterColor->hide();
    }

    // The output page is made only when the model has one. Otherwise pages_.output stays unset,
    // which PagesInOrder and both refresh paths rely on.
    pages_.control = Make(factory.control, *this, pages_, Model);
    pages_.logging = Make(factory.logging, *this, pages_, Model);
    pages_.monitoring = Make(factory.monitoring, *this, pages_, Model);
    if (Model.output)
        pages_.output = Make(factory.output, *this, pages_, Model);
    // Without hooks, sensor and switch are the shared TDXR5x pages. They receive pages_.shared,
    // not pages_, and are built from the models in kmvsharedpages.
    pages_.sensor = factory.sensor ? factory.sensor(*this, pages_, Model)
                                   : new TDXR5xSensorPage(*this, pages_.shared, KMVSensorPageModel(Model));
    pages_.switchPage = factory.switchPage ? factory.switchPage(*this, pages_, Model)
                                           : new TDXR5xSwitchPage(*this, pages_.shared, 0,
                                                                  KMVSwitchPageModel(Model, LimitModes(pages_)));

    // This runs after every page is built, so the recursive findChildren reaches each
    // configuration control on every page.
    if (Model.statusImages) {
        ComponentImageList = new plat::ImageList(16, 16, this);
        ComponentImageList->setObjectName(QStringLiteral("ComponentImageList"));
        AddKMVStatusPictures(*ComponentImageList);
        for (TZEB_CfgBase* control : findChildren<TZEB_CfgBase*>())
            control->SetCmpStatusImageList(ComponentImageList);
    }
    // Each tab starts with no image (index -1).
    for (int i = 0; i < GraphicConfigPageControl->count(); ++i)
        SetTabImageIndex(GraphicConfigPageControl->widget(i), -1);
    // The form opens on the switch page for Switch1 and on Control otherwise.
    GraphicConfigPageControl->setCurrentWidget(
        Model.firstPage == TKMVFormModel::FirstPage::Switch1 ? pages_.switchPage->Sheet() : pages_.control->Sheet());
}

std::vector<TFormPage*> TGraphicConfigKMVForm::PagesInOrder() const
{
    std::vector<TFormPage*> pages{pages_.control, pages_.logging, pages_.monitoring,
                                  pages_.output,  pages_.sensor,  pages_.switchPage};
    // Only a model without an output page has a null here, and std::erase removes it.
    std::erase(pages, nullptr);
    return pages;
}

void TGraphicConfigKMVForm::InitLanguageExecute(QObject*)
{
    // The window title is set first, then each page's texts in PagesInOrder's order.
    ApplyCaptions({{this, "GR_CFG_MAIN_WINDOW", Model.titleKey}});
    for (TFormPage* page : PagesInOrder())
        page->InitLanguage();
}

void TGraphicConfigKMVForm::InitComponentExecute(QObject*)
{
    for (TFormPage* page : PagesInOrder())
        page->InitComponent();
}

void TGraphicConfigKMVForm::RefreshAndDisplayGUIWithGivenParameterExecute(QObject*)
{
    // Sensor and switch are dereferenced without a check because the constructor always creates
    // them. Only output is optional.
    pages_.control->DisplayPageControlExecute();
    pages_.logging->DisplayPageLoggingExecute();
    pages_.monitoring->DisplayPageMonitoringExecute();
    if (pages_.output)
        pages_.output->DisplayPageOutputExecute();
    pages_.sensor->DisplayPageSensorExecute();
    TDXR5xSwitchPage* page = pages_.switchPage;
    page->DisplayPageSwitchExecute(page->Sheet());
    // The zoom of the function panel follows the page display.
    page->SwitchZoomInFunctionPanelExecute(page->Sheet());
}

void TGraphicConfigKMVForm::RefreshPagesForChangedParameter(std::string path)
{
    const TKMVPages& p = pages_;
    // Both a CONTROL change and a general SENSOR change redisplay these two pages together.
    const auto sensorAndControl = [&p] {
        p.sensor->DisplayPageSensorExecute();
        p.control->DisplayPageControlExecute();
    };
    TRefreshTable sections{
        {"CONTROL", [&](const std::string&, bool&) { sensorAndControl(); }},
        {"KMV_MEASUREMENT.VALUE_LOGGING", [&p](const std::string&, bool&) { p.logging->DisplayPageLoggingExecute(); }},
        {"KMV_MEASUREMENT.VALUE_MONITORING",
         [&p](const std::string&, bool&) { p.monitoring->DisplayPageMonitoringExecute(); }},
    };
    // Added only when the output page exists, so p.output is never null inside the lambda.
    if (p.output)
        sections.push_back({"KMV_MEASUREMENT.VALUE_OUTPUT.HOST",
                            [&p](const std::string&, bool&) { p.output->DisplayPageOutputExecute(); }});
    // A time repaints only the timing diagram; anything else of the sensor redisplays both pages.
    sections.push_back({"SENSOR", [&p](const std::string& changed, bool& handled) {
                            // A path that names none of the four time keys leaves handled false
                            // and falls through to the next SENSOR entry.
                            if (std::none_of(std::begin(SensorTimes), std::end(SensorTimes),
                                             [&](const char* key) { return PathContains(changed, key); }))
                                return;
                            handled = true;
                            TDXR5xSensorPage* sensor = p.sensor;
                            // The four time controls are reread first, then the arrow is
                            // positioned, the image cleared and the diagram repainted, in that
                            // order.
                            for (TZEB_CfgNumeric* time : {sensor->Sensor1DebounceTime, sensor->Sensor1DelayOnTime,
                                                          sensor->Sensor1ActiveTime, sensor->Sensor1DelayOffTime})
                                time->reInitFromCongigManager();
                            sensor->SetSensorDebounceArrowToActualPositionExecute(sensor->Sensor1TimeImage);
                            sensor->ClearSensorTimeExecute(sensor->Sensor1TimeImage);
                            sensor->PaintSensorDebounceTimeExecute(sensor->Sensor1TimeImage);
                        }});
    // This entry works as a pair with the one above through the shared bool. It redisplays
    // everything only when no time was handled, so the two must stay in this order.
    sections.push_back({"SENSOR", [&](const std::string&, bool& handled) {
                            if (!handled)
                                sensorAndControl();
                        }});
    sections.push_back(
        {"SWITCH", [&p](const std::string&, bool&) { p.switchPage->DisplayPageSwitchExecute(p.switchPage->Sheet()); }});
    // The lambdas capture locals by reference, so the table is run here, before those locals go
    // out of scope.
    RunRefreshSections(sections, path);
}

void RegisterKMVFormClass(const TKMVFormModel& model)
{
    // The model is captured by value, so each form the manager creates gets its own copy with the
    // default page factory.
    DeviceGraphicalConfigurationManager::RegisterFormClass(
        model.typeCode,
        [model](QWidget* parent) -> TGraphicConfigFormBase* { return new TGraphicConfigKMVForm(parent, model); });
}
