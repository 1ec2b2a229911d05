/*
 * Builds the decoder property dialog as nine controls stacked in one group box. Each control is
 * recorded with its parameter path in bindings_ as it is created, and is bound only when
 * InitControlExecute runs. Creation order fixes both the row position and the binding order, so
 * inserting a control shifts every later row down by RowStep.
 */
#include "tgraphicconfigdxr60codepropertyform.h"

#include "captiontable.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>

namespace {

constexpr int ControlLeft = 3;
constexpr int ControlWidth = 459;
constexpr int FirstTop = 15;
constexpr int RowStep = 30;

} // namespace

TGraphicConfigDXR60CodePropertyForm::TGraphicConfigDXR60CodePropertyForm(QWidget* parent)
    : TPropertyDialogBase(parent, QStringLiteral("Code Properties"), QSize(492, 333))
{
    setObjectName("GraphicConfigDXR60CodePropertyForm");
    CodeProperitiesNumberOfBarcodesGroupBox = new QGroupBox(this);
    CodeProperitiesNumberOfBarcodesGroupBox->setObjectName("CodeProperitiesNumberOfBarcodesGroupBox");
    CodeProperitiesNumberOfBarcodesGroupBox->setGeometry(10, 7, 473, 283);

    int top = FirstTop;
    // Each placed control takes the current top and pushes it down one row: the first sits at 15,
    // the seventh at 15 + 6 * 30 = 195 and the last switch at 15 + 8 * 30 = 255, inside the
    // 283-high group box.
    const auto place = [&](TZEB_CfgBase* control, const char* name, const char* path) {
        control->setObjectName(name);
        control->move(ControlLeft, top);
        top += RowStep;
        bindings_.push_back({Adopt(control), path});
    };
    const auto numeric = [&](const char* name, const char* path) {
        auto* control = new TZEB_CfgNumeric(CodeProperitiesNumberOfBarcodesGroupBox);
        control->SetCmpLabelSize(288);
        // The input field fills what the 288-wide label leaves of the row: 459 - 288 - 21 = 150.
        control->SetCmpComponentSize(ControlWidth - 288 - 21);
        control->SetCmpComponentHeight(25);
        place(control, name, path);
        return control;
    };
    const auto bit = [&](const char* name, const char* path) {
        auto* control = new TZEB_CfgBit(CodeProperitiesNumberOfBarcodesGroupBox);
        control->SetCmpLabelPosition(lpRight);
        control->SetCmpLabelSize(415);
        place(control, name, path);
        return control;
    };
    QuitZoneSize = numeric("QuitZoneSize", "decode.property.ptx_quiet_zone_size");
    MaxElementRelation = numeric("MaxElementRelation", "decode.property.max_element_relation");
    MaxWidthVariation = numeric("MaxWidthVariation", "decode.property.scn_max_width_variation");
    MaxInterCharacterGap = numeric("MaxInterCharacterGap", "decode.property.scn_max_inter_char_gap");
    ScansBetweenLabels = numeric("ScansBetweenLabels", "decode.property.scans_between_labels");
    PatternPositionTolerance = numeric("PatternPositionTolerance", "decode.property.pattern_position_tolerance");
    EqualScans = numeric("EqualScans", "decode.property.equal_decode_result");
    NoTimeCorrelation = bit("NoTimeCorrelation", "decode.property.no_time_correlation");
    NoPosittionCorrelation = bit("NoPosittionCorrelation", "decode.property.no_position_correlation");
}

void TGraphicConfigDXR60CodePropertyForm::InitControlExecute(QObject*)
{
    try {
        ApplyCaptions({{this, "CONFIGURATION", "decode.property"}});
        InitButtonCaptions();
        // Bindings run in the order the constructor recorded them, so a throw from one skips every
        // binding after it.
        BindControls(bindings_);
    } catch (...) {
        // The controls after a failed binding stay unbound.
    }
}
