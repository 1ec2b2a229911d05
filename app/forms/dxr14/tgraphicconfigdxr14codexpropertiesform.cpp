/*
 * Builds and runs the dialog for the properties of one code slot's code type. The constructor
 * always creates the check-digit group and the EAN 128 group, and creates the Codabar and UPC
 * groups only when built with codabarAndUpc; without them those widgets stay null and the later
 * steps skip them. InitFormExecute hides every code group, moves them all to one spot under the
 * check-digit group and shows the one CodeType selects. Each control handler writes its record and
 * calls DisplayValuesExecute, which redraws the check-digit boxes and the shown group and enables
 * OK whenever the values differ from the snapshot FormShow takes.
 */
#include "tgraphicconfigdxr14codexpropertiesform.h"

#include "captiontable.h"
#include "elementnumbers.h"
#include "langtext.h"
#include "plaincontrols.h"
#include "qt/guardedslot.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int GroupLeft = 10;
constexpr int GroupWidth = 424;
constexpr int CodeGroupHeight = 40;
// Where the shown code group stands, right below the check-digit group.
constexpr int CodeGroupTop = 83;
// Labels start at 10 and are 330 wide, so they end at 340, just before the box panels at 350.
constexpr int LabelWidth = 330;
constexpr int BoxPanelLeft = 350;

// Places a caption label 4 below top, so its text lines up with a 25-high panel placed at the same
// top.
QLabel* NamedLabel(QWidget* parent, const char* name, int top)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(10, top + 4, LabelWidth, 17);
    return label;
}

} // namespace

// The standard model is built with the Codabar and UPC groups.
TGraphicConfigDXR14CodeXPropertiesForm::TGraphicConfigDXR14CodeXPropertiesForm(QWidget* parent)
    : TGraphicConfigDXR14CodeXPropertiesForm(parent, "GraphicConfigDXR14CodeXPropertiesForm", QSize(443, 223), true)
{}

