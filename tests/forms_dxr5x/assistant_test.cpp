// The auto reflector activation assistant against a simulated DXR 6x reader on COM1, over the DXR 61
// of the sample project with its form open.
#include "autoreflactcommands.h"
#include "dxr61models.h"
#include "qt/picturewidget.h"
#include "support/qt/pointerevents.h"
#include "support/simhub.h"
#include "support/simlaserreader.h"
#include "tdxr5xlasermonitor.h"
#include "tdxr5xlaserpage.h"
#include "tgraphicconfigdxr60autoreflactassistantform.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

namespace {

using Change = testsupport::FakeMainWindow::Change;
using Assistant = TGraphicConfigDXR60AutoReflActAssistantForm;

// Test fixture for the sample DXR 61 with a simulated reader. Members are built in declaration
// order, so `line` exists before `reader` attaches to it. `reader` starts with the values {2, 30,
// 20, 80}: the opening test reads them back as mode 2 with reflector 30, on 20 and off 80.
class AssistantOnTheSample : public Dxr61Sample {
protected:
    // Binding the simulated line to COM1 makes the dialog's serial traffic reach `reader` instead
    // of real hardware.
    AssistantOnTheSample() { line.BindCom(1); }

    // The reader's commands from the first query on.
    std::vector<std::string> Commands() const { return reader.Commands(); }
    // Events run until the dialog ends or the search stops.
    static void RunUntil(const std::function<bool()>& done)
    {
        // The 15000 ms cap keeps a dialog that never ends from hanging the test. Each pass spends
        // at most 20 ms in processEvents, so timers such as the search timer can fire between
        // checks of `done`.
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 15000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // Records what the dialog reports; the silent-reader and bad-answer tests count its messages.
    testsupport::HubRecorder hub;
    testsupport::SimDevice line;
    testsupport::SimLaserReader reader{line, {2, 30, 20, 80}};
};

} // namespace

// Pins the command table. A query without a value ends in '?'. A set writes '=' and the value,
// padded to three digits for positions (5 gives "JLR=005"). The mode set and the search start
// expect "JS0" back, while the others expect their own prefix with '='.
TEST(AutoReflActCommands, QueriesSetsAndAnswers)
{
    struct Case {
        TLaserCommand which;
        std::optional<std::int32_t> value;
        const char *command, *expected;
    };
    for (const Case& c : std::initializer_list<Case>{{TLaserCommand::Mode, std::nullopt, "JLM?", "JLM="},
                                                     {TLaserCommand::Mode, 2, "JLM=2", "JS0"},
                                                     {TLaserCommand::ReflectorPosition, 5, "JLR=005", "JLR="},
                                                     {TLaserCommand::OnPosition, std::nullopt, "JLA?", "JLA="},
                                                     {TLaserCommand::OffPosition, 100, "JLD=100", "JLD="},
                                                     {TLaserCommand::StartSearch, std::nullopt, "JLR", "JS0"}}) {
        const TLaserExchange exchange = LaserExchange(c.which, c.value);
        EXPECT_EQ(exchange.command, c.command);
        EXPECT_EQ(exchange.expected, c.expected);
    }
    EXPECT_EQ(LaserAnswerValue("JLR=045"), 45);
    // Bytes before the prefix are tolerated. A missing '=', an empty number, trailing non-digits
    // and a number too large for int32 all give nullopt.
    EXPECT_EQ(LaserAnswerValue("xJLM=1"), 1);
    for (const char* noNumber : {"JLR=", "JLR", "JLR=4x", "JLR=99999999999"})
        EXPECT_EQ(LaserAnswerValue(noNumber), std::nullopt) << noNumber;
}

TEST_F(AssistantOnTheSample, OpeningAsksTheReaderAndShowsItsLaser)
{
    Assistant dialog;
    dialog.Tag = 2;
    dialog.show();
    // Opening sends exactly four queries in this order, and the monitor takes the reader's
    // 30/20/80 rather than the project's values.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"JLM?", "JLR?", "JLA?", "JLD?"}));
    EXPECT_EQ(dialog.Monitor->LaserReflectorPosition->CmpValueActual(), 30);
    EXPECT_EQ(dialog.Monitor->LaserOnPosition->CmpValueActual(), 20);
    EXPECT_EQ(dialog.Monitor->LaserOffPosition->CmpValueActual(), 80);
    EXPECT_EQ(dialog.Monitor->LaserOnPositionArrow->x(), 380);
    EXPECT_TRUE(dialog.Monitor->LaserOnPositionArrow->isEnabled());
    // Mode 2 from the reader chooses the taller layout that shows the reflector controls.
    EXPECT_EQ(dialog.height(), Assistant::HeightWithReflector);
    EXPECT_FALSE(dialog.Initialising);
    EXPECT_EQ(dialog.Tag, 2);
    // The project keeps its values until OK.
    EXPECT_EQ(Actual("laser.normal.on_position"), "10");
    EXPECT_TRUE(main.changes.empty());
    // Saved next to the binary so a reviewer can look at the opened dialog.
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(testsupport::BinDir() + "/../dxr61_assistant.png")));
    // Drawn: the scale and the reflector arrow's leader.
    EXPECT_EQ(dialog.Monitor->LaserImage->Picture().pixelColor(300, 59), QColor(Qt::red));
}

