/*
 * Exercises the pages of the DXR70 form built by Dxr70Fixture. Each test sets parameter values
 * with Set and then calls RefreshPagesForChangedParameter with a section name so the pages redraw.
 * It then reads back widget state, pixels of the drawn pictures, or the changes the fake main
 * window recorded. User edits are driven either by real QTest mouse and key events or by emitting
 * the widgets' signals directly. Successive TakeChanges expectations each see only the changes
 * made after the previous take.
 */
#include "dxr70fixture.h"
#include "qt/canvas.h"
#include "qt/picturewidget.h"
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

// Gives the edit the focus, empties it, types the text and presses Return, so the value is
// committed the way a user's entry would be. Clearing first makes the typed text replace the old
// value instead of being appended to it.
void TypeAndLeave(QLineEdit* edit, const char* text)
{
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// A page counts as drawn when its rendered sheet shows more than four distinct colours. The test
// also checks two values the sample reader carries.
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
    // Render saves each sheet under the given file name and returns the image, so the name also
    // tags any failing page in the message.
    for (const auto& [page, file] : pages) {
        const QImage shot = Render(page->Sheet(), file);
        // Counts colours on a grid of every third pixel. For example, a 300 by 200 sheet gives 100
        // × 67 samples, which is cheaper than reading every pixel and still enough to tell a blank
        // sheet from a drawn one.
        std::map<QRgb, int> colours;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                ++colours[shot.pixel(x, y)];
        // The map's size is the number of distinct colours, so the check needs at least five.
        EXPECT_GT(colours.size(), 4u) << file;
    }
    EXPECT_EQ(p.output->OutputNoReadString->text(), "NOREAD");
    EXPECT_EQ(p.sensor->Sensors[0].debounce.edit->text(), "50");
}

// The expected sizes pin the monitor picture to the content. Several lines with header slots, a
// label header and footer, and two barcodes give 140 by 110. One line with nothing but three
// barcodes gives 215 by 40.
TEST_F(Dxr70Pages, OutputMonitorIsSizedByTheSlotsAndTheLabels)
{
    // A line per label, header slots 1 and 2, the first label header and footer, two barcodes.
    Set("OUTPUT.FORMATTER_MODES.MESSAGE_MODE", "0");
    // Modes 1 and 32 fill title header slots 1 and 2, and MODE3 at 0 leaves the third slot empty.
    Set("OUTPUT.TITLE_HEADER_MODES.MODE1", "1");
    Set("OUTPUT.TITLE_HEADER_MODES.MODE2", "32");
    Set("OUTPUT.TITLE_HEADER_MODES.MODE3", "0");
    // All six label headers and footers are set, but only label 1 gets nonzero modes, so only its
    // header and footer count.
    for (int n = 1; n <= 6; ++n) {
        Set("OUTPUT.LABEL_HEADER_MODES.MODE" + std::to_string(n), n == 1 ? "1" : "0");
        Set("OUTPUT.LABEL_FOOTER_MODES.MODE" + std::to_string(n), n == 1 ? "2" : "0");
    }
    Set("DECODE.PROPERTY.LABELS_TO_DECODE", "2");
    // Set only stores values. Nothing is resized until the OUTPUT section is refreshed.
    form->RefreshPagesForChangedParameter("OUTPUT");
    EXPECT_EQ(form->Pages().output->OutputMonitorImage->Picture().size(), QSize(140, 110));
    // One line, no slots, three barcodes.
    Set("OUTPUT.FORMATTER_MODES.MESSAGE_MODE", "1");
    // Only the slots that were nonzero above are cleared; the other label modes are still 0 from
    // the loop.
    Set("OUTPUT.TITLE_HEADER_MODES.MODE1", "0");
    Set("OUTPUT.TITLE_HEADER_MODES.MODE2", "0");
    Set("OUTPUT.LABEL_HEADER_MODES.MODE1", "0");
    Set("OUTPUT.LABEL_FOOTER_MODES.MODE1", "0");
    Set("DECODE.PROPERTY.LABELS_TO_DECODE", "3");
    form->RefreshPagesForChangedParameter("OUTPUT");
    EXPECT_EQ(form->Pages().output->OutputMonitorImage->Picture().size(), QSize(215, 40));
}

