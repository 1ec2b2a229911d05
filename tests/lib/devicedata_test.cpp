// The shipped device data of each model: layout, standard values and captions fit together.
#include "cfgdeviceimage.h"
#include "cfgdxrcmdbase.h"
#include "cfgdxrconfigmanager.h"
#include "cfgdxrdevice.h"
#include "cfgdxrmemoryconfigdata.h"
#include "langcontainer.h"
#include "langreader.h"
#include "posix/paths.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

struct Model {
    const char* name;
    uint16_t type;
    const char* layout;  // below cfg_data
    const char* version; // the standard file's name
};

// A model is added by a line.
const Model kModels[] = {
    {"DXR51", 0x510, "dxr51/dxr51v0301.cfg", "DXR51V0301"},
    {"DXR52", 0x520, "dxr52/dxr52v0301.cfg", "DXR52V0301"},
    {"DXR61", 0x610, "dxr61/dxr61v0100.cfg", "DXR61V0100"},
    {"DXR62", 0x620, "dxr62/dxr62v0100.cfg", "DXR62V0100"},
    {"DXR64", 0x640, "dxr64/dxr64v0100.cfg", "DXR64V0100"},
    {"TQ20SSI", 0x1201, "tq20ssi/tq20ssiv0100.cfg", "TQ-20WNSSIV0100"},
    {"TQ20PB", 0x1202, "tq20pb/tq20pbv0100.cfg", "TQ-20WNPBV0100"},
    {"KMV47", 0x471, "kmv47/kmv47v0102.cfg", "KMV47V0102"},
    {"KMV44", 0x441, "kmv44/kmv44v0100.cfg", "KMV44V0100"},
    {"DXR19", 0x190, "dxr19/DXR19T122_0002.cfg", "DXR19V102"},
    {"DXR19QAV", 0x191, "dxr19qav/DXR19QAV134_0000.cfg", "DXR19QAVV134"},
    {"DXR4", 0x040, "dxr4/dxr4v0100.cfg", "DXR4V0100"},
    {"DXR75", 0x750, "dxr75/dxr75v5132.cfg", "DXR75V5132"},
    {"DXR304", 0x3040, "dxr304/dxr304v5101.cfg", "DXR304V5101"},
    {"DXR334", 0x3340, "dxr334/dxr334v5101.cfg", "DXR334V5101"},
    {"DXR344", 0x3440, "dxr344/dxr344v5101.cfg", "DXR344V5101"},
    {"DXR344_1", 0x3441, "dxr344_1/dxr344_1v5101.cfg", "DXR3441V5101"},
};

// Lets gtest print a model's name instead of its raw bytes.
void PrintTo(const Model& model, std::ostream* out)
{
    *out << model.name;
}

// Opens SetDataSets to the tests.
class DataManager : public CfgDXRConfigManager {
public:
    using CfgDXRConfigManager::CfgDXRConfigManager;
    void Use(VlCfgConfigData* scratch, VlCfgConfigData* standard)
    {
        // The standard image fills the third slot and the scratch image fills every other slot, so
        // the manager writes and reads in the scratch image.
        SetDataSets(scratch, scratch, standard, scratch, scratch);
    }
};

// Writes zero into every byte up to GetSize through the image's iterator.
void Blank(VlCfgConfigData& image)
{
    VlCfgConfigData::Iterator it(&image);
    for (uint32_t a = 0; a < image.GetSize(); ++a)
        it.Set(a, 0);
}

// Structures, selection items and untyped entries hold no value of their own.
bool IsValue(const Parameter& p)
{
    return p.GetType() != Parameter::STRUCTURE && p.GetType() != Parameter::SELECTION_ITEM &&
           p.GetType() != Parameter::NO_TYPE;
}

// Limits compare as the tree view does: an unsigned DWORD is widened.
int64_t Widen(const Parameter& p, int64_t pattern)
{
    // For example, a pattern of 0xFFFFFFFF widens to 4294967295 for an unsigned DWORD and to -1
    // for any other type.
    return p.GetType() == Parameter::DWORD && !p.IsSigned() ? int64_t(uint32_t(pattern)) : int64_t(int32_t(pattern));
}

