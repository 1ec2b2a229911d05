// The dialogs behind the Focus, Device and Sensor pages: the minimum/maximum coupling of the reading
// field and the distance configurations, the layouts of tracking, adjustment and optimisation, the
// binding and take-over orders, and every dialog bound on both shipped layouts and drawn.
#include "dxr19fixture.h"
#include "langtext.h"
#include "qt/picturewidget.h"
#include "tgraphicconfigdxr19autofocusadjform.h"
#include "tgraphicconfigdxr19autofocuslimform.h"
#include "tgraphicconfigdxr19autofocusoptform.h"
#include "tgraphicconfigdxr19devicereadingfieldform.h"
#include "tgraphicconfigdxr19focudistancecfgform.h"
#include "tgraphicconfigdxr19focustiersconfigurationform.h"
#include "tgraphicconfigdxr19qavtrackingform.h"
#include "tgraphicconfigdxr19scannerpositionpropertyform.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"
#include "tzeb_cfgradiogroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTabWidget>

#include <cstdio>

namespace {

using Change = testsupport::FakeMainWindow::Change;
using Changes = std::vector<Change>;
using Distances = TGraphicConfigDXR19FocuDistanceCfgForm;

// Fixture on a new DXR 19 with its standard values. Show shows the dialog and processes events, so
// the layout a dialog sets on showing is in place before sizes are checked.
class FocusDialogs : public Dxr19Fixture {
protected:
    template <class Dialog>
    void Show(Dialog& dialog)
    {
        dialog.show();
        QApplication::processEvents();
    }
    void Pair(int distance, int minimum, int maximum)
    {
        // Prefix for one distance, as "OEM_FOCUS.DISTANCE_CONFIG.DISTANCE6." for distance 6. The
        // keys after it are spelt as the layout has them.
        const std::string p = "OEM_FOCUS.DISTANCE_CONFIG.DISTANCE" + std::to_string(distance) + ".";
        Set(p + "MIN_CODE_POITION", std::to_string(minimum));
        Set(p + "MAX_CODE_POITION", std::to_string(maximum));
    }
};

// What typing a value into one of a pair leaves in both.
struct Coupling {
    // Whether the minimum's edit is typed into (else the maximum's), the value typed, and what
    // both edits must then show.
    bool typeMinimum;
    int typed;
    int minimum, maximum;
};
// From a stored 10..20.
constexpr Coupling Couplings[] = {
    {true, 25, 20, 20},  // a minimum above the maximum becomes the maximum
    {true, 20, 20, 20},  // equal stays
    {true, 15, 15, 20},  //
    {false, 5, 10, 10},  // a maximum below the minimum becomes the minimum
    {false, 10, 10, 10}, //
    {false, 30, 10, 30}, //
};

// Dialogs on the sample project's device, checked against the DXR 19 layout the fixture loads.
class SampleFocusDialogs : public Dxr19SampleFixture {};
// Same dialogs on a new QAV device and the QAV layout.
class QavFocusDialogs : public Dxr19Fixture {
protected:
    std::uint16_t TypeCode() const override { return DXR19QAVTypeCode; }
};

// Every dialog bound to paths of the shipped layout with explicit limits, shown, and OK on it
// without an edit sends nothing.
void ExpectBoundOnTheShippedLayout(TDXR19PropertyDialog& dialog, const VlCfgConfigLayout& layout,
                                   const testsupport::FakeMainWindow& main)
{
    const std::string name = dialog.objectName().toStdString();
    // A dialog with no bindings would pass every row check vacuously, so it fails here first.
    ASSERT_FALSE(dialog.Bindings().empty()) << name;
    for (const TBinding& row : dialog.Bindings()) {
        EXPECT_EQ(row.control->CmpCfgManName(), row.path) << name;
        // The path must exist in the layout; numeric rows need a real range (minimum below
        // maximum), and combo and radio rows at least two choices.
        const VlCfgConfigLayout::Parameter* parameter = layout.FindParameter(row.path);
        ASSERT_NE(parameter, nullptr) << name << ": " << row.path;
        if (qobject_cast<TZEB_CfgNumeric*>(row.control)) {
            EXPECT_LT(parameter->GetMinimum(), parameter->GetMaximum()) << row.path;
        }
        if (qobject_cast<TZEB_CfgCombo*>(row.control) || qobject_cast<TZEB_CfgRadioGroup*>(row.control)) {
            EXPECT_GE(parameter->GetParamList().size(), 2u) << row.path;
        }
    }
    // OK without an edit must send nothing. main.changes is not taken first, so any change made
    // while the dialog was shown or checked fails this too.
    dialog.SaveActualValuesExecute(nullptr);
    EXPECT_TRUE(main.changes.empty()) << name;
}

} // namespace

