/*
 * Builds the autofocus adjustment dialog: a two-column radio group picks the reference distance,
 * and a numeric field holds the fixed distance. DisplayParameterExecute runs after init and after
 * every edit. For reference 2 it shows the fixed distance, and for reference 1 it hides it and
 * shrinks the box and the dialog.
 */
#include "tgraphicconfigdxr19autofocusadjform.h"

#include "tzeb_cfgnumeric.h"
#include "tzeb_cfgradiogroup.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// The dialog is the group box and the buttons below it.
constexpr int BelowGroup = 85;

} // namespace

TGraphicConfigDXR19AutofocusAdjForm::TGraphicConfigDXR19AutofocusAdjForm(QWidget* parent)
    : TDXR19PropertyDialog(parent, "GraphicConfigDXR19AutofocusAdjForm", QString(), QSize(454, 195))
{
    AdjustmentGroupBox = Group(this, "AdjustmentGroupBox", {10, 10, 435, 110});
    Distance = Bound<TZEB_CfgRadioGroup>(AdjustmentGroupBox, "Distance", "oem_focus.autofocus.adjustment.ref_foc_dist",
                                         4, 10, 0, 410, 40);
    Distance->SetCmpRadioGroupColumn(2);
    DistanceFix = Bound<TZEB_CfgNumeric>(AdjustmentGroupBox, "DistanceFix", "oem_focus.autofocus.adjustment.fix_dist",
                                         8, 70, 200, 80);
    DistanceFixUnitLabel = UnitBehind(DistanceFix, "mm");
    Caption(this, "CONFIGURATION", "oem_focus.autofocus.adjustment");
}

void TGraphicConfigDXR19AutofocusAdjForm::InitControlExecute(QObject* sender)
{
    TDXR19PropertyDialog::InitControlExecute(sender);
    DisplayParameterExecute();
}

void TGraphicConfigDXR19AutofocusAdjForm::DisplayParameterExecute()
{
    const int reference = Distance->CmpValueActual();
    // Any value other than 1 or 2 leaves the layout as it was.
    if (reference != 1 && reference != 2)
        return;
    const bool fixed = reference == 2;
    // While hidden the field moves to y 90, below the 80-high box; it returns to 70 when shown.
    DistanceFix->move(DistanceFix->x(), fixed ? 70 : 90);
    DistanceFix->setVisible(fixed);
    // Its unit stays where it is and goes with it.
    DistanceFixUnitLabel->setVisible(fixed);
    AdjustmentGroupBox->resize(AdjustmentGroupBox->width(), fixed ? 110 : 80);
    // 110 + 85 gives 195, the dialog's initial height; 80 + 85 gives 165.
    SetDialogHeight(AdjustmentGroupBox->height() + BelowGroup);
}
