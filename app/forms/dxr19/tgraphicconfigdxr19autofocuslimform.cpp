/*
 * Builds the autofocus limits dialog. Min/max pairs are stacked by a running top, the QAV variant
 * leaves out the scan and oscillation angle pairs, and the space box follows the pairs. An
 * illustration sits to the right of the column. The outer box takes the taller of the column and
 * the picture, and the dialog height follows from it.
 */
#include "tgraphicconfigdxr19autofocuslimform.h"

#include "qt/picturewidget.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>

#include <algorithm>

namespace {

constexpr int ColumnWidth = 376;
constexpr int PairHeight = 52;
constexpr int Gap = 6;
constexpr int SpaceRow = 28;
constexpr int PictureHeight = 290;
// The outer box and the buttons below it.
constexpr int BelowGroup = 57;

} // namespace

TGraphicConfigDXR19AutofocusLimForm::TGraphicConfigDXR19AutofocusLimForm(QWidget* parent, bool qav)
    : TDXR19PropertyDialog(parent, qav ? "GraphicConfigDXR19QAVAutofocusLimForm" : "GraphicConfigDXR19AutofocusLimForm",
                           QString(), QSize(580, 400))
{
    const std::string p = "oem_focus.autofocus.limits.";
    GroupBox5 = Group(this, "GroupBox5", {10, 7, 560, 0});
    // Each pair box is 52 high and top advances by 58, so without QAV the pairs sit at 14, 72 and
    // 130 and the space box at 188; with QAV the space box is at 72.
    int top = 14;
    const auto pair = [&](const char* box, const char* minName, const char* maxName, const std::string& path,
                          const char* unit, TZEB_CfgNumeric*& minimum, TZEB_CfgNumeric*& maximum) {
        QGroupBox* group = Group(GroupBox5, box, {8, top, ColumnWidth, PairHeight});
        minimum = Bound<TZEB_CfgNumeric>(group, minName, path + ".min", 4, 18, 66, 64);
        UnitBehind(minimum, unit);
        maximum = Bound<TZEB_CfgNumeric>(group, maxName, path + ".max", 188, 18, 66, 64);
        UnitBehind(maximum, unit);
        Caption(group, "CONFIGURATION", path);
        top += PairHeight + Gap;
        return group;
    };
    LimitsGroupBox = pair("LimitsGroupBox", "LimitsMin", "LimitsMax", p + "auto_foc_lim", "mm", LimitsMin, LimitsMax);
    if (!qav) {
        ScanAngleGroupBox = pair("ScanAngleGroupBox", "ScanAngleMin", "ScanAngleMax", p + "scan_angle", "°",
                                 ScanAngleMin, ScanAngleMax);
        OSCAngleGroupBox =
            pair("OSCAngleGroupBox", "OSCAngleMin", "OSCAngleMax", p + "osc_angle", "°", OSCAngleMin, OSCAngleMax);
    }
    // The space box is 26 + 4 * 28 = 138 high for its four rows at y 18, 46, 74 and 102.
    SpaceGroupBox = Group(GroupBox5, "SpaceGroupBox", {8, top, ColumnWidth, 26 + 4 * SpaceRow});
    const auto space = [this, &p](const char* name, const char* member, int row) {
        auto* control = Bound<TZEB_CfgNumeric>(SpaceGroupBox, name, p + "auto_foc_space." + member, 4,
                                               18 + SpaceRow * row, 150, 70);
        UnitBehind(control, "mm");
        return control;
    };
    SpaceY1 = space("SpaceY1", "y1", 0);
    SpaceY2 = space("SpaceY2", "y2", 1);
    SpaceZ1 = space("SpaceZ1", "z1", 2);
    SpaceZ2 = space("SpaceZ2", "z2", 3);
    Caption(SpaceGroupBox, "CONFIGURATION", p + "auto_foc_space");
    // At x 376 + 16 = 392, the picture sits right of the column, which starts at 8.
    Image1 = Illustration(GroupBox5, "Image1", qav ? "dxr19qav_autofocus_limits.png" : "dxr19_autofocus_limits.png",
                          {ColumnWidth + 16, 14});

    // geometry().bottom() is y + height - 1. Without QAV that gives 188 + 138 - 1 + 9 = 334, which
    // beats the picture's 312. With QAV it gives 72 + 137 + 9 = 218, so the picture's 312 wins.
    const int height = std::max(SpaceGroupBox->geometry().bottom() + 9, 14 + PictureHeight + 8);
    GroupBox5->resize(GroupBox5->width(), height);
    // The dialog is 7 + 334 + 57 = 398 high without QAV and 7 + 312 + 57 = 376 with it.
    SetDialogHeight(GroupBox5->y() + height + BelowGroup);
    Caption(this, "CONFIGURATION", "oem_focus.autofocus.limits");
}
