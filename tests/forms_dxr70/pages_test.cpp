#include "dxr70fixture.h"
#include "tdxr14communicationpage.h"
#include "tdxr14controlpage.h"
#include "tdxr14decodepage.h"
#include "tdxr14outputpage.h"
#include "tdxr14referencecodepage.h"
#include "tdxr14sensorpage.h"
#include "tdxr14switchpage.h"
#include "tgraphicconfigdxr14outputpropertyform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <map>

namespace {

using Change = testsupport::FakeMainWindow::Change;
using Dxr70Pages = Dxr70Fixture;

void TypeAndLeave(QLineEdit* edit, const char* text)
{
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

TEST_F(Dxr70Pages, EveryPageOfTheSampleReaderRendersDrawn)
{
    const TDXR14Pages& p = form->Pages();
    const std::pair<TFormPage*, const char*> pages[] = {{p.decode, "dxr70_decode.png"},
                                                        {p.output, "dxr70_output.png"},
                                                        {p.control, "dxr70_control.png"},
                                                        {p.communication, "dxr70_communication.png"},
                                                        {p.referenceCode, "dxr70_referencecode.png"},
                                                        {p.sensor, "dxr70_sensor.png"},
                                                        {p.switches[0], "dxr70_switch1.png"},
                                                        {p.switches[1], "dxr70_switch2.png"}};
    for (const auto& [page, file] : pages) {
        const QImage shot = Render(page->Sheet(), file);
        std::map<QRgb, int> colours;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                ++colours[shot.pixel(x, y)];
        EXPECT_GT(colours.size(), 4u) << file;
    }
    EXPECT_EQ(p.output->OutputNoReadString->text(), "NOREAD");
    EXPECT_EQ(p.sensor->Sensors[0].debounce.edit->text(), "50");
}

TEST_F(Dxr70Pages, OutputMonitorIsSizedByTheSlotsAndTheLabels)
{
    // A line per label, header slots 1 and 2, the first label header and footer, two barcodes.
    Set("OUTPUT.FORMATTER_MODES.MESSAGE_MODE", "0");
    Set("OUTPUT.TITLE_HEADER_MODES.MODE1", "1");
    Set("OUTPUT.TITLE_HEADER_MODES.MODE2", "32");
    Set("OUTPUT.TITLE_HEADER_MODES.MODE3", "0");
    for (int n = 1; n <= 6; ++n) {
        Set("OUTPUT.LABEL_HEADER_MODES.MODE" + std::to_string(n), n == 1 ? "1" : "0");
        Set("OUTPUT.LABEL_FOOTER_MODES.MODE" + std::to_string(n), n == 1 ? "2" : "0");
    }
    Set("DECODE.PROPERTY.LABELS_TO_DECODE", "2");
    form->RefreshPagesForChangedParameter("OUTPUT");
    EXPECT_EQ(form->Pages().output->OutputMonitorImage->Picture().size(), QSize(140, 110));
    // One line, no slots, three barcodes.
    Set("OUTPUT.FORMATTER_MODES.MESSAGE_MODE", "1");
    Set("OUTPUT.TITLE_HEADER_MODES.MODE1", "0");
    Set("OUTPUT.TITLE_HEADER_MODES.MODE2", "0");
    Set("OUTPUT.LABEL_HEADER_MODES.MODE1", "0");
    Set("OUTPUT.LABEL_FOOTER_MODES.MODE1", "0");
    Set("DECODE.PROPERTY.LABELS_TO_DECODE", "3");
    form->RefreshPagesForChangedParameter("OUTPUT");
    EXPECT_EQ(form->Pages().output->OutputMonitorImage->Picture().size(), QSize(215, 40));
}

TEST_F(Dxr70Pages, OutputDialogCommitsAllFourteenFlaggedOnTheLast)
{
    WhenShown<TGraphicConfigDXR14OutputPropertyForm>(
        [](TGraphicConfigDXR14OutputPropertyForm& dialog) { emit dialog.Lists[12]->activated(1); }, true);
    form->Pages().output->DisplayOutputPropertyPanelExecute();
    const std::vector<Change> changes = main.TakeChanges();
    ASSERT_EQ(changes.size(), 14u);
    for (size_t i = 0; i + 1 < changes.size(); ++i)
        EXPECT_FALSE(changes[i].refresh) << changes[i].path;
    EXPECT_TRUE(changes.back().refresh);
}

TEST_F(Dxr70Pages, ControlEditClampsToItsParameterAndTheTimeBoxWritesItsMinimum)
{
    TDXR14ControlPage& control = *form->Pages().control;
    form->GraphicConfigPageControl->setCurrentWidget(control.Sheet());
    Limits("CONTROL.ACTIVATION.DECODE_DELAY_TIME", 0, 255);
    QTest::mouseClick(control.ControlActivationTimeBetweenDecodeActivation.box, Qt::LeftButton);
    TypeAndLeave(control.ControlActivationTimeBetweenDecodeActivationValue, "999");
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"CONTROL.ACTIVATION.DECODE_DELAY_TIME", "255", true}}));
    QTest::mouseClick(control.ControlActivationTimeBetweenDecodeActivation.box, Qt::LeftButton);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"CONTROL.ACTIVATION.DECODE_DELAY_TIME", "0", true}}));
}

