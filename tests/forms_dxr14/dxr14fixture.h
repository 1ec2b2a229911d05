#pragma once

// The DXR 14 of the sample project the build stages (device "Dock" of DEFAULT.DCT) on the shipped
// layout, standard values and English texts, its form open in the fake main window's MDI area.
// Pages render to PNG files in the build folder for a reviewer.

#include "appeditionproject.h"
#include "cfgcommunication.h"
#include "cfgdxrconfigmanager.h"
#include "cfgdxrdevice.h"
#include "devicegraphicalconfigurationmanager.h"
#include "formhost.h"
#include "langreader.h"
#include "mscsaveifstream.h"
#include "posix/paths.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "support/qt/fakemainwindow.h"
#include "support/qt/formrender.h"
#include "support/qt/whenshown.h"
#include "support/tempdir.h"
#include "tgraphicconfigdxr14form.h"

#include <QApplication>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Dxr14Fixture : public ::testing::Test {
protected:
    ~Dxr14Fixture() noexcept override = default;
    void SetUp() override
    {
        plat::SetDataRoot(testsupport::BinDir());
        MscSaveIFStream in(testsupport::BinDir() + "/DEFAULT.DCT", std::ios::in, 1, 1);
        ASSERT_TRUE(in.good()) << "the build stages the sample project";
        project = std::make_unique<AppDXRConfigTool>(in);
        auto* dock = dynamic_cast<CfgDXRDevice*>(project->GetDevice("PlantDock"));
        ASSERT_NE(dock, nullptr);
        const std::string layout = testsupport::BinDir() + "/cfg_data/dxr14/dxr14v0200.cfg";
        manager = new CfgDXRConfigManager(layout, nullptr, 0);
        manager->AttachDevice(layout, dock, CfgDXRDevice::DeviceCommunicationError);
        graphical = new DeviceGraphicalConfigurationManager;
        graphical->SetMdiArea(main.MdiArea);
        RegisterDXR14FormClass();
        main.show();
        graphical->ShowFormForDeviceType(TGraphicConfigDXR14Form::TypeCode);
        form = qobject_cast<TGraphicConfigDXR14Form*>(graphical->OpenForm());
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
    // Writes the actual value as another editor would, nothing redrawn.
    void Set(const std::string& path, const std::string& value)
    {
        ASSERT_TRUE(manager->SetValue(path, value, VlCfgConfigManager::ActualConfigDataId())) << path;
    }
    void SetStandard(const std::string& path, const std::string& value)
    {
        ASSERT_TRUE(manager->SetValue(path, value, VlCfgConfigManager::StandardConfigDataId())) << path;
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
    // The page control showing the page's tab, saved as build/<fileName>.
    QImage Render(QWidget* sheet, const std::string& fileName)
    {
        return testsupport::SaveTabRender(*form->GraphicConfigPageControl, sheet, fileName);
    }
    static int Mark(const TStateMarker& marker) { return testsupport::PanelMark(marker); }

    testsupport::FakeMainWindow main;
    // Reads the texts of another language ("eng", "de", "fr") and draws the form in them.
    void UseLanguage(const std::string& code)
    {
        language.reset();
        language.emplace(testsupport::BinDir() + "/language/dct_language_" + code + ".cfg");
        form->InitExecute(nullptr);
    }

    std::optional<LangReader> language{std::in_place, testsupport::BinDir() + "/language/dct_language_eng.cfg"};
    std::unique_ptr<AppDXRConfigTool> project;
    CfgDXRConfigManager* manager = nullptr;
    DeviceGraphicalConfigurationManager* graphical = nullptr;
    TGraphicConfigDXR14Form* form = nullptr;
};
