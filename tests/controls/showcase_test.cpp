/*
 * Binds one control of each kind to the real configuration manager over the sample layout, checks
 * what each shows and saves a picture of the window for review; a second test types into controls
 * and checks the edits reach the manager. The fixture hands the manager five in-memory images and
 * writes a set of actual values. It copies the first image into the third, widens some limits,
 * then writes two more values. Finally it clears every changed flag, so each test starts with
 * nothing marked changed.
 */
#include "cfgdxrconfigmanager.h"
#include "langreader.h"
#include "stsvlinfo.h"
#include "support/tempdir.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgchar.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"
#include "tzeb_cfgradiogroup.h"
#include "tzeb_cfgstring.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

// Makes VlCfgConfigManager::SetDataSets public here so the fixture can hand the manager its
// images.
class ShowcaseManager : public CfgDXRConfigManager {
public:
    using CfgDXRConfigManager::CfgDXRConfigManager;
    using VlCfgConfigManager::SetDataSets;
};

class Image : public VlCfgConfigData {
public:
    // Each image is marked valid as soon as it is built.
    Image() : VlCfgConfigData(511, 0) { SetValid(); }
    // An image counts as holding data only once GetData returns a buffer.
    bool HasData() const override { return GetData() != nullptr; }
};

// The real configuration manager over the sample layout, with the English texts.
class Showcase : public ::testing::Test {
protected:
    ~Showcase() noexcept override = default;
    Showcase()
    {
        manager->SetDataSets(&images[0], &images[1], &images[2], &images[3], &images[4]);
        const std::pair<const char*, const char*> values[] = {
            {"DEVICE_NAME", "Reader 1"}, {"SPEED", "500"},    {"ENABLED", "1"}, {"MODE", "1"},
            {"BAUD_RATE", "1"},          {"SEPARATOR", "59"}, {"OFFSET", "-5"},
        };
        for (const auto& [path, text] : values)
            manager->SetValue(path, text, VlCfgConfigManager::ActualConfigDataId());
        // The copy is taken before SPEED and BAUD_RATE are written again below, so those two can
        // differ from the third image; the combo later reports vsStandardDiff for BAUD_RATE.
        images[2].CopyFrom(images[0]);
        // The sample gives the selections and the separator no limits (0 and -1, so every value would be
        // out of range); the showcase gives them their items' range and the printable codes.
        const std::tuple<const char*, int32_t, int32_t> limits[] = {
            {"SEPARATOR", 32, 126}, {"BAUD_RATE", 0, 2}, {"MODE", 0, 1}};
        for (const auto& [path, minimum, maximum] : limits) {
            manager->GetLayout().FindParameter(path)->SetMinimum(minimum);
            manager->GetLayout().FindParameter(path)->SetMaximum(maximum);
        }
        // 2000 lies above SPEED's maximum of 1000, which the showcase test expects to see as out
        // of range.
        manager->SetValue("SPEED", "2000", VlCfgConfigManager::ActualConfigDataId());
        manager->SetValue("BAUD_RATE", "2", VlCfgConfigManager::ActualConfigDataId());
        // Walks every parameter and clears its changed flag, so the setup writes don't count as
        // changes and HasChangedParameters starts false.
        VlCfgConfigLayout::SerialIterator all(manager->GetLayout());
        while (all.HasMore()) {
            VlCfgConfigLayout::Parameter* parameter = nullptr;
            all.Next(parameter);
            if (parameter)
                parameter->ClearChanged();
        }
    }
    // Reads a parameter's actual value back from the manager as text.
    std::string Actual(const char* path)
    {
        std::string text;
        manager->GetValue(path, text, VlCfgConfigManager::ActualConfigDataId());
        return text;
    }