TEST_F(FocusDialogs, TheReadingFieldKeepsItsLowestCodePositionAtOrBelowTheHighest)
{
    for (const Coupling& c : Couplings) {
        // Each case restarts from the stored 10..20 the Couplings table assumes, with a fresh
        // dialog.
        Pair(1, 10, 20);
        TGraphicConfigDXR19DeviceReadingFieldForm dialog;
        // DialogShown turns true only once the dialog is shown.
        EXPECT_FALSE(dialog.DialogShown());
        Show(dialog);
        EXPECT_TRUE(dialog.DialogShown());
        (c.typeMinimum ? dialog.Distance1MinimumCodePosition : dialog.Distance1MaximumCodePosition)
            ->SetCmpValueActual(c.typed);
        // Typing into one edit adjusts the other on screen only: 25 typed as minimum leaves both
        // at 20, and 5 typed as maximum leaves both at 10.
        EXPECT_EQ(dialog.Distance1MinimumCodePosition->CmpValueActual(), c.minimum) << c.typed;
        EXPECT_EQ(dialog.Distance1MaximumCodePosition->CmpValueActual(), c.maximum) << c.typed;
        // Nothing is written while the dialog is open; closing without OK leaves it so.
        EXPECT_TRUE(main.changes.empty());
        // The stored values stay 10 and 20 because nothing is saved.
        EXPECT_EQ(Actual("OEM_FOCUS.DISTANCE_CONFIG.DISTANCE1.MIN_CODE_POITION"), "10");
        EXPECT_EQ(Actual("OEM_FOCUS.DISTANCE_CONFIG.DISTANCE1.MAX_CODE_POITION"), "20");
    }

    // A stored inverted pair opens as stored; the amplitude couples nothing.
    Pair(1, 30, 20);
    TGraphicConfigDXR19DeviceReadingFieldForm dialog;
    Show(dialog);
    // The amplitude is bound too but is no part of the pair; the stored 30 over 20 is shown as is,
    // not corrected on opening.
    dialog.Distance1OscilatedMirrorAmplitude->SetCmpValueActual(12);
    EXPECT_EQ(dialog.Distance1MinimumCodePosition->CmpValueActual(), 30);
    EXPECT_EQ(dialog.Distance1MaximumCodePosition->CmpValueActual(), 20);
    // A maximum of 25 typed below the minimum of 30 is raised to 30.
    dialog.Distance1MaximumCodePosition->SetCmpValueActual(25);
    EXPECT_EQ(dialog.Distance1MaximumCodePosition->CmpValueActual(), 30);
    dialog.SaveActualValuesExecute(nullptr);
    // Only values that differ from the stored ones are sent: the amplitude and the maximum, but
    // not the unchanged minimum 30.
    EXPECT_EQ(main.TakeChanges(), (Changes{{"OEM_FOCUS.DISTANCE_CONFIG.DISTANCE1.OM_AMPLITUDE", "12", true},
                                           {"OEM_FOCUS.DISTANCE_CONFIG.DISTANCE1.MAX_CODE_POITION", "30", true}}));
}

