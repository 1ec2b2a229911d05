/*
 * Checks the single pages of the form that Dxr14Fixture opens on the sample project. The cases
 * cover the output monitor with its slot menu and property dialog, the output box and no-read
 * edit, and the control and sensor edits with their limits. They also cover the communication
 * character format and framing, the serial data-mode codes, the oscillated mirror and a switch
 * page. Values are put in with Set and shown by RefreshPagesForChangedParameter for the page's
 * prefix, or entered as a user would, after which main.TakeChanges lists what was written, with
 * the refresh flags.
 */
#include "dxr14fixture.h"
#include "dxr14pictures.h"
#include "qt/canvas.h"
#include "qt/imagelist.h"
#include "serialdatamode.h"
#include "tdxr14communicationpage.h"
#include "tdxr14controlpage.h"
#include "tdxr14oscilatedmirrorpage.h"
#include "tdxr14outputpage.h"
#include "tdxr14sensorpage.h"
#include "tdxr14switchpage.h"
#include "tframingpropertiesform.h"
#include "tgraphicconfigdxr14outputpropertyform.h"

#include <QLabel>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace {

using Change = testsupport::FakeMainWindow::Change;
using Dxr14Pages = Dxr14Fixture;

// Focuses, clears and types into the edit, then presses Return, which is what makes the page
// commit the text; focus comes first so the keys reach this edit.
void TypeAndLeave(QLineEdit* edit, const char* text)
{
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

TEST_F(Dxr14Pages, OutputMonitorIsSizedByTheSlotsAndTheLabels)
{
    // Three title, two header and one footer slot with two labels.
    Set("OUTPUT.TITLE_HEADER_MODES.MODE1", "1");
    Set("OUTPUT.TITLE_HEADER_MODES.MODE2", "32");
    Set("OUTPUT.TITLE_HEADER_MODES.MODE3", "1024");
    Set("OUTPUT.LABEL_HEADER_MODES.MODE1", "3");
    Set("OUTPUT.LABEL_HEADER_MODES.MODE2", "64");
    Set("OUTPUT.LABEL_FOOTER_MODES.MODE1", "1");
    Set("DECODE.PROPERTY.LABELS_TO_DECODE", "2");
    // MESSAGE_MODE 0 gives a 175 by 110 monitor, and 1, all messages in one line, gives a wide,
    // flat 460 by 40.
    for (const auto& [oneLine, size] : {std::pair{"0", QSize(175, 110)}, std::pair{"1", QSize(460, 40)}}) {
        Set("OUTPUT.FORMATTER_MODES.MESSAGE_MODE", oneLine);
        // The refresh in each round rebuilds the monitor from the new mode.
        form->RefreshPagesForChangedParameter("OUTPUT");
        EXPECT_EQ(form->Pages().output->OutputMonitorImage->Picture().size(), size) << oneLine;
    }
    // A slot value that no item carries shows the warning glyph.
    Set("OUTPUT.TITLE_HEADER_MODES.MODE1", "9");
    form->RefreshPagesForChangedParameter("OUTPUT");
    // The warning glyph is picture 5 of the slot's button.
    EXPECT_EQ(TDXR14OutputPage::SlotPicture(form->Pages().output->OutputHeaderToolButton[0]), 5);
    Render(form->Pages().output->Sheet(), "dxr14_output.png");
}

TEST_F(Dxr14Pages, OutputSlotChoiceShiftsTheElementAndTheDialogCommitsAllFourteen)
{
    TDXR14OutputPage& output = *form->Pages().output;
    // Hovering a slot button makes it the target of the shared popup menu, here the fourth label
    // footer slot, MODE4.
    output.OutputHeader1ToolButtonMouseMove(output.LabelFooterToolButton[3]);
    // Choosing the sixth item writes that slot's mode once, with a refresh.
    output.ChangeOutputFormatterParameterExecute(output.OutputLabelHeaderFooterPopupMenu->actions()[5]);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"OUTPUT.LABEL_FOOTER_MODES.MODE4", "20480", true}}));
    // Hovering the title panel shows its configuration callout.
    output.OutputTitlePanelMouseMove();
    EXPECT_TRUE(output.OutputTitlePanelConfig->isVisibleTo(output.Sheet()));
    // Row 10 at the callout's x has the grey the callout area is filled with.
    EXPECT_EQ(output.OutputImage->canvas().Pixel(output.OutputTitlePanelConfig->x(), 10), QColor(128, 128, 128))
        << "the callout is filled from its seed";

    // Only list 12 changes, yet the accepted dialog writes all fourteen rows.
    WhenShown<TGraphicConfigDXR14OutputPropertyForm>(
        [](TGraphicConfigDXR14OutputPropertyForm& dialog) { emit dialog.Lists[12]->activated(1); }, true);
    output.DisplayOutputPropertyPanelExecute();
    const std::vector<Change> changes = main.TakeChanges();
    ASSERT_EQ(changes.size(), 14u);
    EXPECT_EQ(changes.front().path, "OUTPUT.FORMATTER_CHARACTERS.GOOD_READ_CHAR");
    // The changed row sits at index 12, matching its list, and like every row but the last it
    // carries no refresh.
    EXPECT_EQ(changes[12], (Change{"OUTPUT.FORMATTER_MODES.SORT_METHOD", "1", false}));
    EXPECT_EQ(changes.back().path, "OUTPUT.FORMATTER_MODES.EQUAL_LENGTH_VALUE");
    EXPECT_TRUE(changes.back().refresh);
}

