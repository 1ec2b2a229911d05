// The Control, Communication, Reference code, Sensor and Oscillating mirror pages: how each lays
// itself out by the values it shows, the framing monitor, the links between pages.
#include "dxr19fixture.h"
#include "dxr19framingmonitor.h"
#include "dxr19pagelayouts.h"
#include "formhost.h"
#include "statemarker.h"
#include "support/layouttext.h"
#include "support/qt/fakesource.h"
#include "tdxr19communicationpage.h"
#include "tdxr19controlpage.h"
#include "tdxr19devicepage.h"
#include "tdxr19focuspage.h"
#include "tdxr19oscilatedmirrorpage.h"
#include "tdxr19referencecodepage.h"
#include "tdxr19sensorpage.h"
#include "tgraphicconfigdxr19qavtrackingform.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"
#include "tzeb_cfgstring.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

class Pages : public Dxr19Fixture {
protected:
    void SetUp() override
    {
        Dxr19Fixture::SetUp();
        form = Open();
        // A failed ASSERT in SetUp ends the test before its body runs, so test bodies can use form
        // and P() without a null check.
        ASSERT_NE(form, nullptr);
    }
    const TDXR19Pages& P() const { return form->Pages(); }
    // Shown within its page (the page need not be the current one).
    static bool Shown(const QWidget* widget)
    {
        // Walks up from the widget to the child of the nearest QStackedWidget, returning false at
        // the first ancestor hidden in its own right; isHidden does not look at whether the page
        // is the current tab, so a widget on a background page still counts as shown. A null
        // parent also ends the walk, so a widget outside any stacked widget is checked all the way
        // to its top-level.
        for (; widget && !qobject_cast<const QStackedWidget*>(widget->parentWidget()); widget = widget->parentWidget())
            if (widget->isHidden())
                return false;
        return true;
    }
    TGraphicConfigDXR19Form* form = nullptr;
};

// Same fixture with TypeCode returning DXR19QAVTypeCode, so Open builds the form for the QAV type
// instead of the standard DXR19.
class QavPages : public Pages {
protected:
    std::uint16_t TypeCode() const override { return DXR19QAVTypeCode; }
};

} // namespace

// Each row pairs an activation mode and a read gate mode with the whole expected layout; the last
// six values belong to the deactivation box. Row {3, 1}, for example, expects a 130 high
// deactivation box with the reading gate timeout at y 90 and its label at y 100, which the page
// test below finds on the widgets. Row {0, 2} shows that modes outside the table lay out like {1,
// 0}.
TEST(Dxr19PageLayouts, TheControlPageByItsTwoModes)
{
    struct Case {
        int activation;
        int readGate;
        TDXR19ControlLayout layout;
    } cases[] = {
        {1, 0, {60, false, 55, false, 55, 45, 60, false, 55, false, 55, 45}},
        {3, 0, {90, true, 56, false, 55, 45, 90, true, 56, false, 55, 45}},
        {4, 0, {90, false, 55, true, 56, 66, 60, false, 55, false, 55, 45}},
        {1, 1, {60, false, 55, false, 55, 45, 90, false, 55, true, 56, 66}},
        {3, 1, {90, true, 56, false, 55, 45, 130, true, 56, true, 90, 100}},
        {4, 1, {90, false, 55, true, 56, 66, 90, false, 55, true, 56, 66}},
        {0, 2, {60, false, 55, false, 55, 45, 60, false, 55, false, 55, 45}},
    };
    // The pair goes into the failure message so a failing row names itself.
    for (const Case& c : cases)
        EXPECT_EQ(DXR19ControlLayout(c.activation, c.readGate), c.layout) << c.activation << "/" << c.readGate;
}

