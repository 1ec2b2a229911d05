// The Focus and Device pages: the trigger layout by source and the delay's binding, the property
// markers and the tab, the dialog openers (the QAV's own classes) and the jump buttons.
#include "dxr19fixture.h"
#include "formhost.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "support/qt/textfit.h"
#include "tdxr19decodepage.h"
#include "tdxr19devicepage.h"
#include "tdxr19focuspage.h"
#include "tdxr19oscilatedmirrorpage.h"
#include "tdxr19sensorpage.h"
#include "tgraphicconfigdxr19autofocuslimform.h"
#include "tgraphicconfigdxr19focustiersconfigurationform.h"
#include "tgraphicconfigdxr19scannerpositionpropertyform.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using Change = testsupport::FakeMainWindow::Change;
using Changes = std::vector<Change>;

class FocusPage : public Dxr19Fixture {
protected:
    TDXR19FocusPage* OpenPage()
    {
        form = Open();
        return form ? form->Pages().focus : nullptr;
    }
    std::string Standard(const std::string& path)
    {
        std::string text;
        manager->GetValue(path, text, VlCfgConfigManager::StandardConfigDataId());
        return text;
    }
    TGraphicConfigDXR19Form* form = nullptr;
};

class SampleFocusPage : public Dxr19SampleFixture {};

class QavFocusPage : public FocusPage {
protected:
    std::uint16_t TypeCode() const override { return DXR19QAVTypeCode; }
};

} // namespace

// Each step's expectations depend on the source before it, so the order of the table is part of
// the test. Source 0 after 3 keeps 3's layout, and 1 after 5 keeps the delay on the autofocus
// mode. Only 2 rebinds it to the trigger delay, and 5 later takes it again.
TEST_F(FocusPage, TheTriggerSourceLaysOutThePageAndRebindsTheDelay)
{
    TDXR19FocusPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // boxHeight, timerTop and delayTop are pixel values. delayPath is the lower-case path the
    // delay control reports as bound. The six flags say which label, group boxes and jump buttons
    // must be visible.
    struct Expected {
        int source;
        int boxHeight, timerTop, delayTop;
        const char* delayPath;
        bool unit, autofocus, table, distance, mirror, sensor;
    };
    // 0 and 6 keep what the source before them laid out; 1 keeps the delay on the autofocus mode
    // that 5 bound it to, until 2 binds it back.
    const Expected steps[] = {
        {3, 90, 55, 100, "oem_focus.trigger.delay", true, false, true, true, false, false},
        {0, 90, 55, 100, "oem_focus.trigger.delay", true, false, true, true, false, false},
        {5, 90, 100, 55, "oem_focus.autofocus.mode", true, true, false, false, false, false},
        {1, 60, 70, 70, "oem_focus.autofocus.mode", false, false, true, true, false, false},
        {6, 60, 70, 70, "oem_focus.autofocus.mode", false, false, true, true, false, false},
        {2, 90, 100, 55, "oem_focus.trigger.delay", false, false, true, true, false, true},
        {4, 60, 70, 70, "oem_focus.trigger.delay", false, false, true, true, true, false},
        {5, 90, 100, 55, "oem_focus.autofocus.mode", false, true, false, false, false, false},
    };
    // The source is written straight into the actual set through the manager and only then
    // redisplayed. The page therefore lays itself out from the stored value alone.
    for (const Expected& e : steps) {
        manager->SetValue("OEM_FOCUS.TRIGGER.SOURCE", std::to_string(e.source),
                          VlCfgConfigManager::ActualConfigDataId());
        page->DisplayPageFocusExecute();
        // Labels every failure in this pass with the source number, so a wrong layout points at
        // its step.
        SCOPED_TRACE(e.source);
        EXPECT_EQ(page->FocusTriggerGroupBox->height(), e.boxHeight);
        EXPECT_EQ(page->FocusTriggerTimer->y(), e.timerTop);
        EXPECT_EQ(page->FocusTriggerDelay->y(), e.delayTop);
        EXPECT_EQ(page->FocusTriggerDelay->CmpCfgManName(), e.delayPath);
        EXPECT_EQ(!page->FocusTriggerTimerUnitLabel->isHidden(), e.unit);
        EXPECT_EQ(!page->FocusAutofocusGroupBox->isHidden(), e.autofocus);
        EXPECT_EQ(!page->FocusAssigmentTableGroupBox->isHidden(), e.table);
        EXPECT_EQ(!page->FocusDistanceConfigurationGroupBox->isHidden(), e.distance);
        EXPECT_EQ(!page->FocusTiersOscilatingMirrorButton->isHidden(), e.mirror);
        EXPECT_EQ(!page->FocusTiersSensorModesButton->isHidden(), e.sensor);
        // The boxes stack 9 below the trigger box, the distance box below the table's.
        const int below = page->FocusTriggerGroupBox->geometry().bottom() + 1 + 9;
        if (e.autofocus) {
            EXPECT_EQ(page->FocusAutofocusGroupBox->y(), below);
        }
        if (e.table) {
            EXPECT_EQ(page->FocusAssigmentTableGroupBox->y(), below);
            EXPECT_EQ(page->FocusDistanceConfigurationGroupBox->y(),
                      page->FocusAssigmentTableGroupBox->geometry().bottom() + 1 + 9);
        }
        // rect() is in the box's own coordinates while geometry() is in the button's parent's, so
        // this holds only while the jump buttons are children of the trigger box. Both sit at x
        // 411 in it.
        for (const QPushButton* jump : {page->FocusTiersOscilatingMirrorButton, page->FocusTiersSensorModesButton})
            if (!jump->isHidden()) {
                EXPECT_EQ(jump->x(), 411);
                EXPECT_TRUE(page->FocusTriggerGroupBox->rect().contains(jump->geometry()));
            }
        // Every layout holds its texts whole.
        for (const testsupport::CutText& cut : testsupport::CutTexts(*page->Sheet()))
            ADD_FAILURE() << testsupport::Describe(cut).toStdString();
    }
    // The delay edits the autofocus mode now, and says so to the main window.
    page->FocusTriggerDelay->SetCmpValueActual(2);
    // The loop ends on source 5, so the delay is bound to the autofocus mode. Setting it to 2
    // reports exactly one change on that path with "2", and the trigger delay keeps its standard
    // value.
    EXPECT_EQ(main.TakeChanges(), (Changes{{"OEM_FOCUS.AUTOFOCUS.MODE", "2", true}}));
    EXPECT_EQ(Actual("OEM_FOCUS.TRIGGER.DELAY"), Standard("OEM_FOCUS.TRIGGER.DELAY"));
    // Binding the form again gives the delay its own path, and source 5 takes it again.
    form->InitExecute(nullptr);
    EXPECT_EQ(page->FocusTriggerDelay->CmpCfgManName(), "oem_focus.autofocus.mode");
    EXPECT_EQ(page->FocusTriggerDelay->CmpValueActual(), 2);
}