TEST_F(Dxr14Pages, OutputBoxAndNoReadStringCommitTheUsersChoice)
{
    TDXR14OutputPage& output = *form->Pages().output;
    output.AllMessagesInOneLine->setFocus();
    // Space toggles the focused box, which writes message mode 1 at once.
    QTest::keyClick(output.AllMessagesInOneLine, Qt::Key_Space);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"OUTPUT.FORMATTER_MODES.MESSAGE_MODE", "1", true}}));
    // The edit takes no more than the parameter holds.
    output.OutputNoReadString->setFocus();
    // Everything is selected first so that typing replaces the sample's text.
    output.OutputNoReadString->selectAll();
    QTest::keyClicks(output.OutputNoReadString, "NO READ AT THIS GATE TODAY");
    // The edit holds at most 20 characters, so the typed text is cut after "GATE".
    EXPECT_EQ(output.OutputNoReadString->text().size(), 20);
    QTest::keyClick(output.OutputNoReadString, Qt::Key_Return);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"OUTPUT.ERROR_STRING", "NO READ AT THIS GATE", true}}));
}

TEST_F(Dxr14Pages, ControlEditsClampToTheLimitsAndTheTimeBoxWritesItsMinimum)
{
    TDXR14ControlPage& control = *form->Pages().control;
    form->GraphicConfigPageControl->setCurrentWidget(control.Sheet());
    // Ticked, the box opens its edit and writes nothing until the edit is left.
    QTest::mouseClick(control.ControlActivationTimeBetweenDecodeActivation.box, Qt::LeftButton);
    EXPECT_TRUE(control.ControlActivationTimeBetweenDecodeActivationValue->isEnabled());
    EXPECT_TRUE(main.TakeChanges().empty());
    // 999 clamps to 50, which is written and shown; the box stays ticked.
    TypeAndLeave(control.ControlActivationTimeBetweenDecodeActivationValue, "999");
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"CONTROL.ACTIVATION.DECODE_DELAY_TIME", "50", true}}));
    EXPECT_EQ(control.ControlActivationTimeBetweenDecodeActivationValue->text(), "50");
    EXPECT_TRUE(control.ControlActivationTimeBetweenDecodeActivation.box->isChecked());
    // Unticking writes 0.
    QTest::mouseClick(control.ControlActivationTimeBetweenDecodeActivation.box, Qt::LeftButton);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"CONTROL.ACTIVATION.DECODE_DELAY_TIME", "0", true}}));
    // Reading security ticked is the minimum, unticked the maximum, whatever the box showed.
    Set("CONTROL.DEACTIVATION.DEC_OUTPUT_TIME", "2");
    form->RefreshPagesForChangedParameter("CONTROL");
    EXPECT_FALSE(control.ControlDeactivationReadingSecurity.box->isChecked());
    QTest::mouseClick(control.ControlDeactivationReadingSecurity.box, Qt::LeftButton);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"CONTROL.DEACTIVATION.DEC_OUTPUT_TIME", "1", true}}));
    // Sensor 1 unticked greys both edge pictures and takes its inputs off the gates.
    Set("SENSOR.SENSOR0.ENABLED", "0");
    form->RefreshPagesForChangedParameter("SENSOR");
    // The sensor page's enabled value also drives the control page's sensor box and picture.
    EXPECT_FALSE(control.ControlActivationSensor1.box->isChecked());
    EXPECT_FALSE(control.ControlActivationSensor1Image->isEnabled());
    // The pixel where the sensor input line would run is not black.
    EXPECT_NE(control.ControlImage->canvas().Pixel(340, 44), QColor(Qt::black)) << "no sensor input line";
    Render(control.Sheet(), "dxr14_control.png");
}

