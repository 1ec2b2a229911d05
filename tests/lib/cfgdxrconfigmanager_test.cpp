/*
 * Drives CfgDXRConfigManager against a simulated memory device on a serial port. A fixture builds
 * a CfgDXRDevice for one model and attaches it to a manager with a layout file from the build's
 * cfg_data folder. It then notes how many requests were already sent, so that each test sees only
 * its own traffic. The tests check that loading and storing keep the actual, old and device image
 * sets equal to device memory and clear the change marks, that an older reader leaves the unit's
 * range alone, that failed transfers change nothing, and how AttachDevice reacts to a bad
 * protocol, port or layout.
 */
#include "cfgdxrconfigmanager.h"
#include "cfgdxrdevice.h"
#include "stsvlinfo.h"

#include "transferfixture.h"

using testsupport::SimMemoryDevice;
using Fault = SimMemoryDevice::Fault;

namespace {

// A device on COM1 against the simulated device, selected in a manager with the shipped layout.
class ManagerTransfer : public TransferFixture {
protected:
    // The simulated device must answer its version and the parastd model folder must exist before
    // the CfgDXRDevice constructor runs, so that the device can reach IsComplete 1. The request
    // count is taken last, which keeps construction and attach traffic out of NewRequests.
    void Select(uint16_t type, const std::string& layout, const std::string& version)
    {
        Connect(type, 1);
        device->FillPattern(7);
        device->SetVersionAnswers({version});
        // Makes only the model folder, the part of the layout path before the slash: dxr51 from
        // dxr51/dxr51v0301.cfg.
        root.MakeDir("parastd/" + layout.substr(0, layout.find('/')));
        dxr = std::make_unique<CfgDXRDevice>(type, "Gate", version);
        ASSERT_EQ(dxr->IsComplete(), 1);
        const std::string file = testsupport::BinDir() + "/cfg_data/" + layout;
        manager = std::make_unique<CfgDXRConfigManager>(file, nullptr, 0);
        manager->AttachDevice(file, dxr.get(), CfgDXRDevice::DeviceCommunicationError);
        requestsBefore = device->Requests().size();
    }
    std::vector<std::string> NewRequests() const
    {
        auto all = device->Requests();
        // Copies the request log and keeps what follows requestsBefore. The cast gives the
        // iterator offset a signed type.
        return {all.begin() + static_cast<long>(requestsBefore), all.end()};
    }
    // Releases in the reverse order of construction. The manager was given dxr's raw pointer, so
    // the manager goes first, then the device, then the status info, and only then does the
    // fixture tear down the simulated device.
    void TearDown() override
    {
        manager.reset();
        dxr.reset();
        info.reset();
        TransferFixture::TearDown();
    }

    std::unique_ptr<StsVLInfo> info = std::make_unique<StsVLInfo>(0);
    // status refers into info and is valid only while info lives.
    StsVLInfo& status = *info;
    std::unique_ptr<CfgDXRDevice> dxr;
    std::unique_ptr<CfgDXRConfigManager> manager;
    size_t requestsBefore = 0;
};

} // namespace