// Committing the output property dialog must produce fourteen changes. Only the last one asks for
// a refresh, so the main window refreshes once for the whole batch.
TEST_F(Dxr70Pages, OutputDialogCommitsAllFourteenFlaggedOnTheLast)
{
    // The handler runs once the dialog is shown and emits activated(1) on the list at index 12, as
    // if the user had picked its second entry.
    WhenShown<TGraphicConfigDXR14OutputPropertyForm>(
        [](TGraphicConfigDXR14OutputPropertyForm& dialog) { emit dialog.Lists[12]->activated(1); }, true);
    // Opening the panel shows the dialog, and the handler above acts during that call. The changes
    // are therefore all recorded when it returns.
    form->Pages().output->DisplayOutputPropertyPanelExecute();
    const std::vector<Change> changes = main.TakeChanges();
    ASSERT_EQ(changes.size(), 14u);
    // Writing i + 1 < size instead of i < size - 1 stops at the last change without the unsigned
    // subtraction.
    for (size_t i = 0; i + 1 < changes.size(); ++i)
        EXPECT_FALSE(changes[i].refresh) << changes[i].path;
    EXPECT_TRUE(changes.back().refresh);
}

// A value typed above the parameter's limit is written as the limit, 999 becoming 255. A further
// click on the time box writes the minimum, 0. Both writes carry the refresh flag.
TEST_F(Dxr70Pages, ControlEditClampsToItsParameterAndTheTimeBoxWritesItsMinimum)
{
    TDXR14ControlPage& control = *form->Pages().control;
    // Makes the control sheet the current page so its edit is shown and can take the focus that
    // TypeAndLeave gives it.
    form->GraphicConfigPageControl->setCurrentWidget(control.Sheet());
    Limits("CONTROL.ACTIVATION.DECODE_DELAY_TIME", 0, 255);
    QTest::mouseClick(control.ControlActivationTimeBetweenDecodeActivation.box, Qt::LeftButton);
    TypeAndLeave(control.ControlActivationTimeBetweenDecodeActivationValue, "999");
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"CONTROL.ACTIVATION.DECODE_DELAY_TIME", "255", true}}));
    QTest::mouseClick(control.ControlActivationTimeBetweenDecodeActivation.box, Qt::LeftButton);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"CONTROL.ACTIVATION.DECODE_DELAY_TIME", "0", true}}));
}

// Data mode 8 is compared with the standard value 6, and only the parity panel is marked. A soft
// address then appears in the frame monitor.
TEST_F(Dxr70Pages, CommunicationDataModesAndTheFrameMonitor)
{
    TDXR14CommunicationPage& page = *form->Pages().communication;
    Set("COMMUNICATION.SERIAL_0.DATAMODE", "8");
    form->RefreshPagesForChangedParameter("COMMUNICATION");
    // 8 against the standard 6: only the parity differs.
    ASSERT_EQ(Standard("COMMUNICATION.SERIAL_0.DATAMODE"), "6");
    // Mark is read as 0 for an unmarked panel and 1 for a marked one.
    EXPECT_EQ(Mark(page.CommunicationDatabitErrorPanel), 0);
    EXPECT_EQ(Mark(page.CommunicationStartStopErrorPanel), 0);
    EXPECT_EQ(Mark(page.CommunicationParityErrorPanel), 1);
    // With address format 3, soft address 7 is shown as "<07>": two digits inside angle brackets.
    Set("COMMUNICATION.SERIAL_0.FRAMING.ADDRESSFORMAT", "3");
    Set("COMMUNICATION.SERIAL_0.FRAMING.INI_SOFT_ADDRESS", "7");
    form->RefreshPagesForChangedParameter("COMMUNICATION");
    EXPECT_EQ(page.Monitor.address->text(), "<07>");
}

// The track bars keep the ranges the form gives them, 250 and 2500, whatever the parameter's limit
// is. A typed 300, inside the limit of 400, is written as it is, while the bar stops at its own
// maximum of 250.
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