TEST_F(Dxr14Pages, SensorEditMovesTheTrackBarAndCommitsTheClampedTime)
{
    TDXR14SensorPage::TimePair& debounce = form->Pages().sensor->Sensors[0].debounce;
    // The track bar's range comes from the parameter and reaches 250.
    EXPECT_EQ(debounce.trackBar->maximum(), 250);
    // 300 clamps to 250, which is written once, and both the track bar and the edit follow it.
    TypeAndLeave(debounce.edit, "300");
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SENSOR.SENSOR0.DEBOUNCE_TIME", "250", true}}));
    EXPECT_EQ(debounce.trackBar->value(), 250);
    EXPECT_EQ(debounce.edit->text(), "250");
    TypeAndLeave(debounce.edit, "250");
    EXPECT_TRUE(main.TakeChanges().empty()) << "the track bar already stands there";
    // A displayed value out of its limits writes nothing.
    Set("SENSOR.SENSOR0.DEBOUNCE_TIME", "400");
    form->RefreshPagesForChangedParameter("SENSOR");
    EXPECT_TRUE(main.TakeChanges().empty());
    EXPECT_EQ(debounce.edit->text(), "0");
    EXPECT_EQ(Mark(debounce.panel), 2);
}

TEST_F(Dxr14Pages, CommunicationCharacterFormatMapsBothWaysAndDisplaysWriteNothing)
{
    TDXR14CommunicationPage& page = *form->Pages().communication;
    // Clicks parity, then stop bits, then data bits, each at (8, 9) inside the button; any click
    // may commit, so only the last row is checked.
    const auto choose = [&](int data, int stop, int parity) {
        QTest::mouseClick(page.CommunicationParity->button(parity), Qt::LeftButton, {}, QPoint(8, 9));
        QTest::mouseClick(page.CommunicationStartStop->button(stop), Qt::LeftButton, {}, QPoint(8, 9));
        QTest::mouseClick(page.CommunicationDatabit->button(data), Qt::LeftButton, {}, QPoint(8, 9));
    };
    choose(0, 0, 0);
    std::vector<Change> changes = main.TakeChanges();
    ASSERT_FALSE(changes.empty());
    // The choice 0, 0, 0 encodes as 1, as DataModeCode({0, 0, 0}) also gives below.
    EXPECT_EQ(changes.back(), (Change{"COMMUNICATION.SERIAL_0.DATAMODE", "1", true}));
    EXPECT_EQ(page.CommunicationStartStop->checkedId(), 1) << "7 bits without parity show 2 stop bits";
    QTest::mouseClick(page.CommunicationDatabit->button(2), Qt::LeftButton, {}, QPoint(8, 9));
    // Clicking data id 2 alone writes 13.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"COMMUNICATION.SERIAL_0.DATAMODE", "13", true}}));
    // Code 12 shows as data id 1, with stop and parity at id 0.
    Set("COMMUNICATION.SERIAL_0.DATAMODE", "12");
    form->RefreshPagesForChangedParameter("COMMUNICATION");
    EXPECT_EQ(page.CommunicationDatabit->checkedId(), 1);
    EXPECT_EQ(page.CommunicationStartStop->checkedId(), 0);
    EXPECT_EQ(page.CommunicationParity->checkedId(), 0);
    // Displaying writes nothing back; 12's choice encodes as 6, so a write here would replace the
    // stored 12.
    EXPECT_TRUE(main.TakeChanges().empty());
    EXPECT_EQ(Actual("COMMUNICATION.SERIAL_0.DATAMODE"), "12");
    // Marks follow what departs from 8 data bits, no parity, 1 stop bit.
    Set("COMMUNICATION.SERIAL_0.DATAMODE", "3");
    form->RefreshPagesForChangedParameter("COMMUNICATION");
    EXPECT_EQ(Mark(page.CommunicationDatabitErrorPanel), 1);
    EXPECT_EQ(Mark(page.CommunicationStartStopErrorPanel), 1);
    EXPECT_EQ(Mark(page.CommunicationParityErrorPanel), 1);
}

