/*
 * Lays out two reference code boxes of three compare rows each, the teach-in box, and two controls
 * placed straight on the form. It fills bindings_ with seventeen control and path rows, and pairs_
 * with six checkbox and mode list links. The first showing applies captions, binds the controls in
 * table order, then enables each mode list from its checkbox. Every edit repeats that last step
 * for all six pairs.
 */
#include "tgraphicconfigdxr60referencecodepropertyform.h"

#include "captiontable.h"
#include "dxr5xreferencecodelogic.h"
#include "langtext.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgchar.h"
#include "tzeb_cfgcombo.h"

#include <QFrame>
#include <QGroupBox>

#include <tuple>

namespace {

constexpr int BoxLeft = 10;
constexpr int BoxWidth = 522;
constexpr int CodeBoxHeight = 110;
constexpr int FirstRow = 20;
constexpr int RowStep = 30;
constexpr int ComboLeft = 250;

// The aspects of a comparison: the flag and the mode of each, in commit order.
constexpr std::array<std::array<const char*, 2>, 3> Aspects{{
    {"compare_type", "type_mode"},
    {"compare_length", "length_mode"},
    {"compare_info", "info_mode"},
}};

QGroupBox* GroupBox(QWidget* parent, const char* name, int top, int height)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    box->setGeometry(BoxLeft, top, BoxWidth, height);
    return box;
}

QFrame* BevelLine(QWidget* parent, const char* name, int top)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(BoxLeft, top, BoxWidth, 2);
    return line;
}

template <class Control>
Control* Sized(QWidget* parent, const QString& name, int left, int top, int labelSize, int componentSize)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->SetCmpLabelSize(labelSize);
    control->SetCmpComponentSize(componentSize);
    // Every control made here gets a component height of 25, whatever its widths.
    control->SetCmpComponentHeight(25);
    control->move(left, top);
    return control;
}

} // namespace

TGraphicConfigDXR60ReferenceCodePropertyForm::TGraphicConfigDXR60ReferenceCodePropertyForm(QWidget* parent)
    : TPropertyDialogBase(parent, QStringLiteral("Reference code - Properties"), QSize(542, 483))
{
    setObjectName("GraphicConfigDXR60ReferenceCodePropertyForm");
    // The three boxes sit at 8, 126 and 244, each 110 high with an 8-pixel gap between them.
    ReferenceCodePropertyRef1GroupBox = GroupBox(this, "ReferenceCodePropertyRef1GroupBox", 8, CodeBoxHeight);
    ReferenceCodePropertyRef2GroupBox = GroupBox(this, "ReferenceCodePropertyRef2GroupBox", 126, CodeBoxHeight);
    ReferenceCodePropertyTeachInCommand = GroupBox(this, "ReferenceCodePropertyTeachInCommand", 244, CodeBoxHeight);
    // The bevels follow the last box (which ends at 354), and each of the two controls below them
    // sits 7 pixels under its bevel, at 369 and 409.
    Bevel2 = BevelLine(this, "Bevel2", 362);
    Bevel1 = BevelLine(this, "Bevel1", 402);

    const auto bind = [this](TZEB_CfgBase* control, const std::string& path) {
        bindings_.push_back({Adopt(control), path});
    };
    std::array<TZEB_CfgBit*, 6> flags{};
    std::array<TZEB_CfgCombo*, 6> modes{};
    for (int code = 1; code <= 2; ++code) {
        QGroupBox* box = code == 1 ? ReferenceCodePropertyRef1GroupBox : ReferenceCodePropertyRef2GroupBox;
        const QString prefix = QStringLiteral("ReferenceCode%1ComparisionModeCode").arg(code);
        static constexpr std::array<const char*, 3> aspectNames{"Type", "Length", "Info"};
        for (std::size_t a = 0; a < Aspects.size(); ++a) {
            const int top = FirstRow + static_cast<int>(a) * RowStep;
            // Flat index i = (code - 1) * 3 + a; for example, code 2 with length (a = 1) gives 4.
            const std::size_t i = static_cast<std::size_t>(code - 1) * Aspects.size() + a;
            // Names join prefix, aspect and suffix, as in
            // ReferenceCode2ComparisionModeCodeLengthEnabled; the checkbox sits at x = 8 with its
            // label on the right and the mode list at x = 250, both on rows 20, 50 and 80.
            flags[i] = Sized<TZEB_CfgBit>(box, prefix + aspectNames[a] + "Enabled", 8, top, 200, 17);
            flags[i]->SetCmpLabelPosition(lpRight);
            modes[i] = Sized<TZEB_CfgCombo>(box, prefix + aspectNames[a], ComboLeft, top, 100, 140);
            // Each flag is bound just before its mode: code 1 type, length and info, then code 2,
            // giving twelve rows before the five teach-in and output rows.
            bind(flags[i], RefCodeComparePath(code, Aspects[a][0]));
            bind(modes[i], RefCodeComparePath(code, Aspects[a][1]));
            // pairs_ keeps the flag and mode link that DisplayValuesExecute walks.
            pairs_[i] = {flags[i], modes[i]};
        }
    }
    // Copies the arrays into the named members in index order: 0 to 2 belong to code 1, and 3 to 5
    // to code 2.
    std::tie(ReferenceCode1ComparisionModeCodeTypeEnabled, ReferenceCode1ComparisionModeCodeLengthEnabled,
             ReferenceCode1ComparisionModeCodeInfoEnabled, ReferenceCode2ComparisionModeCodeTypeEnabled,
             ReferenceCode2ComparisionModeCodeLengthEnabled, ReferenceCode2ComparisionModeCodeInfoEnabled) =
        std::tuple(flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]);
    std::tie(ReferenceCode1ComparisionModeCodeType, ReferenceCode1ComparisionModeCodeLength,
             ReferenceCode1ComparisionModeCodeInfo, ReferenceCode2ComparisionModeCodeType,
             ReferenceCode2ComparisionModeCodeLength, ReferenceCode2ComparisionModeCodeInfo) =
        std::tuple(modes[0], modes[1], modes[2], modes[3], modes[4], modes[5]);

    QGroupBox* teachIn = ReferenceCodePropertyTeachInCommand;
    ReferenceCodePropertyTeachInActivationCommand =
        Sized<TZEB_CfgChar>(teachIn, "ReferenceCodePropertyTeachInActivationCommand", 8, FirstRow, 250, 200);
    ReferenceCodePropertyTeachInDeactivationCommand = Sized<TZEB_CfgChar>(
        teachIn, "ReferenceCodePropertyTeachInDeactivationCommand", 8, FirstRow + RowStep, 250, 200);
    ReferenceCodePropertyTeachInMode =
        Sized<TZEB_CfgCombo>(teachIn, "ReferenceCodePropertyTeachInMode", 8, FirstRow + 2 * RowStep, 250, 200);
    ReferenceCodePropertyDontCareCharacter =
        Sized<TZEB_CfgChar>(this, "ReferenceCodePropertyDontCareCharacter", BoxLeft + 8, 369, 250, 200);
    ReferenceCodePropertyOutputMode =
        Sized<TZEB_CfgCombo>(this, "ReferenceCodePropertyOutputMode", BoxLeft + 8, 409, 250, 200);
    // One prefix serves all five remaining paths, and it matches the teach-in box's caption key.
    const std::string properties = "reference_code.prororties.";
    bind(ReferenceCodePropertyTeachInActivationCommand, properties + "teach_in.activate_teach_in_character");
    bind(ReferenceCodePropertyTeachInDeactivationCommand, properties + "teach_in.deactivate_teach_in_character");
    bind(ReferenceCodePropertyTeachInMode, properties + "teach_in.save_mode");
    bind(ReferenceCodePropertyDontCareCharacter, properties + "dont_care_character");
    bind(ReferenceCodePropertyOutputMode, properties + "output_mode.switches");
}

