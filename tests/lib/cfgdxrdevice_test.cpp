/*
 * Tests CfgDXRDevice: how a type code picks the image class and size, how a new device takes its
 * values from a standard file or stays incomplete, and how a project record is written and read
 * back. The fixture shortens the timeout for every test and can write a standard file of a given
 * size into the temporary data root. The simulated device sits on COM1, where devices build their
 * stack. The record tests check byte-exact output, round trips, another model's record, records
 * cut short, a failing stream, and framing texts without a suffix.
 */
#include "cfgdxrdevice.h"

#include "mscsaveofstream.h"
#include "testimage.h"
#include "transferfixture.h"

#include <sstream>

using testsupport::SimMemoryDevice;

namespace {

// Devices build their stack on COM1; the simulated device stands there.
class Device : public TransferFixture {
protected:
    // Several tests here wait on a silent device, so the shorter timeout applies to all of them.
    void SetUp() override { ShortTimeout(); }
    // A standard file for the model in the temporary data root.
    void WriteStandard(const std::string& folder, const std::string& version, uint16_t type, uint32_t size)
    {
        std::ostringstream block;
        // The header holds the type, 0 and the last index, all in hex; for 894 bytes it reads {
        // 510 0 37d.
        block << std::hex << "{ " << type << " 0 " << size - 1 << "\n";
        for (uint32_t i = 0; i < size; ++i)
            block << (i % 7) << (i % 25 == 24 ? "\n" : " ");
        block << "\n}\n";
        root.MakeDir("parastd/" + folder);
        MscSaveOFStream out(root / ("parastd/" + folder + "/" + version + ".std"), std::ios::out, 1);
        out << block.str();
    }
};

} // namespace

TEST_F(Device, TypeCodesChooseImageClassAndSize)
{
    struct Case {
        int32_t type;
        uint32_t size;
        bool dxr14;
    } cases[] = {{0x640, 894, false}, {0x650, 894, false}, {0x3441, 511, true}, {0x1202, 894, false}};
    for (const auto& c : cases) {
        CfgDXRDevice device(c.type, "d", "V1");
        EXPECT_EQ(device.GetActualData()->GetSize(), c.size);
        EXPECT_EQ(dynamic_cast<CfgDXR14ConfigData*>(device.GetStandardData()) != nullptr, c.dxr14);
        // The id is 0x01000000 plus the type, so 0x510 gives 0x01000510 and the low 16 bits give
        // the type back.
        EXPECT_EQ(device.GetDeviceId(), 0x01000000u + static_cast<uint32_t>(c.type));
        EXPECT_EQ(device.GetDeviceId() & 0xFFFF, static_cast<uint32_t>(c.type));
        for (VlCfgConfigData* set : {device.GetActualData(), device.GetTemporaryData(), device.GetStandardData(),
                                     device.GetOldData(), device.GetDeviceImageData()})
            EXPECT_TRUE(set->IsValid());
    }
    // -1 and 0x10510 do not fit in 16 bits, while 0x530 and 0x1203 lie next to accepted codes.
    for (int32_t bad : {0x530, 0x1203, -1, 0x10510})
        EXPECT_THROW(CfgDXRDevice(bad, "d", "V1"), CfgDXRDevice::EX_InvalidDeviceType) << bad;
    // The name and version are written quoted on one record line, so a quote in the name or a line
    // break in the version is refused.
    EXPECT_THROW(CfgDXRDevice(0x510, "a \"b\"", "V1"), CfgDXRDevice::EX_InvalidNameOrVersion);
    EXPECT_THROW(CfgDXRDevice(0x510, "a", "V1\n"), CfgDXRDevice::EX_InvalidNameOrVersion);
}

