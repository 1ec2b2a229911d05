#pragma once

// The DXR 51 of the sample project the build stages (device "Gate" of DEFAULT.DCT) with the shipped
// layout and English texts, its form opened by the graphical configuration manager; pages render
// to PNG files in the build folder for a reviewer.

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

class Dxr51SampleFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::SetDataRoot(testsupport::BinDir());
        MscSaveIFStream in(testsupport::BinDir() + "/DEFAULT.DCT", std::ios::in, 1, 1);
        project = std::make_unique<AppDXRConfigTool>(in);
        in.Close();
        device = dynamic_cast<CfgDXRDevice*>(project->GetDevice("PlantGate"));
        ASSERT_NE(device, nullptr);
        const std::string layout = testsupport::BinDir() + "/cfg_data/dxr51/dxr51v0301.cfg";
        configuration = new CfgDXRConfigManager(layout, nullptr, 0);
        configuration->AttachDevice(layout, device, CfgDXRDevice::DeviceCommunicationError);
        graphical = new DeviceGraphicalConfigurationManager;
        graphical->SetMdiArea(main.MdiArea);
        RegisterDXR51FormClass();
        main.show();
        graphical->ShowFormForDeviceType(TGraphicConfigDXR51Form::TypeCode);
        form = qobject_cast<TGraphicConfigDXR51Form*>(graphical->OpenForm());
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override
    {
        delete graphical;
        QApplication::processEvents();
        delete configuration;
        project.reset();
        CfgCommunication::ReleaseStack();
        plat::SetDataRoot("");
    }
    std::string Actual(const std::string& path)
    {
        std::string text;
        configuration->GetValue(path, text, VlCfgConfigManager::ActualConfigDataId());
        return text;
    }
    // The page control showing the page's tab, saved as build/<fileName>.
    void Render(QWidget* sheet, const char* fileName)
    {
        form->GraphicConfigPageControl->setCurrentWidget(sheet);
        const QImage shot = form->GraphicConfigPageControl->grab().toImage();
        EXPECT_TRUE(shot.save(QString::fromStdString(testsupport::BinDir() + "/../" + fileName))) << fileName;
    }

    std::unique_ptr<LangReader> language =
        std::make_unique<LangReader>(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    testsupport::FakeMainWindow main;
    std::unique_ptr<AppDXRConfigTool> project;
    CfgDXRDevice* device = nullptr;
    CfgDXRConfigManager* configuration = nullptr;
    DeviceGraphicalConfigurationManager* graphical = nullptr;
    TGraphicConfigDXR51Form* form = nullptr;
};