// The switch page follows its parameters. With only REF_CODE1 active, deactivation boxes 0 and 2
// are checked and box 1 is not. ENABLED governs every control below it, and a pulse count of 0
// hides the pulse and pause controls.
TEST_F(Dxr70Pages, SwitchFollowsItsEnabledStateReferenceCodesAndPulseCount)
{
    TDXR14SwitchPage& page = *form->Pages().switches[0];
    Set("SWITCH.SWITCH0.ENABLED", "1");
    Set("SWITCH.SWITCH0.PULSE_COUNT", "2");
    // Every activation member is set, so none keeps a value from the layout. Only REF_CODE1 is 1.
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
    // Each width adds four widgets: its track bar, edit, label and unit.
    for (const TDXR14SwitchPage::Width* width : {&page.PulseWidth, &page.PauseWidth})
        following.insert(following.end(),
                         {static_cast<QWidget*>(width->trackBar), width->edit, width->label, width->unit});
    // Each activation box adds two widgets. Eight boxes give 16, and with the 5 named widgets and
    // the 8 width widgets that makes 29, which the assertion checks.
    for (const TDXR14SwitchPage::Box& box : page.Activation)
        following.insert(following.end(), {static_cast<QWidget*>(box.box), box.label});
    ASSERT_EQ(following.size(), 29u);
    const std::vector<QWidget*> pulse{static_cast<QWidget*>(page.PulseWidth.trackBar),
                                      page.PulseWidth.edit,
                                      page.PulseWidth.label,
                                      page.PauseWidth.trackBar,
                                      page.PauseWidth.edit,
                                      page.PauseWidth.label};
    // Counts the widgets that pass any predicate, so one helper serves both the enabled and the
    // shown test.
    const auto count = [](const std::vector<QWidget*>& widgets, auto test) {
        return std::count_if(widgets.begin(), widgets.end(), test);
    };
    const auto enabled = [](QWidget* w) { return w->isEnabled(); };
    // isVisibleTo the sheet judges visibility relative to the page itself. The result therefore
    // does not depend on which tab is current.
    const auto shown = [&page](QWidget* w) { return w->isVisibleTo(page.Sheet()); };
    EXPECT_EQ(count(following, enabled), 29);
    EXPECT_EQ(count(pulse, shown), 6);
    // Turning the switch off disables all 29 followers, but the Enabled box stays enabled so the
    // user can switch it back on.
    Set("SWITCH.SWITCH0.ENABLED", "0");
    form->RefreshPagesForChangedParameter("SWITCH");
    EXPECT_EQ(count(following, enabled), 0);
    EXPECT_TRUE(page.Enabled.box->isEnabled());
    Set("SWITCH.SWITCH0.ENABLED", "1");
    // ENABLED goes back to 1 first, so the hiding below comes from the pulse count alone.
    Set("SWITCH.SWITCH0.PULSE_COUNT", "0");
    form->RefreshPagesForChangedParameter("SWITCH");
    EXPECT_EQ(count(pulse, shown), 0);
}

// Checks single pixels of the drawn pictures at the places their geometry gives.
TEST_F(Dxr70Pages, PicturesAreDrawnWhereTheirGeometryPutsThem)
{
    const TDXR14Pages& p = form->Pages();
    // The output header's connector, filled grey inside its outline.
    p.output->OutputTitlePanelMouseMove();
    const plat::Canvas& output = p.output->OutputImage->canvas();
    for (const QPoint& inside : {QPoint(173, 10), QPoint(170, 40), QPoint(100, 20)})
        EXPECT_EQ(output.Pixel(inside.x(), inside.y()), QColor(128, 128, 128)) << inside.x() << "," << inside.y();

    // The control logic's set line.
    const plat::Canvas& control = p.control->ControlImage->canvas();
    // The colour at (392, 90), beside the set line, serves as background. Each point on the line
    // must differ from it.
    const QColor controlBack = control.Pixel(392, 90);
    for (const QPoint& on : {QPoint(390, 66), QPoint(400, 86), QPoint(408, 106)})
        EXPECT_NE(control.Pixel(on.x(), on.y()), controlBack) << on.x() << "," << on.y();

    // Reference code output mode 1: two straight lines at the comparators' middles, to x 450.
    const plat::Canvas& reference = p.referenceCode->ReferenceCodeImage->canvas();
    // Mode 0 must leave both comparator rows blank, and mode 1 must draw on them.
    for (const auto& [mode, drawn] : {std::pair{"0", false}, std::pair{"1", true}}) {
        Set("REFERENCE_CODE.OUTPUT_MODE.SWITCHES", mode);
        form->RefreshPagesForChangedParameter("REFERENCE_CODE");
        // The background is sampled again after each refresh because the whole picture is redrawn.
        const QColor back = reference.Pixel(440, 120);
        for (int y : {58, 224})
            EXPECT_EQ(reference.Pixel(440, y) != back, drawn) << "mode " << mode << " y " << y;
    }

    // Sensor timing: debounce 100 switches at 242, delay-off 1000 falls at 353.
    Set("SENSOR.SENSOR0.DEBOUNCE_TIME", "100");
    Set("SENSOR.SENSOR0.DELAY_OFF", "1000");
    Set("SENSOR.SENSOR0.INVERSION", "0");
    form->RefreshPagesForChangedParameter("SENSOR");
    const plat::Canvas& sensor = p.sensor->Sensors[0].image->canvas();
    // The colour at (300, 40) is taken as the output's. Row 60 must match it at x 242 and x 353
    // and differ from it at x 247 and x 347.
    const QColor output1 = sensor.Pixel(300, 40);
    EXPECT_EQ(sensor.Pixel(242, 60), output1);
    EXPECT_NE(sensor.Pixel(247, 60), output1);
    EXPECT_EQ(sensor.Pixel(353, 60), output1);
    EXPECT_NE(sensor.Pixel(347, 60), output1);
}

