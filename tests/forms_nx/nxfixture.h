#pragma once

// A connection unit of the sample project the build stages (DEFAULT.DCT: the NX 90 "Hub", the NX 81
// "Bridge") on its shipped layout, standard values and English texts, its form open in the fake main
// window's MDI area. Pages render to PNG files in the build folder for a reviewer.

#include "appeditionproject.h"
#include "cfgcommunication.h"
#include "cfgdxrconfigmanager.h"
#include "cfgdxrdevice.h"
#include "devicegraphicalconfigurationmanager.h"
#include "langreader.h"
#include "lib/packedfile.h"
#include "mscsaveifstream.h"
#include "posix/paths.h"
#include "support/qt/fakemainwindow.h"
#include "support/qt/formrender.h"
#include "support/qt/whenshown.h"
#include "support/tempdir.h"

#include <QApplication>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

template <class Form>
class NxFixture : public ::testing::Test {
protected:
    using Change = testsupport::FakeMainWindow::Change;

    NxFixture(const char* device, const char* layout, void (*registerForm)())
        : device_(device), layout_(testsupport::BinDir() + "/cfg_data/" + layout), register_(registerForm)
    {}
    ~NxFixture() noexcept override = default;

    void SetUp() override
    {
        plat::SetDataRoot(testsupport::BinDir());
        MscSaveIFStream in(testsupport::BinDir() + "/DEFAULT.DCT", std::ios::in, 1, 1);
        ASSERT_TRUE(in.good()) << "the build stages the sample project";
        project = std::make_unique<AppDXRConfigTool>(in);
        unit = dynamic_cast<CfgDXRDevice*>(project->GetDevice(device_));
        ASSERT_NE(unit, nullptr) << device_;
        manager = new CfgDXRConfigManager(layout_, nullptr, 0);
        manager->AttachDevice(layout_, unit, CfgDXRDevice::DeviceCommunicationError);
        graphical = new DeviceGraphicalConfigurationManager;
        graphical->SetMdiArea(main.MdiArea);
        register_();
        main.show();
        graphical->ShowFormForDeviceType(Form::TypeCode);
        form = qobject_cast<Form*>(graphical->OpenForm());
        ASSERT_NE(form, nullptr);
        main.TakeChanges();
    }
    void TearDown() override
    {
        delete graphical;
        QApplication::processEvents();
        delete manager;
        CfgCommunication::ReleaseStack();
        plat::SetDataRoot("");
    }
    // The same unit on another layout text, the form initialised anew.
    void UseLayoutText(const std::string& text)
    {
        const std::string packed = WritePacked(dir, "layout.cfg", text);
        manager->AttachDevice(packed, unit, CfgDXRDevice::DeviceCommunicationError);
        form->InitExecute(nullptr);
        main.TakeChanges();
    }
    // Reads the texts of another language ("eng", "de", "fr") and draws the form in them.
    void UseLanguage(const std::string& code)
    {
        language.reset();
        language.emplace(testsupport::BinDir() + "/language/dct_language_" + code + ".cfg");
        form->InitExecute(nullptr);
    }
    // Every parameter of the layout in use has its caption in the language texts now read.
    void ExpectEveryCaption(const std::string& code)
    {
        VlCfgConfigLayout::SerialIterator walk(manager->GetLayout());
        while (walk.HasMore()) {
            VlCfgConfigLayout::Parameter* parameter = nullptr;
            walk.Next(parameter);
            // After a last group's members the walk ends without one.
            if (!parameter)
                break;
            std::string key = parameter->GetPathName();
            std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            EXPECT_NE(LangReader::GetText("CONFIGURATION", key), key) << code << " " << key;
        }
    }
    // Writes the actual value as another editor would, nothing redrawn.
    void Set(const std::string& path, const std::string& value)
    {
        ASSERT_TRUE(manager->SetValue(path, value, VlCfgConfigManager::ActualConfigDataId())) << path;
    }
    // The standard value of a one-byte parameter, as a standard file with that value would give.
    void SetStandard(const std::string& path, std::uint8_t value)
    {
        VlCfgConfigData& standard = *manager->GetStandardData();
        const VlCfgConfigLayout::Parameter* parameter = manager->GetLayout().FindParameter(path);
        ASSERT_NE(parameter, nullptr) << path;
        std::vector<std::uint8_t> bytes(standard.GetData(), standard.GetData() + standard.GetSize());
        bytes.at(parameter->GetAddress() - standard.GetFirstAddress()) = value;
        standard.Assign(standard.GetFirstAddress(), standard.GetLastAddress(), bytes.data(), 1, nullptr);
    }
    // Sets the parameter's limits for the rest of the test.
    void Limits(const std::string& path, int minimum, int maximum)
    {
        VlCfgConfigLayout::Parameter* parameter = manager->GetLayout().FindParameter(path);
        ASSERT_NE(parameter, nullptr) << path;
        parameter->SetMinimum(minimum);
        parameter->SetMaximum(maximum);
    }
    std::string Actual(const std::string& path)
    {
        std::string text;
        manager->GetValue(path, text, VlCfgConfigManager::ActualConfigDataId());
        return text;
    }
    // The page control showing the sheet's tab, saved as build/<fileName>.
    QImage Render(QWidget* sheet, const std::string& fileName)
    {
        return testsupport::SaveTabRender(*form->GraphicConfigPageControl, sheet, fileName);
    }
    static int Mark(const TStateMarker& marker) { return testsupport::PanelMark(marker); }

    testsupport::FakeMainWindow main;
    std::optional<LangReader> language{std::in_place, testsupport::BinDir() + "/language/dct_language_eng.cfg"};
    testsupport::TempDir dir;
    std::unique_ptr<AppDXRConfigTool> project;
    CfgDXRDevice* unit = nullptr;
    CfgDXRConfigManager* manager = nullptr;
    DeviceGraphicalConfigurationManager* graphical = nullptr;
    Form* form = nullptr;

private:
    std::string device_;
    std::string layout_;
    void (*register_)();
};
