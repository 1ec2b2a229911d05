#include "tdxr5xsensorpage.h"

#include "dragarrow.h"
#include "qt/picturewidget.h"
#include "refreshdispatch.h"
#include "tdxr5xcontrolpage.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

TSensorDiagramGeometry TSensorDiagramGeometry::Of(int width, int height, int arrowHeight)
{
    TSensorDiagramGeometry g;
    g.SensorTimeLowY = height - 2 * g.SensorTimeTop - 1;
    const int quarter = (width - 5 * g.SensorTimeGap) / 4;
    g.SensorDebounceWidth = quarter - g.SensorDebounceStart;
    g.SensorDebounceMarkY = g.SensorTimeTop - 2;
    g.SensorDelayOnStart = g.SensorDebounceStart + g.SensorDebounceWidth;
    g.SensorDelayOnWidth = quarter;
    g.SensorDelayOnMarkY = g.SensorTimeLowY + arrowHeight + 5;
    g.SensorSignalStart = g.SensorDelayOnStart + g.SensorDelayOnWidth;
    g.SensorSignalWidth = g.SensorDelayOnWidth;
    g.SensorSignalMarkY = g.SensorDebounceMarkY;
    g.SensorDelayOffStart = g.SensorSignalStart + g.SensorSignalWidth;
    g.SensorDelayOffWidth = g.SensorSignalWidth;
    g.SensorDelayOffMarkY = g.SensorDelayOnMarkY;
    return g;
}

TDXR5xSensorPage::TDXR5xSensorPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, int functionItems)
    : TFormPage(form, "Sensor", QStringLiteral("Sensor")), pages_(pages)
{
    SensorGroupBox = Named<QGroupBox>(Sheet(), "SensorGroupBox", {10, 6, 532, 333});
    QWidget* box = SensorGroupBox;
    SensorImage = NamedPicture(box, "SensorImage", {2, 15, 528, 316});
    Sensor1EnabledImage = NamedPicture(box, "Sensor1EnabledImage", {5, 87, 16, 16});
    Sensor1EnabledImageLabel = Named<QLabel>(box, "Sensor1EnabledImageLabel", {5, 105, 30, 17});
    Sensor1EnabledImageLabel->setText(QStringLiteral("S 1"));
    Sensor1TimeImage = NamedPicture(box, "Sensor1TimeImage", {210, 51, 215, 84});

    Sensor1Inversion = Named<TZEB_CfgBit>(box, "Sensor1Inversion");
    Sensor1Inversion->SetCmpLabelSize(0);
    Sensor1Inversion->move(50, 140);
    const auto time = [box](const char* name, int left, int top, int increment) {
        auto* control = Named<TZEB_CfgNumeric>(box, name);
        control->SetCmpLabelSize(0);
        control->SetCmpComponentSize(64);
        control->SetCmpValueIncrement(increment);
        control->move(left, top);
        return control;
    };
    Sensor1DebounceTime = time("Sensor1DebounceTime", 206, 34, 10);
    Sensor1DelayOnTime = time("Sensor1DelayOnTime", 206, 125, 1000);
    Sensor1ActiveTime = time("Sensor1ActiveTime", 322, 34, 1000);
    Sensor1DelayOffTime = time("Sensor1DelayOffTime", 322, 125, 1000);
    Sensor1DebounceTimeLabel = Named<QLabel>(box, "Sensor1DebounceTimeLabel", {206, 175, 110, 17});
    Sensor1DelayOnTimeLabel = Named<QLabel>(box, "Sensor1DelayOnTimeLabel", {206, 195, 110, 17});
    Sensor1ActiveTimeLabel = Named<QLabel>(box, "Sensor1ActiveTimeLabel", {322, 175, 110, 17});
    Sensor1DelayOffTimeLabel = Named<QLabel>(box, "Sensor1DelayOffTimeLabel", {322, 195, 110, 17});
    Sensor1ModeLabel = Named<QLabel>(box, "Sensor1ModeLabel", {113, 50, 110, 17});
    Sensor1FunctionLabel = Named<QLabel>(box, "Sensor1FunctionLabel", {440, 50, 110, 17});

    Sensor1ModeErrorPanel = AddMarker(box, "Sensor1ModeErrorPanel", "Sensor1ModeErrorImage", SensorGroupBox);
    Sensor1ModeErrorPanel.panel->setGeometry(113, 72, 64, 44);
    Sensor1FunctionErrorPanel =
        AddMarker(box, "Sensor1FunctionErrorPanel", "Sensor1FunctionErrorImage", SensorGroupBox);
    Sensor1FunctionErrorPanel.panel->setGeometry(457, 72, 64, 44);
    Sensor1ModePopupMenu = NamedMenu(Sheet(), "Sensor1ModePopupMenu", "Sensor1ModeMenuItem", ModeItems);
    Sensor1FunctionPopupMenu = NamedMenu(Sheet(), "Sensor1FunctionPopupMenu", "Sensor1FunctionMenuItem", functionItems);
    const auto dropDown = [](const TStateMarker& marker, const char* name, QMenu* menu) {
        auto* button = Named<QToolButton>(marker.panel, name);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMenu(menu);
        button->setGeometry(18, 3, 44, 38);
        return button;
    };
    Sensor1Mode = dropDown(Sensor1ModeErrorPanel, "Sensor1Mode", Sensor1ModePopupMenu);
    Sensor1Function = dropDown(Sensor1FunctionErrorPanel, "Sensor1Function", Sensor1FunctionPopupMenu);
    Sensor1DebounceArrow = CreateArrowImage(box, "Sensor1DebounceArrow", 210, 65);
    Sensor1ActiveArrow = CreateArrowImage(box, "Sensor1ActiveArrow", 210, 65);
    Sensor1DelayOnArrow = CreateArrowImage(box, "Sensor1DelayOnArrow", 210, 112);
    Sensor1DelayOffArrow = CreateArrowImage(box, "Sensor1DelayOffArrow", 210, 112);

    Geometry = TSensorDiagramGeometry::Of(Sensor1TimeImage->width(), Sensor1TimeImage->height(),
                                          Sensor1DelayOnArrow->height());

    Caption(Sheet(), "CONFIGURATION", "sensor");
    Caption(Sensor1EnabledImage, "CONFIGURATION", "sensor.sensor0", TCaption::Kind::Hint);
    Caption(Sensor1ModeLabel, "CONFIGURATION", "sensor.sensor0.mode");
    const QList<QAction*> modes = Sensor1ModePopupMenu->actions();
    Caption(modes[0], "CONFIGURATION", "sensor.sensor0.mode.disabled");
    Caption(modes[1], "CONFIGURATION", "sensor.sensor0.mode.output_is_input");
    Caption(Sensor1DebounceTimeLabel, "CONFIGURATION", "sensor.sensor0.debounce_time");
    Caption(Sensor1DelayOnTimeLabel, "CONFIGURATION", "sensor.sensor0.delay_on_time");
    Caption(Sensor1ActiveTimeLabel, "CONFIGURATION", "sensor.sensor0.activation_time");
    Caption(Sensor1DelayOffTimeLabel, "CONFIGURATION", "sensor.sensor0.delay_off");
    Caption(Sensor1FunctionLabel, "CONFIGURATION", "sensor.sensor0.function");
    static constexpr const char* functions[] = {"none",
                                                "enable_label_decoder",
                                                "teach_in_ref_code",
                                                "auto_config",
                                                "act_deact_label_polling",
                                                "act_deact_label_teach_in_label_polling",
                                                "auto_act_deact_autostart"};
    const QList<QAction*> items = Sensor1FunctionPopupMenu->actions();
    for (int i = 0; i < items.size() && i < int(std::size(functions)); ++i)
        Caption(items[i], "CONFIGURATION", std::string("sensor.sensor0.function.") + functions[i]);

    Bind(Sensor1Inversion, "sensor.sensor0.inversion");
    Bind(Sensor1DebounceTime, "sensor.sensor0.debounce_time");
    Bind(Sensor1DelayOnTime, "sensor.sensor0.delay_on_time");
    Bind(Sensor1ActiveTime, "sensor.sensor0.activation_time");
    Bind(Sensor1DelayOffTime, "sensor.sensor0.delay_off");
}