TEST_F(Dxr14Pages, CommunicationMonitorAndFramingDialog)
{
    TDXR14CommunicationPage& page = *form->Pages().communication;
    // Address format 3 pads the soft address 5 to "<05>".
    Set("COMMUNICATION.SERIAL_0.FRAMING.ADDRESSFORMAT", "3");
    Set("COMMUNICATION.SERIAL_0.FRAMING.INI_SOFT_ADDRESS", "5");
    Set("COMMUNICATION.SERIAL_0.FRAMING.BCC_MODE", "1");
    form->RefreshPagesForChangedParameter("COMMUNICATION");
    EXPECT_EQ(page.Monitor.address->text(), "<05>");
    // Prefix and postfix come from the sample's framing, spelled with their character names.
    EXPECT_EQ(page.Monitor.prefix->text(), "<STX>");
    EXPECT_EQ(page.Monitor.postfix->text(), "<CR><LF>");
    // The first part of the row stands at x 5.
    EXPECT_EQ(page.Monitor.prefix->x(), 5);
    WhenShown<TGraphicConfigDXR14CommunicationPropertiesForm>(
        [](TGraphicConfigDXR14CommunicationPropertiesForm& dialog) {
            // The dialog receives protocol value 4.
            EXPECT_EQ(dialog.ProtocolValue, 4);
            // Picking BCC item 2 and accepting writes all eleven framing and acknowledge rows, BCC
            // first and with the refresh only on the last.
            emit dialog.SerialDeviceProtocolBCC->activated(2);
        },
        true);
    page.DisplayCommunicationPropertyPanelExecute();
    const std::vector<Change> changes = main.TakeChanges();
    ASSERT_EQ(changes.size(), 11u);
    EXPECT_EQ(changes.front(), (Change{"COMMUNICATION.SERIAL_0.FRAMING.BCC_MODE", "2", false}));
    EXPECT_EQ(changes.back(), (Change{"COMMUNICATION.SERIAL_0.ACKNOWLEDGE.DELAY_AFTER_NAK", "50", true}));
    Render(page.Sheet(), "dxr14_communication.png");
}

TEST(SerialDataMode, CodesAndChoicesAgreeButForTheTwoKnownPlaces)
{
    // Each code from 1 to 13 decodes to a choice and encodes back to itself, except 12, which
    // encodes to 6.
    for (int code = 1; code <= 13; ++code) {
        const std::optional<TDataModeChoice> choice = DataModeChoice(code);
        ASSERT_TRUE(choice) << code;
        const int written = *DataModeCode(*choice);
        EXPECT_EQ(written, code == 12 ? 6 : code) << code;
    }
    EXPECT_EQ(DataModeCode({0, 0, 0}), 1);
    // With -1 in the last two fields, a first field of 2 still encodes as 13. The mixed {1, -1, 0}
    // has no code, and code 0 decodes to nothing.
    EXPECT_EQ(DataModeCode({2, -1, -1}), 13);
    EXPECT_EQ(DataModeCode({1, -1, 0}), std::nullopt);
    EXPECT_FALSE(DataModeChoice(0));
}

