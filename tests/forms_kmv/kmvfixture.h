#pragma once

// A positioning form's surroundings: the shipped layout of its model as the controls' source with
// every value 0, the fake main window as host and change entry, and the graphical configuration
// manager opening forms in its MDI area.

#include "devicegraphicalconfigurationmanager.h"
#include "kmvformmodel.h"
#include "mscsaveifstream.h"
#include "support/qt/fakemainwindow.h"
#include "support/qt/fakesource.h"
#include "support/tempdir.h"
#include "tgraphicconfigkmvform.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <iterator>
#include <string>

// The payload of a shipped layout (below cfg_data).
inline std::string ShippedLayoutText(const std::string& rel)
{
    MscSaveIFStream in(testsupport::BinDir() + "/cfg_data/" + rel, std::ios::in, 1, 1);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline const char* LayoutOf(std::uint16_t typeCode)
{
    switch (typeCode) {
    case 0x441:
        return "kmv44/kmv44v0100.cfg";
    case 0x1201:
        return "tq20ssi/tq20ssiv0100.cfg";
    case 0x1202:
        return "tq20pb/tq20pbv0100.cfg";
    default:
        return "kmv47/kmv47v0102.cfg";
    }
}

class KmvFixture : public ::testing::Test {
protected:
    explicit KmvFixture(std::uint16_t typeCode = 0x471)
        : typeCode_(typeCode), source(ShippedLayoutText(LayoutOf(typeCode)))
    {}
    void SetUp() override
    {
        source.Fill();
        manager = new DeviceGraphicalConfigurationManager;
        manager->SetMdiArea(main.MdiArea);
        for (std::uint16_t code : KMVFormTypeCodes)
            RegisterKMVFormClass(*KMVFormModel(code));
        main.show();
    }
    void TearDown() override
    {
        delete manager;
        QApplication::processEvents();
    }
    // The form the manager opens for the model, or for another code.
    TGraphicConfigKMVForm* Open(std::uint16_t typeCode = 0)
    {
        manager->ShowFormForDeviceType(typeCode ? typeCode : typeCode_);
        return qobject_cast<TGraphicConfigKMVForm*>(manager->OpenForm());
    }
    // Sets an actual value (by the layout's full name) as another editor would, nothing redrawn.
    void Set(const std::string& fullName, const std::string& value)
    {
        ASSERT_NE(source.FindParameter(fullName), nullptr) << fullName;
        source.actual[source.FindParameter(fullName)->GetFullName()] = value;
    }
    TKMVFormModel Model() const { return *KMVFormModel(typeCode_); }

    std::uint16_t typeCode_;
    FakeSource source;
    testsupport::FakeMainWindow main;
    DeviceGraphicalConfigurationManager* manager = nullptr;
};
