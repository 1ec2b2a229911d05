/*
 * Builds the per-code-type property dialog with every group box a code type might need. On
 * initialisation it shows and binds only the boxes that the code type table row for CodeType
 * names, stacks them from the top and sizes the dialog to fit. The table row decides what is
 * bound, while CommitOrder picks the controls to write from its own hand-kept switch over
 * CodeType. The two must agree for a setting to be both shown and written.
 */
#include "tgraphicconfigdxr60codexpropertyform.h"

#include "captiontable.h"
#include "dxr5xcodetypes.h"
#include "langtext.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int GroupLeft = 10;
constexpr int GroupWidth = 470;
// Stacked group boxes keep this gap; the dialog ends this far below the last one.
constexpr int GroupGap = 9;
constexpr int BottomMargin = 70;

QGroupBox* Group(QWidget* parent, const char* name, int top, int height)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    box->setGeometry(GroupLeft, top, GroupWidth, height);
    return box;
}

// Combos sit at x 220 with no label of their own, to the right of the 200-wide plain labels that
// start at x 10.
TZEB_CfgCombo* Combo(QGroupBox* box, const char* name, int top)
{
    auto* combo = new TZEB_CfgCombo(box);
    combo->setObjectName(name);
    // The plain labels beside them carry the captions.
    combo->SetCmpLabelSize(0);
    combo->SetCmpComponentSize(230);
    combo->move(220, top);
    return combo;
}

// Every switch takes the same spot inside its own small group box; only the box is ever moved.
TZEB_CfgBit* Switch(QGroupBox* box, const char* name)
{
    auto* bit = new TZEB_CfgBit(box);
    bit->setObjectName(name);
    bit->SetCmpLabelPosition(lpRight);
    bit->SetCmpLabelSize(400);
    bit->move(10, 12);
    return bit;
}

QLabel* Label(QGroupBox* box, const char* name, const char* text, int top)
{
    auto* label = new QLabel(box);
    label->setObjectName(name);
    SetPlainText(label, QString::fromLatin1(text));
    label->setGeometry(10, top, 200, 17);
    return label;
}

} // namespace

TGraphicConfigDXR60CodeXPropertyForm::TGraphicConfigDXR60CodeXPropertyForm(QWidget* parent)
    : TPropertyDialogBase(parent, QStringLiteral("Code Properties"), QSize(484, 338))
{
    setObjectName("GraphicConfigDXR60CodeXPropertyForm");
    ButtonOK->setText(QStringLiteral("&OK"));
    ButtonCancel->setText(QStringLiteral("&Cancel"));

    GeneralPropertyGroupBox = Group(this, "GeneralPropertyGroupBox", 7, 70);
    GeneralPropertyChecksumTransmitionLabel =
        Label(GeneralPropertyGroupBox, "GeneralPropertyChecksumTransmitionLabel", "Checksum transmition", 18);
    GeneralPropertyChecksumVerificationLabel =
        Label(GeneralPropertyGroupBox, "GeneralPropertyChecksumVerificationLabel", "Checksum verification", 43);
    GeneralPropertyChecksumTransmition =
        Adopt(Combo(GeneralPropertyGroupBox, "GeneralPropertyChecksumTransmition", 12));
    GeneralPropertyChecksumVerification =
        Adopt(Combo(GeneralPropertyGroupBox, "GeneralPropertyChecksumVerification", 37));
    PropertiesCode2_5GroupBox = Group(this, "PropertiesCode2_5GroupBox", 87, 42);
    PropertiesCode2_5BCCMode = Adopt(Combo(PropertiesCode2_5GroupBox, "PropertiesCode2_5BCCMode", 12));
    PropertiesCodabarGroupBox = Group(this, "PropertiesCodabarGroupBox", 136, 40);
    PropertiesCodabarOutputStartStop = Adopt(Switch(PropertiesCodabarGroupBox, "PropertiesCodabarOutputStartStop"));
    PropertiesPharmaGroupBox = Group(this, "PropertiesPharmaGroupBox", 192, 40);
    PropertiesPharmaDirection = Adopt(Switch(PropertiesPharmaGroupBox, "PropertiesPharmaDirection"));
}

void TGraphicConfigDXR60CodeXPropertyForm::InitControlExecute(QObject*)
{
    try {
        ApplyCaptions(
            {{GeneralPropertyChecksumTransmitionLabel, "CONFIGURATION", "decode.property.check_summ_transmition"},
             {GeneralPropertyChecksumVerificationLabel, "CONFIGURATION", "decode.property.check_summ_verification"}});
        InitButtonCaptions();
        // All boxes are hidden first, so a second initialisation with another CodeType leaves no
        // earlier type's box showing.
        for (QGroupBox* box :
             {GeneralPropertyGroupBox, PropertiesCode2_5GroupBox, PropertiesCodabarGroupBox, PropertiesPharmaGroupBox})
            box->hide();
        const TCodeTypeProperties* row = CodeTypeProperties(CodeType);
        // A code type without a table row keeps every box hidden, binds nothing, applies no type
        // caption and leaves the dialog height as it was.
        if (!row)
            return;
        ApplyCaptions({{this, "CONFIGURATION", row->captionKey}});
        GeneralPropertyGroupBox->show();
        BindControl(*GeneralPropertyChecksumTransmition, row->transmission);
        BindControl(*GeneralPropertyChecksumVerification, row->verification);
        const QRect general = GeneralPropertyGroupBox->geometry();
        // The general box's bottom is its top 7 plus its height 70, which gives 77.
        int bottom = general.y() + general.height();
        if (row->further != TCodeTypeProperties::Switch::None) {
            const bool startStop = row->further == TCodeTypeProperties::Switch::StartStop;
            QGroupBox* box = startStop ? PropertiesCodabarGroupBox : PropertiesPharmaGroupBox;
            // The further box is pulled up just below the general one, whatever its designed top:
            // it lands at 77 + 9 = 86, so a 40-high box ends at 126 and the dialog becomes 126 +
            // 70 = 196 high. Without a further box the height is 77 + 70 = 147.
            box->move(box->x(), bottom + GroupGap);
            box->show();
            BindControl(startStop ? *PropertiesCodabarOutputStartStop : *PropertiesPharmaDirection, row->furtherPath);
            bottom = box->y() + box->height();
        }
        SetDialogHeight(bottom + BottomMargin);
    } catch (...) {
        // The controls after a failed binding stay unbound.
    }
}

std::vector<TZEB_CfgBase*> TGraphicConfigDXR60CodeXPropertyForm::CommitOrder() const
{
    std::vector<TZEB_CfgBase*> order{GeneralPropertyChecksumTransmition, GeneralPropertyChecksumVerification};
    // Code types not listed here, including 0, commit no controls at all, whatever
    // InitControlExecute bound for them.
    switch (CodeType) {
    case 2:
    case 7:
    case 10:
    case 12:
        return order;
    case 6:
    case 8:
    case 11:
        order.push_back(PropertiesCodabarOutputStartStop);
        return order;
    case 9:
        order.push_back(PropertiesPharmaDirection);
        return order;
    case 1:
        // Never bound, so it writes nothing.
        order.push_back(PropertiesCode2_5BCCMode);
        return order;
    default:
        return {};
    }
}
