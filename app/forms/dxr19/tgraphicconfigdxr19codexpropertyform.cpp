/*
 * Builds a code-type-dependent properties dialog. The constructor makes every group and control
 * once, adopted but unbound. InitControlExecute hides all groups and asks DXR19CodeProperties for
 * the layout of CodeType, reading the 2/5 length mode first for type 1. It then sizes the general
 * group, stacks each listed group below it and binds the controls to the row's paths. Finally it
 * sizes the dialog and chains the tab order. CommitOrder returns the controls in the order they
 * were bound.
 */
#include "tgraphicconfigdxr19codexpropertyform.h"

#include "captiontable.h"
#include "formbindings.h"
#include "parameterstate.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"
#include "tzeb_cfgradiogroup.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

constexpr int GroupLeft = 10;
constexpr int GroupTop = 7;
constexpr int GroupWidth = 435;
constexpr int GroupGap = 9;
// The buttons' room below the last group.
constexpr int BottomMargin = 70;
constexpr int LabelWidth = 230;
constexpr int NumberWidth = 70;
constexpr int ComboWidth = 160;
constexpr int FirstRow = 16;
constexpr int RowStep = 28;

// Row(0) = 16, Row(1) = 44, Row(2) = 72, and so on in steps of 28.
constexpr int Row(int n)
{
    return FirstRow + n * RowStep;
}

// The widgets of a group the keyboard reaches, in the order they were made.
std::vector<QWidget*> Focusable(QWidget* box)
{
    // findChildren searches all descendants. isHidden is true only for widgets hidden themselves,
    // so controls inside a hidden group still count, while controls hidden with setVisible(false)
    // do not.
    std::vector<QWidget*> widgets;
    for (QWidget* child : box->findChildren<QWidget*>())
        if ((child->focusPolicy() & Qt::TabFocus) && !child->isHidden())
            widgets.push_back(child);
    return widgets;
}

} // namespace

TGraphicConfigDXR19CodeXPropertyForm::TGraphicConfigDXR19CodeXPropertyForm(QWidget* parent)
    : TDXR19PropertyDialog(parent, "GraphicConfigDXR19CodeXPropertyForm", QStringLiteral("Code Properties"),
                           QSize(454, 523))
{
    int top = GroupTop;
    // These positions are only a start; InitControlExecute sets every group's geometry again.
    const auto group = [this, &top](const char* name, int height) {
        QGroupBox* box = Group(this, name, {GroupLeft, top, GroupWidth, height});
        top += height + GroupGap;
        return box;
    };
    // Made and adopted here; bound only when the code type shows them.
    const auto make = [this](auto* control, const char* name, int y, int labelSize, int componentSize) {
        control->setObjectName(name);
        control->SetCmpLabelSize(labelSize);
        if (componentSize > 0)
            control->SetCmpComponentSize(componentSize);
        control->move(8, y);
        return Adopt(control);
    };
    const auto bit = [&make](QGroupBox* box, const char* name, int y) {
        TZEB_CfgBit* control = make(new TZEB_CfgBit(box), name, y, 380, 0);
        control->SetCmpLabelPosition(lpRight);
        return control;
    };
    const auto number = [&make](QGroupBox* box, const char* name, int y) {
        return make(new TZEB_CfgNumeric(box), name, y, LabelWidth, NumberWidth);
    };
    const auto combo = [&make](QGroupBox* box, const char* name, int y, int labelSize = LabelWidth) {
        return make(new TZEB_CfgCombo(box), name, y, labelSize, ComboWidth);
    };

    GeneralPropertyGroupBox = group("GeneralPropertyGroupBox", 85);
    GeneralPropertyChecksumTransmition = bit(GeneralPropertyGroupBox, "GeneralPropertyChecksumTransmition", 12);
    // The radio group gets no label and a 400-wide component, and move(4, 35) overrides the x of 8
    // that make set.
    GeneralPropertySmartDecoder =
        make(new TZEB_CfgRadioGroup(GeneralPropertyGroupBox), "GeneralPropertySmartDecoder", 35, 0, 400);
    GeneralPropertySmartDecoder->SetCmpComponentHeight(44);
    GeneralPropertySmartDecoder->SetCmpRadioGroupColumn(2);
    GeneralPropertySmartDecoder->move(4, 35);

    PropertiesEqualScansGroupBox = group("PropertiesEqualScansGroupBox", 42);
    PropertiesEqualScans = number(PropertiesEqualScansGroupBox, "PropertiesEqualScans", 12);
    PropertiesModeGroupBox = group("PropertiesModeGroupBox", 42);
    PropertiesMode = combo(PropertiesModeGroupBox, "PropertiesMode", 12);

    PropertiesCode2_5GroupBox = group("PropertiesCode2_5GroupBox", 70);
    PropertiesCode2_5TransmitZero = bit(PropertiesCode2_5GroupBox, "PropertiesCode2_5TransmitZero", 12);
    PropertiesCode2_5ClassRestriction = number(PropertiesCode2_5GroupBox, "PropertiesCode2_5ClassRestriction", 38);
    const QWidget* restriction = PropertiesCode2_5ClassRestriction;
    Unit(PropertiesCode2_5GroupBox, "PropertiesCode2_5ClassRestrictionUnit", "%",
         restriction->x() + restriction->width() + 6, 42);

    // The fixed BCC combos and the equal-scans fields take one Row each, so row n sits at 16 +
    // 28n.
    PropertiesCode2_5FixBCCGroupBox = group("PropertiesCode2_5FixBCCGroupBox", 188);
    for (size_t n = 0; n < PropertiesCode2_5FixBCC.size(); ++n) {
        const std::string name = "PropertiesCode2_5FixBCC" + std::to_string(n + 1);
        PropertiesCode2_5FixBCC[n] = combo(PropertiesCode2_5FixBCCGroupBox, name.c_str(), Row(int(n)));
    }
    PropertiesCode2_5FixEqualScansGroupBox = group("PropertiesCode2_5FixEqualScansGroupBox", 160);
    for (size_t n = 0; n < PropertiesCode2_5FixEqualScans.size(); ++n) {
        const std::string name = "PropertiesCode2_5FixEqualScans" + std::to_string(n + 1);
        PropertiesCode2_5FixEqualScans[n] = number(PropertiesCode2_5FixEqualScansGroupBox, name.c_str(), Row(int(n)));
    }

    PropertiesCode39GroupBox = group("PropertiesCode39GroupBox", 100);
    PropertiesCode39TransmitStartStop = bit(PropertiesCode39GroupBox, "PropertiesCode39TransmitStartStop", 12);
    PropertiesCode39CharacterMode = combo(PropertiesCode39GroupBox, "PropertiesCode39CharacterMode", 38);
    PropertiesCode39OutputMode = combo(PropertiesCode39GroupBox, "PropertiesCode39OutputMode", 66);

    PropertiesCodabarGroupBox = group("PropertiesCodabarGroupBox", 90);
    PropertiesCodabarStartStopIdent = bit(PropertiesCodabarGroupBox, "PropertiesCodabarStartStopIdent", 12);
    PropertiesCodabarStartStopOutput = bit(PropertiesCodabarGroupBox, "PropertiesCodabarStartStopOutput", 34);
    // The BCC mode combo uses a 200-wide label instead of 230.
    PropertiesCodabarBccMode = combo(PropertiesCodabarGroupBox, "PropertiesCodabarBccMode", 58, 200);
}