TEST_F(AssistantOnTheSample, EveryChangeGoesToTheReaderAtOnce)
{
    Assistant dialog;
    dialog.show();
    // Detaching the fixture's reader lets `fresh`, with mode 1, answer instead. The four opening
    // queries in `fresh.Commands()` come from the re-read after the mode command, which hides the
    // reflector and shrinks the dialog.
    line.SetHandler(nullptr);
    testsupport::SimLaserReader fresh(line, {1, 30, 20, 80});
    dialog.SendCommandLaserModeExecute(nullptr);
    EXPECT_TRUE(dialog.LaserCommandSearchGroupBox->isHidden());
    EXPECT_TRUE(dialog.Monitor->LaserReflectorPosition->isHidden());
    EXPECT_EQ(dialog.height(), Assistant::HeightWithoutReflector);

    dialog.LaserMode->SetCmpValueActual(2);
    EXPECT_EQ(dialog.height(), Assistant::HeightWithReflector);
    dialog.Monitor->LaserReflectorPosition->SetCmpValueActual(5);
    // Each change is sent at once: the mode query and set, then the reflector padded to "005".
    EXPECT_EQ(fresh.Commands(), (std::vector<std::string>{"JLM?", "JLR?", "JLA?", "JLD?", "JLM?", "JLM=2", "JLR=005"}));
    EXPECT_EQ(fresh.Current().reflector, 5);

    // A drag moves only the arrow; the release 5 pixels right of the off arrow stands 20 right of it.
    plat::PictureWidget* on = dialog.Monitor->LaserOnPositionArrow;
    const int off = dialog.Monitor->LaserOffPositionArrow->x();
    MoveOn(on, {off + 5 - on->x(), 4}, Qt::LeftButton);
    EXPECT_EQ(on->x(), off + 5);
    EXPECT_EQ(dialog.Monitor->LaserOnPosition->CmpValueActual(), 20);
    // Only the release turns the arrow position into a value and sends it; during the drag the
    // value stays at 20.
    ReleaseOn(on);
    EXPECT_EQ(on->x(), off + 20);
    EXPECT_EQ(fresh.Commands().back(), "JLA=075");

    // Typed on 80 with off 80: the 4 units held, and only that goes out.
    dialog.Monitor->LaserOnPosition->SetCmpValueActual(80);
    // Typing 80 against off 80 sends 76, which is off minus the 4 held units; the project still
    // sees no change.
    EXPECT_EQ(fresh.Commands().back(), "JLA=076");
    EXPECT_TRUE(main.changes.empty());
}

