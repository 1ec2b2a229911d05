// The DXR 64 form's frame: its pages, its refresh dispatch, its bindings and captions, the controls
// in the fieldbus colour, and every page drawn from the sample project's reader.
#include "dxr64models.h"
#include "notingpages.h"
#include "qt/picturewidget.h"
#include "qt/wincolor.h"
#include "tzeb_cfgbase.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>

#include <set>

namespace {

// Fills the DXR 64 page slots with noting pages, whose drawing is recorded in Shown(), and leaves
// both communication slots unset, so the form gets no host interface pages.
TDXR5xPageFactory NotingDxr64Pages()
{
    using namespace noting;
    TDXR5xPageFactory f;
    f.decode = Make<Decode, TDXR5xDecodePage>();
    // The arguments choose each page's variant: the output channel and the control page's laser
    // are present, and the laser page has no reflector characters.
    f.output = Make<Output, TDXR5xOutputPage>(TDXR5xOutputPage::OutputChannel::Present);
    f.control = Make<Control, TDXR5xControlPage>(TDXR5xControlPage::Laser::Present);
    f.referenceCode = Make<ReferenceCode, TDXR5xReferenceCodePage>();
    f.sensor = Make<Sensor, TDXR5xSensorPage>(TSensorPageModel{1, 2, 7});
    f.laser = Make<Laser, TDXR5xLaserPage>(TDXR5xLaserPage::ReflectorCharacters::Absent);
    f.switchPage = Make<Switch, TDXR5xSwitchPage>(0);
    return f;
}

// Marked widgets are compared with this colour in both their window and their base palette roles.
const QColor Fieldbus = plat::WinColor(0xEEE095);

} // namespace

TEST(Dxr64Form, SevenTabsAndAChangedPathRedrawsWhatItsKeysName)
{
    // The form is built with no parent and the noting pages, and no sample project is loaded; the
    // tab order is read from each tab widget's object name.
    TGraphicConfigDXR64Form form(nullptr, NotingDxr64Pages());
    std::vector<std::string> tabs;
    for (int i = 0; i < form.GraphicConfigPageControl->count(); ++i)
        tabs.push_back(form.GraphicConfigPageControl->widget(i)->objectName().toStdString());
    EXPECT_EQ(tabs,
              (std::vector<std::string>{"Decode", "Output", "Control", "ReferenceCode", "Sensor", "Laser", "Switch1"}));
    EXPECT_EQ(form.Pages().communication, nullptr);
    EXPECT_EQ(form.Pages().communication1, nullptr);

    // Each case pairs a changed path with the pages it draws, in order. A page may appear twice,
    // as the sensor activation character draws Sensor and Control twice, and an empty list means
    // nothing is drawn.
    const RefreshCase cases[] = {
        {"OUTPUT.FORMATTER_MODES.LABEL_OUTPUT", {"OutputPropertyState", "Output"}},
        {"OUTPUT.FORMATTER_MODES.QUALITY_MODE", {"OutputPropertyState"}},
        {"OUTPUT.FORMATTER_MODES.OUTPUT_LENGTH_MODE", {"OutputPropertyState"}},
        {"CONTROL.DEACTIVATION.OUTPUT_MODE", {"Output", "Sensor", "Control"}},
        {"CONTROL.ACTIVATION.SENSOR0_CHAR_ON", {"Sensor", "Control", "Sensor", "Control"}},
        {"SENSOR.SENSOR0.DELAY_OFF", {"DebounceArrow", "ClearTime", "PaintTime"}},
        {"SENSOR.SENSOR0.ACTIVATION_TIME", {"DebounceArrow", "ClearTime", "PaintTime"}},
        {"DECODE.CODE8.LENGTH1", {"Code8", "CodePropertyState"}},
        {"REFERENCE_CODE.INFO.REFCODE1.INFO", {"InfoLength ReferenceCode1CodeInfo", "ReferenceCode"}},
        {"LASER.REFLECTOR.DEBOUNCING", {"Laser", "Control"}},
        {"SWITCH.SWITCH0.ACTIVATION.GOOD_READ", {"Switch"}},
        // No host interface to redraw.
        {"COMMUNICATION.SERIAL_0.PROTOCOL", {}},
    };
    for (const RefreshCase& c : cases) {
        // Shown() collects across calls, so it is emptied before each path and only that path's
        // draws are compared.
        Shown().clear();
        form.RefreshPagesForChangedParameter(c.path);
        EXPECT_EQ(Shown(), c.shown) << c.path;
    }

    Shown().clear();
    // InitExecute draws every page once, in an order unlike the tab order, and then the switch
    // page's zoomed-in view.
    form.InitExecute(nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Decode", "Output", "Sensor", "Control", "ReferenceCode", "Laser",
                                                 "Switch", "SwitchZoomIn"}));
}