// Three panel colours are compared: neutral, read from a decode group box that never carries a
// marker; error; and the standard-panel colour shown when a value differs from its standard. A tab
// image index of -1 means the tab shows no picture.
TEST_F(FocusPage, AnErrorBehindAButtonMarksTheTabAMereDifferenceOnlyThePanel)
{
    TDXR19FocusPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    TDXR19DevicePage* device = form->Pages().device;
    const QColor neutral = PanelColour(form->Pages().decode->CodeGroupBox);
    const QColor error = TFormHost::Colour(TFormHost::ColourRole::ErrorPanel);
    const QColor differs = TFormHost::Colour(TFormHost::ColourRole::StandardPanel);
    page->DisplayPageFocusExecute();
    // Before any edit, all five focus markers are neutral and keep their images hidden.
    for (const TStateMarker* marker :
         {&page->FocusAssigmentTablePropertyErrorPanel, &page->FocusDistanceConfigurationErrorPanel,
          &page->FocusAutofocusAdjustErrorPanel, &page->FocusAutofocusLimitsErrorPanel,
          &page->FocusTiersAutofocusPropertiesErrorPanel}) {
        EXPECT_EQ(PanelColour(marker->panel), neutral) << marker->panel->objectName().toStdString();
        EXPECT_TRUE(marker->image->isHidden());
    }
    EXPECT_EQ(TabImageIndex(page->Sheet()), -1);

    // Tier 5 may name configurations 1 to 8.
    const std::string tier = "OEM_FOCUS.DISTANCE_CONFIG_TABLE.TABLE_INDEX_05";
    // 9 lies above the 1 to 8 the tier may name. The table button's panel turns to the error
    // colour, the tab gets the error picture, and the distance panel stays neutral.
    Set(tier, "9");
    page->DisplayPageFocusExecute();
    EXPECT_EQ(PanelColour(page->FocusAssigmentTablePropertyErrorPanel.panel), error);
    EXPECT_FALSE(page->FocusAssigmentTablePropertyErrorPanel.image->isHidden());
    EXPECT_EQ(TabImageIndex(page->Sheet()), TFormHost::ErrorPicture);
    EXPECT_EQ(PanelColour(page->FocusDistanceConfigurationErrorPanel.panel), neutral);

    // Maps the standard value s to s % 8 + 1, which stays in 1 to 8 and differs from s: 8 gives 1
    // and 3 gives 4. The marker then shows the differs colour with its image, while the tab loses
    // its picture because only errors mark it.
    Set(tier, std::to_string(std::stoi(Standard(tier)) % 8 + 1));
    page->DisplayPageFocusExecute();
    EXPECT_EQ(PanelColour(page->FocusAssigmentTablePropertyErrorPanel.panel), differs);
    EXPECT_FALSE(page->FocusAssigmentTablePropertyErrorPanel.image->isHidden());
    EXPECT_EQ(TabImageIndex(page->Sheet()), -1);

    // The first configuration's amplitude is behind the distance button and the reading field.
    const std::string amplitude = "OEM_FOCUS.DISTANCE_CONFIG.DISTANCE1.OM_AMPLITUDE";
    // One bad amplitude marks both the focus page's distance panel and the device page's reading
    // field button. The device tab carries the error picture even before the device page is
    // redisplayed, and its scanner position panel stays neutral.
    Set(amplitude, "200");
    page->DisplayPageFocusExecute();
    EXPECT_EQ(PanelColour(page->FocusDistanceConfigurationErrorPanel.panel), error);
    EXPECT_EQ(PanelColour(device->DeviceReadingFieldPropertyButtonErrorPanel.panel), error);
    EXPECT_EQ(TabImageIndex(device->Sheet()), TFormHost::ErrorPicture);
    device->DisplayPageDeviceExecute();
    EXPECT_EQ(TabImageIndex(device->Sheet()), TFormHost::ErrorPicture);
    EXPECT_EQ(PanelColour(device->DeviceScnPosErrorPanel.panel), neutral);

    // Restoring the amplitude clears both errors. The scanner position angle then only differs
    // from its standard, so its panel gets the differs colour and the device tab shows no picture.
    Set(amplitude, Standard(amplitude));
    Set("OEM_DEVICE.SCN_POS.ANGLE.BETA", "-30");
    device->DisplayPageDeviceExecute();
    EXPECT_EQ(TabImageIndex(device->Sheet()), -1);
    EXPECT_EQ(PanelColour(device->DeviceReadingFieldPropertyButtonErrorPanel.panel), neutral);
    EXPECT_TRUE(device->DeviceReadingFieldPropertyButtonErrorPanel.image->isHidden());
    EXPECT_EQ(PanelColour(device->DeviceScnPosErrorPanel.panel), differs);
}

