#pragma once

// A DXR 19 form's surroundings on the shipped layouts, standard values and texts: the real
// configuration manager over a device (a new DXR 19 with its standard values, or a device of the
// sample project the build stages), the fake main window as host and change entry, and the
// graphical configuration manager opening forms in its MDI area. Pages render to PNG files in the
// build folder for a reviewer.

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
#include "tformpage.h"
#include "tgraphicconfigdxr19form.h"

#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace testsupport {
inline void PrintTo(const FakeMainWindow::Change& change, std::ostream* out)
{
    *out << change.path << " := " << change.value << (change.refresh ? " (refresh)" : "");
}
} // namespace testsupport

class Dxr19Fixture : public ::testing::Test {
protected:
    ~Dxr19Fixture() noexcept override = default;
    void SetUp() override
    {
        plat::SetDataRoot(testsupport::BinDir());
        CfgDXRDevice* bound = Device();
        ASSERT_NE(bound, nullptr);
        const std::string layout = testsupport::BinDir() + "/cfg_data/" + LayoutFile();
        manager = new CfgDXRConfigManager(layout, nullptr, 0);
        manager->AttachDevice(layout, bound, CfgDXRDevice::DeviceCommunicationError);
        graphical = new DeviceGraphicalConfigurationManager;
        graphical->SetMdiArea(main.MdiArea);
        RegisterDXR19FormClass();
        main.show();
    }
    void TearDown() override
    {
        delete graphical;
        QApplication::processEvents();
        delete manager;
        device.reset();
        project.reset();
        CfgCommunication::ReleaseStack();
        plat::SetDataRoot("");
    }
    // The device the manager binds; the data root is set already.
    virtual CfgDXRDevice* Device()
    {
        device = std::make_unique<CfgDXRDevice>(TypeCode(), "Lane",
                                                TypeCode() == DXR19TypeCode ? "DXR19V102" : "DXR19QAVV134");
        return device.get();
    }
    virtual std::uint16_t TypeCode() const { return DXR19TypeCode; }
    std::string LayoutFile() const
    {
        return TypeCode() == DXR19TypeCode ? "dxr19/DXR19T122_0002.cfg" : "dxr19qav/DXR19QAV134_0000.cfg";
    }
    // A device of the sample project.
    CfgDXRDevice* SampleDevice(const std::string& path)
    {
        MscSaveIFStream in(testsupport::BinDir() + "/DEFAULT.DCT", std::ios::in, 1, 1);
        EXPECT_TRUE(in.good()) << "the build stages the sample project";
        project = std::make_unique<AppDXRConfigTool>(in);
        return dynamic_cast<CfgDXRDevice*>(project->GetDevice(path));
    }
    // The form the manager opens for the device's type.
    TGraphicConfigDXR19Form* Open()
    {
        graphical->ShowFormForDeviceType(TypeCode());
        auto* form = qobject_cast<TGraphicConfigDXR19Form*>(graphical->OpenForm());
        main.TakeChanges();
        return form;
    }
    std::string Actual(const std::string& path)
    {
        std::string text;
        manager->GetValue(path, text, VlCfgConfigManager::ActualConfigDataId());
        return text;
    }
    // Writes the actual value as another editor would, nothing redrawn.
    void Set(const std::string& path, const std::string& value)
    {
        ASSERT_TRUE(manager->SetValue(path, value, VlCfgConfigManager::ActualConfigDataId())) << path;
    }
    // The page control showing the page's tab, saved as build/<fileName>.
    QImage Render(TGraphicConfigDXR19Form* form, QWidget* sheet, const std::string& fileName)
    {
        form->GraphicConfigPageControl->setCurrentWidget(sheet);
        QApplication::processEvents();
        const QImage shot = form->GraphicConfigPageControl->grab().toImage();
        EXPECT_FALSE(shot.isNull()) << fileName;
        EXPECT_TRUE(shot.save(QString::fromStdString(testsupport::BinDir() + "/../" + fileName), "PNG")) << fileName;
        return shot;
    }

    LangReader language{testsupport::BinDir() + "/language/dct_language_eng.cfg"};
    testsupport::FakeMainWindow main;
    std::unique_ptr<AppDXRConfigTool> project;
    std::unique_ptr<CfgDXRDevice> device;
    CfgDXRConfigManager* manager = nullptr;
    DeviceGraphicalConfigurationManager* graphical = nullptr;
};

// The DXR 19 of the sample project ("Lane").
class Dxr19SampleFixture : public Dxr19Fixture {
protected:
    ~Dxr19SampleFixture() noexcept override = default;
    CfgDXRDevice* Device() override { return SampleDevice("PlantLane"); }
};

// A dialog saved as build/<fileName> for a reviewer.
inline void RenderDialog(QDialog& dialog, const std::string& fileName)
{
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.grab().toImage().save(QString::fromStdString(testsupport::BinDir() + "/../" + fileName)));
    dialog.hide();
}

// Once the modal dialog of class Dialog shows: act on it, then close it with OK or Cancel.
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> act, bool ok)
{
    QTimer::singleShot(0, [act, ok] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        if (ok)
            dialog->accept();
        else
            dialog->reject();
    });
}