// Maps each code group to its box. A value outside the listed cases yields nullptr.
QGroupBox* TGraphicConfigDXR19CodeXPropertyForm::Box(TDXR19CodeGroup group) const
{
    switch (group) {
    case TDXR19CodeGroup::EqualScans:
        return PropertiesEqualScansGroupBox;
    case TDXR19CodeGroup::Mode:
        return PropertiesModeGroupBox;
    case TDXR19CodeGroup::Code2_5:
        return PropertiesCode2_5GroupBox;
    case TDXR19CodeGroup::FixBCC:
        return PropertiesCode2_5FixBCCGroupBox;
    case TDXR19CodeGroup::FixEqualScans:
        return PropertiesCode2_5FixEqualScansGroupBox;
    case TDXR19CodeGroup::Code39:
        return PropertiesCode39GroupBox;
    case TDXR19CodeGroup::Codabar:
        return PropertiesCodabarGroupBox;
    }
    return nullptr;
}

// InitControlExecute binds row.paths by index, so each list's order here must match the path order
// that DXR19CodeProperties gives.
std::vector<TZEB_CfgBase*> TGraphicConfigDXR19CodeXPropertyForm::Controls(TDXR19CodeGroup group) const
{
    switch (group) {
    case TDXR19CodeGroup::EqualScans:
        return {PropertiesEqualScans};
    case TDXR19CodeGroup::Mode:
        return {PropertiesMode};
    case TDXR19CodeGroup::Code2_5:
        return {PropertiesCode2_5TransmitZero, PropertiesCode2_5ClassRestriction};
    case TDXR19CodeGroup::FixBCC:
        return {PropertiesCode2_5FixBCC.begin(), PropertiesCode2_5FixBCC.end()};
    case TDXR19CodeGroup::FixEqualScans:
        return {PropertiesCode2_5FixEqualScans.begin(), PropertiesCode2_5FixEqualScans.end()};
    case TDXR19CodeGroup::Code39:
        return {PropertiesCode39TransmitStartStop, PropertiesCode39CharacterMode, PropertiesCode39OutputMode};
    case TDXR19CodeGroup::Codabar:
        return {PropertiesCodabarStartStopIdent, PropertiesCodabarStartStopOutput, PropertiesCodabarBccMode};
    }
    return {};
}

