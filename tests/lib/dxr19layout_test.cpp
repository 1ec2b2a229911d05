// The DXR 19 layouts against the command groups that carry their values to the device: every value
// lies inside an element of a group, and each value at its limits travels to the device and back.
#include "cfgdeviceimage.h"
#include "cfgdxr19conversion.h"
#include "cfgdxr19description.h"
#include "cfgdxrcmdbase.h"
#include "cfgdxrconfigmanager.h"
#include "cfgdxrmemoryconfigdata.h"
#include "posix/paths.h"
#include "support/sim19device.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

// The layout path lies below cfg_data, and version names the standard file.
struct Model {
    const char* name;
    uint16_t type;
    const char* layout;
    const char* version;
};
const Model kModels[] = {
    {"DXR19", 0x190, "dxr19/DXR19T122_0002.cfg", "DXR19V102"},
    {"DXR19QAV", 0x191, "dxr19qav/DXR19QAV134_0000.cfg", "DXR19QAVV134"},
};

void PrintTo(const Model& model, std::ostream* out)
{
    *out << model.name;
}

// The range is absolute, starting at the group's start plus the element's offset, with an end that
// is exclusive.
struct Element {
    int64_t start;
    int64_t end;
};
// The start comes from the capture's a= field and the end adds its bs= field; elements holds the
// capture text from the first #ATR# marker on.
struct Group {
    std::string name;
    int64_t start = 0;
    int64_t end = 0;
    std::string elements;
    std::vector<Element> parts;
};

class Manager : public CfgDXRConfigManager {
public:
    using CfgDXRConfigManager::CfgDXRConfigManager;
    void Use(VlCfgConfigData* actual, VlCfgConfigData* standard)
    {
        SetDataSets(actual, actual, standard, actual, actual);
    }
};

class Dxr19Layout : public ::testing::TestWithParam<Model> {
protected:
    void SetUp() override
    {
        plat::SetDataRoot(testsupport::BinDir());
        const Model& m = GetParam();
        commands = CfgDXRCmdBase::CreateForDeviceType(m.type);
        // Both action images are 2048 bytes and marked valid: scratch is the one written, returned
        // receives the transfer.
        for (auto* image : {&scratch, &returned}) {
            *image = CfgCreateConfigData(m.type, commands.get(), 2048, CFG_IMAGE_ACTUAL);
            (*image)->SetValid();
        }
        standard = CfgCreateConfigData(m.type, commands.get(), 2048, CFG_IMAGE_STANDARD);
        ASSERT_TRUE(dynamic_cast<CfgDXRMemoryConfigData&>(*standard).ReadStandardFile(m.version));
        const std::string layout = testsupport::BinDir() + "/cfg_data/" + m.layout;
        manager = std::make_unique<Manager>(layout, nullptr, 0);
        for (const auto& [name, text] : testsupport::Sim19Device::DefaultGroups()) {
            // The BG group is left out of the groups.
            if (name == "BG")
                continue;
            CfgDXR19Description description;
            description.SetWantedGroup(name);
            ASSERT_TRUE(description.LoadCommandGroupDescription(CfgDXR19Description::descriptionPath));
            const std::string& capture = description.GetCapture();
            const size_t first = capture.find("#ATR#");
            ASSERT_NE(first, std::string::npos) << name;
            Group group;
            group.name = name;
            // Only the header before the first #ATR# marker carries the group's address and size.
            group.start = GetDescriptionAttribute(capture.substr(0, first), "a=");
            group.end = group.start + GetDescriptionAttribute(capture.substr(0, first), "bs=");
            group.elements = capture.substr(first);
            // Finds each #ATR# marker; the five characters of the marker are skipped before the
            // element's attributes are parsed.
            for (size_t at = first; at != std::string::npos; at = capture.find("#ATR#", at + 1)) {
                const auto element = CfgDXR19ElementAttributes::FromText(capture.substr(at + 5));
                // For example, a group at 100 with an element at a=4 and bs=2 gives the range 104
                // to 106.
                group.parts.push_back({group.start + element.a, group.start + element.a + element.bs});
            }
            groups.push_back(group);
        }
    }
    void TearDown() override { plat::SetDataRoot(""); }

