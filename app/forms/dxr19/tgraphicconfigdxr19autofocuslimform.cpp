#include "tgraphicconfigdxr19autofocuslimform.h"

#include "qt/picturewidget.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>

namespace {

constexpr int ColumnWidth = 250;
constexpr int PairHeight = 56;
constexpr int Gap = 6;

} // namespace

TGraphicConfigDXR19AutofocusLimForm::TGraphicConfigDXR19AutofocusLimForm(QWidget* parent, bool qav)
    : TDXR19PropertyDialog(parent, qav ? "GraphicConfigDXR19QAVAutofocusLimForm" : "GraphicConfigDXR19AutofocusLimForm",
                           QString(), QSize(454, 368))
{
    const std::string p = "oem_focus.autofocus.limits.";
    GroupBox5 = Group(this, "GroupBox5", {10, 7, 435, 314});
    int top = 14;
    const auto pair = [&](const char* box, const char* minName, const char* maxName, const std::string& path,
                          const char* unit, TZEB_CfgNumeric*& minimum, TZEB_CfgNumeric*& maximum) {
        QGroupBox* group = Group(GroupBox5, box, {8, top, ColumnWidth, PairHeight});
        minimum = Bound<TZEB_CfgNumeric>(group, minName, path + ".min", 2, 20, 44, 52);
        Unit(group, (std::string(minName) + "Unit").c_str(), unit, 104, 26);
        maximum = Bound<TZEB_CfgNumeric>(group, maxName, path + ".max", 124, 20, 44, 52);
        Unit(group, (std::string(maxName) + "Unit").c_str(), unit, 226, 26);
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
    SpaceGroupBox = Group(GroupBox5, "SpaceGroupBox", {8, top, ColumnWidth, 124});
    const auto space = [this](const char* name, const char* member, int row) {
        auto* control = Bound<TZEB_CfgNumeric>(SpaceGroupBox, name,
                                               std::string("oem_focus.autofocus.limits.auto_foc_space.") + member, 2,
                                               18 + 26 * row, 120, 70);
        Unit(SpaceGroupBox, (std::string(name) + "Unit").c_str(), "mm", 216, 24 + 26 * row);
        return control;
    };
    SpaceY1 = space("SpaceY1", "y1", 0);
    SpaceY2 = space("SpaceY2", "y2", 1);
    SpaceZ1 = space("SpaceZ1", "z1", 2);
    SpaceZ2 = space("SpaceZ2", "z2", 3);
    Caption(SpaceGroupBox, "CONFIGURATION", p + "auto_foc_space");
    Image1 = Illustration(GroupBox5, "Image1", qav ? "dxr19qav_autofocus_limits.png" : "dxr19_autofocus_limits.png",
                          {ColumnWidth + 14, 10});
    Caption(this, "CONFIGURATION", "oem_focus.autofocus.limits");
}
