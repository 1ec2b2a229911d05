#pragma once

// A DXR 5x/6x form on its model's shipped layout, standard values and texts: the reader of the sample
// project the build stages (DEFAULT.DCT) bound to the real configuration manager, the fake main
// window as host and change entry, and the model's form opened by the graphical configuration
// manager in its MDI area. Pages render to PNG files in the build folder for a reviewer.

#include "appeditionproject.h"
#include "cfgcommunication.h"
#include "cfgdxrconfigmanager.h"
#include "cfgdxrdevice.h"
#include "devicegraphicalconfigurationmanager.h"
#include "langreader.h"
#include "langtext.h"
#include "mscsaveifstream.h"
#include "posix/paths.h"
#include "support/qt/fakemainwindow.h"
#include "support/tempdir.h"
#include "tdxr5xform.h"
#include "tformpage.h"

#include <QApplication>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

struct Dxr5xModel {
    std::uint16_t typeCode;
    // Below the data root's cfg_data.
    const char* layout;
    // The node of the sample project's reader.
    const char* device;
    void (*registerForm)();
    // The prefix of its rendered pictures.
    const char* key;
};

class Dxr5xModelFixture : public ::testing::Test {
protected:
    explicit Dxr5xModelFixture(const Dxr5xModel& model) : model_(model) {}
    ~Dxr5xModelFixture() noexcept override = default;

    void SetUp() override
    {
        plat::SetDataRoot(testsupport::BinDir());
        MscSaveIFStream in(testsupport::BinDir() + "/DEFAULT.DCT", std::ios::in, 1, 1);
        ASSERT_TRUE(in.good()) << "the build stages the sample project";
        project = std::make_unique<AppDXRConfigTool>(in);
        device = dynamic_cast<CfgDXRDevice*>(project->GetDevice(std::string("Plant") + model_.device));
        ASSERT_NE(device, nullptr) << model_.device;
        ASSERT_EQ(device->GetDeviceType(), model_.typeCode);
        const std::string layout = testsupport::BinDir() + "/cfg_data/" + model_.layout;
        manager = new CfgDXRConfigManager(layout, nullptr, 0);
        manager->AttachDevice(layout, device, CfgDXRDevice::DeviceCommunicationError);
        graphical = new DeviceGraphicalConfigurationManager;
        graphical->SetMdiArea(main.MdiArea);
        model_.registerForm();
        main.show();
        graphical->ShowFormForDeviceType(model_.typeCode);
        form = qobject_cast<TDXR5xForm*>(graphical->OpenForm());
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
        plat::SetDataRoot("");
    }

    const TDXR5xPages& Pages() const { return form->Pages(); }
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
    // Writes the value, then the form hears of it as of a change through the central entry.
    void SetAndRefresh(const std::string& path, const std::string& value)
    {
        Set(path, value);
        form->RefreshPagesForChangedParameter(QString::fromStdString(path).toUpper().toStdString());
    }
    // The page control showing the page's tab, saved as build/<key>_<name>.png.
    QImage Render(QWidget* sheet, const std::string& name)
    {
        form->GraphicConfigPageControl->setCurrentWidget(sheet);
        QApplication::processEvents();
        const QImage shot = form->GraphicConfigPageControl->grab().toImage();
        const std::string file = testsupport::BinDir() + "/../" + model_.key + "_" + name + ".png";
        EXPECT_TRUE(shot.save(QString::fromStdString(file), "PNG")) << file;
        return shot;
    }

    // Every bound control of the form stands for a layout parameter inside the model's image, with
    // limits of its own (and the items of a selection).
    void ExpectEveryBoundPathInTheLayout()
    {
        std::size_t bound = 0;
        for (TFormPage* page : Pages().InTabOrder())
            for (const TBinding& row : page->Bindings()) {
                if (row.path.empty())
                    continue;
                ++bound;
                EXPECT_EQ(row.control->CmpCfgManName(), row.path);
                const VlCfgConfigLayout::Parameter* parameter = manager->GetLayout().FindParameter(row.path);
                ASSERT_NE(parameter, nullptr) << row.path;
                EXPECT_LT(parameter->GetMinimum(), parameter->GetMaximum()) << row.path;
                EXPECT_LT(parameter->GetAddress(), manager->GetActualData()->GetSize()) << row.path;
                const bool selection = parameter->GetType() == VlCfgConfigLayout::Parameter::WORD_SELECTION ||
                                       parameter->GetType() == VlCfgConfigLayout::Parameter::BYTE_SELECTION;
                if (selection) {
                    EXPECT_FALSE(parameter->GetParamList().empty()) << row.path;
                }
            }
        EXPECT_GT(bound, 0u);
    }
    // The caption keys of the form's pages have a text in each language (the layout's own captions
    // are the device data's test).
    void ExpectEveryCaptionInEachLanguage(const char* windowKey)
    {
        // One language at a time; English again afterwards.
        language.reset();
        for (const char* lang : {"eng", "de", "fr"}) {
            const LangReader texts(testsupport::BinDir() + "/language/dct_language_" + lang + ".cfg");
            TCaptionTable captions{{form, "GR_CFG_MAIN_WINDOW", windowKey}};
            for (TFormPage* page : Pages().InTabOrder())
                captions.insert(captions.end(), page->Captions().begin(), page->Captions().end());
            for (const TCaption& row : captions) {
                EXPECT_NE(LangText(row.section, row.key).toStdString(), row.key) << lang << ": " << row.key;
                if (row.joinKey) {
                    EXPECT_NE(LangText(row.section, row.joinKey).toStdString(), row.joinKey) << lang;
                }
            }
        }
        language = std::make_unique<LangReader>(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    }

    std::unique_ptr<LangReader> language =
        std::make_unique<LangReader>(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    testsupport::FakeMainWindow main;
    std::unique_ptr<AppDXRConfigTool> project;
    CfgDXRDevice* device = nullptr;
    CfgDXRConfigManager* manager = nullptr;
    DeviceGraphicalConfigurationManager* graphical = nullptr;
    TDXR5xForm* form = nullptr;

private:
    const Dxr5xModel& model_;
};

// A page's tests run on each reader model that has the page.
class Dxr5xModelTest : public Dxr5xModelFixture, public ::testing::WithParamInterface<const Dxr5xModel*> {
protected:
    Dxr5xModelTest() : Dxr5xModelFixture(*GetParam()) {}
};

inline std::string ModelName(const ::testing::TestParamInfo<const Dxr5xModel*>& info)
{
    return info.param->key;
}
