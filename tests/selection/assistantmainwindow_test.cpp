// The auto reflector activation assistant started from the Assistant tool page of the running
// program, with the sample project's DXR 61 on a simulated reader.
#include "langtext.h"
#include "sampleprojectfixture.h"
#include "support/simlaserreader.h"
#include "tdxr5xlasermonitor.h"
#include "tgraphicconfigdxr60autoreflactassistantform.h"
#include "tzeb_cfgnumeric.h"

#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <thread>

namespace {

using Assistant = TGraphicConfigDXR60AutoReflActAssistantForm;

class AssistantInMainWindow : public SampleProjectFixture {
protected:
    // The assistant from its tool button; act runs on the dialog once it shows (none: it must end
    // itself), and a dialog still open after 10 s is cancelled. False when no assistant came.
    bool RunAssistant(const std::function<void(Assistant&)>& act)
    {
        ClickTab(MainForm->PageControlTools, MainForm->PageControlAssistant);
        bool shown = false;
        // The command runs pending events before the assistant exists: look until it shows.
        QTimer look;
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<Assistant*>(QApplication::activeModalWidget());
            if (!dialog || shown)
                return;
            shown = true;
            look.stop();
            if (act)
                act(*dialog);
            QTimer::singleShot(10000, dialog, [dialog] { dialog->reject(); });
        });
        look.start();
        MainForm->PageControlAssistantToolButton1->click();
        look.stop();
        Settle();
        return shown;
    }
    std::string Actual(const std::string& path)
    {
        std::string text;
        CfgDXRConfigManager::GetUser()->GetValue(path, text, VlCfgConfigManager::ActualConfigDataId());
        return text;
    }
};

} // namespace

TEST_F(AssistantInMainWindow, CancelLeavesTheProjectAndOkTakesTheReadersLaser)
{
    ClickProjectNode("Gate");
    EXPECT_FALSE(RunAssistant(nullptr)) << "a DXR 51 has no assistant";

    ClickProjectNode("Ramp");
    testsupport::SimLaserReader reader(sim->Line(), {2, 50, 10, 90});
    ASSERT_TRUE(RunAssistant([](Assistant& dialog) {
        dialog.Monitor->LaserOnPosition->SetCmpValueActual(25);
        dialog.reject();
    }));
    EXPECT_EQ(reader.Current().on, 25);
    // The closing command goes out unanswered.
    ASSERT_TRUE(reader.WaitCommands(6));
    EXPECT_EQ(reader.Commands().back(), "JLE");
    EXPECT_EQ(Actual("laser.normal.on_position"), "10");

    ASSERT_TRUE(RunAssistant([](Assistant& dialog) {
        dialog.Monitor->LaserOffPosition->SetCmpValueActual(85);
        dialog.accept();
    }));
    ASSERT_TRUE(reader.WaitCommands(12));
    EXPECT_EQ(reader.Commands().back(), "JLS");
    EXPECT_EQ(Actual("laser.normal.on_position"), "25");
    EXPECT_EQ(Actual("laser.normal.off_position"), "85");
    EXPECT_TRUE(MainForm->ProjectSave->isEnabled());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(AssistantInMainWindow, ASilentReaderEndsTheAssistantWithAMessageAndNoClosingCommand)
{
    ClickProjectNode("Ramp");
    sim->Line().SetMode(testsupport::SimDevice::Mode::Silent);
    // It closes itself as soon as it shows.
    RunAssistant(nullptr);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, LangText("EXCEPTIONS", "error.cannot_find_device_communication"));
    EXPECT_EQ(prompts.messages[0].icon, plat::MessageIcon::Error);
    // No closing command after the query that went unanswered.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(sim->Requests(), std::vector<std::string>{"JLM?"});
}