// WhenShown registers a callback for the next dialog of the given class. In this file, runs with
// the flag true are followed by the edits being written and runs with false by none.
TEST_F(FocusPage, ButtonsOpenTheirDialogsAndJumpToTheirPages)
{
    TDXR19FocusPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    bool plain = false;
    WhenShown<TGraphicConfigDXR19AutofocusLimForm>(
        [&plain](TGraphicConfigDXR19AutofocusLimForm& d) {
            // plain stays true only for a dialog that is not the QAV subclass and that has its
            // scan angle control. This shows the default model opens the base limits dialog.
            plain = qobject_cast<TGraphicConfigDXR19QAVAutofocusLimForm*>(&d) == nullptr && d.ScanAngleMin;
            d.ScanAngleMin->SetCmpValueActual(-10);
        },
        true);
    page->FocusAutofocusLimitsButton->click();
    EXPECT_TRUE(plain);
    // The single edit in the limits dialog arrives as one change on the scan angle minimum.
    EXPECT_EQ(main.TakeChanges(), (Changes{{"OEM_FOCUS.AUTOFOCUS.LIMITS.SCAN_ANGLE.MIN", "-10", true}}));

    // Cancel writes nothing, also what the dialog corrected.
    WhenShown<TGraphicConfigDXR19FocustiersConfigurationForm>(
        [](TGraphicConfigDXR19FocustiersConfigurationForm& d) {
            // The edit is made and then the dialog is cancelled. No change reaches the main
            // window, and the table panel keeps the neutral colour.
            d.DistanceConfigurationIndex[0]->SetCmpValueActual(7);
        },
        false);
    page->FocusAssigmentTableProperty->click();
    EXPECT_TRUE(main.changes.empty());
    EXPECT_EQ(PanelColour(page->FocusAssigmentTablePropertyErrorPanel.panel),
              PanelColour(form->Pages().decode->CodeGroupBox));

    // The scanner position button on the device page must open the base dialog for this model, not
    // the QAV one.
    WhenShown<TGraphicConfigDXR19ScannerPositionPropertyForm>(
        [&plain](TGraphicConfigDXR19ScannerPositionPropertyForm& d) {
            plain = qobject_cast<TGraphicConfigDXR19QAVScannerPositionPropertyForm*>(&d) == nullptr;
        },
        false);
    form->Pages().device->DeviceScnPosProperyButton->click();
    EXPECT_TRUE(plain);

    // Each jump button makes its page the current widget of the form's page control.
    page->FocusTiersOscilatingMirrorButton->click();
    EXPECT_EQ(form->GraphicConfigPageControl->currentWidget(), form->Pages().oscilatedMirror->Sheet());
    page->FocusTiersSensorModesButton->click();
    EXPECT_EQ(form->GraphicConfigPageControl->currentWidget(), form->Pages().sensor->Sheet());
}

