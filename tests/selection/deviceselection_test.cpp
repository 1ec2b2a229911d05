// Selecting project tree nodes: the layout file of a device, the manager pointed at it, the pages.
#include "appeditionproject.h"
#include "cfgdxrconfigmanager.h"
#include "deviceconfigproject.h"
#include "deviceselection.h"
#include "mainformfixture.h"
#include "projecttreepane.h"
#include "projectwindow.h"
#include "qt/imagelist.h"
#include "qt/treelist.h"
#include "support/tempdir.h"

#include <QAction>
#include <QTabWidget>

#include <filesystem>
#include <fstream>

namespace {

TEST(LayoutChoice, VersionWithoutRegardToCaseElseDefaultElseNone)
{
    const DeviceModelEntry& dxr61 = *FindDeviceModel(0x610);
    const DeviceModelEntry& dxr51 = *FindDeviceModel(0x510);
    struct Case {
        const DeviceModelEntry& model;
        std::string version;
        std::vector<std::string> listed;
        std::string chosen;
    } cases[] = {
        {dxr61, "DXR61V0203", {"dxr61v0100.cfg", "DXR61V0203.CFG"}, ".\\cfg_data\\dxr61\\DXR61V0203.CFG"},
        // The default's name as the table has it, in upper case.
        {dxr61, "DXR61V0203", {"dxr61v0100.cfg"}, ".\\cfg_data\\dxr61\\DXR61V0100.CFG"},
        {dxr51, "dxr51v0302", {"DXR51V0301.CFG", "Dxr51V0302.cfg"}, ".\\cfg_data\\dxr51\\Dxr51V0302.cfg"},
        // The first name holding the version wins, in listed order.
        {dxr51, "V03", {"dxr51v0301.cfg", "dxr51v0302.cfg"}, ".\\cfg_data\\dxr51\\dxr51v0301.cfg"},
        // An empty version matches nothing: the default.
        {dxr51, "", {"dxr51v0302.cfg", "dxr51v0301.cfg"}, ".\\cfg_data\\dxr51\\DXR51V0301.CFG"},
        // Neither version nor default: no layout.
        {dxr61, "DXR61V0203", {"dxr61v0999.cfg"}, ""},
        {dxr61, "DXR61V0203", {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLayoutFile(c.model, c.version, c.listed), c.chosen) << c.version;
}

TEST(LayoutChoice, ModelTableDecidesPagesAndTexts)
{
    EXPECT_EQ(FindDeviceModel(0x999), nullptr);
    EXPECT_EQ(FindDeviceModel(0x750)->pages, (std::array<bool, 5>{true, true, false, false, false}));
    EXPECT_EQ(FindDeviceModel(0x040)->pages, (std::array<bool, 5>{true, false, false, false, true}));
    EXPECT_EQ(FindDeviceModel(0x1201)->texts, TerminalTextSet::Positioning);
    EXPECT_EQ(FindDeviceModel(0x3040)->texts, TerminalTextSet::Unchanged);
    EXPECT_EQ(std::string(TerminalDeviceTexts(TerminalTextSet::Positioning)[3]), "M+");
    EXPECT_EQ(std::string(TerminalDeviceTexts(TerminalTextSet::Reader)[4]), "-");
}

TEST(LayoutChoice, EveryShippedModelHoldsItsDefaultLayout)
{
    // A device whose version has no layout of its own is shown with the default: it must be there.
    int shipped = 0;
    for (unsigned code = 0; code <= 0xFFFF; ++code) {
        const DeviceModelEntry* model = FindDeviceModel(uint16_t(code));
        if (!model)
            continue;
        std::string folder = model->folder;
        folder.pop_back(); // the back-slash
        const std::filesystem::path dir = std::filesystem::path(testsupport::BinDir()) / "cfg_data" / folder;
        if (!std::filesystem::is_directory(dir))
            continue; // a model whose data is not shipped yet
        ++shipped;
        EXPECT_TRUE(std::filesystem::exists(dir / model->defaultFile)) << folder << ": " << model->defaultFile;
    }
    EXPECT_GT(shipped, 10);
}

class Selection : public MainFormFixture {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        WriteLayout("dxr51/DXR51V0301.CFG", "<0 >FF \"LASER_POWER\" \"BYTE\" 16\n");
        WriteLayout("dxr61/dxr61v0999.cfg", "<0 >FF \"LASER_POWER\" \"BYTE\" 16\n");
        Start();
        auto p = std::make_unique<AppDXRConfigTool>(0xFFFFFFFF, "u", "d");
        p->AddSection(PROJECT, "Plant");
        p->AddDevice(PROJECT, "Plant", kDeviceClassReader, 0x510, "Gate", "DXR51V0301");
        p->AddDevice(PROJECT, "Plant", kDeviceClassReader, 0x610, "Dock", "DXR61V0203");
        p->AddSection(MULTINET, "PlantLine");
        MainForm->projectWindow->SetProject(std::move(p));
        MainForm->projectTreePane->DisplayProjectInTree();
    }
    int Row(const QString& name) const
    {
        for (int r = 0; r < MainForm->ProjectTree->Count(); ++r)
            if (MainForm->ProjectTree->CellText(r, 0) == name)
                return r;
        ADD_FAILURE() << name.toStdString();
        return -1;
    }
    void Select(const QString& name)
    {
        const int row = Row(name);
        MainForm->ProjectTree->SetCaretIndex(row);
        SelectProjectTreeNode(*MainForm, row, true);
    }
    static std::array<bool, 5> Pages()
    {
        TMainForm& f = *MainForm;
        std::array<bool, 5> shown{};
        QWidget* pages[] = {f.PageControlTerminal, f.PageControlTreeConfiguration, f.PageControlGraphikConfiguration,
                            f.PageControlAssistant, f.PageControlBoot};
        for (size_t i = 0; i < shown.size(); ++i)
            shown[i] = f.PageControlTools->isTabVisible(f.PageControlTools->indexOf(pages[i]));
        return shown;
    }
    static bool DeviceActions()
    {
        return MainForm->LoadFromDevice->isEnabled() && MainForm->SaveToDevice->isEnabled() &&
               MainForm->LoadStandardValues->isEnabled();
    }
};

} // namespace

TEST_F(Selection, DeviceBindsGroupUnbindsMissingLayoutMarksTheNode)
{
    Select("Gate");
    EXPECT_EQ(MainForm->currentTreePath, "PlantGate");
    auto* manager = CurrentConfigManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->GetLayout().FindParameter("LASER_POWER"), nullptr);
    EXPECT_EQ(Pages(), (std::array<bool, 5>{true, true, true, false, true}));
    EXPECT_TRUE(DeviceActions());
    EXPECT_FALSE(MainForm->KommunicationOptions->isEnabled());
    EXPECT_TRUE(MainForm->ProjectTree->LabelPicture(Row("Gate")).isNull());

