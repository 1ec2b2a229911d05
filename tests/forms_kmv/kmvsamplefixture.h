/*
 * Parameterised gtest fixture that loads one staged project per sample and opens the graphical
 * form for the sample's device. SetUp runs in a fixed order: set the data root, read the project,
 * find the device by tree path and check its type code, attach a config manager over the model's
 * layout file, then register the form model, show the fake main window and open the form. Actual
 * and Set read and write the actual configuration data through that manager, and Render grabs the
 * page control to a PNG. TearDown undoes SetUp in reverse.
 */
#pragma once

// A device of the sample projects the build stages (DEFAULT.TQC, DEFAULT.KCT) on the shipped layout,
// standard values and English texts, with the real configuration manager and its form open. Pages
// render to PNG files in the build folder for a reviewer.

#include "appeditionproject.h"
#include "cfgcommunication.h"
#include "cfgdxrconfigmanager.h"
#include "cfgdxrdevice.h"
#include "devicegraphicalconfigurationmanager.h"
#include "kmvfixture.h"
#include "langreader.h"
#include "mscsaveifstream.h"
#include "posix/paths.h"
#include "support/qt/fakemainwindow.h"
#include "support/tempdir.h"
#include "tgraphicconfigkmvform.h"

#include <QApplication>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

// One test parameter; typeCode must match the low 16 bits of the device id and also selects the
// layout file and the form model.
struct KmvSample {
    const char* model; // as the pictures are named
    std::uint16_t typeCode;
    const char* project;
    const char* device; // tree path
};

inline const KmvSample KmvSamples[] = {
    {"kmv47", 0x471, "DEFAULT.KCT", "PlantCrane"},
    {"kmv44", 0x441, "DEFAULT.KCT", "PlantShuttle"},
    {"tq20ssi", 0x1201, "DEFAULT.TQC", "PlantCrane"},
    {"tq20pb", 0x1202, "DEFAULT.TQC", "PlantHoist"},
};

class KmvSampleFixture : public ::testing::TestWithParam<KmvSample> {
protected:
    ~KmvSampleFixture() noexcept override = default;
    void SetUp() override
    {
        plat::SetDataRoot(testsupport::BinDir());
        const KmvSample& s = GetParam();
        MscSaveIFStream in(testsupport::BinDir() + "/" + s.project, std::ios::in, 1, 1);
        ASSERT_TRUE(in.good()) << "the build stages " << s.project;
        // Only "DEFAULT.KCT" is read as a KMV tool; any other project name is read as a TQ tool.
        if (std::string(s.project) == "DEFAULT.KCT")
            project = std::make_unique<AppKMVConfigTool>(in);
        else
            project = std::make_unique<AppTQConfigTool>(in);
        device = dynamic_cast<CfgDXRDevice*>(project->GetDevice(s.device));
        ASSERT_NE(device, nullptr) << s.device;
        // For example tq20ssi requires the device id to end in 0x1201; higher bits are masked off.
        ASSERT_EQ(device->GetDeviceId() & 0xFFFF, s.typeCode);
        const std::string layout = testsupport::BinDir() + "/cfg_data/" + LayoutOf(s.typeCode);
        // Owned by the fixture and deleted in TearDown.
        manager = new CfgDXRConfigManager(layout, nullptr, 0);
        manager->AttachDevice(layout, device, CfgDXRDevice::DeviceCommunicationError);
        graphical = new DeviceGraphicalConfigurationManager;
        graphical->SetMdiArea(main.MdiArea);
        RegisterKMVFormClass(*KMVFormModel(s.typeCode));
        main.show();
        graphical->ShowFormForDeviceType(s.typeCode);
        // qobject_cast gives null if the opened form is of another class, which the next assert
        // reports.
        form = qobject_cast<TGraphicConfigKMVForm*>(graphical->OpenForm());
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override
    {
        // The graphical manager is deleted before the config manager, and pending events are
        // processed while the config manager still exists.
        delete graphical;
        QApplication::processEvents();
        delete manager;
        project.reset();
        // The communication stack is released only after the project is gone, and the data root is
        // cleared last.
        CfgCommunication::ReleaseStack();
        plat::SetDataRoot("");
    }
    std::string Actual(const std::string& path)
    {
        std::string text;
        // The return value is not checked; if the read fails, the result is an empty string.
        manager->GetValue(path, text, VlCfgConfigManager::ActualConfigDataId());
        return text;
    }
    // Writes the actual value as another editor would, nothing redrawn.
    void Set(const std::string& path, const std::string& value)
    {
        ASSERT_TRUE(manager->SetValue(path, value, VlCfgConfigManager::ActualConfigDataId())) << path;
    }
    // The page control showing the sheet's tab, saved as build/<model>_<page>.png.
    QImage Render(QWidget* sheet, const std::string& page)
    {
        form->GraphicConfigPageControl->setCurrentWidget(sheet);
        QApplication::processEvents();
        const QImage shot = form->GraphicConfigPageControl->grab().toImage();
        const std::string file = std::string(GetParam().model) + "_" + page + ".png";
        EXPECT_FALSE(shot.isNull()) << file;
        // The file goes one folder above the build folder, e.g. model kmv47 and page "logging"
        // give kmv47_logging.png.
        EXPECT_TRUE(shot.save(QString::fromStdString(testsupport::BinDir() + "/../" + file), "PNG")) << file;
        return shot;
    }

    // English while the test does not put another language in.
    std::unique_ptr<LangReader> language =
        std::make_unique<LangReader>(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    testsupport::FakeMainWindow main;
    std::unique_ptr<AppEditionProject> project;
    // The fixture deletes only manager and graphical; it never deletes device or form.
    CfgDXRDevice* device = nullptr;
    CfgDXRConfigManager* manager = nullptr;
    DeviceGraphicalConfigurationManager* graphical = nullptr;
    TGraphicConfigKMVForm* form = nullptr;
};

// Makes gtest print a parameter as its model name.
inline void PrintTo(const KmvSample& sample, std::ostream* out)
{
    *out << sample.model;
}

// The model names are distinct and consist only of letters and digits, so they work as test-name
// suffixes.
inline std::string KmvSampleName(const ::testing::TestParamInfo<KmvSample>& info)
{
    return info.param.model;
}
