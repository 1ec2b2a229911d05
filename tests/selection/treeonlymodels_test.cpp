// The readers that have no graphical form, in the running program: a device of each is created
// through the new-device dialog from the shipped data, selected, edited (in the tree where the model
// shows it), saved, reopened, loaded from and stored to the simulated device.
#include "appeditionproject.h"
#include "cfgdxrconfigmanager.h"
#include "deviceconfigproject.h"
#include "deviceselection.h"
#include "devicetransfers.h"
#include "langtext.h"
#include "mainformfixture.h"
#include "projectcommands.h"
#include "projecttreepane.h"
#include "projectwindow.h"
#include "qt/treelist.h"
#include "support/qt/formrender.h"
#include "support/qt/whenshown.h"
#include "tnewdeviceform.h"
#include "ttreeconfigform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

struct TreeOnlyModel {
    const char* name;
    uint16_t type;
    const char* dialogEntry; // the model's text in the new-device dialog
    const char* version;
    const char* layout;    // the layout file the selection takes
    const char* editPath;  // a value edited in the tree
    const char* editValue; // and the value it gets
    bool treePage;         // the model's tool pages include the tree (the DXR 4's do not)
};

// A model is added by a line.
const TreeOnlyModel kModels[] = {
    {"DXR4", 0x040, "DXR   4", "DXR4V0100", "dxr4v0100.cfg", "DECODE.CODE1.LENGTH1", "20", false},
    {"DXR75", 0x750, "DXR   75", "DXR75V5132", "dxr75v5132.cfg", "OSCILATED_MIRROR.AREA0.STOP", "40", true},
    {"DXR304", 0x3040, "DXR   304", "DXR304V5101", "dxr304v5101.cfg", "DECODE.CODE2.LENGTH1", "12", true},
    {"DXR334", 0x3340, "DXR   334", "DXR334V5101", "dxr334v5101.cfg", "OSCILATED_MIRROR.SPEED_FORWARD", "7", true},
    {"DXR344", 0x3440, "DXR   344", "DXR344V5101", "dxr344v5101.cfg", "SENSOR.SENSOR1.DEBOUNCE_TIME", "30", true},
    {"DXR344_1", 0x3441, "DXR   344.1", "DXR3441V5101", "dxr344_1v5101.cfg", "HEATING.SWITCH_ON_TEMPERATURE", "8",
     true},
};

void PrintTo(const TreeOnlyModel& model, std::ostream* out)
{
    *out << model.name;
}

std::string Lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class TreeOnlyModelInMainWindow : public MainFormFixture, public ::testing::WithParamInterface<TreeOnlyModel> {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        CopyShipped("cfg_data");
        CopyShipped("parastd");
        sim.reset(); // the reader of the fixture leaves COM1 to the model's
        sim = std::make_unique<testsupport::SimMemoryDevice>(GetParam().type, 1);
        Start();
        auto p = std::make_unique<AppDXRConfigTool>(0xFFFFFFFF, "u", "d");
        p->AddSection(PROJECT, "Plant");
        MainForm->projectWindow->SetProject(std::move(p));
        MainForm->projectWindow->SetProjectFileName(work / "plant.DCT");
        MainForm->projectTreePane->DisplayProjectInTree();
    }
    // The new-device dialog as the user fills it: the model, then its version.
    void CreateDevice(const char* name)
    {
        const TreeOnlyModel& m = GetParam();
        Select("Plant");
        bool offered = false;
        WhenShown<TNewDeviceForm>(
            [&](TNewDeviceForm& dialog) {
                dialog.NewDeviceName->setText(name);
                dialog.NewDeviceType->setCurrentIndex(0);
                dialog.NewDeviceTypeChange();
                const int model = dialog.NewDeviceDXRType->findText(m.dialogEntry);
                ASSERT_GE(model, 0) << m.dialogEntry;
                dialog.NewDeviceDXRType->setCurrentIndex(model);
                dialog.NewDeviceDXRTypeChange();
                const int version = dialog.NewDeviceDXRVersion->findText(m.version);
                ASSERT_GE(version, 0) << m.version;
                dialog.NewDeviceDXRVersion->setCurrentIndex(version);
                offered = dialog.ButtonOK->isEnabled();
                testsupport::SaveRender(dialog, Lower(m.name) + "_newdevice.png");
            },
            true);
        // What the new-device action and the tree's pop-up menu run.
        MainForm->projectCommands->NewDevice();
        Settle();
        ASSERT_TRUE(offered);
    }
    // The node as the tree's caret selects it.
    static void Select(const QString& name)
    {
        for (int r = 0; r < MainForm->ProjectTree->Count(); ++r)
            if (MainForm->ProjectTree->CellText(r, 0) == name)
                SelectProjectTreeNode(*MainForm, r, true);
        Settle();
    }
    static const Parameter& Find(const std::string& path)
    {
        const Parameter* p = CfgDXRConfigManager::GetUser()->GetLayout().FindParameter(path);
        EXPECT_NE(p, nullptr) << path;
        return *p;
    }
};

} // namespace