TEST_F(Dxr70Pages, CommunicationDataModesAndTheFrameMonitor)
{
    TDXR14CommunicationPage& page = *form->Pages().communication;
    Set("COMMUNICATION.SERIAL_0.DATAMODE", "8");
    form->RefreshPagesForChangedParameter("COMMUNICATION");
    // 8 against the standard 6: only the parity differs.
    ASSERT_EQ(Standard("COMMUNICATION.SERIAL_0.DATAMODE"), "6");
    EXPECT_EQ(Mark(page.CommunicationDatabitErrorPanel), 0);
    EXPECT_EQ(Mark(page.CommunicationStartStopErrorPanel), 0);
    EXPECT_EQ(Mark(page.CommunicationParityErrorPanel), 1);
    Set("COMMUNICATION.SERIAL_0.FRAMING.ADDRESSFORMAT", "3");
    Set("COMMUNICATION.SERIAL_0.FRAMING.INI_SOFT_ADDRESS", "7");
    form->RefreshPagesForChangedParameter("COMMUNICATION");
    EXPECT_EQ(page.Monitor.address->text(), "<07>");
}

TEST_F(Dxr70Pages, SensorTrackBarsKeepTheFormsRangesTheParameterGovernsTheValue)
{
    TDXR14SensorPage::TimePair& debounce = form->Pages().sensor->Sensors[0].debounce;
    EXPECT_EQ(debounce.trackBar->maximum(), 250);
    EXPECT_EQ(form->Pages().sensor->Sensors[0].delayOff.trackBar->maximum(), 2500);
    Limits("SENSOR.SENSOR0.DEBOUNCE_TIME", 0, 400);
    TypeAndLeave(debounce.edit, "300");
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SENSOR.SENSOR0.DEBOUNCE_TIME", "300", true}}));
    EXPECT_EQ(debounce.trackBar->value(), 250);
}

TEST_F(Dxr70Pages, SwitchFollowsItsEnabledStateReferenceCodesAndPulseCount)
{
    TDXR14SwitchPage& page = *form->Pages().switches[0];
    Set("SWITCH.SWITCH0.ENABLED", "1");
    Set("SWITCH.SWITCH0.PULSE_COUNT", "2");
    for (const char* member : {"GOOD_READ", "BAD_READ", "START_DECODING", "STOP_DECODING", "AUTO_CONTROL",
                               "DEVICE_READY", "REF_CODE1", "REF_CODE2"})
        Set(std::string("SWITCH.SWITCH0.ACTIVATION.") + member, std::string(member) == "REF_CODE1" ? "1" : "0");
    form->RefreshPagesForChangedParameter("SWITCH");
    EXPECT_TRUE(page.Deactivation[0].box->isChecked()) << "start decode";
    EXPECT_FALSE(page.Deactivation[1].box->isChecked());
    EXPECT_TRUE(page.Deactivation[2].box->isChecked()) << "command";
    // The 29 controls that follow ENABLED, and the six of pulse and pause.
    std::vector<QWidget*> following{static_cast<QWidget*>(page.Invert.box), page.Invert.label, page.PulseCount,
                                    page.PulseCountLabel, page.ActivationGroupBox};
    for (const TDXR14SwitchPage::Width* width : {&page.PulseWidth, &page.PauseWidth})
        following.insert(following.end(),
                         {static_cast<QWidget*>(width->trackBar), width->edit, width->label, width->unit});
    for (const TDXR14SwitchPage::Box& box : page.Activation)
        following.insert(following.end(), {static_cast<QWidget*>(box.box), box.label});
    ASSERT_EQ(following.size(), 29u);
    const std::vector<QWidget*> pulse{static_cast<QWidget*>(page.PulseWidth.trackBar),
                                      page.PulseWidth.edit,
                                      page.PulseWidth.label,
                                      page.PauseWidth.trackBar,
                                      page.PauseWidth.edit,
                                      page.PauseWidth.label};
    const auto count = [](const std::vector<QWidget*>& widgets, auto test) {
        return std::count_if(widgets.begin(), widgets.end(), test);
    };
    const auto enabled = [](QWidget* w) { return w->isEnabled(); };
    const auto shown = [&page](QWidget* w) { return w->isVisibleTo(page.Sheet()); };
    EXPECT_EQ(count(following, enabled), 29);
    EXPECT_EQ(count(pulse, shown), 6);
    Set("SWITCH.SWITCH0.ENABLED", "0");
    form->RefreshPagesForChangedParameter("SWITCH");
    EXPECT_EQ(count(following, enabled), 0);
    EXPECT_TRUE(page.Enabled.box->isEnabled());
    Set("SWITCH.SWITCH0.ENABLED", "1");
    Set("SWITCH.SWITCH0.PULSE_COUNT", "0");
    form->RefreshPagesForChangedParameter("SWITCH");
    EXPECT_EQ(count(pulse, shown), 0);
}
