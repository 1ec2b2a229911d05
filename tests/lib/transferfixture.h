#pragma once

// A protocol stack on COM n against a simulated memory device, torn down with the fixture.

#include "cfgcommunication.h"
#include "cfgdxrmemoryconfigdata.h"
#include "protocol/ptkinterface.h"
#include "support/simhub.h"
#include "support/simmemorydevice.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class TransferFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        CfgCommunication::ReleaseStack();
        CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(0);
    }

    // The simulated device of the type code on COM port and a stack to it.
    void Connect(uint16_t typeCode, unsigned port, const testsupport::SimFraming& sim = testsupport::SimFraming(),
                 const PtkDXRFrame::FramingParameter& framing = PtkDXRFrame::FramingParameter())
    {
        device.reset(); // before the new one binds the port: the old one unbinds it as it goes
        device = std::make_unique<testsupport::SimMemoryDevice>(typeCode, port, sim);
        CfgCommunication::StartProtocol(
            CfgCommunication::OpenSerial(ComWinNTSerialParameter(port, 115200, 0, 1, 8, 0, 0), false), nullptr, framing,
            false);
        ASSERT_TRUE(MscSingleInstance<PtkInterface>::InstanceExists()) << "no stack on COM" << port;
    }

    // Device answers that never come are awaited this long.
    static void ShortTimeout() { CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(2000); }

    // The program always has a hub while a stack runs; received frames are announced there.
    testsupport::HubRecorder hub;
    testsupport::TempDataRoot root;
    std::unique_ptr<testsupport::SimMemoryDevice> device;
};

// Every byte of an image, or of the simulated memory, as one vector.
inline std::vector<uint8_t> Bytes(const VlCfgConfigData& image)
{
    return std::vector<uint8_t>(image.GetData(), image.GetData() + image.GetSize());
}

// An image's bytes set to a pattern unlike the simulated device's.
inline void Fill(VlCfgConfigData& image, uint8_t seed)
{
    VlCfgConfigData::Iterator it(&image);
    for (uint32_t a = 0; a < image.GetSize(); ++a)
        it.Set(a, static_cast<uint8_t>((a * 13 + seed) % 251));
}

// The exception text thrown by f, empty when nothing is thrown.
template <class F>
std::string ErrorText(F f)
{
    try {
        f();
    } catch (const EX_Base& e) {
        return e.GetText();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}
