/*
 * Builds the output formatter dialog for either model variant. It sizes the window and the outer
 * box from the channel choice, then records each control with its layout path in bindings_. The
 * first showing sets captions, binds the controls in table order and applies the rule that the
 * equal output length is editable only in the equal length mode. Every later edit applies that
 * rule again. The DXR52 variant differs only in having no channel combo, no channel row and one
 * binding fewer.
 */
#include "tgraphicconfigdxr60outputpropertyform.h"

#include "captiontable.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgchar.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>

namespace {

constexpr int ClientWidth = 672;
constexpr int ClientHeight = 538;
constexpr int ChannelRowHeight = 30;
constexpr int Gap = 6;
constexpr int Inset = 8;
constexpr int GroupWidth = 640;
constexpr int RowStep = 28;
constexpr int FirstRow = 18;
constexpr int CharacterColumn = 314;

QGroupBox* Group(QWidget* parent, const char* name, int top, int height)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    box->setGeometry(Inset, top, GroupWidth, height);
    return box;
}

template <class Control>
Control* Place(QWidget* parent, const char* name, int left, int top)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->move(left, top);
    return control;
}

TZEB_CfgCombo* Combo(QWidget* parent, const char* name, int row)
{
    auto* combo = Place<TZEB_CfgCombo>(parent, name, Inset, FirstRow + row * RowStep);
    combo->SetCmpLabelSize(250);
    combo->SetCmpComponentSize(350);
    return combo;
}

TZEB_CfgChar* Character(QWidget* parent, const char* name, int column, int row)
{
    auto* character = Place<TZEB_CfgChar>(parent, name, Inset + column * CharacterColumn, FirstRow + row * RowStep);
    character->SetCmpLabelSize(160);
    character->SetCmpComponentSize(120);
    return character;
}

} // namespace

TGraphicConfigDXR60OutputPropertyForm::TGraphicConfigDXR60OutputPropertyForm(QWidget* parent, Channel channel)
    : TPropertyDialogBase(parent, QStringLiteral("Output properties"),
                          QSize(ClientWidth, ClientHeight + (channel == Channel::Present ? ChannelRowHeight : 0)))
{
    setObjectName(channel == Channel::Present ? "GraphicConfigDXR60OutputPropertyForm"
                                              : "GraphicConfigDXR52OutputPropertyForm");
    // With the channel the general box holds two rows and is 20 + 30 * 2 = 80 pixels high; without
    // it, it is 50, and the window is 30 shorter by the same row.
    const int generalRows = channel == Channel::Present ? 2 : 1;
    const int generalHeight = 20 + ChannelRowHeight * generalRows;
    // Eight mode rows of 28 plus 24 give 248; four character rows give 4 * 28 + 24 = 136.
    const int modesHeight = 8 * RowStep + 24;
    const int charactersHeight = 4 * RowStep + 24;
    GroupBox5 = new QGroupBox(this);
    GroupBox5->setObjectName("GroupBox5");
    // The outer box fits the three groups and their gaps: 12 + 80 + 6 + 248 + 6 + 136 + 8 = 496
    // high with the channel and 466 without, inside a client area of 568 or 538; its width is 672
    // - 16 = 656.
    GroupBox5->setGeometry(Inset, Inset, ClientWidth - 2 * Inset,
                           12 + generalHeight + Gap + modesHeight + Gap + charactersHeight + Inset);
    GeneralGroupBox = Group(GroupBox5, "GeneralGroupBox", 12, generalHeight);
    // QRect::bottom() is top + height - 1, so the + 1 restores the true lower edge; with the
    // channel the modes box starts at 12 + 80 + 6 = 98.
    ModesGroupBox = Group(GroupBox5, "ModesGroupBox", GeneralGroupBox->geometry().bottom() + 1 + Gap, modesHeight);
    CharacterGroupBox =
        Group(GroupBox5, "CharacterGroupBox", ModesGroupBox->geometry().bottom() + 1 + Gap, charactersHeight);

    // The channel stands above the different-only switch.
    int generalTop = 14;
    // Without the channel the combo is never made and stays null, and the switch takes the first
    // row at 14 instead of 44.
    if (channel == Channel::Present) {
        GeneralOutputChanal = Place<TZEB_CfgCombo>(GeneralGroupBox, "GeneralOutputChanal", Inset, generalTop);
        GeneralOutputChanal->SetCmpLabelSize(250);
        GeneralOutputChanal->SetCmpComponentSize(350);
        generalTop += ChannelRowHeight;
    }
    GeneralOutputDifferentOnly = Place<TZEB_CfgBit>(GeneralGroupBox, "GeneralOutputDifferentOnly", Inset, generalTop);
    GeneralOutputDifferentOnly->SetCmpLabelPosition(lpRight);

    ModeMessageCompute = Combo(ModesGroupBox, "ModeMessageCompute", 0);
    ModeQuality = Combo(ModesGroupBox, "ModeQuality", 1);
    ModeSeparator = Combo(ModesGroupBox, "ModeSeparator", 2);
    ModeAddressAdjustMode = Combo(ModesGroupBox, "ModeAddressAdjustMode", 3);
    ModeOutputLength = Combo(ModesGroupBox, "ModeOutputLength", 4);
    // The length sits right below the mode it depends on.
    GeneralOutputLength = Place<TZEB_CfgNumeric>(ModesGroupBox, "GeneralOutputLength", Inset, FirstRow + 5 * RowStep);
    GeneralOutputLength->SetCmpLabelSize(252);
    GeneralOutputLength->SetCmpComponentSize(70);
    ModeLabelOutputMode = Combo(ModesGroupBox, "ModeLabelOutputMode", 6);
    ModeLabelDirection = Combo(ModesGroupBox, "ModeLabelDirection", 7);

    // Two columns of four: column 0 at x = 8 and column 1 at 8 + 314 = 322, with rows at 18, 46,
    // 74 and 102.
    CharacterTitleHeader1 = Character(CharacterGroupBox, "CharacterTitleHeader1", 0, 0);
    CharacterTitleHeader2 = Character(CharacterGroupBox, "CharacterTitleHeader2", 0, 1);
    CharacterLabelHeader1 = Character(CharacterGroupBox, "CharacterLabelHeader1", 0, 2);
    CharacterLabelHeader2 = Character(CharacterGroupBox, "CharacterLabelHeader2", 0, 3);
    CharacterSeparator = Character(CharacterGroupBox, "CharacterSeparator", 1, 0);
    CharacterNoRead = Character(CharacterGroupBox, "CharacterNoRead", 1, 1);
    CharacterGoodRead = Character(CharacterGroupBox, "CharacterGoodRead", 1, 2);
    CharacterBussy = Character(CharacterGroupBox, "CharacterBussy", 1, 3);

    // Binding and commit order.
    const auto row = [this](TZEB_CfgBase* control, const char* path) { bindings_.push_back({Adopt(control), path}); };
    // Only the model with a channel binds it, giving 18 rows against 17 without.
    if (GeneralOutputChanal)
        row(GeneralOutputChanal, "output.output_chanel");
    // The length is bound ahead of the switch and the modes, unlike its place on screen.
    row(GeneralOutputLength, "output.equal_length_value");
    row(GeneralOutputDifferentOnly, "output.diferent_result_output");
    row(ModeMessageCompute, "output.formatter_modes.message_length_mode");
    row(ModeQuality, "output.formatter_modes.quality_mode");
    row(ModeSeparator, "output.formatter_modes.single_separator_char_mode");
    row(ModeAddressAdjustMode, "output.formatter_modes.align_address_mode");
    row(ModeOutputLength, "output.formatter_modes.output_length_mode");
    row(ModeLabelOutputMode, "output.formatter_modes.label_output");
    row(ModeLabelDirection, "output.formatter_modes.label_direction");
    row(CharacterTitleHeader1, "output.formatter_characters.output_header_token1");
    row(CharacterTitleHeader2, "output.formatter_characters.output_header_token2");
    row(CharacterLabelHeader1, "output.formatter_characters.label_header_token1");
    row(CharacterLabelHeader2, "output.formatter_characters.label_header_token2");
    row(CharacterSeparator, "output.formatter_characters.label_separater_token");
    row(CharacterNoRead, "output.formatter_characters.bad_read_char");
    row(CharacterGoodRead, "output.formatter_characters.good_read_char");
    row(CharacterBussy, "output.formatter_characters.busy_char");
}