// The switch picture shows a closed contact while the switch is enabled and an open one while it
// is not. The pulse steps where the width places it.
TEST_F(Dxr70Pages, SwitchPictureOpensTheContactAndStepsThePulse)
{
    TDXR14SwitchPage& page = *form->Pages().switches[0];
    Set("SWITCH.SWITCH0.PULSE_COUNT", "1");
    Set("SWITCH.SWITCH0.PULSE_WIDTH", "1000");
    const plat::Canvas& canvas = page.SwitchImage->canvas();
    for (const auto& [enabled, closed] : {std::pair{"1", true}, std::pair{"0", false}}) {
        Set("SWITCH.SWITCH0.ENABLED", enabled);
        form->RefreshPagesForChangedParameter("SWITCH");
        // Sampled again on each pass, since the redraw for the new ENABLED value paints the whole
        // canvas.
        const QColor back = canvas.Pixel(499, 150);
        EXPECT_EQ(canvas.Pixel(499, 167) != back, closed) << enabled;
        EXPECT_EQ(canvas.Pixel(501, 159) != back, !closed) << enabled;
    }
    // The pulse waveform steps at 295 + 21.
    const QColor back = canvas.Pixel(312, 150);

    // The step lies at 295 + 21 = 316. The background is taken at x 312, just before the step.
    EXPECT_NE(canvas.Pixel(316, 150), back);
    // The refresh also moves the pulse-width track bar to the parameter's value of 1000.
    EXPECT_EQ(page.PulseWidth.trackBar->value(), 1000);
}

// The compare box shows a single mode standing for three parameters, which are written together
// when the user picks an entry.
TEST_F(Dxr70Pages, CompareBoxShowsOneModeForAllThreeAndCommitsThemFlaggedOnTheLength)
{
    TDXR14ReferenceCodePage::Code& code = form->Pages().referenceCode->Codes[0];
    const std::string mode = "REFERENCE_CODE.CODE1.COMPARE_MODE.";
    // Sets all three compare parameters and refreshes once, so the box is judged on the
    // combination.
    const auto show = [&](const char* type, const char* info, const char* length) {
        Set(mode + "CODE_TYPE", type);
        Set(mode + "INFO", info);
        Set(mode + "LENGTH", length);
        form->RefreshPagesForChangedParameter("REFERENCE_CODE");
    };
    show("0", "0", "0");
    EXPECT_EQ(code.compare->currentIndex(), 0);
    EXPECT_TRUE(code.compare->isEnabled());
    EXPECT_EQ(Mark(code.comparePanel), 0);
    // Only the dialog can compare the type and not the length.
    show("4", "0", "0");
    // Type 4 with info and length 0 has no entry in the box. The box shows index -1, is disabled,
    // and its panel is marked.
    EXPECT_EQ(code.compare->currentIndex(), -1);
    EXPECT_FALSE(code.compare->isEnabled());
    EXPECT_EQ(Mark(code.comparePanel), 1);
    show("0", "0", "0");
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to commit. Three
    // changes follow, and only the one for LENGTH carries the refresh flag.
    code.compare->setCurrentIndex(1);
    emit code.compare->activated(1);
    EXPECT_EQ(main.TakeChanges(),
              (std::vector<Change>{
                  {mode + "CODE_TYPE", "4", false}, {mode + "INFO", "1", false}, {mode + "LENGTH", "16", true}}));
}