TEST_F(Device, NewDeviceTakesStandardValuesOrStaysIncomplete)
{
    Connect(0x510, 1);
    WriteStandard("dxr51", "DXR51V0301", 0x510, 894);
    CfgDXRDevice known(0x510, "Gate 1", "DXR51V0301");
    EXPECT_EQ(known.IsComplete(), 1);
    EXPECT_EQ(Bytes(*known.GetActualData()), Bytes(*known.GetStandardData()));
    // Byte 13 holds 13 mod 7 = 6 from the written file, which shows the values came from it.
    EXPECT_EQ(known.GetActualData()->GetData()[13], 13 % 7);
    // No request was sent, because the standard file was enough.
    EXPECT_TRUE(device->Requests().empty());
    // The default channel text names port 1 first, where the simulated device stands.
    EXPECT_EQ(known.GetChannelSettings(), "{ 1, 2580, 0, 1, 8, 0, 0 }");
    EXPECT_TRUE(known.ReloadStandard());

    // No file and a silent device: the constructor still returns, incomplete, all zero.
    device->SetFault(SimMemoryDevice::Fault::Silent);
    CfgDXRDevice unknown(0x510, "Gate 2", "DXR51V0999");
    EXPECT_EQ(unknown.IsComplete(), 0);
    EXPECT_EQ(unknown.GetVersion(), "DXR51V0999");
    // The image keeps its model size even when nothing fills it: 894 zero bytes.
    EXPECT_EQ(Bytes(*unknown.GetActualData()), std::vector<uint8_t>(894, 0));

    // Without any settings given, an NX90 device gets framing with address mode 1, address format
    // 1 and address 0, checked by reading the text back through FramingParameter.
    CfgDXRDevice nx90(0xB00, "Unit", "NX90V0100");
    PtkDXRFrame::FramingParameter framing;
    std::istringstream text(nx90.GetFramingSettings());
    ASSERT_TRUE(framing.Read(text));
    EXPECT_EQ(framing.GetAddressMode(), 1);
    EXPECT_EQ(framing.GetAddressFormat(), 1);
    EXPECT_EQ(framing.GetAddress(), 0);
}

TEST_F(Device, RecordOfAReadDeviceIsByteExact)
{
    Connect(0x510, 1);
    WriteStandard("dxr51", "DXR51V0301", 0x510, 894);
    TestImage block(894, 0x510);
    std::ostringstream data;
    block.Write(data);
    // A record as another tool writes it; the device stores its settings in their own text forms.
    const std::string record = "{ 00000001 00000001 \"Gate\" \"DXR51V0301\" { 1, 2580, 0, 1, 8, 0, 0 } "
                               "{ 01 02 02 0d 0a 00000000 00000000 00000000 00000000 00000000 }  " +
                               data.str() + "} \n";
    // The record is preceded by the device id in hex, 0x01000000 plus the type.
    std::istringstream in("01000510\n" + record);
    CfgDXRDevice device(0x510, in);
    std::ostringstream out;
    // Written back, the record must match character for character, including the spacing inside
    // the settings texts.
    device.WriteRecord(out);
    EXPECT_EQ(out.str(), record);
}

