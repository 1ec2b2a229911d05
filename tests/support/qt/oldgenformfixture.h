#pragma once

// A reader of the sample project the build stages (DEFAULT.DCT) on its shipped layout, standard
// values and English texts, its older-generation form open in the fake main window's MDI area.
// Pages render to PNG files in the build folder for a reviewer.

#include "appeditionproject.h"
#include "cfgcommunication.h"
#include "cfgdxrconfigmanager.h"
#include "cfgdxrdevice.h"
#include "cfgvaluesource.h"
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
#include "tdxr14familyform.h"
#include "tformpage.h"

#include <QApplication>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A value source over a layout of a test's own, every value 0.
struct LayoutValueSource : CfgValueSource {
    VlCfgConfigLayout& layout;
    explicit LayoutValueSource(VlCfgConfigLayout& l) : layout(l) {}
    bool Exists() const override { return true; }
    const Parameter* FindParameter(const std::string& path) const override { return layout.FindParameter(path); }
    const VlCfgConfigLayout::ParamList& RootParameters() const override { return layout.GetRootParameters(); }
    std::string GetValue(const std::string&, ConfigDataId) override { return "0"; }
    void SetValue(const std::string&, const std::string&) override {}
};

template <class Form>
class OldGenFormFixture : public ::testing::Test {
protected:
    // The device's key in the project, its layout below the bin folder, the form's type code and the
    // registration of its class.
    OldGenFormFixture(std::string device, std::string layout, std::uint16_t typeCode, void (*registerForm)())
        : device_(std::move(device)), layout_(std::move(layout)), typeCode_(typeCode), register_(registerForm)
    {}
    ~OldGenFormFixture() noexcept override = default;
    void SetUp() override
    {
        plat::SetDataRoot(testsupport::BinDir());
        MscSaveIFStream in(testsupport::BinDir() + "/DEFAULT.DCT", std::ios::in, 1, 1);
        ASSERT_TRUE(in.good()) << "the build stages the sample project";
        project = std::make_unique<AppDXRConfigTool>(in);
        reader = dynamic_cast<CfgDXRDevice*>(project->GetDevice(device_));
        ASSERT_NE(reader, nullptr) << device_;
        const std::string layout = testsupport::BinDir() + "/cfg_data/" + layout_;
        manager = new CfgDXRConfigManager(layout, nullptr, 0);
        manager->AttachDevice(layout, reader, CfgDXRDevice::DeviceCommunicationError);
        graphical = new DeviceGraphicalConfigurationManager;
        graphical->SetMdiArea(main.MdiArea);
        register_();
        main.show();
        graphical->ShowFormForDeviceType(typeCode_);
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
    // Writes the actual value as another editor would, nothing redrawn.
    void Set(const std::string& path, const std::string& value)
    {
        ASSERT_TRUE(manager->SetValue(path, value, VlCfgConfigManager::ActualConfigDataId())) << path;
    }
    std::string Standard(const std::string& path)
    {
        std::string text;
        manager->GetValue(path, text, VlCfgConfigManager::StandardConfigDataId());
        return text;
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
    // Which pages a changed path redraws, in order.
    std::vector<std::string> Redrawn(const std::string& path)
    {
        std::vector<std::string> shown;
        std::vector<QMetaObject::Connection> links;
        for (TFormPage* page : form->PageList())
            links.push_back(QObject::connect(page, &TFormPage::PageDisplayed, [&shown, page] {
                shown.push_back(page->Sheet()->objectName().toStdString());
            }));
        form->RefreshPagesForChangedParameter(path);
        for (const QMetaObject::Connection& link : links)
            QObject::disconnect(link);
        return shown;
    }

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
    CfgDXRDevice* reader = nullptr;
    CfgDXRConfigManager* manager = nullptr;
    DeviceGraphicalConfigurationManager* graphical = nullptr;
    Form* form = nullptr;

private:
    std::string device_;
    std::string layout_;
    std::uint16_t typeCode_;
    void (*register_)();
};