TEST_F(FocusDialogs, EachDistanceConfigurationCouplesOnlyItsOwnPair)
{
    for (const Coupling& c : Couplings) {
        // Every distance starts at 10..20, so an edit leaking into another pair would show below.
        for (int n = 1; n <= Distances::DistanceCount; ++n)
            Pair(n, 10, 20);
        Distances dialog;
        Show(dialog);
        // Index 2 is the third distance, DISTANCE3.
        const Distances::Distance& third = dialog.Distances[2];
        (c.typeMinimum ? third.minimum : third.maximum)->SetCmpValueActual(c.typed);
        EXPECT_EQ(third.minimum->CmpValueActual(), c.minimum) << c.typed;
        EXPECT_EQ(third.maximum->CmpValueActual(), c.maximum) << c.typed;
        // A sample of the other pairs, first and last of those checked included, must keep their
        // stored values.
        for (int n : {0, 1, 3, 7}) {
            EXPECT_EQ(dialog.Distances[size_t(n)].minimum->CmpValueActual(), 10);
            EXPECT_EQ(dialog.Distances[size_t(n)].maximum->CmpValueActual(), 20);
        }
        // Rejecting sends nothing, so each case starts with no changes.
        dialog.reject();
        EXPECT_TRUE(main.changes.empty());
    }

    // A stored inverted pair opens as stored; after OK the changes arrive in binding order.
    Pair(6, 40, 20);
    Distances dialog;
    Show(dialog);
    EXPECT_EQ(dialog.Distances[5].minimum->CmpValueActual(), 40);
    dialog.Distances[6].maximum->SetCmpValueActual(50);
    // A minimum of 30 typed above that pair's maximum 20 becomes 20.
    dialog.Distances[5].minimum->SetCmpValueActual(30);
    dialog.Distances[0].focusPosition->SetCmpValueActual(900);
    EXPECT_EQ(dialog.Distances[5].minimum->CmpValueActual(), 20);
    dialog.SaveActualValuesExecute(nullptr);
    // The changes come in binding order, not edit order: the focus position of DISTANCE1 was
    // edited last but arrives first, then DISTANCE6, then DISTANCE7.
    EXPECT_EQ(main.TakeChanges(), (Changes{{"OEM_FOCUS.DISTANCE_CONFIG.DISTANCE1.FOCUS_POSITION", "900", true},
                                           {"OEM_FOCUS.DISTANCE_CONFIG.DISTANCE6.MIN_CODE_POITION", "20", true},
                                           {"OEM_FOCUS.DISTANCE_CONFIG.DISTANCE7.MAX_CODE_POITION", "50", true}}));
}

TEST_F(FocusDialogs, TheFocusTiersBindTheValidCountThenTheThirtyTwoTiers)
{
    TGraphicConfigDXR19FocustiersConfigurationForm dialog;
    // The bindings use lower-case paths, but the changes below arrive in upper case, so each list
    // is compared in its own case.
    std::vector<std::string> expected{"oem_focus.valid_dist_cfg"};
    for (int n = 1; n <= 32; ++n) {
        char path[64];
        // %02d pads the index, giving table_index_01 through table_index_32.
        std::snprintf(path, sizeof path, "oem_focus.distance_config_table.table_index_%02d", n);
        expected.emplace_back(path);
    }
    std::vector<std::string> bound;
    for (const TBinding& row : dialog.Bindings())
        bound.push_back(row.path);
    EXPECT_EQ(bound, expected);
    Show(dialog);
    // Four rows of eight, each caption above its edit.
    EXPECT_EQ(dialog.DistanceConfigurationIndex[8]->x(), dialog.DistanceConfigurationIndex[0]->x());
    EXPECT_GT(dialog.DistanceConfigurationIndex[8]->y(), dialog.DistanceConfigurationIndex[7]->y());
    EXPECT_EQ(dialog.DistanceConfigurationIndex[7]->y(), dialog.DistanceConfigurationIndex[0]->y());
    dialog.DistanceConfigurationIndex[31]->SetCmpValueActual(3);
    dialog.ValidConfigurationIndex->SetCmpValueActual(12);
    dialog.SaveActualValuesExecute(nullptr);
    // The valid count was edited last but is sent first, in binding order.
    EXPECT_EQ(main.TakeChanges(), (Changes{{"OEM_FOCUS.VALID_DIST_CFG", "12", true},
                                           {"OEM_FOCUS.DISTANCE_CONFIG_TABLE.TABLE_INDEX_32", "3", true}}));
}