TEST_P(TreeOnlyModelInMainWindow, IsCreatedEditedSavedReopenedLoadedAndStored)
{
    const TreeOnlyModel& m = GetParam();
    CreateDevice("Reader");
    Select("Reader");
    ASSERT_EQ(MainForm->currentTreePath, "PlantReader");
    CfgDXRConfigManager* manager = CurrentConfigManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->GetLayout().GetFileName().find(m.layout), std::string::npos)
        << manager->GetLayout().GetFileName();
    EXPECT_TRUE(prompts.messages.empty());

    // Every group of the layout shows in the tree with its caption.
    const VlCfgConfigLayout::ParamList& roots = manager->GetLayout().GetRootParameters();
    ASSERT_FALSE(roots.empty());
    EXPECT_EQ(MainForm->ToolPageShown(MainForm->PageControlTreeConfiguration), m.treePage);
    if (m.treePage) {
        ClickTab(MainForm->PageControlTools, MainForm->PageControlTreeConfiguration);
        TTreeConfigForm* tree = MainForm->TreeView();
        ASSERT_NE(tree, nullptr);
        QStringList shown, groups;
        for (int row = 0; row < tree->ParameterTree->Count(); ++row)
            if (tree->ParameterTree->Level(row) == 0)
                shown << tree->ParameterTree->CellText(row, 0);
        for (const Parameter* root : roots)
            if (root->IsVisible())
                groups << LangText(VlCfgConfigLayout::CaptionSection, Lower(root->GetPathName()).c_str());
        EXPECT_EQ(shown, groups);
        // The edited value's group open, for the reviewer.
        const int edited = tree->ParameterTree->FindItemData(reinterpret_cast<quintptr>(&Find(m.editPath)));
        ASSERT_GE(edited, 0) << m.editPath;
        tree->ParameterTree->ExpandWithAncestors(edited);
        testsupport::SaveRender(*tree, Lower(m.name) + "_tree.png");
        EXPECT_FALSE(groups.contains(QString()));
    }

    // An edit through the central entry, as the tree's value dialog makes it.
    MainForm->ChangeActualParameterValue(Find(m.editPath), m.editValue, true);
    std::string value;
    ASSERT_TRUE(manager->GetValue(m.editPath, value, VlCfgConfigManager::ActualConfigDataId()));
    EXPECT_EQ(value, m.editValue);
    if (m.treePage) {
        EXPECT_EQ(TreeCell(m.editPath), m.editValue);
    }
    ASSERT_TRUE(MainForm->ProjectSave->isEnabled());
    MainForm->ProjectSave->trigger();
    Settle();
    EXPECT_FALSE(MainForm->ProjectSave->isEnabled());
    ASSERT_TRUE(std::filesystem::exists(work / "plant.DCT"));

    // Reopened, the device keeps the edited value.
    MainForm->projectCommands->LoadProject(work / "plant.DCT");
    Settle();
    Select("Reader");
    ASSERT_TRUE(CurrentConfigManager()->GetValue(m.editPath, value, VlCfgConfigManager::ActualConfigDataId()));
    EXPECT_EQ(value, m.editValue);

    // Loaded from the device: the actual set is the device's image.
    ASSERT_TRUE(LoadFromSimulatedDevice([](std::vector<uint8_t>& memory) {
        for (size_t a = 0; a < memory.size(); ++a)
            memory[a] = uint8_t(a * 7 % 64);
    }));
    const VlCfgConfigData& actual = *CfgDXRConfigManager::GetUser()->GetActualData();
    EXPECT_EQ(std::vector<uint8_t>(actual.GetData(), actual.GetData() + actual.GetSize()), sim->Memory());

    // Stored: the device holds the actual set in the range the model writes.
    MainForm->ChangeActualParameterValue(Find(m.editPath), m.editValue, true);
    QSignalSpy finished(MainForm->deviceTransfers, &DeviceTransfers::transferFinished);
    MainForm->SaveToDevice->trigger();
    ASSERT_TRUE(finished.wait(30000));
    ASSERT_TRUE(finished.first().first().toBool());
    const testsupport::SimMemoryDevice::Model& model = sim->GetModel();
    const std::vector<uint8_t> device = sim->Memory();
    for (uint32_t a = model.writableFirst; a < model.writableEnd; ++a)
        ASSERT_EQ(device[a], actual.GetData()[a]) << "byte " << a;
    EXPECT_TRUE(prompts.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(ShippedModels, TreeOnlyModelInMainWindow, ::testing::ValuesIn(kModels),
                         [](const auto& info) { return std::string(info.param.name); });