// Every bit the parameter can set, as written by the manager into a blank image.
std::string AllBitsText(const Parameter& p)
{
    // The text must set each bit the type can hold, so that the overlap check sees the value's
    // whole footprint.
    switch (p.GetType()) {
    case Parameter::BIT:
        return "1";
    case Parameter::BITFIELD: {
        // Shifts the mask down to its lowest set bit; for mask 0x70 the shift is 4 and the text is
        // "7". A zero mask never enters the loop and gives "0".
        uint32_t mask = p.GetAddition(), shift = 0;
        while (mask && !((mask >> shift) & 1))
            ++shift;
        return std::to_string(mask >> shift);
    }
    case Parameter::STRING:
        // A string is filled to its full length, taken from GetAddition, with 0x7F characters.
        return std::string(p.GetAddition(), '\x7F');
    case Parameter::WORD:
    case Parameter::WORD_SELECTION:
        return p.IsSigned() ? "-1" : "65535";
    case Parameter::DWORD:
        return p.IsSigned() ? "-1" : "4294967295";
    default:
        return p.IsSigned() ? "-1" : "255";
    }
}

// A model's shipped layout over a blank image and its standard image.
struct ModelData {
    // The ASSERTs leave only this function, so callers outside a fixture must check
    // HasFatalFailure themselves.
    void Open(const Model& m)
    {
        const CfgDXRDevice::DeviceType* row = CfgDXRDevice::FindDeviceType(m.type);
        ASSERT_NE(row, nullptr);
        // The image size comes from the device-type row, and both images use the same command set
        // and size.
        size = row->imageSize;
        commands = CfgDXRCmdBase::CreateForDeviceType(m.type);
        standard = CfgCreateConfigData(m.type, commands.get(), size, CFG_IMAGE_STANDARD);
        scratch = CfgCreateConfigData(m.type, commands.get(), size, CFG_IMAGE_ACTUAL);
        ASSERT_TRUE(standard && scratch);
        // Only the scratch image is marked valid here; the standard image is left as created.
        scratch->SetValid();
        manager = std::make_unique<DataManager>(testsupport::BinDir() + "/cfg_data/" + m.layout, nullptr, 0);
        manager->Use(scratch.get(), standard.get());
    }
    std::vector<Parameter*> All() const
    {
        std::vector<Parameter*> all;
        // The serial iterator may hand back null; those entries are skipped.
        VlCfgConfigLayout::SerialIterator it(manager->GetLayout());
        while (it.HasMore()) {
            Parameter* p = nullptr;
            it.Next(p);
            if (p)
                all.push_back(p);
        }
        return all;
    }

    uint32_t size = 0;
    std::unique_ptr<CfgDXRCmdBase> commands;
    std::unique_ptr<VlCfgConfigData> standard, scratch;
    std::unique_ptr<DataManager> manager;
};

// One instance runs for each model in kModels, and SetUp opens that model's data.
class DeviceData : public ::testing::TestWithParam<Model>, protected ModelData {
protected:
    void SetUp() override
    {
        // The data root is set before Open builds the manager, and it is cleared in TearDown after
        // the manager has been reset.
        plat::SetDataRoot(testsupport::BinDir());
        Open(GetParam());
    }
    void TearDown() override
    {
        manager.reset();
        plat::SetDataRoot("");
    }
};

} // namespace

TEST_P(DeviceData, LayoutLoadsAndEveryValueHasItsOwnBitsInsideTheImage)
{
    const auto all = All();
    ASSERT_FALSE(all.empty());
    // 511-byte images are little-endian.
    EXPECT_EQ(manager->IsBigEndian(), size != 511);
    // A value the model's transfer does not write could never reach the device.
    const auto* memory = dynamic_cast<const CfgDXRMemoryConfigData*>(scratch.get());
    ASSERT_NE(memory, nullptr);
    // The family's write window; each value must lie between writeFirst and writeEnd.
    const uint32_t writtenFirst = memory->GetFamily().writeFirst, writtenEnd = memory->GetFamily().writeEnd;
    // Maps each byte address to the bits that earlier values have already set there, and the path
    // of the last value that set them.
    std::map<uint32_t, std::pair<uint8_t, std::string>> owner; // byte: claimed bits, by whom
    size_t values = 0;
    for (Parameter* p : all) {
        if (!IsValue(*p))
            continue;
        ++values;
        const std::string path = p->GetFullName();
        // A maximum of -1 counts as no explicit maximum.
        EXPECT_NE(p->GetMaximum(), -1) << path << ": no explicit maximum";
        EXPECT_LE(Widen(*p, p->GetMinimum()), Widen(*p, p->GetMaximum())) << path;
        EXPECT_LE(VlCfgConfigLayout::GetEndAddress(p), writtenEnd) << path;
        EXPECT_GE(p->GetAddress(), writtenFirst) << path;
        // Written through the manager into a blank image, a value touches only its own bits.
        Blank(*scratch);
        ASSERT_NO_THROW(manager->SetValue(path, AllBitsText(*p), VlCfgConfigManager::ActualConfigDataId())) << path;
        const uint8_t* bytes = scratch->GetData();
        bool touched = false;
        for (uint32_t a = 0; a < size; ++a) {
            if (!bytes[a])
                continue;
            touched = true;
            auto& [bits, by] = owner[a];
            // Any bit that an earlier value already set in this byte is an overlap.
            EXPECT_EQ(bits & bytes[a], 0) << path << " overlaps " << by << " at " << a;
            bits |= bytes[a];
            by = path;
        }
        // A value whose all-bits text leaves the image blank fails here.
        EXPECT_TRUE(touched) << path;
    }
    EXPECT_GT(values, 0u);
}