TEST_F(FocusDialogs, TrackingShowsTheFixedToleranceOnlyForTheFixedMode)
{
    // A stored tracking mode and the dialog height and tolerance visibility it must open with.
    struct Case {
        const char* stored;
        int height;
        bool fixed;
    };
    // A mode that is neither keeps the layout the dialog has, here its own.
    for (const Case& c : {Case{"1", 197, false}, Case{"2", 230, true}, Case{"0", 230, true}}) {
        Set("OEM_SENSOR.TRACKING.MODE", c.stored);
        TGraphicConfigDXR19QAVTrackingForm dialog;
        Show(dialog);
        EXPECT_EQ(dialog.height(), c.height) << c.stored;
        EXPECT_EQ(!dialog.FixTolerance->isHidden(), c.fixed) << c.stored;
        // The fixed mode makes the group 33 taller (143 against 110), the same 33 the dialog gains
        // (230 against 197).
        EXPECT_EQ(dialog.TrackingGroupBox->height(), c.fixed ? 143 : 110) << c.stored;
        EXPECT_EQ(dialog.FixTolerance->y(), c.fixed ? 105 : 130) << c.stored;
    }

    Set("OEM_SENSOR.TRACKING.MODE", "1");
    TGraphicConfigDXR19QAVTrackingForm dialog;
    Show(dialog);
    // Choosing mode 2 in the open dialog relayouts at once, without reopening.
    dialog.ToleranceMode->SetCmpValueActual(2);
    EXPECT_EQ(dialog.height(), 230);
    EXPECT_FALSE(dialog.FixTolerance->isHidden());
    dialog.FixTolerance->SetCmpValueActual(55);
    // Mode back to 1 is no change from the stored value, so only the tolerance is sent. It is sent
    // even though its edit is now hidden.
    dialog.ToleranceMode->SetCmpValueActual(1);
    EXPECT_EQ(dialog.height(), 197);
    EXPECT_TRUE(dialog.FixTolerance->isHidden());
    // The hidden tolerance is taken over too.
    dialog.SaveActualValuesExecute(nullptr);
    EXPECT_EQ(main.TakeChanges(), (Changes{{"OEM_SENSOR.TRACKING.FIX_TOLERANCE", "55", true}}));
}

