// The DXR 19 form's frame: its pages and tabs, the title by model, the bindings, and which pages a
// changed parameter redraws.
#include "dxr19fixture.h"
#include "statemarker.h"
#include "tdxr19auxiliaryinterfacepage.h"
#include "tdxr19communicationpage.h"
#include "tdxr19controlpage.h"
#include "tdxr19decodepage.h"
#include "tdxr19devicepage.h"
#include "tdxr19focuspage.h"
#include "tdxr19limitspage.h"
#include "tdxr19oscilatedmirrorpage.h"
#include "tdxr19outputpage.h"
#include "tdxr19referencecodepage.h"
#include "tdxr19sensorpage.h"
#include "tdxr19switchpage.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

#include <string>
#include <vector>

namespace {

// Log shared by all the noting pages below: each display override appends its label here, in the
// order the displays run. Each case clears it before one refresh, so the comparison sees only that
// refresh's displays, order included.
std::vector<std::string> g_shown;

// Pages that note which of their displays run.
struct Decode : TDXR19DecodePage {
    using TDXR19DecodePage::TDXR19DecodePage;
    // The whole Decode page notes "Decode"; one symbology notes "Decode " plus the name
    // DXR19Symbologies() gives at that index. A path can therefore expect several entries, as
    // EAN_128 activation expects "Decode EAN" and then "Decode EAN_128".
    void DisplayDecodeParameterExecute() override { g_shown.push_back("Decode"); }
    void DisplaySymbologyParameterExecute(int symbology) override
    {
        g_shown.push_back(std::string("Decode ") + DXR19Symbologies()[size_t(symbology)].name);
    }
};
struct Output : TDXR19OutputPage {
    using TDXR19OutputPage::TDXR19OutputPage;
    void DisplayPageOutputExecute() override { g_shown.push_back("Output"); }
};
struct Focus : TDXR19FocusPage {
    using TDXR19FocusPage::TDXR19FocusPage;
    void DisplayPageFocusExecute() override { g_shown.push_back("Focus"); }
};
struct Device : TDXR19DevicePage {
    using TDXR19DevicePage::TDXR19DevicePage;
    void DisplayPageDeviceExecute() override { g_shown.push_back("Device"); }
};
// Control notes its full display and its dependent display apart. This lets
// OEM_CONTROL.ACTIVATION.MODE expect only "ControlDepend" while an unknown OEM_CONTROL key expects
// "Control".
struct Control : TDXR19ControlPage {
    using TDXR19ControlPage::TDXR19ControlPage;
    void DisplayPageControlExecute() override { g_shown.push_back("Control"); }
    void DisplayPageControlDependExecute() override { g_shown.push_back("ControlDepend"); }
};
// The property-state and monitor displays are noted separately from the page display, so the
// protocol loop can check them alone.
struct Communication : TDXR19CommunicationPage {
    using TDXR19CommunicationPage::TDXR19CommunicationPage;
    void DisplayPageCommunicationExecute() override { g_shown.push_back("Communication"); }
    void DisplayCommunicationPropertyStateExecute() override { g_shown.push_back("CommunicationPropertyState"); }
    void DisplayCommunicationMonitorExecute() override { g_shown.push_back("CommunicationMonitor"); }
};
struct Auxiliary : TDXR19AuxiliaryInterfacePage {
    using TDXR19AuxiliaryInterfacePage::TDXR19AuxiliaryInterfacePage;
    void DisplayPageAuxiliaryInterfaceExecute() override { g_shown.push_back("Auxiliary"); }
};
struct ReferenceCode : TDXR19ReferenceCodePage {
    using TDXR19ReferenceCodePage::TDXR19ReferenceCodePage;
    void DisplayPageReferenceCodeExecute() override { g_shown.push_back("ReferenceCode"); }
};
struct Limits : TDXR19LimitsPage {
    using TDXR19LimitsPage::TDXR19LimitsPage;
    void DisplayPageLimitsExecute() override { g_shown.push_back("Limits"); }
};
struct Switch : TDXR19SwitchPage {
    using TDXR19SwitchPage::TDXR19SwitchPage;
    void DisplayPageSwitchExecute() override { g_shown.push_back("Switch"); }
};
struct Sensor : TDXR19SensorPage {
    using TDXR19SensorPage::TDXR19SensorPage;
    void DisplayPageSensorExecute() override { g_shown.push_back("Sensor"); }
};
struct Mirror : TDXR19OscilatedMirrorPage {
    using TDXR19OscilatedMirrorPage::TDXR19OscilatedMirrorPage;
    void DisplayPageOscilatedMirrorExecute() override { g_shown.push_back("OscilatedMirror"); }
};

// Returns a factory entry of the slot's own type, Make<Base>. It builds the noting subclass Page
// with the same form and pages arguments the base page takes, and hands it back as Base* so it
// fits that slot.
template <class Page, class Base>
TDXR19PageFactory::Make<Base> Noting()
{
    return [](TGraphicConfigFormBase& form, const TDXR19Pages& pages) -> Base* { return new Page(form, pages); };
}

// All twelve slots get a noting subclass, so every page the form builds writes to g_shown and no
// display reaches real drawing.
TDXR19PageFactory NotingPages()
{
    TDXR19PageFactory f;
    f.decode = Noting<Decode, TDXR19DecodePage>();
    f.output = Noting<Output, TDXR19OutputPage>();
    f.focus = Noting<Focus, TDXR19FocusPage>();
    f.device = Noting<Device, TDXR19DevicePage>();
    f.control = Noting<Control, TDXR19ControlPage>();
    f.communication = Noting<Communication, TDXR19CommunicationPage>();
    f.auxiliaryInterface = Noting<Auxiliary, TDXR19AuxiliaryInterfacePage>();
    f.referenceCode = Noting<ReferenceCode, TDXR19ReferenceCodePage>();
    f.limits = Noting<Limits, TDXR19LimitsPage>();
    f.switchPage = Noting<Switch, TDXR19SwitchPage>();
    f.sensor = Noting<Sensor, TDXR19SensorPage>();
    f.oscilatedMirror = Noting<Mirror, TDXR19OscilatedMirrorPage>();
    return f;
}

using Dxr19Form = Dxr19Fixture;

// TypeCode drives both Device() and LayoutFile() in the fixture. Overriding it alone gives a DXR
// 19 QAV device named "DXR19QAVV134" bound to the QAV layout.
class Dxr19QavForm : public Dxr19Fixture {
protected:
    std::uint16_t TypeCode() const override { return DXR19QAVTypeCode; }
};

} // namespace

