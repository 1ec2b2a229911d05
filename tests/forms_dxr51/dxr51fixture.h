#pragma once

// A DXR 51 form's surroundings: the test layout as the controls' source with every value 0, the
// fake main window as host and change entry, and the graphical configuration manager opening forms
// in its MDI area.

#include "devicegraphicalconfigurationmanager.h"
#include "dxr51testlayout.h"
#include "support/qt/fakemainwindow.h"
#include "support/qt/fakesource.h"
#include "support/qt/whenshown.h"
#include "tgraphicconfigdxr51form.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>

class Dxr51Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        source.Fill();
        manager = new DeviceGraphicalConfigurationManager;
        manager->SetMdiArea(main.MdiArea);
        RegisterDXR51FormClass();
        main.show();
    }
    void TearDown() override
    {
        delete manager;
        QApplication::processEvents();
    }
    // The form the manager opens for a DXR 51.
    TGraphicConfigDXR51Form* Open()
    {
        manager->ShowFormForDeviceType(TGraphicConfigDXR51Form::TypeCode);
        return qobject_cast<TGraphicConfigDXR51Form*>(manager->OpenForm());
    }
    // The parameter of a path, which the test layout must hold.
    const VlCfgConfigLayout::Parameter& Param(const std::string& path)
    {
        const VlCfgConfigLayout::Parameter* parameter = source.FindParameter(path);
        if (!parameter)
            throw std::runtime_error(path + " is not in the test layout");
        return *parameter;
    }

    FakeSource source{Dxr51TestLayout()};
    testsupport::FakeMainWindow main;
    DeviceGraphicalConfigurationManager* manager = nullptr;
};