TEST_F(AssistantOnTheSample, TheSearchFollowsTheReaderUntilFourEqualReadings)
{
    Assistant dialog;
    dialog.show();
    // Six readings: 40, then 45 five times.
    reader.SetSearchReadings({40, 45, 45, 45, 45, 45});
    std::vector<std::int32_t> shown;
    dialog.ButtonSearch->click();
    EXPECT_TRUE(dialog.ButtonStop->isEnabled());
    EXPECT_FALSE(dialog.Monitor->LaserReflectorPosition->isEnabled());
    // Keeps each distinct value the monitor shows. 30 is the opening value, and 40 and 45 follow
    // the readings.
    RunUntil([&] {
        const std::int32_t now = dialog.Monitor->LaserReflectorPosition->CmpValueActual();
        if (shown.empty() || shown.back() != now)
            shown.push_back(now);
        return !dialog.ReflectorSearchTimer->isActive();
    });
    EXPECT_EQ(shown, (std::vector<std::int32_t>{30, 40, 45}));
    // "JLR" starts the search. Six "JLR?" polls follow: the 40 and the first 45 each begin a new
    // run, then 45 repeats four times. "JLR=045" writes the settled value back.
    std::vector<std::string> expected{"JLM?", "JLR?", "JLA?", "JLD?", "JLR"};
    expected.insert(expected.end(), 6, "JLR?");
    expected.push_back("JLR=045");
    EXPECT_EQ(Commands(), expected);
    EXPECT_TRUE(dialog.ButtonSearch->isEnabled());
    EXPECT_FALSE(dialog.ButtonStop->isEnabled());
    EXPECT_TRUE(dialog.Monitor->LaserReflectorPosition->isEnabled());
    // Ending the search also restores the normal cursor.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(AssistantOnTheSample, ASilentReaderIsReportedOnceAndTheDialogClosesWithTag0xffff)
{
    line.SetMode(testsupport::SimDevice::Mode::Silent);
    Assistant dialog;
    dialog.Tag = 2;
    // The outer shot fires once exec's loop runs and arms a 10 s reject, so exec returns even if
    // the dialog never closes itself.
    QTimer::singleShot(0, [&dialog] { QTimer::singleShot(10000, &dialog, [&dialog] { dialog.reject(); }); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.Tag, Assistant::NoReaderTag);
    EXPECT_FALSE(dialog.ButtonOK->isEnabled());
    EXPECT_FALSE(dialog.ButtonSearch->isEnabled());
    std::vector<std::string> reported;
    for (const auto& entry : hub.Messages(16))
        reported.push_back(entry.text);
    EXPECT_EQ(reported, std::vector<std::string>{"error.cannot_find_device_communication"});
    // Only the first query goes out: the dialog gives up after one unanswered command and reports
    // it once.
    EXPECT_EQ(Commands(), std::vector<std::string>{"JLM?"});
}

TEST_F(AssistantOnTheSample, OkHandsTheFourValuesToTheProjectAndTheOpenForm)
{
    Assistant dialog;
    dialog.show();
    dialog.Monitor->LaserOffPosition->SetCmpValueActual(85);
    // Clears earlier changes so only what SaveActualValuesExecute writes is compared.
    main.TakeChanges();
    dialog.SaveActualValuesExecute(nullptr);
    // The mode is the project's; the rest came from the reader or the user.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"LASER.REFLECTOR.ON_POSITION", "30", true},
                                                       {"LASER.NORMAL.ON_POSITION", "20", true},
                                                       {"LASER.NORMAL.OFF_POSITION", "85", true}}));
    EXPECT_EQ(Actual("laser.normal.off_position"), "85");
    EXPECT_EQ(Pages().laser->Monitor->LaserOnPosition->CmpValueActual(), 20);
    // The open form's laser page picks up the new values too, moving its off arrow.
    EXPECT_EQ(Pages().laser->Monitor->LaserOffPositionArrow->x(), 120);
}

TEST_F(AssistantOnTheSample, WhatGoesOutStaysWithinTheLimitsAndAnAnswerWithoutNumberFails)
{
    line.SetHandler(nullptr);
    // A reader with on 0 and off 2, so any on position runs into the minimum.
    testsupport::SimLaserReader close(line, {2, 30, 0, 2});
    Assistant dialog;
    dialog.show();
    // On 1 with off 2 would go to -2: the rule stops at the minimum.
    dialog.Monitor->LaserOnPosition->SetCmpValueActual(1);
    EXPECT_EQ(close.Commands().back(), "JLA=000");

    // An answer without a number ends the dialog as a lost reader does.
    line.SetScript({{"JLR=010", {"JLR=??"}}});
    dialog.Monitor->LaserReflectorPosition->SetCmpValueActual(10);
    RunUntil([&] { return !dialog.isVisible(); });
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(hub.Messages(16).size(), 1u);
    // Unlike the silent case, the closing here leaves Tag at 0, not NoReaderTag.
    EXPECT_EQ(dialog.Tag, 0);
}

TEST_F(AssistantOnTheSample, EndingTheDialogStopsTheSearchAndLateTicksDoNothing)
{
    Assistant dialog;
    dialog.show();
    // Ten rising readings, so the search cannot settle before the dialog is rejected.
    reader.SetSearchReadings({31, 32, 33, 34, 35, 36, 37, 38, 39, 40});
    dialog.ButtonSearch->click();
    RunUntil([&] { return dialog.Monitor->LaserReflectorPosition->CmpValueActual() >= 33; });
    dialog.reject();
    EXPECT_FALSE(dialog.ReflectorSearchTimer->isActive());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    const std::size_t sent = Commands().size();
    // Calling the timer slot by hand after the dialog ended must send nothing, as the unchanged
    // command count shows.
    dialog.ReflectorSearchTimerTimer();
    QApplication::processEvents();
    EXPECT_EQ(Commands().size(), sent);
}