TEST_F(Dxr64Sample, BindsEveryControlToTheLayoutAndCaptionsInEachLanguage)
{
    // Once the fixture's setup is done, the form must no longer report that it is initialising.
    EXPECT_FALSE(form->Initialising());
    ExpectEveryBoundPathInTheLayout();
    ExpectEveryCaptionInEachLanguage("gr_cfg_window_dxr_64_name");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("DXR 64 configuration"));
    // The laser page has no reflector characters.
    EXPECT_EQ(form->findChild<QWidget*>("LaserReflectorPollingDetectCharacter"), nullptr);
    EXPECT_EQ(Pages().laser->LaserReflectorPollingNotDetectCharacter, nullptr);
}

TEST_F(Dxr64Sample, TheFieldbusColourMarksExactlyWhatTheFieldbusSets)
{
    // The marker label is reached through Form(), which gives the form as its DXR 64 type.
    QLabel* label = Form().DXR64ProfibusParameterColor;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->objectName(), QStringLiteral("DXR64ProfibusParameterColor"));
    // The label is hidden, yet its panel holds the colour that is checked next.
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(PanelColour(label), QColor(0x95, 0xE0, 0xEE));

    // Widgets that carry a colour of their own equal to the fieldbus colour; the unnamed parts Qt
    // makes inside a widget (a combo's edit and list, a scroll box's viewport) take it from there.
    std::set<std::string> marked;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // Skips the marker itself, unnamed widgets, Qt's own qt_ parts and any widget without a
        // palette set on it, so only widgets given a colour directly are counted.
        if (widget == label || widget->objectName().isEmpty() ||
            widget->objectName().startsWith(QLatin1String("qt_")) || !widget->testAttribute(Qt::WA_SetPalette))
            continue;
        const QPalette& palette = widget->palette();
        if (palette.color(QPalette::Window) == Fieldbus || palette.color(QPalette::Base) == Fieldbus)
            marked.insert(widget->objectName().toStdString());
    }
    std::set<std::string> expected{
        "OutputMonitorScrollBox",     "ReferenceCode1Compare",      "ReferenceCode2Compare",
        "Sensor1ModeToolBar",         "Sensor1FunctionToolBar",     "Switch1ActivationToolBar",
        "Switch1DeactivationToolBar", "Switch1ActivationScrollBox", "Switch1DeactivationScrollBox"};
    // Adds the element number edits of the eight decode slots, Code1 to Code8, to the nine named
    // widgets, making 17.
    for (int n = 1; n <= 8; ++n)
        expected.insert("Code" + std::to_string(n) + "ElementNumber");
    EXPECT_EQ(expected.size(), 17u);
    EXPECT_EQ(marked, expected);
    // An edit shows the colour where the user types.
    EXPECT_EQ(Pages().decode->SlotElementNumber[0]->palette().color(QPalette::Base), Fieldbus);

    // The monitor is drawn on the edits' colour, not the form's.
    const QColor edits = Pages().decode->SlotElementNumber[0]->palette().color(QPalette::Base);
    const QImage monitor = Pages().output->OutputMonitorImage->Picture();
    ASSERT_FALSE(monitor.isNull());
    EXPECT_EQ(monitor.pixelColor(0, 0), edits);
    EXPECT_EQ(monitor.pixelColor(monitor.width() - 1, monitor.height() - 1), edits);
    // The edit colour differs from the form's neutral colour, so a monitor drawn on the form's
    // colour would fail the corner checks.
    EXPECT_NE(edits, form->NeutralColour());
}

TEST_F(Dxr64Sample, EveryPageRendersFromTheSampleProject)
{
    // Walks the pages in tab order and renders each sheet under its lower-cased object name.
    for (TFormPage* page : Pages().InTabOrder()) {
        const QImage shot = Render(page->Sheet(), page->Sheet()->objectName().toLower().toStdString());
        ASSERT_FALSE(shot.isNull());
        // Drawn: more than the background and a frame.
        std::set<QRgb> colours;
        // Samples every third pixel in both directions from row 40 down; more than 8 distinct
        // colours count as drawn content.
        for (int y = 40; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 8u) << page->Sheet()->objectName().toStdString();
    }
}
