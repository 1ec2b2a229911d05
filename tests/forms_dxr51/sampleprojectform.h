#pragma once

// The DXR 51 form over the sample project's reader: its device with the shipped layout, the
// English texts, the fake main window as host and change entry. Values are set in the actual set
// and a page is redrawn as a change would redraw it.

#include "appeditionproject.h"
#include "cfgcommunication.h"
#include "cfgdxrconfigmanager.h"
#include "cfgdxrdevice.h"
#include "devicegraphicalconfigurationmanager.h"
#include "langreader.h"
#include "mscsaveifstream.h"
#include "posix/paths.h"
#include "support/qt/fakemainwindow.h"
#include "support/tempdir.h"
#include "tgraphicconfigdxr51form.h"

#include <QApplication>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

class SampleProjectForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::SetDataRoot(testsupport::BinDir());
        language = std::make_unique<LangReader>(testsupport::BinDir() + "/language/dct_language_eng.cfg");
        {
            MscSaveIFStream in(testsupport::BinDir() + "/DEFAULT.DCT", std::ios::in, 1, 1);
            project = std::make_unique<AppDXRConfigTool>(in);
        }
        auto* device = dynamic_cast<CfgDXRDevice*>(project->GetDevice("PlantGate"));
        ASSERT_NE(device, nullptr) << "the sample project holds no DXR 51 named Gate";
        const std::string layout = testsupport::BinDir() + "/cfg_data/dxr51/dxr51v0301.cfg";
        manager = new CfgDXRConfigManager(layout, nullptr, 0);
        manager->AttachDevice(layout, device, CfgDXRDevice::DeviceCommunicationError);
        graphical = new DeviceGraphicalConfigurationManager;
        graphical->SetMdiArea(main.MdiArea);
        RegisterDXR51FormClass();
        main.show();
        graphical->ShowFormForDeviceType(TGraphicConfigDXR51Form::TypeCode);
        form = qobject_cast<TGraphicConfigDXR51Form*>(graphical->OpenForm());
        ASSERT_NE(form, nullptr);
        main.TakeChanges();
    }
    void TearDown() override
    {
        delete graphical;
        QApplication::processEvents();
        delete manager;
        project.reset();
        CfgCommunication::ReleaseStack();
        language.reset();
        plat::SetDataRoot("");
    }

    // Writes the actual value as another editor would, nothing redrawn.
    void Set(const std::string& path, const std::string& value)
    {
        ASSERT_TRUE(manager->SetValue(path, value, VlCfgConfigManager::ActualConfigDataId())) << path;
    }
    std::string Actual(const std::string& path)
    {
        std::string text;
        manager->GetValue(path, text, VlCfgConfigManager::ActualConfigDataId());
        return text;
    }
    // The page on its tab, drawn into the build folder for a reviewer.
    void Render(QWidget* sheet, const std::string& name)
    {
        form->GraphicConfigPageControl->setCurrentWidget(sheet);
        QApplication::processEvents();
        const std::string file = testsupport::BinDir() + "/../" + name;
        EXPECT_TRUE(form->GraphicConfigPageControl->grab().save(QString::fromStdString(file))) << file;
    }

    testsupport::FakeMainWindow main;
    std::unique_ptr<LangReader> language;
    std::unique_ptr<AppDXRConfigTool> project;
    CfgDXRConfigManager* manager = nullptr;
    DeviceGraphicalConfigurationManager* graphical = nullptr;
    TGraphicConfigDXR51Form* form = nullptr;
};
