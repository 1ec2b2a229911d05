// The DXR 61 form's frame: its pages, its refresh dispatch, its bindings and captions, in the running
// program too.
#include "dxr61models.h"
#include "notingpages.h"
#include "tzeb_cfgbase.h"

#include <QTabWidget>

namespace {

// Makes the DXR 61's page set on noting's pages: output channel and laser present, communication
// pages for interfaces 0 and 2, a laser page, and a single switch page.
TDXR5xPageFactory NotingDxr61Pages()
{
    using namespace noting;
    TDXR5xPageFactory f;
    f.decode = Make<Decode, TDXR5xDecodePage>();
    f.output = Make<Output, TDXR5xOutputPage>(TDXR5xOutputPage::OutputChannel::Present);
    f.control = Make<Control, TDXR5xControlPage>(TDXR5xControlPage::Laser::Present);
    f.communication = Make<Communication, TDXR5xCommunicationPage>(0, "Communication");
    f.communication1 = Make<Communication, TDXR5xCommunicationPage>(2, "Communication1");
    f.referenceCode = Make<ReferenceCode, TDXR5xReferenceCodePage>();
    f.sensor = Make<Sensor, TDXR5xSensorPage>(TSensorPageModel{1, 2, 7});
    f.laser = Make<Laser, TDXR5xLaserPage>();
    f.switchPage = Make<Switch, TDXR5xSwitchPage>(0);
    return f;
}

} // namespace

// Nine tabs, with Communication1 right after Communication and Laser before the only switch tab,
// Switch1.
TEST(Dxr61Form, AChangedPathRedrawsWhatItsKeysName)
{
    TGraphicConfigDXR61Form form(nullptr, NotingDxr61Pages());
    std::vector<std::string> tabs;
    for (int i = 0; i < form.GraphicConfigPageControl->count(); ++i)
        tabs.push_back(form.GraphicConfigPageControl->widget(i)->objectName().toStdString());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Decode", "Output", "Control", "Communication", "Communication1",
                                              "ReferenceCode", "Sensor", "Laser", "Switch1"}));

    // A serial_2 protocol change redraws both communication pages.
    // CONTROL.DEACTIVATION.DECODE_TIMEOUT_TIME also redraws Decode and Sensor, and laser paths
    // redraw Control. The lower-case "laser.mode" redraws nothing, so paths are matched by case.
    const RefreshCase cases[] = {
        {"DECODE.CODE3.TYPE", {"Code3", "CodePropertyState"}},
        {"DECODE.PROPERTY.LABELS_TO_DECODE", {"OutputMonitor", "CodePropertyState"}},
        {"OUTPUT.FORMATTER_MODES.MESSAGE_MODE", {"OutputPropertyState", "Output"}},
        {"OUTPUT.CHANEL", {"OutputPropertyState"}},
        {"CONTROL.DEACTIVATION.DECODE_TIMEOUT_TIME", {"Decode", "CodePropertyState", "Sensor", "Control"}},
        {"COMMUNICATION.SERIAL_2.PROTOCOL", {"Communication Communication", "Communication Communication1"}},
        {"REFERENCE_CODE.INFO.REFCODE2.INFO", {"InfoLength ReferenceCode2CodeInfo", "ReferenceCode"}},
        {"SENSOR.SENSOR0.DEBOUNCE_TIME", {"DebounceArrow", "ClearTime", "PaintTime"}},
        {"SENSOR.SENSOR0.MODE", {"Sensor", "Control"}},
        {"LASER.MODE", {"Laser", "Control"}},
        {"LASER.NORMAL.ON_POSITION", {"Laser", "Control"}},
        {"SWITCH.SWITCH0.DELAY", {"Switch"}},
        {"laser.mode", {}},
    };
    for (const RefreshCase& c : cases) {
        Shown().clear();
        form.RefreshPagesForChangedParameter(c.path);
        EXPECT_EQ(Shown(), c.shown) << c.path;
    }

    Shown().clear();
    // InitExecute repaints both communication pages after Control, then ReferenceCode, Laser and
    // the switch page with its zoom-in.
    form.InitExecute(nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Decode", "Output", "Sensor", "Control", "Communication Communication",
                                                 "Communication Communication1", "ReferenceCode", "Laser", "Switch",
                                                 "SwitchZoomIn"}));
}

TEST_F(Dxr61Sample, BindsEveryControlToTheLayoutAndCaptionsInEachLanguage)
{
    // By the time the test body runs, the sample form is no longer initialising.
    EXPECT_FALSE(form->Initialising());
    ExpectEveryBoundPathInTheLayout();
    ExpectEveryCaptionInEachLanguage("gr_cfg_window_dxr_61_name");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("DXR 61 configuration"));
    // The fifth tab, the second interface's page, is captioned "Host interface 2".
    EXPECT_EQ(form->GraphicConfigPageControl->tabText(4), QStringLiteral("Host interface 2"));
}