TGraphicConfigDXR14CodeXPropertiesForm::TGraphicConfigDXR14CodeXPropertiesForm(QWidget* parent, const char* objectName,
                                                                               QSize size, bool codabarAndUpc)
    : TValueDialogBase(parent, objectName, QStringLiteral("Code properties"), size)
{
    // Creates the error panel into the caller's marker, then a check box inside it, sized to a
    // square the height of its size hint, leaving the caption to the separate label.
    const auto box = [this](QWidget* group, const char* name, int top, TStateMarker& panel) {
        panel = AddErrorPanel(group, QString::fromLatin1(name), {BoxPanelLeft, top, 40, 25});
        auto* check = new QCheckBox(panel.panel);
        check->setObjectName(name);
        check->move(18, 4);
        check->resize(check->sizeHint().height(), check->sizeHint().height());
        return check;
    };
    const auto group = [this](const char* name, int top, int height) {
        auto* g = new QGroupBox(this);
        g->setObjectName(name);
        g->setGeometry(GroupLeft, top, GroupWidth, height);
        return g;
    };
    // The check-digit group runs from 9 to 74; the code-group tops given below are replaced with
    // CodeGroupTop by InitFormExecute, so only their heights last.
    CheckSumGroupBox = group("CheckSumGroupBox", 9, 65);
    CheckSumVerificationLabel = NamedLabel(CheckSumGroupBox, "CheckSumVerificationLabel", 8);
    CheckSumVerification = box(CheckSumGroupBox, "CheckSumVerification", 8, CheckSumVerificationErrorPanel);
    CheckSumTransmissionLabel = NamedLabel(CheckSumGroupBox, "CheckSumTransmissionLabel", 35);
    CheckSumTransmission = box(CheckSumGroupBox, "CheckSumTransmission", 35, CheckSumTransmissionErrorPanel);

    CodeEAN128GroupBox = group("CodeEAN128GroupBox", 75, CodeGroupHeight);
    EAN128DataDescriptorOutputEnabledLabel =
        NamedLabel(CodeEAN128GroupBox, "EAN128DataDescriptorOutputEnabledLabel", 8);
    // The EAN 128 row holds two controls: its label is cut to 250 and its box panel moved to 260
    // (ending at 300), which leaves room for the value panel from 320 to 400.
    EAN128DataDescriptorOutputEnabledLabel->setFixedWidth(LabelWidth - 80);
    EAN128DataDescriptorOutputEnabled =
        box(CodeEAN128GroupBox, "EAN128DataDescriptorOutputEnabled", 8, EAN128DataDescriptorOutputEnabledErrorPanel);
    EAN128DataDescriptorOutputEnabledErrorPanel.panel->move(BoxPanelLeft - 90, 8);
    EAN128DataDescriptorOutputValueErrorPanel =
        AddErrorPanel(CodeEAN128GroupBox, QStringLiteral("EAN128DataDescriptorOutputValue"), {320, 8, 80, 25});
    EAN128DataDescriptorOutputValue = new QLineEdit(EAN128DataDescriptorOutputValueErrorPanel.panel);
    EAN128DataDescriptorOutputValue->setObjectName("EAN128DataDescriptorOutputValue");
    EAN128DataDescriptorOutputValue->setGeometry(16, 2, 60, 21);
    InstallDigitFilter(EAN128DataDescriptorOutputValue, 5);
    connect(EAN128DataDescriptorOutputValue, &QLineEdit::textEdited, this,
            [this](const QString& text) { plat::RunGuarded([&] { EAN128DataDescriptorOutputValueChange(text); }); });

    // The check-digit boxes store their limit on every release and keyboard toggle.
    OnBoxReleaseOrToggle(CheckSumVerification, [this] { CheckSumVerificationMouseUp(); });
    OnBoxReleaseOrToggle(CheckSumTransmission, [this] { CheckSumTransmissionMouseUp(); });
    connect(EAN128DataDescriptorOutputEnabled, &QCheckBox::clicked, this,
            [this] { plat::RunGuarded([this] { EAN128DataDescriptorOutputEnabledClick(); }); });
    // Models without Codabar and UPC stop here, so those widgets keep the null they are declared
    // with.
    if (!codabarAndUpc)
        return;

    CodabarGroupBox = group("CodabarGroupBox", 115, CodeGroupHeight);
    CodabarStartStopTransmissionLabel = NamedLabel(CodabarGroupBox, "CodabarStartStopTransmissionLabel", 8);
    CodabarStartStopTransmission =
        box(CodabarGroupBox, "CodabarStartStopTransmission", 8, CodabarStartStopTransmissionErrorPanel);

    UPCGroupBox = group("UPCGroupBox", 155, CodeGroupHeight);
    UPCTransformUPCEToUPCALabel = NamedLabel(UPCGroupBox, "UPCTransformUPCEToUPCALabel", 8);
    UPCTransformUPCEToUPCA = box(UPCGroupBox, "UPCTransformUPCEToUPCA", 8, UPCTransformUPCEToUPCAErrorPanel);

    connect(CodabarStartStopTransmission, &QCheckBox::clicked, this,
            [this] { plat::RunGuarded([this] { CodabarStartStopTransmissionClick(); }); });
    connect(UPCTransformUPCEToUPCA, &QCheckBox::clicked, this,
            [this] { plat::RunGuarded([this] { UPCTransformUPCEToUPCAClick(); }); });
}

const char* TGraphicConfigDXR14CodeXPropertiesForm::CodeTypeKey(int codeType)
{
    // The picker names no Pharmacode and no add-on; this dialog does.
    if (codeType == 9)
        return "decode.code1.type.code_pharma";
    if (codeType == 10)
        return "decode.code1.type.code_ean_add";
    // Other types from 0 to 255 go through ElementNumbers::CaptionKey; a negative one, which an
    // int8_t CodeType can hold, gives null.
    return codeType >= 0 && codeType <= 255 ? ElementNumbers::CaptionKey(static_cast<std::uint8_t>(codeType)) : nullptr;
}

TGraphicConfigDXR14CodeXPropertiesForm::Snapshot TGraphicConfigDXR14CodeXPropertiesForm::Current() const
{
    return {CheckSumVerificationValue.actual, CheckSumTransmissionValue.actual, DataDescriptorValue.actual,
            DescriptorOutputFlag.actual,      CodabarStartStopFlag.actual,      UpcEToUpcAFlag.actual};
}

void TGraphicConfigDXR14CodeXPropertiesForm::FormShow()
{
    // The snapshot is taken before the first display, and that display can clamp the descriptor
    // value, so a clamp at show already enables OK.
    ValuesAtShow = Current();
    InitFormWithActualLanguageExecute();
    InitFormExecute();
    DisplayValuesExecute();
}