// The form is built directly with the noting factory, outside the graphical manager and the MDI
// area, and initialised before any refresh. The manager still binds the fixture's new device, so
// Set below reaches what the form reads.
TEST_F(Dxr19Form, AChangedPathRedrawsThePagesItTouches)
{
    TGraphicConfigDXR19Form form(nullptr, DXR19TypeCode, NotingPages());
    form.InitExecute(nullptr);
    using Shown = std::vector<std::string>;
    // One changed path and the exact list of displays its refresh must run. An empty list means
    // the path redraws nothing.
    struct Case {
        const char* path;
        Shown shown;
    } cases[] = {
        {"OEM_DECODE.EAN_128.ACTIVATION", {"Decode EAN", "Decode EAN_128"}},
        {"OEM_DECODE.C39.FIX_LENGTH.LENGTH1", {"Decode C39"}},
        {"OEM_DECODE.PROPERTY.NUMBER_OF_CODES.MAX", {"Decode"}},
        {"OEM_OUTPUT.LH.H1.MODE", {"Output"}},
        {"OEM_SWITCH.REFERENCE.REF_1.LIMIT", {"Limits", "Switch"}},
        {"OEM_SWITCH.OUTPUT_3.INVERT", {}},
        {"COMMUNICATION.OEM_TERMINAL.OPERATING_MODE", {"Communication", "Auxiliary"}},
        {"COMMUNICATION.SERIAL_0.BAUDRATE", {}},
        {"COMMUNICATION.SERIAL_0.FRAMING.TX_PREFIX1", {"Communication", "Auxiliary"}},
        {"OEM_FOCUS.DISTANCE_CONFIG.DISTANCE1.OM_AMPLITUDE", {"Focus", "OscilatedMirror"}},
        {"OEM_DEVICE.SCN_POS.ANGLE.ALPHA", {"Device", "OscilatedMirror"}},
        {"OEM_OM.OM_MODE", {"OscilatedMirror", "Device"}},
        {"OEM_CONTROL.ACTIVATION.MODE", {"ControlDepend"}},
        {"OEM_CONTROL.ACTIVATION.CHARACTER", {}},
        {"OEM_CONTROL.NEW_THING", {"Control"}},
        {"OEM_REFERENCE_CODE.CODE_1.INFO", {"ReferenceCode"}},
        {"OEM_SENSOR.SENSOR_3.MODE", {}},
        {"OEM_SENSOR.SENSOR_2.MODE", {"Sensor"}},
        {"SOMETHING.ELSE", {}},
        {"oem_decode.c39.activation", {}}, // the keys are upper case
    };
    // Each path is refreshed alone and the whole log compared. OEM_SWITCH.REFERENCE.REF_1.LIMIT
    // must redraw Limits, then Switch; OEM_SENSOR.SENSOR_3.MODE redraws nothing while
    // SENSOR_2.MODE redraws Sensor; a lower-case path matches no key at all.
    for (const Case& c : cases) {
        g_shown.clear();
        form.RefreshPagesForChangedParameter(c.path);
        EXPECT_EQ(g_shown, c.shown) << c.path;
    }
    // A protocol change repeats the monitor test: the framing protocols redraw the monitor.
    for (const auto& [protocol, shown] :
         {std::pair{"10", Shown{"CommunicationPropertyState", "CommunicationMonitor"}}, std::pair{"2", Shown{}}}) {
        // The protocol is stored before the refresh so the refresh reads it: "10" must redraw
        // property state then monitor, "2" nothing.
        Set("COMMUNICATION.SERIAL_0.PROTOCOL", protocol);
        g_shown.clear();
        form.RefreshPagesForChangedParameter("COMMUNICATION.SERIAL_0.PROTOCOL");
        EXPECT_EQ(g_shown, shown) << protocol;
        // isHidden reads the widget's own flag. The test uses it because the form is never shown,
        // and isVisible would then be false for every child.
        EXPECT_EQ(!form.Pages().communication->CommunicationMonitorGroupBox->isHidden(), std::string(protocol) == "10");
    }
}