void TGraphicConfigDXR60OutputPropertyForm::InitExecute(QObject* sender)
{
    // Captions are set before any control is bound.
    InitLanguageExecute(sender);
    InitControlExecute(sender);
}

void TGraphicConfigDXR60OutputPropertyForm::InitLanguageExecute(QObject*)
{
    ApplyCaptions({{this, "CONFIGURATION", "decode.property"},
                   {ModesGroupBox, "CONFIGURATION", "output.formatter_modes"},
                   {CharacterGroupBox, "CONFIGURATION", "output.formatter_characters"}});
    InitButtonCaptions();
}

void TGraphicConfigDXR60OutputPropertyForm::InitControlExecute(QObject*)
{
    try {
        for (const TBinding& binding : bindings_) {
            BindControl(*binding.control, binding.path);
            // Only the switch gets the 400-wide label, and only once it is bound; if an earlier
            // binding throws, it keeps its previous label size.
            if (binding.control == GeneralOutputDifferentOnly)
                GeneralOutputDifferentOnly->SetCmpLabelSize(400);
        }
    } catch (...) {
        // The controls after the one that failed stay unbound.
    }
    // Re-reading raises no change, so the rule is applied to the values as read.
    DisplayParameterExecute(nullptr);
}

void TGraphicConfigDXR60OutputPropertyForm::DisplayParameterExecute(QObject*)
{
    // A mode value equal to EqualLengthMode enables the field, and every other value disables it.
    GeneralOutputLength->setEnabled(ModeOutputLength->CmpValueActual() == EqualLengthMode);
}

void TGraphicConfigDXR60OutputPropertyForm::EditStep(TZEB_CfgBase*)
{
    // Any edited control, not just the mode, reruns the check, so after each edit the field's
    // state matches the mode.
    DisplayParameterExecute(nullptr);
}
