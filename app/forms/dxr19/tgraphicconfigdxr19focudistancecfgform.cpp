/*
 * Lays out the distance configuration dialog as a heading row of four column captions above one
 * group per distance. Each group holds that distance's caption and four numeric controls bound
 * under its own path. On each edit step every row's minimum and maximum code position pair is
 * checked. The dialog height follows DistanceCount, so all rows fit without scrolling.
 */
#include "tgraphicconfigdxr19focudistancecfgform.h"

#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>

namespace {

constexpr int RowTop = 46;
constexpr int LineHeight = 36;
constexpr int RowWidth = 560;
constexpr int FirstColumn = 110;
constexpr int ColumnWidth = 110;
constexpr int EditWidth = 60;

} // namespace

TGraphicConfigDXR19FocuDistanceCfgForm::TGraphicConfigDXR19FocuDistanceCfgForm(QWidget* parent)
    : TDXR19PropertyDialog(parent, "GraphicConfigDXR19FocuDistanceCfgForm", QString(),
                           QSize(RowWidth + 20, RowTop + DistanceCount * LineHeight + 50))
{
    const std::string first = "oem_focus.distance_config.distance1.";
    // The headings take their captions from the first distance's members, since every row binds
    // the same member names. They are bottom aligned, so wrapped text sits just above the rows.
    const auto header = [this, &first](const char* name, const char* member, int column) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        // Column c's heading starts at x 120 + c * 110 and is 104 wide; its edit starts at 100 + c
        // * 110 in dialog coordinates (90 + c * 110 inside a row box placed at x 10).
        label->setGeometry(10 + FirstColumn + column * ColumnWidth, 4, ColumnWidth - 6, RowTop - 8);
        Caption(label, "CONFIGURATION", first + member);
        return label;
    };
    FocusPositionLabel = header("FocusPositionLabel", "focus_position", 0);
    OscilatedMirroeAmplitudeLabel = header("OscilatedMirroeAmplitudeLabel", "om_amplitude", 1);
    MinimumCodePositionLabel = header("MinimumCodePositionLabel", "min_code_poition", 2);
    MaximumCodePositionLabel = header("MaximumCodePositionLabel", "max_code_poition", 3);

    for (int n = 0; n < DistanceCount; ++n) {
        // Row n shows distance n + 1 at y 46 + n * 36, so the eighth row sits at 298. Its height
        // of 34 leaves a 2 pixel gap to the next row.
        Distance& d = Distances[size_t(n)];
        const std::string number = std::to_string(n + 1);
        const std::string name = "Distance" + number;
        const std::string path = "oem_focus.distance_config.distance" + number;
        d.box = Group(this, (name + "GroupBox").c_str(), {10, RowTop + n * LineHeight, RowWidth, LineHeight - 2});
        d.label = new QLabel(d.box);
        d.label->setObjectName(QString::fromStdString(name + "Label"));
        d.label->setGeometry(8, 8, FirstColumn - 12, 20);
        Caption(d.label, "CONFIGURATION", path);
        const auto value = [&](const char* control, const char* member, int column) {
            return Bound<TZEB_CfgNumeric>(d.box, (name + control).c_str(), path + "." + member,
                                          FirstColumn - 20 + column * ColumnWidth, 4, 0, EditWidth);
        };
        d.focusPosition = value("FocusPosition", "focus_position", 0);
        // Only the focus position carries a unit label.
        UnitBehind(d.focusPosition, "mm");
        d.amplitude = value("OscilatedMirrorAmplitude", "om_amplitude", 1);
        d.minimum = value("MinimumCodePosition", "min_code_poition", 2);
        d.maximum = value("MaximumCodePosition", "max_code_poition", 3);
    }
    Caption(this, "CONFIGURATION", "oem_focus.distance_config");
}

void TGraphicConfigDXR19FocuDistanceCfgForm::CheckMinMaxValuesExecute(TZEB_CfgBase* sender)
{
    // Every row's pair sees the sender, whichever row it belongs to.
    for (const Distance& d : Distances)
        KeepMinimumBelowMaximum(sender, d.minimum, d.maximum);
}