void TGraphicConfigDXR14CodeXPropertiesForm::InitFormWithActualLanguageExecute()
{
    RunCaptionStep([this] {
        const char* typeKey = CodeTypeKey(CodeType);
        // With no key the title still carries the separator: " - " followed by the property
        // caption.
        setWindowTitle((typeKey ? LangText("CONFIGURATION", typeKey) : QString()) + QStringLiteral(" - ") +
                       LangText("CONFIGURATION", "decode.property"));
        ApplyCaptions({
            {CheckSumVerificationLabel, "CONFIGURATION", "decode.property.check_summ_verification"},
            {CheckSumTransmissionLabel, "CONFIGURATION", "decode.property.check_summ_transmition"},
            {EAN128DataDescriptorOutputEnabledLabel, "CONFIGURATION", "decode.property.e128_bez_descriptor_output"},
        });
        // The Codabar and UPC labels exist only when their groups were built.
        if (CodabarGroupBox)
            ApplyCaptions({
                {CodabarStartStopTransmissionLabel, "CONFIGURATION", "decode.property.ss_codabar_transmission"},
                {UPCTransformUPCEToUPCALabel, "CONFIGURATION", "decode.property.upc_trans_e2a"},
            });
        SetButtonCaptions();
    });
}

void TGraphicConfigDXR14CodeXPropertiesForm::InitFormExecute()
{
    CheckSumGroupBox->show();
    for (QCheckBox* box : {CheckSumVerification, CheckSumTransmission})
        ShowChecked(box, false);
    for (const TStateMarker* marker : {&CheckSumVerificationErrorPanel, &CheckSumTransmissionErrorPanel})
        ShowMark(*marker, 0);
    // All code groups are hidden and stacked at the same place, so whichever one is shown below
    // sits directly under the check-digit group.
    for (QGroupBox* group : {CodeEAN128GroupBox, CodabarGroupBox, UPCGroupBox})
        if (group) {
            group->hide();
            group->move(GroupLeft, CodeGroupTop);
        }
    for (QCheckBox* box : {EAN128DataDescriptorOutputEnabled, CodabarStartStopTransmission, UPCTransformUPCEToUPCA})
        if (box)
            ShowChecked(box, false);
    ShowEditText(EAN128DataDescriptorOutputValue, QString());
    for (const TStateMarker* marker :
         {&EAN128DataDescriptorOutputEnabledErrorPanel, &EAN128DataDescriptorOutputValueErrorPanel,
          &CodabarStartStopTransmissionErrorPanel, &UPCTransformUPCEToUPCAErrorPanel})
        if (marker->panel)
            ShowMark(*marker, 0);
    // Type 6 shows the UPC group, 8 the EAN 128 group and 11 the Codabar group; in a model without
    // the Codabar and UPC groups, 6 and 11 give null and no code group shows.
    QGroupBox* shown = CodeType == 6    ? UPCGroupBox
                       : CodeType == 8  ? CodeEAN128GroupBox
                       : CodeType == 11 ? CodabarGroupBox
                                        : nullptr;
    if (shown)
        shown->show();
}

void TGraphicConfigDXR14CodeXPropertiesForm::ShowCheckSum(QCheckBox* box, const TStateMarker& marker,
                                                          const DialogValue& record)
{
    // With limits 0 and 1, a stored 2 shows an empty box with an error mark, and the mark stays
    // until StoreCheckSum writes 0 or 1.
    ShowChecked(box, record.actual == record.maximum);
    // A box shows two values; any other one is an error until the user operates the box.
    const bool neither = record.actual != record.minimum && record.actual != record.maximum;
    ShowMark(marker, neither ? StateError : ValueState(record));
}