// Open goes through the graphical manager as the application does and discards the changes made
// while opening, so the later TakeChanges sees only the time-out edit.
TEST_F(Dxr19Form, OpensWithTwelvePagesEveryControlBoundAndTheModelsTitle)
{
    TGraphicConfigDXR19Form* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), "GraphicConfigDXR19Form");
    EXPECT_EQ(form->windowTitle(), "DXR 19 configuration");
    EXPECT_FALSE(form->Initialising());
    // 560 x 401 with two rows of tabs, taller by a row for each further row.
    EXPECT_EQ(form->GraphicConfigPageControl->width(), 560);
    // Only a lower bound on height: a further row of tabs makes the control taller.
    EXPECT_GE(form->GraphicConfigPageControl->height(), 401);
    EXPECT_EQ(form->GraphicConfigPageControl->currentWidget(), form->Pages().decode->Sheet());
    std::vector<std::string> tabs;
    // PageList order is tab order. The expected names are the sheets' object names as they stand,
    // "AuxilaryInterface" included.
    for (TFormPage* page : form->PageList())
        tabs.push_back(page->Sheet()->objectName().toStdString());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Decode", "Output", "Focus", "Device", "Control", "Communication",
                                              "AuxilaryInterface", "ReferenceCode", "Limits", "Switch", "Sensor",
                                              "OscilatedMirror"}));
    // Each binding must name its control after its path and leave it enabled; 68 rows in total
    // over the twelve pages.
    int bound = 0;
    for (TFormPage* page : form->PageList())
        for (const TBinding& row : page->Bindings()) {
            EXPECT_EQ(row.control->CmpCfgManName(), row.path);
            EXPECT_TRUE(row.control->CmpCfgManEnabled());
            ++bound;
        }
    EXPECT_EQ(bound, 68);
    // Standard values of the new device shown with the English texts the fixture loads.
    EXPECT_EQ(form->Pages().communication->CommunicationBaudrate->ComboBox()->currentText(), "9600 Bd");
    EXPECT_EQ(form->GraphicConfigPageControl->tabText(0), "Decode");
    EXPECT_EQ(form->Pages().switchPage->Switch1Function->currentText(), "Device ready");

    // Every control reports its edits, the time-out too: the tree and the project hear of it.
    form->Pages().communication->CommunicationTimeOut->SetCmpValueActual(77);
    EXPECT_EQ(main.TakeChanges(),
              (std::vector<testsupport::FakeMainWindow::Change>{{"COMMUNICATION.SERIAL_0.TIME_OUT", "77", true}}));
    EXPECT_TRUE(manager->HasChangedParameters());
}

// The QAV model gets its own title, and its first decode label reads "2/5 Interleaved".
TEST_F(Dxr19QavForm, TheQavVariantHasItsOwnTitle)
{
    TGraphicConfigDXR19Form* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TypeCode(), DXR19QAVTypeCode);
    EXPECT_EQ(form->windowTitle(), "DXR 19 QAV configuration");
    EXPECT_EQ(form->Pages().decode->Label[0]->text(), "2/5 Interleaved");
}

TEST_F(Dxr19Form, FillsTheMainWindowsFreeAreaAndClosesThroughTheManager)
{
    TGraphicConfigDXR19Form* form = Open();
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(sub, nullptr);
    // The sub window fills the fake main window's free area at the origin.
    EXPECT_EQ(sub->geometry(), QRect(0, 0, 788, 682));
    const int height = form->GraphicConfigPageControl->height();
    // The page control sits at x 110 and is centred in 682 less 15. A 401-high control gives (682
    // - 401) / 2 - 15 = 140 - 15 = 125.
    EXPECT_EQ(form->GraphicConfigPageControl->pos(), QPoint(110, (682 - height) / 2 - 15));
    form->CloseForm();
    // Events are processed so the close is handled before the manager is asked for its open form.
    QApplication::processEvents();
    EXPECT_EQ(graphical->OpenForm(), nullptr);
}