TEST_F(FocusDialogs, AdjustmentAndOptimisationFollowTheirShownValues)
{
    // With reference focus distance 1 the fixed distance is hidden, the dialog 165 high and the
    // group 80.
    Set("OEM_FOCUS.AUTOFOCUS.ADJUSTMENT.REF_FOC_DIST", "1");
    TGraphicConfigDXR19AutofocusAdjForm adjustment;
    Show(adjustment);
    EXPECT_EQ(adjustment.height(), 165);
    EXPECT_TRUE(adjustment.DistanceFix->isHidden());
    EXPECT_EQ(adjustment.AdjustmentGroupBox->height(), 80);
    // Choosing 2 adds 30 to the dialog and shows the fixed distance at y 70 in the group.
    adjustment.Distance->SetCmpValueActual(2);
    EXPECT_EQ(adjustment.height(), 195);
    EXPECT_FALSE(adjustment.DistanceFix->isHidden());
    EXPECT_EQ(adjustment.DistanceFix->y(), 70);
    adjustment.SaveActualValuesExecute(nullptr);
    EXPECT_EQ(main.TakeChanges(), (Changes{{"OEM_FOCUS.AUTOFOCUS.ADJUSTMENT.REF_FOC_DIST", "2", true}}));

    // Stored smoothing on shows the length edit; each click on the check box toggles the length's
    // visibility.
    Set("OEM_FOCUS.AUTOFOCUS.OPTIMIZATION.DISTANCE_MESSUREMENT.SMOOTH_ACTIVE", "1");
    TGraphicConfigDXR19AutofocusOptForm optimisation;
    Show(optimisation);
    EXPECT_FALSE(optimisation.OptimationPreferedFocustierSmoothLength->isHidden());
    optimisation.OptimationPreferedFocustierSmoothLength->SetCmpValueActual(9);
    optimisation.OptimationPreferedFocustierSmoothActive->CheckBox()->click();
    EXPECT_TRUE(optimisation.OptimationPreferedFocustierSmoothLength->isHidden());
    optimisation.OptimationPreferedFocustierSmoothActive->CheckBox()->click();
    EXPECT_FALSE(optimisation.OptimationPreferedFocustierSmoothLength->isHidden());
    // Three clicks leave smoothing off. The save sends it as "0" and also sends the hidden length
    // 9, in binding order.
    optimisation.OptimationPreferedFocustierSmoothActive->CheckBox()->click();
    optimisation.SaveActualValuesExecute(nullptr);
    EXPECT_EQ(main.TakeChanges(),
              (Changes{{"OEM_FOCUS.AUTOFOCUS.OPTIMIZATION.DISTANCE_MESSUREMENT.SMOOTH_ACTIVE", "0", true},
                       {"OEM_FOCUS.AUTOFOCUS.OPTIMIZATION.DISTANCE_MESSUREMENT.LENGTH", "9", true}}));
}

TEST_F(FocusDialogs, TheLimitsMinimumAndMaximumAreNotCoupled)
{
    Set("OEM_FOCUS.AUTOFOCUS.LIMITS.AUTO_FOC_LIM.MIN", "500");
    Set("OEM_FOCUS.AUTOFOCUS.LIMITS.AUTO_FOC_LIM.MAX", "1000");
    TGraphicConfigDXR19AutofocusLimForm dialog;
    Show(dialog);
    // Ten bindings on the shipped DXR 19 layout.
    EXPECT_EQ(dialog.Bindings().size(), 10u);
    // Unlike the distance pairs, a minimum of 1500 above the maximum of 1000 is kept, and the
    // maximum is left as it was.
    dialog.LimitsMin->SetCmpValueActual(1500);
    EXPECT_EQ(dialog.LimitsMin->CmpValueActual(), 1500);
    EXPECT_EQ(dialog.LimitsMax->CmpValueActual(), 1000);
}

TEST_F(SampleFocusDialogs, EveryDialogIsBoundOnTheShippedLayoutAndDrawn)
{
    TGraphicConfigDXR19AutofocusOptForm optimisation;
    TGraphicConfigDXR19AutofocusAdjForm adjustment;
    TGraphicConfigDXR19AutofocusLimForm limits;
    TGraphicConfigDXR19FocustiersConfigurationForm tiers;
    Distances distances;
    TGraphicConfigDXR19DeviceReadingFieldForm readingField;
    TGraphicConfigDXR19ScannerPositionPropertyForm scannerPosition;
    TGraphicConfigDXR19QAVTrackingForm tracking;
    const std::pair<TDXR19PropertyDialog*, const char*> dialogs[] = {
        {&optimisation, "dxr19_autofocus_optimization.png"},
        {&adjustment, "dxr19_autofocus_adjustment.png"},
        {&limits, "dxr19_autofocus_limits.png"},
        {&tiers, "dxr19_focus_tiers.png"},
        {&distances, "dxr19_focus_distances.png"},
        {&readingField, "dxr19_device_reading_field.png"},
        {&scannerPosition, "dxr19_device_scanner_position.png"},
        {&tracking, "dxr19_sensor_tracking.png"},
    };
    // Each dialog is drawn (shown, grabbed, hidden) and then checked. Changes are never taken in
    // this loop, so no show and no save of any of the eight may send one.
    for (const auto& [dialog, file] : dialogs) {
        RenderDialog(*dialog, file);
        ExpectBoundOnTheShippedLayout(*dialog, manager->GetLayout(), main);
    }
    // The scanner position dialog opens on its coordinate tab; the angle tab is drawn to a second
    // file.
    EXPECT_EQ(scannerPosition.PageControl1->currentWidget(), scannerPosition.Koordinate);
    scannerPosition.PageControl1->setCurrentWidget(scannerPosition.Angle);
    RenderDialog(scannerPosition, "dxr19_device_scanner_angles.png");
    EXPECT_FALSE(limits.Image1->Picture().isNull());
    EXPECT_FALSE(scannerPosition.Image1->Picture().isNull());
}

