// The central change entry: the value goes into the actual set, the open form hears the path.
#include "cfgdxrconfigmanager.h"
#include "cfgdxrdevice.h"
#include "devicegraphicalconfigurationmanager.h"
#include "mainformfixture.h"
#include "tgraphicconfigformbase.h"

#include <QAction>

#include <memory>
#include <vector>

namespace {

// Paths handed to CountingForm's refresh hook, in call order; a namespace-level global, so SetUp
// clears it for each test.
std::vector<std::string> g_refreshed;

// Registered for kFakeType, so ShowFormForDeviceType in Bind creates this form; its only behaviour
// is recording each path the main window forwards.
class CountingForm : public TGraphicConfigFormBase {
public:
    using TGraphicConfigFormBase::TGraphicConfigFormBase;
    void InitExecute(QObject*) override {}
    void RefreshPagesForChangedParameter(std::string path) override { g_refreshed.push_back(path); }
};

// One code for both the device in Bind and the form registration; they must match for Bind to open
// CountingForm.
constexpr uint16_t kFakeType = 0x510;

class ParameterChange : public MainFormFixture {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        g_refreshed.clear();
        DeviceGraphicalConfigurationManager::RegisterFormClass(
            kFakeType, [](QWidget* parent) -> TGraphicConfigFormBase* { return new CountingForm(parent); });
        // The layout spells "zone" and "start" in lowercase while the tests also look them up in
        // uppercase, so both lookup and the forwarded path show how case is treated.
        WriteLayout("dxr51/dxr51v0301.cfg",
                    "<0 >FF \"LASER_POWER\" \"BYTE\" 16\n"
                    "\"zone\" \"ASTRUCTURE\" 2 3 { \"start\" \"WORD\" 20 \"MODE\" \"BYTE\" 22 }\n");
        root.MakeDir("parastd");
        root.MakeDir("parastd/dxr51");
        Start();
    }
    void TearDown() override
    {
        MainFormFixture::TearDown();
        // Removes the factory after the base teardown, so no later test gets a CountingForm for
        // this code.
        DeviceGraphicalConfigurationManager::RegisterFormClass(kFakeType, nullptr);
    }
    // A manager on a device of its own, as a selection leaves it, and the device's form open.
    void Bind()
    {
        // The fixture owns the device and passes AttachDevice a raw pointer, so the device lives
        // as long as the fixture.
        device = std::make_unique<CfgDXRDevice>(kFakeType, "Gate", "DXR51V0301");
        const std::string file = plat::ResolvePath(".\\cfg_data\\dxr51\\dxr51v0301.cfg");
        auto* manager = new CfgDXRConfigManager(file, nullptr, 0);
        manager->AttachDevice(file, device.get(), CfgDXRDevice::DeviceCommunicationError);
        // Opens the form for kFakeType, which by SetUp's registration is a CountingForm.
        MscSingleInstance<DeviceGraphicalConfigurationManager>::InstancePointer()->ShowFormForDeviceType(kFakeType);
    }
    static VlCfgConfigLayout::Parameter& Param(const std::string& path)
    {
        // Looks up through the user manager's layout, the one Bind attached the device to.
        VlCfgConfigLayout::Parameter* p = CfgDXRConfigManager::GetUser()->GetLayout().FindParameter(path);
        EXPECT_NE(p, nullptr) << path;
        return *p;
    }
    static std::string Actual(const std::string& path)
    {
        std::string text;
        // Reads from the data set named by ActualConfigDataId, the set the change entry writes to.
        CfgDXRConfigManager::GetUser()->GetValue(path, text, VlCfgConfigManager::ActualConfigDataId());
        return text;
    }

    std::unique_ptr<CfgDXRDevice> device;
};

} // namespace

TEST_F(ParameterChange, WithoutManagerNothingHappensAndNothingIsShown)
{
    // The graphical manager exists, but Bind was not called, so no config manager is bound; that
    // is the case the test name describes.
    ASSERT_NE(MscSingleInstance<DeviceGraphicalConfigurationManager>::InstancePointer(), nullptr);
    // Disabled first, so an enabled state afterwards could only come from the change entry.
    MainForm->ProjectSave->setEnabled(false);
    // A default-constructed parameter that belongs to no layout.
    VlCfgConfigLayout::Parameter orphan;
    MainForm->ChangeActualParameterValue(orphan, "3", true);
    EXPECT_FALSE(MainForm->ProjectSave->isEnabled());
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(g_refreshed.empty());
}

TEST_F(ParameterChange, ArrayElementWrittenByFullPathForwardedWithoutIndexOnce)
{
    Bind();
    MainForm->ProjectSave->setEnabled(false);
    // One dialog's three values: only the last asks for the redraw.
    MainForm->ChangeActualParameterValue(Param("LASER_POWER"), "7", false);
    MainForm->ChangeActualParameterValue(Param("ZONE#2.MODE"), "9", false);
    EXPECT_TRUE(g_refreshed.empty());
    // With false no refresh is asked, yet the project is still marked changed: saving is enabled.
    EXPECT_TRUE(MainForm->ProjectSave->isEnabled());
    // Looked up in lowercase; forwarded in uppercase with the array index dropped, so
    // "zone#2.start" arrives as "ZONE.START".
    MainForm->ChangeActualParameterValue(Param("zone#2.start"), "300", true);
    EXPECT_EQ(g_refreshed, std::vector<std::string>{"ZONE.START"});
    EXPECT_EQ(Actual("LASER_POWER"), "7");
    EXPECT_EQ(Actual("ZONE#2.MODE"), "9");
    EXPECT_EQ(Actual("ZONE#2.START"), "300");
    // Element 1 keeps 0, so the write went to element 2 only.
    EXPECT_EQ(Actual("ZONE#1.START"), "0");

    // A value the manager cannot take ends the entry quietly; saving never gets disabled here.
    MainForm->ChangeActualParameterValue(Param("LASER_POWER"), "not a number", true);
    // Still one entry: the rejected value asked for no refresh even with true.
    EXPECT_EQ(g_refreshed.size(), 1u);
    EXPECT_TRUE(MainForm->ProjectSave->isEnabled());
    EXPECT_TRUE(prompts.messages.empty());
}
