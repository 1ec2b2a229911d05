/*
 * Builds the focus tier dialog: a top group with the count of valid configurations, then a grid of
 * numeric controls, eight per row. Each control is bound to one tier's entry in the distance
 * configuration table. The group and dialog sizes are derived from the tier constants.
 */
#include "tgraphicconfigdxr19focustiersconfigurationform.h"

#include "tzeb_cfgnumeric.h"

#include <QGroupBox>

#include <cstdio>

namespace {

constexpr int TierWidth = 82;
constexpr int TierHeight = 48;
// 8 + 8 * 82 = 664 pixels wide; with 4 rows the grid group is 16 + 4 * 48 = 208 high and the
// dialog 684 by 322.
constexpr int BoxWidth = 8 + TGraphicConfigDXR19FocustiersConfigurationForm::TiersPerRow * TierWidth;
// Integer division, exact here because 32 is a multiple of 8.
constexpr int Rows = TGraphicConfigDXR19FocustiersConfigurationForm::TierCount /
                     TGraphicConfigDXR19FocustiersConfigurationForm::TiersPerRow;
constexpr int TiersTop = 64;
constexpr int TiersHeight = 16 + Rows * TierHeight;

} // namespace

TGraphicConfigDXR19FocustiersConfigurationForm::TGraphicConfigDXR19FocustiersConfigurationForm(QWidget* parent)
    : TDXR19PropertyDialog(parent, "GraphicConfigDXR19FocustiersConfigurationForm", QString(),
                           QSize(BoxWidth + 20, TiersTop + TiersHeight + 50))
{
    ValidConfigurationIndexGroupBox = Group(this, "ValidConfigurationIndexGroupBox", {10, 7, BoxWidth, 50});
    ValidConfigurationIndex = Bound<TZEB_CfgNumeric>(ValidConfigurationIndexGroupBox, "ValidConfigurationIndex",
                                                     "oem_focus.valid_dist_cfg", 4, 14, 163, 50);
    DistanceConfigurationGroupBox = Group(this, "DistanceConfigurationGroupBox", {10, TiersTop, BoxWidth, TiersHeight});
    for (int n = 0; n < TierCount; ++n) {
        // Three bytes fit two digits and the terminator. Tier 1 gives "01" and tier 32 gives "32",
        // so the path suffix is zero padded while the control name is not.
        char index[3];
        std::snprintf(index, sizeof index, "%02d", n + 1);
        const std::string name = "DistanceConfigurationIndex" + std::to_string(n + 1);
        auto* tier =
            Bound<TZEB_CfgNumeric>(DistanceConfigurationGroupBox, name.c_str(),
                                   std::string("oem_focus.distance_config_table.table_index_") + index,
                                   4 + (n % TiersPerRow) * TierWidth, 10 + (n / TiersPerRow) * TierHeight, 60, 50, 25);
        // The caption goes above the edit, which keeps each cell narrow.
        tier->SetCmpLabelPosition(lpTop);
        DistanceConfigurationIndex[size_t(n)] = tier;
    }
    Caption(this, "CONFIGURATION", "oem_focus.distance_config_table");
}