// The QAV fixture opens the QAV subclasses of both dialogs. The test records the paths they bind,
// in binding order.
TEST_F(QavFocusPage, TheQavOpensItsOwnLimitsAndScannerPositionDialogs)
{
    TDXR19FocusPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> bound;
    WhenShown<TGraphicConfigDXR19QAVAutofocusLimForm>(
        [&bound](TGraphicConfigDXR19QAVAutofocusLimForm& d) {
            for (const TBinding& row : d.Bindings())
                bound.push_back(row.control->CmpCfgManName());
            d.SpaceZ2->SetCmpValueActual(700);
            d.LimitsMin->SetCmpValueActual(300);
        },
        true);
    page->FocusAutofocusLimitsButton->click();
    const std::string p = "oem_focus.autofocus.limits.";
    EXPECT_EQ(bound,
              (std::vector<std::string>{p + "auto_foc_lim.min", p + "auto_foc_lim.max", p + "auto_foc_space.y1",
                                        p + "auto_foc_space.y2", p + "auto_foc_space.z1", p + "auto_foc_space.z2"}));
    // The edits were made Z2 first, yet the changes arrive in binding order: the limit minimum
    // before Z2.
    EXPECT_EQ(main.TakeChanges(), (Changes{{"OEM_FOCUS.AUTOFOCUS.LIMITS.AUTO_FOC_LIM.MIN", "300", true},
                                           {"OEM_FOCUS.AUTOFOCUS.LIMITS.AUTO_FOC_SPACE.Z2", "700", true}}));

    // The list is cleared so that it collects only the scanner position dialog's bindings.
    bound.clear();
    WhenShown<TGraphicConfigDXR19QAVScannerPositionPropertyForm>(
        [&bound](TGraphicConfigDXR19QAVScannerPositionPropertyForm& d) {
            for (const TBinding& row : d.Bindings())
                bound.push_back(row.control->CmpCfgManName());
        },
        true);
    form->Pages().device->DeviceScnPosProperyButton->click();
    // Seven scanner position paths are bound in this order.
    EXPECT_EQ(bound, (std::vector<std::string>{"oem_device.scn_pos.angle.alpha", "oem_device.scn_pos.angle.beta",
                                               "oem_device.scn_pos.angle.gamma", "oem_device.scn_pos.coordinate.x_off",
                                               "oem_device.scn_pos.coordinate.c_x", "oem_device.scn_pos.coordinate.c_y",
                                               "oem_device.scn_pos.coordinate.c_z"}));
    // OK without an edit sends nothing.
    EXPECT_TRUE(main.changes.empty());
}

// Each layout is made visible before it is drawn, so the written picture shows the autofocus box
// for source 5 and the mirror jump button for source 4.
TEST_F(SampleFocusPage, TheAutofocusAndMirrorTriggersAreDrawnForAReviewer)
{
    TGraphicConfigDXR19Form* form = Open();
    ASSERT_NE(form, nullptr);
    TDXR19FocusPage* page = form->Pages().focus;
    Set("OEM_FOCUS.TRIGGER.SOURCE", "5");
    page->DisplayPageFocusExecute();
    ASSERT_FALSE(page->FocusAutofocusGroupBox->isHidden());
    EXPECT_FALSE(Render(form, page->Sheet(), "dxr19_focus_autofocus.png").isNull());
    Set("OEM_FOCUS.TRIGGER.SOURCE", "4");
    page->DisplayPageFocusExecute();
    ASSERT_FALSE(page->FocusTiersOscilatingMirrorButton->isHidden());
    EXPECT_FALSE(Render(form, page->Sheet(), "dxr19_focus_mirror.png").isNull());
}
