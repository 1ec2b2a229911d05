#pragma once

// The DXR 51 device of the sample project as the main window binds it: the shipped layout over the
// device's data sets, the English texts, the fake main window as host and change entry and the
// graphical configuration manager opening the form. Pages are rendered from it for a reviewer.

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
#include <stdexcept>

class Dxr51SampleProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::SetDataRoot(testsupport::BinDir());
        MscSaveIFStream in(testsupport::BinDir() + "/DEFAULT.DCT", std::ios::in, 1, 1);
        project = std::make_unique<AppDXRConfigTool>(in);
        in.Close();
        device = dynamic_cast<CfgDXRDevice*>(project->GetDevice("PlantGate"));
        if (!device)
            throw std::runtime_error("the sample project holds no DXR 51 named Gate in Plant");
        const std::string layout = testsupport::BinDir() + "/cfg_data/dxr51/dxr51v0301.cfg";
        manager = std::make_unique<CfgDXRConfigManager>(layout, nullptr, 0);
        manager->AttachDevice(layout, device, CfgDXRDevice::DeviceCommunicationError);
        language = std::make_unique<LangReader>(testsupport::BinDir() + "/language/dct_language_eng.cfg");
        graphical = new DeviceGraphicalConfigurationManager;
        graphical->SetMdiArea(main.MdiArea);
        RegisterDXR51FormClass();
        main.show();
    }
    void TearDown() override
    {
        delete graphical;
        QApplication::processEvents();
        language.reset();
        manager.reset();
        project.reset();
        CfgCommunication::ReleaseStack();
        plat::SetDataRoot("");
    }
    TGraphicConfigDXR51Form* Open()
    {
        graphical->ShowFormForDeviceType(TGraphicConfigDXR51Form::TypeCode);
        return qobject_cast<TGraphicConfigDXR51Form*>(graphical->OpenForm());
    }
    // The page's tab as it shows, into the build folder.
    static bool Render(TGraphicConfigDXR51Form& form, QWidget* sheet, const char* fileName)
    {
        form.GraphicConfigPageControl->setCurrentWidget(sheet);
        QApplication::processEvents();
        return sheet->grab().save(QString::fromStdString(testsupport::BinDir() + "/../" + fileName));
    }
    std::string Actual(const std::string& path)
    {
        std::string text;
        manager->GetValue(path, text, VlCfgConfigManager::ActualConfigDataId());
        return text;
    }

    testsupport::FakeMainWindow main;
    std::unique_ptr<AppDXRConfigTool> project;
    CfgDXRDevice* device = nullptr;
    std::unique_ptr<CfgDXRConfigManager> manager;
    std::unique_ptr<LangReader> language;
    DeviceGraphicalConfigurationManager* graphical = nullptr;
};