// Modes 3/1 match row {3, 1}: the activation box is 90 high, and the deactivation box starts at 6
// + 90 + 9 = 105, that is the 6 pixel top margin, the box above and a 9 pixel gap.
TEST_F(Pages, ControlShowsWhatTheModesNeedAndStacksItsBoxes)
{
    TDXR19ControlPage* page = P().control;
    Set("OEM_CONTROL.ACTIVATION.MODE", "3");
    Set("OEM_CONTROL.DEACTIVATION.READ_GATE_MODE", "1");
    page->DisplayPageControlExecute();
    EXPECT_TRUE(Shown(page->ControlActivationCharacter));
    EXPECT_TRUE(Shown(page->ControlDeactivationCharacter));
    EXPECT_FALSE(Shown(page->ControlDeactivationFreeRunningTimeout));
    EXPECT_EQ(page->ControlActivationGroupBox->height(), 90);
    EXPECT_EQ(page->ControlDeactivationGroupBox->geometry(), QRect(10, 6 + 90 + 9, 532, 130));
    EXPECT_TRUE(Shown(page->ControlDeactivationReadingGateTimeOut));
    EXPECT_EQ(page->ControlDeactivationReadingGateTimeOut->y(), 90);
    EXPECT_EQ(page->ControlDeactivationReadingGateTimeOutLabel->y(), 100);

    // A change of the mode comes back through the refresh and lays the page out again.
    page->ControlActivationMode->SetCmpValueActual(4);
    // No Display call follows the SetCmpValueActual above: the control's own change must bring the
    // page to lay itself out again, now as row {4, 1}, with the free running timeout shown at y
    // 56.
    EXPECT_TRUE(Shown(page->ControlDeactivationFreeRunningTimeout));
    EXPECT_TRUE(Shown(page->ControlDeactivationFreeRunningTimeoutUnitLabel));
    EXPECT_EQ(page->ControlDeactivationFreeRunningTimeout->y(), 56);
    EXPECT_FALSE(Shown(page->ControlActivationCharacter));
    EXPECT_FALSE(Shown(page->ControlDeactivationCharacter));
    // The deactivation box keeps y 105 because the activation box is 90 high in mode 4 as in mode
    // 3; only its height drops from 130 to 90.
    EXPECT_EQ(page->ControlDeactivationGroupBox->geometry(), QRect(10, 105, 532, 90));
    EXPECT_EQ(page->ControlDeactivationReadingGateTimeOut->y(), 56);

    // A hidden control that another editor changes is re-read and stays hidden.
    Set("OEM_CONTROL.ACTIVATION.CHARACTER", "65");
    // Set alone changes the stored value; the refresh for that path makes the page re-read the
    // control, and the check below shows that reading it does not show it again.
    form->RefreshPagesForChangedParameter("OEM_CONTROL.ACTIVATION.CHARACTER");
    EXPECT_EQ(page->ControlActivationCharacter->CmpValueActual(), 65);
    EXPECT_FALSE(Shown(page->ControlActivationCharacter));
}