    // No version match and no default file: the error picture, the caret on the first item, the
    // manager left as it was and no transfer offered against the previous device.
    Select("Dock");
    const int dock = Row("Dock");
    EXPECT_FALSE(MainForm->ProjectTree->LabelPicture(dock).isNull());
    EXPECT_EQ(MainForm->ProjectTree->LabelPicture(dock), MainForm->ProjectImageList->Image(21));
    EXPECT_EQ(MainForm->ProjectTree->CaretIndex(), 0);
    EXPECT_EQ(CurrentConfigManager(), manager);
    EXPECT_FALSE(MainForm->LoadFromDevice->isEnabled());
    EXPECT_FALSE(MainForm->SaveToDevice->isEnabled());
    EXPECT_FALSE(MainForm->LoadStandardValues->isEnabled());

    // A group: device commands off, only the Terminal page; the manager keeps the last device.
    Select("Line");
    EXPECT_EQ(MainForm->currentTreePath, "PlantLine");
    EXPECT_EQ(Pages(), (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_FALSE(MainForm->DXRInfo->isEnabled());
    EXPECT_FALSE(MainForm->ProjectPopupMenuActionListNewMultinet->isEnabled());
    EXPECT_TRUE(MainForm->DXRNew->isEnabled());
    EXPECT_TRUE(MainForm->KommunicationOptions->isEnabled());
    EXPECT_EQ(CurrentConfigManager(), manager);

    // Back on the device: the same manager, re-pointed, and the node's mark gone.
    Select("Gate");
    EXPECT_EQ(CurrentConfigManager(), manager);
    EXPECT_TRUE(DeviceActions());
    EXPECT_FALSE(MainForm->ProjectPopupMenuActionListNewSubProject->isEnabled());
}

// A device whose layout cannot be read says which file or folder and why, once per selection of
// its node; the device stays in the project and offers no transfer.
TEST_F(Selection, UnreadableLayoutIsNamedOncePerSelection)
{
    MainForm->projectWindow->Project()->AddDevice(PROJECT, "Plant", kDeviceClassReader, 0x640, "Yard", "DXR64V0100");
    MainForm->projectTreePane->DisplayProjectInTree();
    const QString layouts = QString::fromStdString(root / "cfg_data");
    prompts.messages.clear();

    Select("Dock");
    ASSERT_EQ(prompts.messages.size(), 1u);
    // The first language file found is the German one.
    EXPECT_TRUE(prompts.messages[0].text.startsWith("Der Ordner " + layouts + "/dxr61 enthält keine Layoutdatei"))
        << prompts.messages[0].text.toStdString();
    EXPECT_TRUE(prompts.messages[0].text.contains("dxr61v*.cfg, DXR61V0203"));
    EXPECT_EQ(prompts.messages[0].caption, "Fehler");
    // The same node again, nothing else selected in between, does not ask again.
    Select("Dock");
    EXPECT_EQ(prompts.messages.size(), 1u);

    Select("Line");
    Select("Yard");
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_TRUE(prompts.messages[1].text.startsWith("Der Layoutordner " + layouts + "/dxr64 dieses Geräts fehlt"))
        << prompts.messages[1].text.toStdString();

    // Not even the packed container of a layout.
    std::ofstream(root / "cfg_data/dxr51/DXR51V0301.CFG", std::ios::binary | std::ios::trunc) << "no layout at all";
    Select("Gate");
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_TRUE(
        prompts.messages[2].text.startsWith("Die Layoutdatei " + layouts + "/dxr51/DXR51V0301.CFG konnte nicht"))
        << prompts.messages[2].text.toStdString();
    EXPECT_FALSE(DeviceActions());
    EXPECT_EQ(MainForm->ProjectTree->LabelPicture(Row("Gate")), MainForm->ProjectImageList->Image(21));
}