void TGraphicConfigDXR19CodeXPropertyForm::ReadLengthMode()
{
    // Without the parameter, LengthMode keeps its previous value.
    const VlCfgConfigLayout::Parameter* mode = FindParameterByPath("OEM_DECODE.C2_5.LENGTH_MODE");
    if (!mode)
        return;
    try {
        LengthMode = ActualNumber(*mode);
    } catch (...) {
        // A value that is no number leaves the mode as it was.
    }
}

void TGraphicConfigDXR19CodeXPropertyForm::InitControlExecute(QObject*)
{
    // Clearing here makes a second init rebuild the lists instead of adding to them.
    bound_.clear();
    bindings_.clear();
    try {
        InitButtonCaptions();
        // Only direct children are hidden, so every group stays hidden unless the chosen layout
        // lists it.
        for (QGroupBox* box : findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
            box->hide();
        // Only code type 1 reads the length mode; for other types LengthMode keeps whatever it
        // held.
        if (CodeType == 1)
            ReadLengthMode();
        const std::optional<TDXR19CodeProperties> properties = DXR19CodeProperties(CodeType, LengthMode);
        // An unknown code type leaves every group hidden and nothing bound.
        if (!properties)
            return;
        ApplyCaptions({{this, "CONFIGURATION", properties->captionKey}});
        // The push order into bound_ is the order that CommitOrder returns.
        const auto bind = [this](TZEB_CfgBase* control, const std::string& path) {
            bindings_.push_back({control, path});
            BindControl(*control, path);
            bound_.push_back(control);
        };

        // A negative top in the returned layout means that part is left out. The group height
        // comes from the same call.
        const TDXR19GeneralGroupLayout general =
            DXR19GeneralGroupLayout(!properties->checkDigit.empty(), !properties->decoder.empty());
        GeneralPropertyGroupBox->setGeometry(GroupLeft, GroupTop, GroupWidth, general.height);
        GeneralPropertyGroupBox->show();
        GeneralPropertyChecksumTransmition->setVisible(general.checkDigitTop >= 0);
        GeneralPropertySmartDecoder->setVisible(general.decoderTop >= 0);
        if (general.checkDigitTop >= 0) {
            GeneralPropertyChecksumTransmition->move(GeneralPropertyChecksumTransmition->x(), general.checkDigitTop);
            bind(GeneralPropertyChecksumTransmition, properties->checkDigit);
        }
        if (general.decoderTop >= 0) {
            GeneralPropertySmartDecoder->move(GeneralPropertySmartDecoder->x(), general.decoderTop);
            bind(GeneralPropertySmartDecoder, properties->decoder);
        }

        // Tab order starts with the general group's reachable widgets.
        std::vector<QWidget*> keyboard = Focusable(GeneralPropertyGroupBox);
        QGroupBox* last = nullptr;
        for (const TDXR19CodeGroupRow& row : properties->groups) {
            QGroupBox* box = Box(row.group);
            // The first row goes under the general group, at its bottom plus 9; each later row
            // goes under the row before it.
            const QGroupBox* above = last ? last : GeneralPropertyGroupBox;
            box->setGeometry(GroupLeft, above->y() + above->height() + GroupGap, GroupWidth, row.height);
            // The title is cleared so that a row with no caption key shows none, rather than an
            // earlier caption.
            box->setTitle(QString());
            if (!row.captionKey.empty())
                ApplyCaptions({{box, "CONFIGURATION", row.captionKey}});
            box->show();
            const std::vector<TZEB_CfgBase*> controls = Controls(row.group);
            // Controls beyond the row's path count are hidden; for example, a FixBCC row with two
            // paths shows only the first two combos.
            for (size_t i = 0; i < controls.size(); ++i)
                controls[i]->setVisible(i < row.paths.size());
            for (size_t i = 0; i < controls.size() && i < row.paths.size(); ++i)
                bind(controls[i], row.paths[i]);
            const std::vector<QWidget*> reached = Focusable(box);
            keyboard.insert(keyboard.end(), reached.begin(), reached.end());
            last = box;
        }
        // With no rows, the dialog keeps its height and the tab order stays unchanged.
        if (!last)
            return;
        // For example, a last group at y 200 that is 100 high makes the dialog 370 high.
        SetDialogHeight(last->y() + last->height() + BottomMargin);
        // The buttons come after the last group.
        keyboard.insert(keyboard.end(), {ButtonOK, ButtonCancel, ButtonHelp});
        // Each widget is chained to the next, so the keyboard runs down the groups and then to OK,
        // Cancel and Help.
        for (size_t i = 1; i < keyboard.size(); ++i)
            setTabOrder(keyboard[i - 1], keyboard[i]);
    } catch (...) {
        // The groups after a failed binding stay hidden and unbound.
    }
}

// The order is the general check digit and decoder first, then each row's controls in group order.
std::vector<TZEB_CfgBase*> TGraphicConfigDXR19CodeXPropertyForm::CommitOrder() const
{
    return bound_;
}
