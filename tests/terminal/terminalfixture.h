#pragma once

// The terminal and its dialogs without the main window: a fake host, the program's language texts,
// settings and data root in temporary folders, and a device link to a simulated device on request.

#include "cfgcommunication.h"
#include "langreader.h"
#include "langtext.h"
#include "protocol/ptkinterface.h"
#include "qt/settingsstore.h"
#include "support/qt/scriptedprompts.h"
#include "support/simdevice.h"
#include "support/simhub.h"
#include "support/tempdir.h"
#include "terminalhost.h"
#include "tterminalcommanduserdefineform.h"
#include "tterminalcommanduserdefinenewform.h"
#include "tterminalform.h"
#include "tterminaloptionsform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class FakeTerminalHost : public TerminalHost {
public:
    uint8_t edition = 1;
    std::optional<uint16_t> deviceType;
    // Every text each status panel was given, in order.
    std::map<int, std::vector<QString>> panels;
    QString lineCount;
    std::map<QString, bool> disabledActions;

    uint8_t Edition() const override { return edition; }
    std::optional<uint16_t> SelectedDeviceType() const override { return deviceType; }
    void SetStatusPanel(int index, const QString& text) override { panels[index].push_back(text); }
    void SetLineCount(const QString& text) override { lineCount = text; }
    QSize ToolArea() const override { return QSize(1600, 1000); }
    bool ActionEnabled(const QString& name) const override { return !disabledActions.count(name); }
};

// The options keys below a base key of the TQ20 edition's kind.
inline TerminalOptionKeys TestOptionKeys()
{
    const std::string base = "\\Software\\Velmor\\TQ20ConfigurationTool\\Terminal\\Options\\";
    return {base + "Transmit", base + "Receive", base + "Terminal"};
}

// Processes events until the condition holds; false when it did not within the time.
inline bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs step once the next modal dialog's event loop is running.
inline void WhenShown(std::function<void()> step)
{
    QTimer::singleShot(0, std::move(step));
}

inline std::vector<QString> Lines(const QTextEdit& log)
{
    std::vector<QString> lines;
    if (log.document()->isEmpty())
        return lines;
    for (QTextBlock b = log.document()->begin(); b.isValid(); b = b.next())
        lines.push_back(b.text());
    return lines;
}

class TerminalFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::SettingsStore::SetFolder(QString::fromStdString(settings_.Path()));
        language_ = std::make_unique<LangReader>(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    }
    void TearDown() override
    {
        CloseTerminal();
        CfgCommunication::ReleaseStack();
        device.reset();
        userCommands.reset();
        newCommand.reset();
        options.reset();
        language_.reset();
        plat::SettingsStore::SetFolder(QString());
    }

    // The start-up dialogs in the program's order.
    void MakeDialogs(uint8_t edition = 1)
    {
        host.edition = edition;
        userCommands = std::make_unique<TTerminalCommandUserDefineForm>();
        newCommand = std::make_unique<TTerminalCommandUserDefineNewForm>();
        options = std::make_unique<TTerminalOptionsForm>(TestOptionKeys(), edition);
    }
    // A shown terminal, past its first paint.
    TTerminalForm& OpenTerminal()
    {
        if (!options)
            MakeDialogs(host.edition);
        terminal = new TTerminalForm(host, *options, *userCommands);
        terminal->show();
        EXPECT_TRUE(WaitFor([this] { return terminal->TerminalCommandLine->isEnabled(); })) << "never painted";
        return *terminal;
    }
    void CloseTerminal()
    {
        if (!terminal)
            return;
        terminal->close();
        terminal = nullptr;
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A simulated device on COM port and the device link to it.
    testsupport::SimDevice& Connect(unsigned port, const testsupport::SimFraming& framing = {})
    {
        device = std::make_unique<testsupport::SimDevice>(framing);
        device->BindCom(port);
        CfgCommunication::StartProtocol(
            CfgCommunication::OpenSerial(ComWinNTSerialParameter(port, 9600, 0, 1, 8, 0, 0), true), nullptr,
            PtkDXRFrame::FramingParameter(framing.prefix, framing.suffix, 0, 0, 0, 0, 0), true);
        EXPECT_TRUE(MscSingleInstance<PtkInterface>::InstanceExists()) << "no link on COM" << port;
        return *device;
    }
    std::vector<QString> LogLines() const { return Lines(*terminal->TerminalRichEdit); }

    testsupport::HubRecorder hub;
    testsupport::TempDir settings_;
    testsupport::TempDataRoot root;
    testsupport::ScriptedPrompts prompts;
    FakeTerminalHost host;
    std::unique_ptr<LangReader> language_;
    std::unique_ptr<testsupport::SimDevice> device;
    std::unique_ptr<TTerminalCommandUserDefineForm> userCommands;
    std::unique_ptr<TTerminalCommandUserDefineNewForm> newCommand;
    std::unique_ptr<TTerminalOptionsForm> options;
    // Deletes itself when closed.
    TTerminalForm* terminal = nullptr;
};
