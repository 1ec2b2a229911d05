#pragma once

#include "cfgcommunication.h"
#include "langreader.h"
#include "protocol/comserialitf.h"
#include "protocol/ptkinterface.h"
#include "qt/settingsstore.h"
#include "support/qt/scriptedprompts.h"
#include "support/simdevice.h"
#include "support/simhub.h"
#include "support/tempdir.h"
#include "tkmvvalueviewerform.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// English texts, a settings folder of its own, scripted prompts, the hub, and on request a simulated
// device on a pseudo-terminal with the protocol stack built to it.
class ViewerFixture : public ::testing::Test {
protected:
    static constexpr const char* kKey = "\\Software\\Test\\ViewerTool\\Viewer";

    // The reader's destructor may throw, so it lives outside the fixture object.
    static void SetUpTestSuite() { lang_ = new LangReader(testsupport::BinDir() + "/language/dct_language_eng.cfg"); }
    static void TearDownTestSuite()
    {
        delete lang_;
        lang_ = nullptr;
    }
    void SetUp() override { plat::SettingsStore::SetFolder(QString::fromStdString(settings_.Path())); }
    void TearDown() override
    {
        // The stack goes before its device.
        CfgCommunication::ReleaseStack();
        device_.reset();
        plat::SettingsStore::SetFolder(QString());
    }

    // The device speaks `sim`; the program's stack the same framing as `framing`.
    testsupport::SimDevice& Link(const testsupport::SimFraming& sim = {},
                                 const PtkDXRFrame::FramingParameter& framing = {})
    {
        constexpr unsigned port = 17;
        device_ = std::make_unique<testsupport::SimDevice>(sim);
        device_->BindCom(port);
        CfgCommunication::StartProtocol(
            CfgCommunication::OpenSerial(ComWinNTSerialParameter(port, 115200, 0, 1, 8, 0, 0), false), nullptr, framing,
            false);
        EXPECT_TRUE(MscSingleInstance<PtkInterface>::InstanceExists());
        return *device_;
    }

    static void Put(const char* name, int value)
    {
        plat::SettingsStore store;
        store.OpenKey(kKey, true);
        store.WriteInteger(name, value);
    }
    static std::optional<int> Get(const char* name)
    {
        plat::SettingsStore store;
        store.OpenKey(kKey, true);
        return store.ReadInteger(name);
    }

    static std::vector<TZEB_Graph::XYPoint>& Points(TKMVValueViewerForm& viewer)
    {
        return viewer.graph_->GetPolygon(TKMVValueViewerForm::kPolygon);
    }
    // Waits until the viewer took `count` values in all and a timer pass plotted the newest.
    static bool WaitPlotted(TKMVValueViewerForm& viewer, uint32_t count, int ms = 10000)
    {
        return QTest::qWaitFor(
            [&] {
                const auto& p = Points(viewer);
                return viewer.PointCounter() == count && !p.empty() && p.back().x() == double(count - 1);
            },
            ms);
    }
    // Waits until the device has taken a frame with this payload.
    bool WaitReceivedPayload(const std::string& payload, int ms = 5000)
    {
        return QTest::qWaitFor(
            [&] {
                for (const auto& r : device_->Received())
                    if (r == payload)
                        return true;
                return false;
            },
            ms);
    }

    testsupport::TempDir settings_;
    testsupport::ScriptedPrompts prompts_;
    testsupport::HubRecorder hub_;
    std::unique_ptr<testsupport::SimDevice> device_;
    static inline LangReader* lang_ = nullptr;
};