    std::vector<Parameter*> Values() const
    {
        std::vector<Parameter*> values;
        VlCfgConfigLayout::SerialIterator it(manager->GetLayout());
        while (it.HasMore()) {
            Parameter* p = nullptr;
            it.Next(p);
            if (p && p->GetType() != Parameter::STRUCTURE && p->GetType() != Parameter::SELECTION_ITEM)
                values.push_back(p);
        }
        return values;
    }
    // Every group written as the device receives it, and read back as its answer into the other image.
    void Transfer()
    {
        // The returned image is cleared first, so any byte that no group carries reads back as
        // zero.
        VlCfgConfigData::Iterator clear(returned.get());
        for (uint32_t a = 0; a < 2048; ++a)
            clear.Set(a, 0);
        for (const Group& group : groups) {
            // Each group's bytes are turned into the text the device receives, then parsed back
            // into the returned image; an empty text fails the test.
            const std::string text =
                CfgDXR19Conversion::GroupImageToText(*scratch, group.name, group.start, group.end, group.elements);
            ASSERT_FALSE(text.empty()) << group.name;
            CfgDXR19Conversion::TextToGroupImage(*returned, group.elements, text, group.start, group.end, group.name);
        }
    }

    std::unique_ptr<CfgDXRCmdBase> commands;
    std::unique_ptr<VlCfgConfigData> standard, scratch, returned;
    // One manager exists at a time; it is pointed at the image it writes or reads.
    std::unique_ptr<Manager> manager;
    std::vector<Group> groups;
};

} // namespace

TEST_P(Dxr19Layout, EveryValueLiesInsideOneElementOfAGroup)
{
    for (const Parameter* p : Values()) {
        const int64_t first = p->GetAddress();
        const int64_t end = VlCfgConfigLayout::GetEndAddress(p);
        int holders = 0;
        for (const Group& group : groups)
            for (const Element& part : group.parts)
                holders += first >= part.start && end <= part.end && part.end <= group.end ? 1 : 0;
        EXPECT_EQ(holders, 1) << p->GetFullName() << " at " << first;
    }
}

TEST_P(Dxr19Layout, EveryValueAtItsLimitsReachesTheDeviceAndComesBack)
{
    for (const Parameter* p : Values()) {
        const std::string path = p->GetFullName();
        std::vector<std::string> texts;
        if (p->GetType() == Parameter::STRING)
            texts = {std::string(p->GetAddition(), 'Z'), "A b~"};
        else
            texts = {std::to_string(p->GetMinimum()), std::to_string(p->GetMaximum())};
        for (const std::string& text : texts) {
            // Each text starts from the standard values, so the other values carry their standard
            // contents through the transfer.
            scratch->CopyFrom(*standard);
            manager->Use(scratch.get(), standard.get());
            // A code group carries the counts of its length mode only.
            const size_t interval = path.find(".INTERVALL_LENGTH.");
            const size_t fixed = path.find(".FIX_LENGTH.LENGTH");
            // The length mode is set before the value is written, so that the value's group
            // carries it.
            if (interval != std::string::npos) {
                ASSERT_TRUE(manager->SetValue(path.substr(0, interval) + ".LENGTH_MODE", "1", 0));
            }
            if (fixed != std::string::npos) {
                ASSERT_TRUE(manager->SetValue(path.substr(0, fixed) + ".LENGTH_MODE", "0", 0));
            }
            ASSERT_TRUE(manager->SetValue(path, text, 0)) << path;
            Transfer();
            // The manager is pointed at the returned image before it reads the value back.
            manager->Use(returned.get(), standard.get());
            std::string back;
            ASSERT_TRUE(manager->GetValue(path, back, 0));
            // The text read back is compared only up to its first NUL.
            EXPECT_EQ(back.substr(0, back.find('\0')), text) << path;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedModels, Dxr19Layout, ::testing::ValuesIn(kModels),
                         [](const auto& info) { return std::string(info.param.name); });