// Addresses pad to two digits, so 7 reads "07" and 0 reads "00".
TEST(Dxr19Framing, AddressesReadInTwoDigitsAndCharactersByName)
{
    for (const auto& [address, text] :
         {std::pair{7, "07"}, std::pair{25, "25"}, std::pair{0, "00"}, std::pair{99, "99"}})
        EXPECT_EQ(DXR19FramingAddressText(address), text);
    // Zero entries in a prefix or postfix add no text, so the receive postfix {0, 13} names only
    // one character.
    TDXR19Framing framing;
    framing.txPrefix = {2, 27};
    framing.rxPostfix = {0, 13};
    framing.address = 5;
    {
        // Without language texts there is nothing to name.
        const TDXR19FramingTexts none = ComposeDXR19FramingTexts(framing);
        // Summing three fields checks them together; even the address, which would read "05",
        // stays empty without language texts.
        EXPECT_EQ(none.txPrefix + none.address + none.rxPostfix, "");
    }
    // The names come from the language file under the data root; the reader stays alive until the
    // test ends, and the data root is cleared at the end so later tests start without it.
    plat::SetDataRoot(testsupport::BinDir());
    const LangReader language(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    // Same framing composed again, now with the reader present; fields left unset, the receive
    // prefix and transmit postfix, still give empty text.
    const TDXR19FramingTexts texts = ComposeDXR19FramingTexts(framing);
    EXPECT_EQ(texts.txPrefix, "<STX><ESC>");
    EXPECT_EQ(texts.rxPrefix, "");
    EXPECT_EQ(texts.address, "05");
    EXPECT_EQ(texts.txPostfix, "");
    EXPECT_EQ(texts.rxPostfix, "<CR>");
    plat::SetDataRoot("");
}

// Of the four protocols only 1 and 10 show the monitor and its error panel, and only 10 shows the
// address in the row.
TEST_F(Pages, CommunicationShowsTheMonitorForTheFramingProtocols)
{
    TDXR19CommunicationPage* page = P().communication;
    struct Case {
        const char* protocol;
        bool monitor;
        bool address;
    } cases[] = {{"0", false, false}, {"1", true, false}, {"2", false, false}, {"10", true, true}};
    Set("COMMUNICATION.SERIAL_0.FRAMING.INI_SOFT_ADDRESS", "7");
    for (const Case& c : cases) {
        Set("COMMUNICATION.SERIAL_0.PROTOCOL", c.protocol);
        page->DisplayPageCommunicationExecute();
        EXPECT_EQ(Shown(page->CommunicationMonitorGroupBox), c.monitor) << c.protocol;
        EXPECT_EQ(Shown(page->CommunicationPropertyErrorPanel.panel), c.monitor) << c.protocol;
        if (c.monitor) {
            // Checked only where the monitor shows, since inside a hidden box Shown is false for
            // the label whatever its own state.
            EXPECT_EQ(Shown(page->CommunicationMonitorAddressLabel), c.address) << c.protocol;
        }
    }
    // The label keeps the text of the last case, protocol 10, with soft address 7.
    EXPECT_EQ(page->CommunicationMonitorAddressLabel->text(), "07");
}

TEST_F(Pages, CommunicationMonitorLaysTheFrameOut)
{
    TDXR19CommunicationPage* page = P().communication;
    Set("COMMUNICATION.SERIAL_0.PROTOCOL", "10");
    // Writes the values in the order of DXR19FramingPaths; each literal below gives all nine of
    // them.
    const auto framing = [this](std::array<int, DXR19FramingValueCount> values) {
        for (size_t i = 0; i < values.size(); ++i)
            Set(DXR19FramingPaths[i], std::to_string(values[i]));
    };
    const auto right = [](const QLabel* label) { return label->x() + label->width(); };
    // The first frame column starts 10 pixels right of the transmit row label; every later column
    // keeps the same 10 pixel gap after the one before it.
    const int start = right(page->CommunicationMonitorTransmitLabel) + 10;

    // All framing values 0: the row labels, the address and "<Data>".
    framing({0, 0, 0, 0, 0, 0, 0, 0, 0});
    // With every framing value 0 no prefix or postfix label shows, so the address opens the row at
    // start and the data label follows it.
    page->DisplayPageCommunicationExecute();
    std::vector<std::string> shown;
    // Visible QLabel children are collected in the group box's child order, which is the order the
    // expected list follows.
    for (const QObject* child : page->CommunicationMonitorGroupBox->children())
        if (const auto* label = qobject_cast<const QLabel*>(child); label && Shown(label))
            shown.push_back(label->text().toStdString());
    EXPECT_EQ(shown, (std::vector<std::string>{"PC <- DXR", "PC -> DXR", "00", "<Data>"}));
    EXPECT_EQ(page->CommunicationMonitorAddressLabel->x(), start);
    EXPECT_EQ(page->CommunicationMonitorDataLabel->x(), right(page->CommunicationMonitorAddressLabel) + 10);

    // Both prefix columns as wide as the wider text, the postfixes after the data.
    framing({2, 0, 2, 27, 12, 13, 10, 13, 0});
    page->DisplayPageCommunicationExecute();
    EXPECT_EQ(page->CommunicationMonitorTransmitPrefixLabel->text(), "<STX>");
    EXPECT_EQ(page->CommunicationMonitorReceivePrefixLabel->text(), "<STX><ESC>");
    EXPECT_EQ(page->CommunicationMonitorTransmitPrefixLabel->x(), start);
    EXPECT_EQ(page->CommunicationMonitorReceivePrefixLabel->x(), start);
    // Both prefix labels take one width, so the address column starts at the same x in both rows
    // even though "<STX>" is shorter than "<STX><ESC>".
    EXPECT_EQ(page->CommunicationMonitorTransmitPrefixLabel->width(),
              page->CommunicationMonitorReceivePrefixLabel->width());
    EXPECT_EQ(page->CommunicationMonitorAddressLabel->text(), "12");
    EXPECT_EQ(page->CommunicationMonitorAddressLabel->x(), right(page->CommunicationMonitorTransmitPrefixLabel) + 10);
    // Both postfix labels start 10 pixels right of the data label, whichever row has the longer
    // text.
    const int postfix = right(page->CommunicationMonitorDataLabel) + 10;
    EXPECT_EQ(page->CommunicationMonitorTransmitPostfixLabel->text(), "<CR><LF>");
    EXPECT_EQ(page->CommunicationMonitorTransmitPostfixLabel->x(), postfix);
    EXPECT_EQ(page->CommunicationMonitorReceivePostfixLabel->x(), postfix);
    EXPECT_TRUE(Shown(page->CommunicationMonitorReceivePostfixLabel));

    // A receive prefix alone opens the prefix column too, instead of standing where an earlier
    // frame left it.
    framing({0, 0, 6, 0, 1, 0, 0, 3, 0});
    // Only a receive prefix and a receive postfix remain; the prefix column opens at start for the
    // receive row alone, and the address follows that label.
    page->DisplayPageCommunicationExecute();
    EXPECT_FALSE(Shown(page->CommunicationMonitorTransmitPrefixLabel));
    EXPECT_TRUE(Shown(page->CommunicationMonitorReceivePrefixLabel));
    EXPECT_EQ(page->CommunicationMonitorReceivePrefixLabel->x(), start);
    EXPECT_EQ(page->CommunicationMonitorAddressLabel->x(), right(page->CommunicationMonitorReceivePrefixLabel) + 10);
    EXPECT_FALSE(Shown(page->CommunicationMonitorTransmitPostfixLabel));
    EXPECT_EQ(page->CommunicationMonitorReceivePostfixLabel->text(), "<ETX>");
    // The receive postfix stands after the data even with the transmit postfix hidden.
    EXPECT_EQ(page->CommunicationMonitorReceivePostfixLabel->x(), right(page->CommunicationMonitorDataLabel) + 10);

    // Without the addressed protocol no address stands in the row.
    Set("COMMUNICATION.SERIAL_0.PROTOCOL", "1");
    // Protocol 1 keeps the monitor but drops the address, so the data label moves up to follow the
    // receive prefix directly.
    page->DisplayPageCommunicationExecute();
    EXPECT_FALSE(Shown(page->CommunicationMonitorAddressLabel));
    EXPECT_EQ(page->CommunicationMonitorDataLabel->x(), right(page->CommunicationMonitorReceivePrefixLabel) + 10);
}

// Builds the form on a FakeSource whose layout holds only the protocol and one framing path, with
// no fixture, so every other framing path is missing from the layout.
TEST(Dxr19CommunicationPage, ReadsNothingTheLayoutLacks)
{
    using testsupport::LayoutLeaf;
    // A framed protocol and a single framing value: the others count as no character.
    FakeSource source(testsupport::LayoutText(
        {{"communication.serial_0.protocol", "BYTE"}, {"communication.serial_0.framing.tx_postfix1", "CHARACTER"}}));
    source.Fill();
    source.Values("COMMUNICATION.SERIAL_0.PROTOCOL", "10", "10");
    source.Values("COMMUNICATION.SERIAL_0.FRAMING.TX_POSTFIX1", "13", "13");
    plat::SetDataRoot(testsupport::BinDir());
    const LangReader language(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    // The controls stay unbound: the page reads the monitor's values itself.
    TGraphicConfigDXR19Form form(nullptr, DXR19TypeCode);
    TDXR19CommunicationPage* page = form.Pages().communication;
    // The missing framing paths count as 0: the address reads "00", the transmit prefix stays
    // hidden and only the one postfix value 13 gives "<CR>".
    page->DisplayPageCommunicationExecute();
    EXPECT_FALSE(page->CommunicationMonitorGroupBox->isHidden());
    EXPECT_EQ(page->CommunicationMonitorAddressLabel->text(), "00");
    EXPECT_TRUE(page->CommunicationMonitorTransmitPrefixLabel->isHidden());
    EXPECT_EQ(page->CommunicationMonitorTransmitPostfixLabel->text(), "<CR>");

    // Without a protocol there is no monitor and no framing to open.
    FakeSource without(testsupport::LayoutText({{"communication.serial_0.framing.tx_postfix1", "CHARACTER"}}));
    without.Fill("13");
    page->DisplayPageCommunicationExecute();
    EXPECT_TRUE(page->CommunicationMonitorGroupBox->isHidden());
    EXPECT_TRUE(page->CommunicationPropertyErrorPanel.panel->isHidden());
    // Clears the data root again so the language texts do not reach later tests.
    plat::SetDataRoot("");
}

// With both codes switched off each box is 50 high, its type, info and filter disabled while its
// own switch stays enabled, and the second box sits at 6 + 50 + 9 = 65.
TEST_F(Pages, ReferenceCodeBoxesFollowTheirSwitches)
{
    TDXR19ReferenceCodePage* page = P().referenceCode;
    Set("OEM_REFERENCE_CODE.CODE_1.ACTIVATION", "0");
    Set("OEM_REFERENCE_CODE.CODE_2.ACTIVATION", "0");
    page->DisplayPageReferenceCodeExecute();
    for (const auto& code : page->Codes) {
        EXPECT_EQ(code.box->height(), 50);
        for (const QWidget* control : std::initializer_list<const QWidget*>{code.type, code.info, code.filter})
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        EXPECT_TRUE(code.enabled->isEnabled());
    }
    const int second = page->Codes[1].box->y();
    EXPECT_EQ(second, 6 + 50 + 9);

    // Switching code 1 on through its own check box comes back through the refresh.
    page->Codes[0].enabled->SetCmpValueActual(true);
    // The check box change alone lays the page out again: code 1's box grows from 50 to 155, so
    // code 2's box moves down by 155 - 50 = 105, and code 2 stays disabled.
    EXPECT_EQ(page->Codes[0].box->height(), 155);
    EXPECT_TRUE(page->Codes[0].info->isEnabled());
    EXPECT_EQ(page->Codes[1].box->y(), second + 105);
    EXPECT_FALSE(page->Codes[1].info->isEnabled());
}

// The conveyor box shows only for sensor 2 mode 2, and its properties error panel only when
// internal tracking is 1 as well.
TEST_F(Pages, SensorShowsTheConveyorForTheIncrementInput)
{
    TDXR19SensorPage* page = P().sensor;
    // On the standard type the link to the mirror shows; the QAV test at the end expects it
    // hidden.
    EXPECT_TRUE(Shown(page->SensorLinkToOscilatedMirrorButton));
    struct Case {
        const char* input4;
        const char* tracking;
        bool conveyor;
        bool properties;
    } cases[] = {{"1", "1", false, false}, {"2", "0", true, false}, {"2", "1", true, true}, {"3", "1", false, false}};
    for (const Case& c : cases) {
        Set("OEM_SENSOR.SENSOR_2.MODE", c.input4);
        Set("OEM_SENSOR.TRACKING.INTERNAL", c.tracking);
        page->DisplayPageSensorExecute();
        EXPECT_EQ(Shown(page->SensorConveyorIncrementGroupBox), c.conveyor) << c.input4 << c.tracking;
        EXPECT_EQ(Shown(page->SensorConveyorIncrementProportiesErrorPanel.panel), c.properties)
            << c.input4 << c.tracking;
    }
    // The tracking properties mark their panel and, with an error, the tab.
    Set("OEM_SENSOR.SENSOR_2.MODE", "2");
    // Mode 2 with tracking still 1 from the last case shows the properties panel, whose colour at
    // first matches the group box.
    page->DisplayPageSensorExecute();
    const TStateMarker& marker = page->SensorConveyorIncrementProportiesErrorPanel;
    EXPECT_EQ(PanelColour(marker.panel), PanelColour(page->SensorConveyorIncrementGroupBox));
    // FOCUS 700 turns the panel to the StandardPanel colour while the tab keeps no image (-1);
    // only FIX_TOLERANCE 5000 reaches the error colour and puts ErrorPicture on the tab.
    Set("OEM_SENSOR.TRACKING.FOCUS", "700");
    page->DisplayPageSensorExecute();
    EXPECT_EQ(PanelColour(marker.panel), TFormHost::Colour(TFormHost::ColourRole::StandardPanel));
    EXPECT_EQ(TabImageIndex(page->Sheet()), -1);
    Set("OEM_SENSOR.TRACKING.FIX_TOLERANCE", "5000");
    page->DisplayPageSensorExecute();
    EXPECT_EQ(PanelColour(marker.panel), TFormHost::Colour(TFormHost::ColourRole::ErrorPanel));
    EXPECT_EQ(TabImageIndex(page->Sheet()), TFormHost::ErrorPicture);

    // Its button opens the tracking properties; what OK writes comes back to the page.
    Set("OEM_SENSOR.TRACKING.FIX_TOLERANCE", "0");
    // Empties the recorded changes so the comparison below sees only what the dialog's OK writes.
    main.TakeChanges();
    // The handler is registered before the click that shows the dialog; it sets the focus to 300
    // and the dialog then ends with OK.
    WhenShown<TGraphicConfigDXR19QAVTrackingForm>(
        [](TGraphicConfigDXR19QAVTrackingForm& dialog) { dialog.Focus->SetCmpValueActual(300); }, true);
    page->SensorConveyorIncrementProportiesButton->click();
    EXPECT_EQ(main.TakeChanges(),
              (std::vector<testsupport::FakeMainWindow::Change>{{"OEM_SENSOR.TRACKING.FOCUS", "300", true}}));
}

// Only modes 1 to 4 have a layout; 0 and 5 give null, and mode 4 has no link key.
TEST(Dxr19PageLayouts, TheMirrorPageByItsMode)
{
    EXPECT_EQ(DXR19MirrorLayout(0), nullptr);
    EXPECT_EQ(DXR19MirrorLayout(5), nullptr);
    EXPECT_TRUE(DXR19MirrorLayout(1)->fixedPosition);
    EXPECT_STREQ(DXR19MirrorLayout(2)->linkKey, "oem_device");
    EXPECT_TRUE(DXR19MirrorLayout(3)->variableAmplitude);
    EXPECT_STREQ(DXR19MirrorLayout(3)->linkKey, "oem_focus");
    EXPECT_TRUE(DXR19MirrorLayout(4)->oneShot);
    EXPECT_EQ(DXR19MirrorLayout(4)->linkKey, nullptr);
}

// For each mode, which boxes show and where the link leads. Each round clicks the mirror's link
// and then the Sensor page's focus link while another tab is current, and expects the mirror
// link's target, or the mirror page itself where no link shows, so the second click must leave the
// tab where it is.
TEST_F(Pages, OscillatingMirrorShowsTheBoxesOfItsModeAndLeadsOn)
{
    TDXR19OscilatedMirrorPage* page = P().oscilatedMirror;
    QTabWidget* tabs = form->GraphicConfigPageControl;
    EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(page->Sheet())));
    struct Case {
        const char* mode;
        bool fixed, oscillating, amplitude, oneShot;
        const char* link; // shown link's caption, or null
        TFormPage* leadsTo;
    } cases[] = {
        {"1", true, false, false, false, nullptr, nullptr},  {"2", false, true, false, false, "Device", P().device},
        {"3", false, true, true, false, "Focus", P().focus}, {"4", false, false, false, true, nullptr, nullptr},
        {"7", false, false, false, true, nullptr, nullptr}, // as mode 4 left it
    };
    for (const Case& c : cases) {
        Set("OEM_OM.OM_MODE", c.mode);
        page->DisplayPageOscilatedMirrorExecute();
        EXPECT_EQ(Shown(page->OscilatedMirrorFixedPositionModeGroupBox), c.fixed) << c.mode;
        EXPECT_EQ(Shown(page->OscilatedMirrorOscilatedModeGroupBox), c.oscillating) << c.mode;
        EXPECT_EQ(Shown(page->OscilatedMirrorVariableAmplitudeModeGroupBox), c.amplitude) << c.mode;
        EXPECT_EQ(Shown(page->OscilatedMirrorOneShotModeGroupBox), c.oneShot) << c.mode;
        EXPECT_EQ(Shown(page->OscMirrorLinkToFocusButton), c.link != nullptr) << c.mode;
        tabs->setCurrentWidget(page->Sheet());
        page->OscMirrorLinkToFocusButton->click();
        P().sensor->SensorLinkToFocusButton->click();
        EXPECT_EQ(tabs->currentWidget(), c.leadsTo ? c.leadsTo->Sheet() : page->Sheet()) << c.mode;
        if (c.link) {
            EXPECT_EQ(page->OscMirrorLinkToFocusButton->text(), c.link);
        }
    }
    // Mode 7 left the one-shot box where mode 4 put it, at y 99. In mode 3 the oscillating box
    // takes y 99 and the variable amplitude box follows at 99 + 60 + 9, after the 60 high box
    // above and a 9 pixel gap.
    EXPECT_EQ(page->OscilatedMirrorOneShotModeGroupBox->y(), 99);
    Set("OEM_OM.OM_MODE", "3");
    page->DisplayPageOscilatedMirrorExecute();
    EXPECT_EQ(page->OscilatedMirrorOscilatedModeGroupBox->y(), 99);
    EXPECT_EQ(page->OscilatedMirrorVariableAmplitudeModeGroupBox->y(), 99 + 60 + 9);

    // The Sensor page leads to the mirror.
    P().sensor->SensorLinkToOscilatedMirrorButton->click();
    // The Sensor page's link to the mirror makes the mirror tab current.
    EXPECT_EQ(tabs->currentWidget(), page->Sheet());
}

TEST_F(QavPages, TheQavHasNoOscillatingMirror)
{
    QTabWidget* tabs = form->GraphicConfigPageControl;
    // The QAV form hides the mirror tab and the Sensor page's link to it, while the focus link
    // still shows.
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(P().oscilatedMirror->Sheet())));
    EXPECT_FALSE(Shown(P().sensor->SensorLinkToOscilatedMirrorButton));
    EXPECT_TRUE(Shown(P().sensor->SensorLinkToFocusButton));
}