TEST_F(Device, RecordWrittenAndReadBackIsTheSame)
{
    Connect(0x510, 1);
    WriteStandard("dxr51", "DXR51V0301", 0x510, 894);
    CfgDXRDevice device(0x510, "Gate 1 north", "DXR51V0301");
    Fill(*device.GetActualData(), 4);
    // With empty settings texts the device writes its defaults, in the compact brace form shown on
    // the first line.
    device.SetChannelSettings("");
    device.SetFramingSettings("");
    std::ostringstream out;
    device.WriteRecord(out);
    const std::string record = out.str();
    const std::string firstLine = record.substr(0, record.find('\n'));
    EXPECT_EQ(firstLine, "{ 00000001 00000001 \"Gate 1 north\" \"DXR51V0301\" {1, 2580, 0, 1, 8, 0, 0} "
                         "{01 02 02 0d 0a 00000000 00000000 00000000 00000000 00000000} { 510 0 37d ");
    EXPECT_EQ(std::count(record.begin(), record.end(), '\n'), 1 + 36 + 1 + 1);
    EXPECT_EQ(record.substr(record.size() - 5), "}\n} \n");

    // Text after the record must be left in the stream, so the reader has to stop at the record's
    // closing brace.
    std::istringstream in("01000510\n" + record + "trailing");
    CfgDXRDevice back(0x510, in);
    EXPECT_EQ(back.GetName(), "Gate 1 north");
    EXPECT_EQ(back.GetVersion(), "DXR51V0301");
    EXPECT_EQ(back.GetChannelType(), 1u);
    EXPECT_EQ(back.GetProtocolType(), 1u);
    EXPECT_EQ(Bytes(*back.GetActualData()), Bytes(*device.GetActualData()));
    // Read back, the channel text comes out in its spaced form, not in the compact form that was
    // written.
    EXPECT_EQ(back.GetChannelSettings(), "{ 1, 2580, 0, 1, 8, 0, 0 }");
    std::string rest;
    in >> rest;
    EXPECT_EQ(rest, "trailing");

    // Another model's record, and records cut short.
    std::istringstream other(record);
    // The same record, read for another model and without the id line in front, is refused as bad
    // format.
    EXPECT_THROW(CfgDXRDevice(0x520, other), CfgDXRDevice::EX_BadProjectFileFormat);
    // A cut after 30 characters ends inside the header, and a cut 3 before the end drops the
    // record's closing brace.
    for (size_t cut : {size_t{30}, record.size() - 3}) {
        std::istringstream shortIn(record.substr(0, cut));
        EXPECT_THROW(CfgDXRDevice(0x510, shortIn), CfgDXRDevice::EX_StreamError) << cut;
    }
    std::ostringstream failed;
    failed.setstate(std::ios::badbit);
    // A stream already in a bad state makes WriteRecord throw.
    EXPECT_THROW(device.WriteRecord(failed), CfgDXRDevice::EX_StreamError);
}

// A framing text without a suffix would turn every received byte into a frame: such a record is refused
// by both readers; an address beyond its mode's range is read bounded.
TEST_F(Device, ARecordWithoutAFramingSuffixIsRefused)
{
    Connect(0x510, 1);
    WriteStandard("dxr51", "DXR51V0301", 0x510, 894);
    CfgDXRDevice device(0x510, "Gate", "DXR51V0301");
    device.SetChannelSettings("");
    device.SetFramingSettings("");
    std::ostringstream out;
    device.WriteRecord(out);
    const std::string record = out.str();
    const std::string framing = "{01 02 02 0d 0a 00000000 00000000 00000000 00000000 00000000}";
    // Finds the default framing text in the record; with replaces only that part and keeps the
    // rest byte for byte.
    const size_t at = record.find(framing);
    ASSERT_NE(at, std::string::npos);
    auto with = [&](const std::string& text) {
        std::string r = record;
        return r.replace(at, framing.size(), text);
    };
    // Both texts must be refused twice: by the constructor that reads a stream, and by ReadRecord
    // on an existing device.
    for (const char* empty : {"{01 02 00 0 0 0 0 0}", "{01 02 02 00 00 0 0 0 0 0}"}) {
        std::istringstream in(with(empty));
        EXPECT_THROW(CfgDXRDevice(0x510, in), CfgDXRDevice::EX_CanNotInitCommunicationProtocol) << empty;
        std::istringstream again(with(empty));
        EXPECT_THROW(device.ReadRecord(again), CfgDXRDevice::EX_CanNotInitCommunicationProtocol) << empty;
    }
    // The address given as ff comes back as 9 under address mode 2.
    std::istringstream bounded(with("{01 02 02 0d 0a 0 0 2 1 ff}"));
    CfgDXRDevice back(0x510, bounded);
    std::istringstream text(back.GetFramingSettings());
    PtkDXRFrame::FramingParameter read;
    ASSERT_TRUE(read.Read(text));
    EXPECT_EQ(read.GetAddressMode(), 2u);
    EXPECT_EQ(read.GetAddress(), 9u);
}
