#pragma once

// The DXR 51 of the sample project the build stages (device "Gate" of DEFAULT.DCT) on the shipped
// layout, standard values and English texts, its form open. Pages render to PNG files in the build
// folder for a reviewer.

#include "appeditionproject.h"
#include "dxr51shippedfixture.h"
#include "langreader.h"
#include "mscsaveifstream.h"

#include <QTabWidget>

class Dxr51SampleFixture : public Dxr51ShippedFixture {
protected:
    ~Dxr51SampleFixture() noexcept override = default;
    void SetUp() override
    {
        Dxr51ShippedFixture::SetUp();
        if (HasFatalFailure())
            return;
        form = Open();
        ASSERT_NE(form, nullptr);
        main.TakeChanges();
    }
    CfgDXRDevice* Device() override
    {
        MscSaveIFStream in(testsupport::BinDir() + "/DEFAULT.DCT", std::ios::in, 1, 1);
        EXPECT_TRUE(in.good()) << "the build stages the sample project";
        project = std::make_unique<AppDXRConfigTool>(in);
        return dynamic_cast<CfgDXRDevice*>(project->GetDevice("PlantGate"));
    }
    // Writes the actual value as another editor would, nothing redrawn.
    void Set(const std::string& path, const std::string& value)
    {
        ASSERT_TRUE(manager->SetValue(path, value, VlCfgConfigManager::ActualConfigDataId())) << path;
    }
    // The page control showing the page's tab, saved as build/<fileName>.
    QImage Render(QWidget* sheet, const std::string& fileName)
    {
        form->GraphicConfigPageControl->setCurrentWidget(sheet);
        QApplication::processEvents();
        const QImage shot = form->GraphicConfigPageControl->grab().toImage();
        EXPECT_FALSE(shot.isNull()) << fileName;
        EXPECT_TRUE(shot.save(QString::fromStdString(testsupport::BinDir() + "/../" + fileName), "PNG")) << fileName;
        return shot;
    }

    LangReader language{testsupport::BinDir() + "/language/dct_language_eng.cfg"};
    std::unique_ptr<AppDXRConfigTool> project;
    TGraphicConfigDXR51Form* form = nullptr;
};