TEST_F(ManagerTransfer, LoadThenStoreKeepsTheSetsEqualAndTheMarksClear)
{
    Select(0x510, "dxr51/dxr51v0301.cfg", "DXR51V0301");
    // A change made before the load sets the marks, so the load has to be the one that clears
    // them.
    manager->SetValue("DECODE.PROPERTY.EQUAL_DECODE_RESULT", "12", 0);
    device->FillPattern(9);
    manager->LoadFromDevice();
    std::vector<std::string> reads;
    for (int i = 0; i < 9; ++i) {
        char r[16];
        // The expected reads cover 894 bytes in 100-byte blocks at offsets 0 to 800. Each is PR30
        // followed by a three-digit offset and a three-digit count, and the ninth block is 94
        // long: PR30800094.
        std::snprintf(r, sizeof r, "PR30%03d%03d", i * 100, i < 8 ? 100 : 94);
        reads.push_back(r);
    }
    EXPECT_EQ(NewRequests(), reads);
    EXPECT_EQ(Bytes(*manager->GetActualData()), device->Memory());
    EXPECT_EQ(Bytes(*manager->GetOldData()), device->Memory());
    EXPECT_EQ(Bytes(*manager->GetDeviceImageData()), device->Memory());
    EXPECT_FALSE(manager->HasChangedParameters());
    EXPECT_EQ(status.IsModified(), 0);
    EXPECT_EQ(status.GetSource(), StsVLInfo::SourceDevice);

    ASSERT_TRUE(manager->SetValue("SENSOR.SENSOR0.DELAY_ON_TIME", "4660", 0));
    // 4660 is 0x1234, so its high byte 0x12 is stored first, at 0x1A6.
    EXPECT_EQ(manager->GetActualData()->GetData()[0x1A6], 0x12); // big-endian
    requestsBefore = device->Requests().size();
    EXPECT_TRUE(manager->StoreToDevice(1));
    auto writes = NewRequests();
    // Nine block writes plus the closing restart word H make ten requests.
    ASSERT_EQ(writes.size(), 10u);
    EXPECT_EQ(writes.back(), "H");
    EXPECT_EQ(device->BlocksWritten(), 9u);
    EXPECT_EQ(device->Memory(), Bytes(*manager->GetActualData()));
    EXPECT_EQ(Bytes(*manager->GetOldData()), device->Memory());
    EXPECT_EQ(Bytes(*manager->GetDeviceImageData()), device->Memory());
    EXPECT_FALSE(manager->HasChangedParameters());
    EXPECT_EQ(manager->IsLoadedFromDevice(), 1);
}

TEST_F(ManagerTransfer, OlderReaderNeverWritesTheUnitsRange)
{
    Select(0x140, "dxr14/dxr14v0200.cfg", "DXR 14 V 02.00");
    const std::vector<uint8_t> before = device->Memory();
    // This value lies in the unit's range, so the store must not send it.
    ASSERT_TRUE(manager->SetValue("UNIT_ADDRESS", "513", 0)); // at 0x1c0, the unit's
    ASSERT_TRUE(manager->SetValue("READING_GATE_TIMEOUT", "4660", 0));
    // 4660 is 0x1234; its low byte 0x34 sits first, at 0x10.
    EXPECT_EQ(manager->GetActualData()->GetData()[0x10], 0x34); // little-endian
    // Never loaded: every parameter goes out marked.
    EXPECT_TRUE(manager->StoreToDevice(1));
    // Five write blocks cover 0 to 446 (at 0, 100, 200, 300 and 400, the last one 46 long), and
    // the restart makes six requests.
    EXPECT_EQ(NewRequests().size(), 6u);
    EXPECT_EQ(device->ProtectedWrites(), 0u);
    auto memory = device->Memory();
    // The bytes from 446 up to 511, the image size for this model, must keep the values the device
    // had before.
    for (uint32_t a = 446; a < 511; ++a)
        ASSERT_EQ(memory[a], before[a]) << a;
    EXPECT_EQ(memory[0x10], 0x34);
}