TEST_F(QavFocusDialogs, TheQavDialogsAreBoundOnItsLayoutAndHaveTheirOwnPictures)
{
    TGraphicConfigDXR19QAVAutofocusLimForm limits;
    TGraphicConfigDXR19QAVScannerPositionPropertyForm scannerPosition;
    TGraphicConfigDXR19ScannerPositionPropertyForm plainScannerPosition;
    RenderDialog(limits, "dxr19qav_autofocus_limits.png");
    ExpectBoundOnTheShippedLayout(limits, manager->GetLayout(), main);
    RenderDialog(scannerPosition, "dxr19qav_device_scanner_position.png");
    ExpectBoundOnTheShippedLayout(scannerPosition, manager->GetLayout(), main);
    // The QAV limits dialog has no scan-angle group and moves the space group up.
    // geometry().bottom() is y + height - 1, so a limits group at y 10 and 100 high gives a bottom
    // of 109 and a space group at 116.
    EXPECT_EQ(limits.ScanAngleGroupBox, nullptr);
    EXPECT_EQ(limits.SpaceGroupBox->y(), limits.LimitsGroupBox->geometry().bottom() + 1 + 6);
    EXPECT_FALSE(scannerPosition.Image2->Picture().isNull());
    // The QAV scanner position has its own second picture but shares the first with the plain DXR
    // 19 dialog.
    EXPECT_NE(scannerPosition.Image2->Picture(), plainScannerPosition.Image2->Picture());
    EXPECT_EQ(scannerPosition.Image1->Picture(), plainScannerPosition.Image1->Picture());
}

TEST(Dxr19DialogCaptions, EveryDialogsCaptionKeyIsInTheThreeLanguages)
{
    // A plain test without the fixture sets the data root itself and clears it at the end.
    plat::SetDataRoot(testsupport::BinDir());
    for (const char* lang : {"eng", "de", "fr"}) {
        const LangReader reader(testsupport::BinDir() + "/language/dct_language_" + lang + ".cfg");
        TGraphicConfigDXR19AutofocusOptForm optimisation;
        TGraphicConfigDXR19AutofocusAdjForm adjustment;
        TGraphicConfigDXR19AutofocusLimForm limits;
        TGraphicConfigDXR19QAVAutofocusLimForm qavLimits;
        TGraphicConfigDXR19FocustiersConfigurationForm tiers;
        Distances distances;
        TGraphicConfigDXR19DeviceReadingFieldForm readingField;
        TGraphicConfigDXR19ScannerPositionPropertyForm scannerPosition;
        TGraphicConfigDXR19QAVTrackingForm tracking;
        // The QAV limits dialog is checked here too. A caption whose text equals its key counts as
        // missing in that language.
        for (const TDXR19PropertyDialog* dialog :
             std::initializer_list<const TDXR19PropertyDialog*>{&optimisation, &adjustment, &limits, &qavLimits, &tiers,
                                                                &distances, &readingField, &scannerPosition, &tracking})
            for (const TCaption& row : dialog->Captions())
                EXPECT_NE(LangText(row.section, row.key).toStdString(), row.key) << lang << ": " << row.key;
    }
    plat::SetDataRoot("");
}