TEST_P(DeviceData, StandardValuesLoadAndLieInsideTheLimits)
{
    auto* file = dynamic_cast<CfgDXRMemoryConfigData*>(standard.get());
    ASSERT_NE(file, nullptr);
    // Fills the standard image from the model's standard file; GetValue then reads it through
    // StandardConfigDataId.
    ASSERT_TRUE(file->ReadStandardFile(GetParam().version));
    for (Parameter* p : All()) {
        if (!IsValue(*p))
            continue;
        const std::string path = p->GetFullName();
        std::string text;
        ASSERT_TRUE(manager->GetValue(path, text, VlCfgConfigManager::StandardConfigDataId())) << path;
        if (p->GetType() == Parameter::STRING) {
            // A string counts up to its first NUL, or its whole length if there is none, and must
            // fit in GetAddition characters.
            EXPECT_LE(text.find('\0') == std::string::npos ? text.size() : text.find('\0'), p->GetAddition()) << path;
            continue;
        }
        const int64_t value = std::stoll(text);
        EXPECT_GE(value, Widen(*p, p->GetMinimum())) << path;
        EXPECT_LE(value, Widen(*p, p->GetMaximum())) << path;
        // Only the selection types are checked against their items.
        if (p->GetType() != Parameter::WORD_SELECTION && p->GetType() != Parameter::BYTE_SELECTION)
            continue;
        bool listed = false;
        for (const Parameter* item : p->GetParamList()) {
            // The value must equal the addition of at least one item.
            listed = listed || item->GetAddition() == uint64_t(value);
            // An item the combo offers is a value the parameter can hold.
            EXPECT_EQ(item->GetAddition() & ~p->GetMask(), 0u) << item->GetFullName();
            EXPECT_GE(int64_t(item->GetAddition()), Widen(*p, p->GetMinimum())) << item->GetFullName();
            EXPECT_LE(int64_t(item->GetAddition()), Widen(*p, p->GetMaximum())) << item->GetFullName();
        }
        EXPECT_TRUE(listed) << path << " = " << value << " is no item";
    }
}

TEST_P(DeviceData, EveryParameterAndItemHasACaptionInEachLanguage)
{
    const auto all = All();
    for (const char* lang : {"eng", "de", "fr"}) {
        // The reader is destroyed at the end of each loop pass, so only one LangReader exists at a
        // time, as the LangReader tests require.
        LangReader reader(testsupport::BinDir() + "/language/dct_language_" + lang + ".cfg");
        const LangContainer* panel = reader.FindPanel(VlCfgConfigLayout::CaptionSection);
        ASSERT_NE(panel, nullptr) << lang;
        for (const Parameter* p : all) {
            // Captions are looked up by path name in the caption panel, and an empty text counts
            // as missing.
            const LangContainer::LangItem* item = panel->FindItem(p->GetPathName());
            EXPECT_TRUE(item && !item->GetText().empty()) << lang << ": " << p->GetPathName();
        }
    }
}

