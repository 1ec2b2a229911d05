#pragma once

// A DXR 51 form's surroundings on the shipped layout, standard values and texts: the real
// configuration manager over a device (a new DXR 51 unless a test gives its own), the fake main
// window as host and change entry, and the graphical configuration manager opening forms in its
// MDI area.

#include "cfgcommunication.h"
#include "cfgdxrconfigmanager.h"
#include "cfgdxrdevice.h"
#include "devicegraphicalconfigurationmanager.h"
#include "posix/paths.h"
#include "support/qt/fakemainwindow.h"
#include "support/tempdir.h"
#include "tdxr5xcommunicationpage.h"
#include "tdxr5xcontrolpage.h"
#include "tdxr5xdecodepage.h"
#include "tdxr5xoutputpage.h"
#include "tdxr5xreferencecodepage.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"
#include "tgraphicconfigdxr51form.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class Dxr51ShippedFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::SetDataRoot(testsupport::BinDir());
        CfgDXRDevice* bound = Device();
        ASSERT_NE(bound, nullptr);
        const std::string layout = testsupport::BinDir() + "/cfg_data/dxr51/dxr51v0301.cfg";
        manager = new CfgDXRConfigManager(layout, nullptr, 0);
        manager->AttachDevice(layout, bound, CfgDXRDevice::DeviceCommunicationError);
        graphical = new DeviceGraphicalConfigurationManager;
        graphical->SetMdiArea(main.MdiArea);
        RegisterDXR51FormClass();
        main.show();
    }
    void TearDown() override
    {
        delete graphical;
        QApplication::processEvents();
        delete manager;
        device.reset();
        CfgCommunication::ReleaseStack();
        plat::SetDataRoot("");
    }
    // The device the manager binds; the data root is set already.
    virtual CfgDXRDevice* Device()
    {
        device = std::make_unique<CfgDXRDevice>(TGraphicConfigDXR51Form::TypeCode, "Gate", "DXR51V0301");
        return device.get();
    }
    // The form the manager opens for a DXR 51.
    TGraphicConfigDXR51Form* Open()
    {
        graphical->ShowFormForDeviceType(TGraphicConfigDXR51Form::TypeCode);
        return qobject_cast<TGraphicConfigDXR51Form*>(graphical->OpenForm());
    }
    std::string Actual(const std::string& path)
    {
        std::string text;
        manager->GetValue(path, text, VlCfgConfigManager::ActualConfigDataId());
        return text;
    }
    std::vector<TFormPage*> Pages(const TGraphicConfigDXR51Form& form)
    {
        const TDXR5xPages& p = form.Pages();
        return {p.decode, p.output, p.control, p.communication, p.referenceCode, p.sensor, p.switchPage};
    }

    testsupport::FakeMainWindow main;
    std::unique_ptr<CfgDXRDevice> device;
    CfgDXRConfigManager* manager = nullptr;
    DeviceGraphicalConfigurationManager* graphical = nullptr;
};
