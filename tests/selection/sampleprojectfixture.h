#pragma once

// The running program of the reader edition on the sample project it ships: the shipped layouts,
// standard values and DEFAULT.DCT in the working folder, every graphical form registered.

#include "devicegraphicalconfigurationmanager.h"
#include "formhost.h"
#include "graphicalforms.h"
#include "mainformfixture.h"

#include <cstdint>
#include <filesystem>

class SampleProjectFixture : public MainFormFixture {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        CopyShipped("cfg_data");
        CopyShipped("parastd");
        // The program opens the DEFAULT project of its working folder when none was open before.
        std::filesystem::copy_file(testsupport::BinDir() + "/DEFAULT.DCT", work / "DEFAULT.DCT");
        RegisterGraphicalForms();
        Start();
    }
    void TearDown() override
    {
        MainFormFixture::TearDown();
        for (const std::uint16_t type : {0x510, 0x610, 0x640, 0x140, 0x700, 0x710, 0xA00, 0xB00})
            DeviceGraphicalConfigurationManager::RegisterFormClass(type, nullptr);
        TFormHost::SetCurrent(nullptr);
    }
};