TEST_F(Dxr14Pages, MirrorModeAreaAndPicture)
{
    TDXR14OscilatedMirrorPage& mirror = *form->Pages().oscilatedMirror;
    const QList<QAction*> items = mirror.OscilatedMirrorOperateModePopupMenu->actions();
    // BoundIndex reads which image of its list the mode button shows.
    const auto picture = [&] { return plat::ImageList::BoundIndex(mirror.OscilatedMirrorOperateModeToolButton); };
    Set("OSCILATED_MIRROR.MODE", "4");
    form->RefreshPagesForChangedParameter("OSCILATED_MIRROR");
    // Mode 4 checks the fourth menu item and shows picture 4.
    EXPECT_TRUE(items[3]->isChecked());
    EXPECT_EQ(picture(), 4);
    Set("OSCILATED_MIRROR.MODE", "3");
    form->RefreshPagesForChangedParameter("OSCILATED_MIRROR");
    // Mode 3 still gets picture 3 but no menu item, and its panel gets mark 1; mode 9 below gets
    // the error mark.
    EXPECT_EQ(picture(), 3);
    EXPECT_TRUE(std::none_of(items.begin(), items.end(), [](QAction* item) { return item->isChecked(); }));
    EXPECT_EQ(Mark(mirror.OscilatedMirrorOperateModeErrorPanel), 1);
    Set("OSCILATED_MIRROR.MODE", "9");
    form->RefreshPagesForChangedParameter("OSCILATED_MIRROR");
    EXPECT_EQ(Mark(mirror.OscilatedMirrorOperateModeErrorPanel), 2);
    EXPECT_EQ(TabImageIndex(mirror.Sheet()), 0);

    // The sample's area 1 runs from 10 to 40: the fan is filled from (199, 125).
    plat::Canvas& canvas = mirror.OscilatedMirrorPaintImage->canvas();
    // The fill colour is found at the seed and at (150, 130) inside the fan, but not at (150,
    // 100).
    EXPECT_EQ(canvas.Pixel(199, 125), QColor(254, 77, 1));
    EXPECT_EQ(canvas.Pixel(150, 130), QColor(254, 77, 1));
    EXPECT_NE(canvas.Pixel(150, 100), QColor(254, 77, 1));
    // Another area is rebound at the display.
    Set("OSCILATED_MIRROR.SELECT_AREA", "7");
    form->RefreshPagesForChangedParameter("OSCILATED_MIRROR");
    EXPECT_EQ(mirror.OscilatedMirrorAngleAreaEdit->text(), "8");
    // An empty start text commits 0.
    TypeAndLeave(mirror.OscilatedMirrorAreaXStart, "");
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"OSCILATED_MIRROR.AREA7.START", "0", true}}));
    // Triggering the second menu item writes mode 1.
    emit items[1]->triggered();
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"OSCILATED_MIRROR.MODE", "1", true}}));
}

TEST_F(Dxr14Pages, SwitchFollowsItsEnabledStateAndPulseCount)
{
    TDXR14SwitchPage& page = *form->Pages().switches[0];
    // Disabled, with a pulse count of 0: the invert box is off and both width panels are hidden.
    Set("SWITCH.SWITCH0.ENABLED", "0");
    Set("SWITCH.SWITCH0.PULSE_COUNT", "0");
    form->RefreshPagesForChangedParameter("SWITCH");
    EXPECT_FALSE(page.Invert.box->isEnabled());
    EXPECT_FALSE(page.PulseWidth.panel.panel->isVisibleTo(page.Sheet()));
    EXPECT_FALSE(page.PauseWidth.panel.panel->isVisibleTo(page.Sheet()));
    Set("SWITCH.SWITCH0.ENABLED", "1");
    // Enabled with one pulse, the page shows the pulse width but not the pause width, and
    // REF_CODE1 set ticks deactivation boxes 0 and 2.
    Set("SWITCH.SWITCH0.PULSE_COUNT", "1");
    Set("SWITCH.SWITCH0.ACTIVATION.REF_CODE1", "1");
    form->RefreshPagesForChangedParameter("SWITCH");
    EXPECT_TRUE(page.PulseWidth.panel.panel->isVisibleTo(page.Sheet()));
    EXPECT_FALSE(page.PauseWidth.panel.panel->isVisibleTo(page.Sheet()));
    EXPECT_TRUE(page.Deactivation[0].box->isChecked());
    EXPECT_TRUE(page.Deactivation[2].box->isChecked());
    // 999 clamps to 255 on commit.
    TypeAndLeave(page.PulseCount, "999");
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SWITCH.SWITCH0.PULSE_COUNT", "255", true}}));
    Render(page.Sheet(), "dxr14_switch1.png");
}