void TDXR5xSensorPage::InitComponent()
{
    BindControl(*Sensor1Inversion, bindings_.front().path);
    ResetStateMarker(Sensor1ModeErrorPanel, NeutralColour(SensorGroupBox));
    for (size_t i = 1; i < bindings_.size(); ++i)
        BindControl(*bindings_[i].control, bindings_[i].path);
    ResetStateMarker(Sensor1FunctionErrorPanel, NeutralColour(SensorGroupBox));
}

void TDXR5xSensorPage::DisplayPageSensorExecute()
{
    DisplayFrame("sensor", BoundControls(), nullptr);
}

void TDXR5xSensorPage::SetSensorDebounceArrowToActualPositionExecute(QObject*) {}

void TDXR5xSensorPage::ClearSensorTimeExecute(QObject*) {}

void TDXR5xSensorPage::PaintSensorDebounceTimeExecute(QObject*) {}

void TDXR5xSensorPage::RefreshSection(const std::string& path, bool& handled)
{
    bool time = false;
    for (const char* key : {"SENSOR.SENSOR0.DEBOUNCE_TIME", "SENSOR.SENSOR0.DELAY_ON_TIME",
                            "SENSOR.SENSOR0.ACTIVATION_TIME", "SENSOR.SENSOR0.DELAY_OFF"})
        time = time || PathContains(path, key);
    if (time) {
        for (TZEB_CfgNumeric* control :
             {Sensor1DebounceTime, Sensor1DelayOnTime, Sensor1ActiveTime, Sensor1DelayOffTime})
            control->reInitFromCongigManager();
        handled = true;
        SetSensorDebounceArrowToActualPositionExecute(Sensor1TimeImage);
        ClearSensorTimeExecute(Sensor1TimeImage);
        PaintSensorDebounceTimeExecute(Sensor1TimeImage);
    }
    if (!handled) {
        DisplayPageSensorExecute();
        pages_.control->DisplayPageControlExecute();
    }
}