    StsVLInfo status{0};
    // Kept alive for the whole test, though no test reads it by name.
    LangReader language{testsupport::BinDir() + "/language/dct_language_eng.cfg"};
    Image images[5];
    // Declared after the images, so the manager is built after them and destroyed before them.
    std::unique_ptr<ShowcaseManager> manager{
        std::make_unique<ShowcaseManager>(testsupport::BinDir() + "/cfg_data/sample/samplev0100.cfg", nullptr, 0)};
};

} // namespace

TEST_F(Showcase, OneControlOfEachKindRenderedForReview)
{
    QWidget window;
    window.setObjectName("ControlsShowcase");
    window.resize(420, 330);
    auto* numeric = new TZEB_CfgNumeric(&window);
    numeric->SetCmpRadixVisible(true);
    numeric->SetCmpCfgManName("SPEED");
    numeric->move(10, 10);
    auto* bit = new TZEB_CfgBit(&window);
    bit->SetCmpLabelSize(150);
    bit->SetCmpCfgManName("ENABLED");
    bit->move(10, 50);
    auto* text = new TZEB_CfgString(&window);
    text->SetCmpCfgManName("DEVICE_NAME");
    text->move(10, 80);
    auto* radio = new TZEB_CfgRadioGroup(&window);
    radio->SetCmpRadioGroupColumn(2);
    radio->SetCmpComponentSize(300);
    radio->SetCmpCfgManName("MODE");
    radio->move(10, 120);
    auto* combo = new TZEB_CfgCombo(&window);
    combo->SetCmpCfgManName("BAUD_RATE");
    combo->move(10, 200);
    auto* character = new TZEB_CfgChar(&window);
    character->SetCmpCfgManName("SEPARATOR");
    character->move(10, 240);
    window.show();
    // Waits until the window is on screen, so the controls have bound and painted before they are
    // checked or grabbed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(numeric->ValidState(), vsOutOfRange) << "2000 is above the maximum 1000";
    EXPECT_EQ(combo->ValidState(), vsStandardDiff);
    EXPECT_EQ(bit->ValidState(), vsOk);
    EXPECT_EQ(text->Edit()->text(), "Reader 1");
    EXPECT_EQ(combo->ComboBox()->currentText(), "BAUD_RATE.57600") << "the sample has no captions";
    // The printable codes 32 to 126 give 126 - 32 + 1 = 95 items.
    EXPECT_EQ(character->ComboBox()->count(), 95);
    // The separator was written as 59, the ASCII code of ';'.
    EXPECT_EQ(character->ComboBox()->currentText(), ";");
    EXPECT_FALSE(manager->HasChangedParameters()) << "binding and re-reading never write";

    const std::string png = testsupport::BinDir() + "/../controls_showcase.png";
    // The picture is saved one level above the binary directory; a failed save fails the test and
    // prints the path.
    EXPECT_TRUE(window.grab().save(QString::fromStdString(png), "PNG")) << png;
}

TEST_F(Showcase, UserEditsReachTheManager)
{
    QWidget window;
    auto* numeric = new TZEB_CfgNumeric(&window);
    numeric->SetCmpCfgManName("SPEED");
    auto* other = new TZEB_CfgString(&window);
    other->SetCmpCfgManName("DEVICE_NAME");
    other->move(0, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    numeric->Edit()->setFocus();
    numeric->Edit()->clear();
    // Typing alone commits nothing; the value is taken when focus leaves the edit.
    QTest::keyClicks(numeric->Edit(), "750");
    other->Edit()->setFocus(); // leaving the edit takes its text
    EXPECT_EQ(Actual("SPEED"), "750");
    EXPECT_TRUE(manager->HasChangedParameters());

    other->Edit()->clear();
    QTest::keyClicks(other->Edit(), "Gate");
    // Return also commits. The read-back text is the four letters followed by twelve NULs, 16
    // characters in all.
    QTest::keyClick(other->Edit(), Qt::Key_Return);
    EXPECT_EQ(Actual("DEVICE_NAME"), std::string("Gate") + std::string(12, '\0'));
}