void TGraphicConfigDXR14CodeXPropertiesForm::DisplayValuesExecute()
{
    ShowCheckSum(CheckSumVerification, CheckSumVerificationErrorPanel, CheckSumVerificationValue);
    ShowCheckSum(CheckSumTransmission, CheckSumTransmissionErrorPanel, CheckSumTransmissionValue);
    // Without the UPC group (and so without Codabar, which is built with it), only type 8 is
    // drawn; 6 and 11 fall to default, so the null widgets are not touched.
    switch (UPCGroupBox || CodeType == 8 ? CodeType : 0) {
    case 6:
        ShowChecked(UPCTransformUPCEToUPCA, UpcEToUpcAFlag.actual);
        ShowMark(UPCTransformUPCEToUPCAErrorPanel, FlagState(UpcEToUpcAFlag));
        break;
    case 8: {
        const bool on = DescriptorOutputFlag.actual;
        ShowChecked(EAN128DataDescriptorOutputEnabled, on);
        // With output off, the value panel is disabled and the edit's base is drawn in the neutral
        // colour, but the value is still shown and kept.
        EAN128DataDescriptorOutputValueErrorPanel.panel->setEnabled(on);
        QPalette palette = EAN128DataDescriptorOutputValue->palette();
        palette.setColor(QPalette::Base, on ? QPalette().color(QPalette::Base) : NeutralColour(nullptr));
        EAN128DataDescriptorOutputValue->setPalette(palette);
        ShowMark(EAN128DataDescriptorOutputEnabledErrorPanel, FlagState(DescriptorOutputFlag));
        // The edit takes a shown value into its limits at once, as its change does.
        DataDescriptorValue.actual = ClampToLimits(DataDescriptorValue.actual, DataDescriptorValue);
        // The clamp above writes the record itself: with limits 1 to 10, a stored 12 becomes 10
        // and is shown, and because ValuesAtShow still holds 12, OK becomes enabled.
        ShowEditText(EAN128DataDescriptorOutputValue, QString::number(DataDescriptorValue.actual));
        ShowMark(EAN128DataDescriptorOutputValueErrorPanel, ValueState(DataDescriptorValue));
        break;
    }
    case 11:
        ShowChecked(CodabarStartStopTransmission, CodabarStartStopFlag.actual);
        ShowMark(CodabarStartStopTransmissionErrorPanel, FlagState(CodabarStartStopFlag));
        break;
    default:
        break;
    }
    // Errors do not hold OK back here: the opener gets what the user left.
    ButtonOK->setEnabled(!(Current() == ValuesAtShow));
}

void TGraphicConfigDXR14CodeXPropertiesForm::StoreCheckSum(QCheckBox* box, DialogValue& record)
{
    // Writing a limit also clears the error mark that ShowCheckSum sets for a value that is
    // neither limit.
    record.actual = box->isChecked() ? record.maximum : record.minimum;
    DisplayValuesExecute();
}

void TGraphicConfigDXR14CodeXPropertiesForm::CheckSumVerificationMouseUp()
{
    StoreCheckSum(CheckSumVerification, CheckSumVerificationValue);
}

void TGraphicConfigDXR14CodeXPropertiesForm::CheckSumTransmissionMouseUp()
{
    StoreCheckSum(CheckSumTransmission, CheckSumTransmissionValue);
}

void TGraphicConfigDXR14CodeXPropertiesForm::EAN128DataDescriptorOutputEnabledClick()
{
    DescriptorOutputFlag.actual = EAN128DataDescriptorOutputEnabled->isChecked();
    DisplayValuesExecute();
}

void TGraphicConfigDXR14CodeXPropertiesForm::CodabarStartStopTransmissionClick()
{
    CodabarStartStopFlag.actual = CodabarStartStopTransmission->isChecked();
    DisplayValuesExecute();
}

void TGraphicConfigDXR14CodeXPropertiesForm::UPCTransformUPCEToUPCAClick()
{
    UpcEToUpcAFlag.actual = UPCTransformUPCEToUPCA->isChecked();
    DisplayValuesExecute();
}

void TGraphicConfigDXR14CodeXPropertiesForm::EAN128DataDescriptorOutputValueChange(const QString& text)
{
    // typed starts at the minimum, so an emptied edit stores the minimum and the redisplay writes
    // that number back into the edit; text EditNumber cannot read changes nothing.
    std::int64_t typed = DataDescriptorValue.minimum;
    if (!text.isEmpty() && !EditNumber(text, typed))
        return;
    // The 64-bit number is clamped into the limits before it is stored, so an oversized entry
    // stores the maximum.
    DataDescriptorValue.actual = ClampToLimits(typed, DataDescriptorValue);
    DisplayValuesExecute();
}