void TGraphicConfigDXR60ReferenceCodePropertyForm::InitExecute(QObject* sender)
{
    InitLanguageExecute(sender);
    InitControlExecute(sender);
    // Runs last, so the mode lists' enabled state follows the values the boxes hold after binding.
    DisplayValuesExecute(sender);
}

void TGraphicConfigDXR60ReferenceCodePropertyForm::InitLanguageExecute(QObject*)
{
    // Without language texts the window keeps the constructor's title and no caption changes.
    if (!LangTextsExist())
        return;
    // The title joins two language texts with " - " between them.
    setWindowTitle(LangText("CONFIGURATION", "reference_code") + QStringLiteral(" - ") +
                   LangText("CONFIGURATION", "decode.property"));
    ApplyCaptions({{ReferenceCodePropertyRef1GroupBox, "CONFIGURATION", "reference_code.code1"},
                   {ReferenceCodePropertyRef2GroupBox, "CONFIGURATION", "reference_code.code2"},
                   {ReferenceCodePropertyTeachInCommand, "CONFIGURATION", "reference_code.prororties.teach_in"}});
    InitButtonCaptions();
}

void TGraphicConfigDXR60ReferenceCodePropertyForm::InitControlExecute(QObject*)
{
    try {
        // Binding stops at the first failure, but InitExecute still goes on to
        // DisplayValuesExecute for all six pairs.
        BindControls(bindings_);
    } catch (...) {
        // The controls after a path the layout lacks stay unbound; the dialog still opens.
    }
}

void TGraphicConfigDXR60ReferenceCodePropertyForm::DisplayValuesExecute(QObject*)
{
    for (const Pair& pair : pairs_)
        pair.mode->setEnabled(pair.enabled->CmpValueActual());
}

void TGraphicConfigDXR60ReferenceCodePropertyForm::EditStep(TZEB_CfgBase*)
{
    // Recomputes all six pairs, whichever control changed.
    DisplayValuesExecute(nullptr);
}