TEST_F(ManagerTransfer, FailedTransfersLeaveTheActualSetAsItWas)
{
    ShortTimeout();
    Select(0x510, "dxr51/dxr51v0301.cfg", "DXR51V0301");
    ASSERT_TRUE(manager->SetValue("DECODE.PROPERTY.EQUAL_DECODE_RESULT", "12", 0));
    const std::vector<uint8_t> actual = Bytes(*manager->GetActualData());
    const std::vector<uint8_t> old = Bytes(*manager->GetOldData());
    // A read whose answers leave bytes unread is a failed load as well.
    for (Fault fault : {Fault::Silent, Fault::BadBlockCheck, Fault::OtherOffset}) {
        device->SetFault(fault, 3);
        // Even a failed load reports its error with the storing message text.
        std::string text = ErrorText([&] { manager->LoadFromDevice(); });
        EXPECT_NE(text.find("error while storing the config-data: "), std::string::npos) << text;
        EXPECT_EQ(Bytes(*manager->GetActualData()), actual);
        EXPECT_EQ(Bytes(*manager->GetOldData()), old);
        // The marks set by the SetValue above survive each failed load.
        EXPECT_TRUE(manager->HasChangedParameters());
    }
    // A store that fails half-way keeps every mark and the old set.
    device->SetFault(Fault::Silent, 4);
    EXPECT_NE(ErrorText([&] { manager->StoreToDevice(1); }).find("received no result"), std::string::npos);
    EXPECT_TRUE(manager->HasChangedParameters());
    EXPECT_EQ(Bytes(*manager->GetOldData()), old);
    // A failed store does not count as loaded from the device.
    EXPECT_EQ(manager->IsLoadedFromDevice(), 0);
}

TEST_F(ManagerTransfer, StandardValuesReplaceTheActualSetMarked)
{
    Select(0x510, "dxr51/dxr51v0301.cfg", "DXR51V0301");
    // The set is filled with a pattern first, so that a LoadStandard that did nothing would show
    // as unequal.
    Fill(*manager->GetActualData(), 1);
    manager->LoadStandard();
    EXPECT_EQ(Bytes(*manager->GetActualData()), Bytes(*manager->GetStandardData()));
    // Walks every parameter of the layout in serial order. Each one must be marked changed, so
    // that a later store sends all of them.
    VlCfgConfigLayout::SerialIterator it(manager->GetLayout());
    while (it.HasMore()) {
        VlCfgConfigLayout::Parameter* p = nullptr;
        it.Next(p);
        EXPECT_TRUE(!p || p->IsChanged()); // the walk may end on its way back out of a group
    }
}

TEST_F(ManagerTransfer, AttachRebuildsTheStackOrNone)
{
    Select(0x510, "dxr51/dxr51v0301.cfg", "DXR51V0301");
    const std::string file = testsupport::BinDir() + "/cfg_data/dxr51/dxr51v0301.cfg";

    // A wrong protocol type: the old stack is gone and the port is free again.
    dxr->SetProtocolType(2);
    // With protocol type 2, the attach throws. The stack that Select built is gone and COM1 can be
    // opened again, which the OpenSerial check shows.
    EXPECT_THROW(manager->AttachDevice(file, dxr.get(), nullptr), CfgDXRDevice::EX_InvalidCommunicationProtocolType);
    EXPECT_FALSE(MscSingleInstance<PtkInterface>::InstanceExists());
    EXPECT_NE(CfgCommunication::OpenSerial(ComWinNTSerialParameter(1, 9600, 0, 1, 8, 0, 0), false), nullptr);

    // A missing port: no stack, nothing reported; the load fails in the transfer.
    dxr->SetProtocolType(1);
    // Port 9 is named first in the channel text. No simulated device stands there, so no stack is
    // built and no exception is raised.
    dxr->SetChannelSettings("{ 9, 2580, 0, 1, 8, 0, 0 }");
    EXPECT_NO_THROW(manager->AttachDevice(file, dxr.get(), nullptr));
    EXPECT_FALSE(MscSingleInstance<PtkInterface>::InstanceExists());
    EXPECT_NE(ErrorText([&] { manager->LoadFromDevice(); }).find("EX_InstanceNotExists"), std::string::npos);

    // A missing layout file throws, and afterwards the manager still hands out the device's own
    // actual set.
    EXPECT_THROW(manager->AttachDevice(file + ".missing", dxr.get(), nullptr),
                 VlCfgConfigLayout::EX_NoConfigLayoutCreated);
    EXPECT_EQ(manager->GetActualData(), dxr->GetActualData());
}