// Test names come from the model's name, for example ShippedModels/DeviceData.LayoutLoads...DXR51.
INSTANTIATE_TEST_SUITE_P(ShippedModels, DeviceData, ::testing::ValuesIn(kModels),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// What the tree and a transfer make of a parameter.
std::string Described(const Parameter& p)
{
    // Builds a line from the type, address, addition, mask, limits and signedness, then each
    // item's path name and addition, so two layouts can be compared as strings.
    std::string items;
    for (const Parameter* item : p.GetParamList())
        items += " " + item->GetPathName() + "=" + std::to_string(item->GetAddition());
    return std::to_string(p.GetType()) + " @" + std::to_string(p.GetAddress()) + " +" +
           std::to_string(p.GetAddition()) + " &" + std::to_string(p.GetMask()) + " [" +
           std::to_string(p.GetMinimum()) + "," + std::to_string(p.GetMaximum()) + "]" +
           (p.IsSigned() ? " signed" : "") + items;
}

// A model's parameters as described above, and its standard image (one manager lives at a time).
struct Shipped {
    std::map<std::string, std::string> parameters;
    std::vector<uint8_t> standard;
    // Holds start and end addresses keyed by path, but only for the requested paths that the
    // layout contains.
    std::map<std::string, std::pair<uint32_t, uint32_t>> spans; // the byte ranges of some values
};

Shipped Read(const Model& m, std::initializer_list<const char*> spanned)
{
    Shipped out;
    // The ModelData is local, so its manager is gone when Read returns and the next model can open
    // its own.
    ModelData data;
    data.Open(m);
    // Open's ASSERTs return only from Open, so a fatal failure is checked here before the data is
    // used.
    if (::testing::Test::HasFatalFailure())
        return out;
    for (const Parameter* p : data.All())
        if (p->GetType() != Parameter::SELECTION_ITEM)
            out.parameters[p->GetFullName()] = Described(*p);
    for (const char* path : spanned)
        if (const Parameter* p = data.manager->GetLayout().FindParameter(path))
            out.spans[path] = {p->GetAddress(), VlCfgConfigLayout::GetEndAddress(p)};
    auto* file = dynamic_cast<CfgDXRMemoryConfigData*>(data.standard.get());
    EXPECT_TRUE(file && file->ReadStandardFile(m.version)) << m.version;
    // The standard bytes are copied only if the file loaded and the image is valid; otherwise the
    // vector stays empty.
    if (file && file->IsValid())
        out.standard.assign(file->GetData(), file->GetData() + file->GetSize());
    return out;
}

} // namespace

// The variant is the DXR 344 with a heating: its layout adds the heating group, its standard values
// name the variant and switch the heating on; everything else is the DXR 344's.
TEST(DeviceDataVariant, Dxr344Variant1DiffersFromTheDxr344OnlyInItsHeatingAndName)
{
    // The data root is set by hand here because this test has no fixture.
    plat::SetDataRoot(testsupport::BinDir());
    const Shipped base = Read({"DXR344", 0x3440, "dxr344/dxr344v5101.cfg", "DXR344V5101"}, {});
    Shipped variant = Read({"DXR344_1", 0x3441, "dxr344_1/dxr344_1v5101.cfg", "DXR3441V5101"},
                           {"DEVICE_NAME", "HEATING.ENABLED", "HEATING.HYSTERESIS"});
    plat::SetDataRoot("");
    // All three paths must exist in the variant's layout, or the spans below would be zero.
    ASSERT_EQ(variant.spans.size(), 3u);
    ASSERT_EQ(base.standard.size(), 511u);
    ASSERT_EQ(variant.standard.size(), 511u);

    std::map<std::string, std::string> shared;
    // Entries whose name does not start with HEATING are moved into shared, and only the heating
    // entries stay in variant.parameters.
    for (auto it = variant.parameters.begin(); it != variant.parameters.end();)
        if (it->first.rfind("HEATING", 0) != 0)
            shared.insert(variant.parameters.extract(it++));
        else
            ++it;
    EXPECT_EQ(shared, base.parameters);
    EXPECT_EQ(variant.parameters.size(), 4u); // the group and its three values

    const auto name = variant.spans["DEVICE_NAME"];
    const uint32_t heatingFirst = variant.spans["HEATING.ENABLED"].first;
    const uint32_t heatingEnd = variant.spans["HEATING.HYSTERESIS"].second;
    for (uint32_t a = 0; a < base.standard.size(); ++a) {
        // A byte may differ if it lies anywhere before the end of DEVICE_NAME, or between the
        // first byte of HEATING.ENABLED and the end of HEATING.HYSTERESIS.
        const bool varies = a < name.second || (a >= heatingFirst && a < heatingEnd);
        if (!varies) {
            EXPECT_EQ(variant.standard[a], base.standard[a]) << "byte " << a;
        }
    }
    // Cuts the name bytes out of the standard image and compares them only up to the first NUL.
    const std::string text(variant.standard.begin() + name.first, variant.standard.begin() + name.second);
    EXPECT_EQ(text.substr(0, text.find('\0')), "DXR 344.1");
    EXPECT_EQ(variant.standard[heatingFirst], 1); // heating on
}
