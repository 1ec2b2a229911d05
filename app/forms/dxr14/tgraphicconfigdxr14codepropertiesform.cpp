/*
 * Builds and runs the dialog for four decoder values shared by all code slots: two are picked from
 * number lists and two are typed into edits, each on an error panel that shows its state. The
 * constructor lays out the rows and wires each control to a change handler. Every handler writes
 * its record's actual value and calls DisplayValuesExecute, which redraws all four controls and
 * decides whether OK is enabled. FormShow must run InitFormExecute before the first display,
 * because that is where the lists get their ranges; it also snapshots the values, so OK lights up
 * only after a change.
 */
#include "tgraphicconfigdxr14codepropertiesform.h"

#include "captiontable.h"
#include "langtext.h"
#include "plaincontrols.h"
#include "qt/guardedslot.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Rows are RowPitch apart from RowTop, so the four rows start at 22, 52, 82 and 112 inside the
// group box; each label sits 4 lower to line up with its 25-high panel.
constexpr int RowTop = 22;
constexpr int RowPitch = 30;
// Labels are PanelLeft minus 15 wide (225), so they stop before the panels at 240; a 160-wide
// panel then ends at 400, inside the 410-wide group.
constexpr int PanelLeft = 240;

} // namespace

TGraphicConfigDXR14CodePropertiesForm::TGraphicConfigDXR14CodePropertiesForm(QWidget* parent)
    : TGraphicConfigDXR14CodePropertiesForm(parent, "GraphicConfigDXR14CodePropertiesForm", QSize(430, 200),
                                            "decode.property.max_element_relation")
{}

TGraphicConfigDXR14CodePropertiesForm::TGraphicConfigDXR14CodePropertiesForm(QWidget* parent, const char* objectName,
                                                                             QSize size, const char* elementRelationKey)
    : TValueDialogBase(parent, objectName, QStringLiteral("Code properties"), size),
      elementRelationKey_(elementRelationKey)
{
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(10, 8, 410, 150);
    int row = 0;
    // The helpers capture row by reference, so each call places its control on whatever row is
    // current at that moment; the ++row lines between the groups of calls move on to the next row.
    const auto label = [this, &row](const char* name) {
        auto* l = new QLabel(GroupBox1);
        l->setObjectName(name);
        l->setGeometry(10, RowTop + row * RowPitch + 4, PanelLeft - 15, 17);
        return l;
    };
    const auto panel = [this, &row](const char* control) {
        return AddErrorPanel(GroupBox1, QString::fromLatin1(control), {PanelLeft, RowTop + row * RowPitch, 160, 25});
    };
    // Choices and edits are children of the marker's panel, so their geometry is in panel
    // coordinates, not the group's.
    const auto choice = [](const TStateMarker& marker, const char* name) {
        auto* c = new TNumberChoice(marker.panel, QString::fromLatin1(name));
        c->setGeometry(16, 2, 140, 21);
        return c;
    };
    const auto edit = [](const TStateMarker& marker, const char* name) {
        auto* e = new QLineEdit(marker.panel);
        e->setObjectName(name);
        e->setGeometry(16, 2, 140, 21);
        return e;
    };
    MaxElementRelationLabel = label("MaxElementRelationLabel");
    MaxElementRelationErrorPanel = panel("MaxElementRelation");
    MaxElementRelation = choice(MaxElementRelationErrorPanel, "MaxElementRelation");
    ++row;
    QuietZoneSizeLabel = label("QuietZoneSizeLabel");
    QuietZoneSizeErrorPanel = panel("QuietZoneSize");
    QuietZoneSize = choice(QuietZoneSizeErrorPanel, "QuietZoneSize");
    ++row;
    ScansBetweenLabelsLabel = label("ScansBetweenLabelsLabel");
    ScansBetweenLabelsErrorPanel = panel("ScansBetweenLabels");
    ScansBetweenLabels = edit(ScansBetweenLabelsErrorPanel, "ScansBetweenLabels");
    ++row;
    EqualScansValueLabel = label("EqualScansValueLabel");
    EqualScansValueErrorPanel = panel("EqualScansValue");
    EqualScansValue = edit(EqualScansValueErrorPanel, "EqualScansValue");

    MaxElementRelation->OnChosen = [this](std::int32_t value) {
        plat::RunGuarded([&] { MaxElementRelationChange(value); });
    };
    QuietZoneSize->OnChosen = [this](std::int32_t value) { plat::RunGuarded([&] { QuietZoneSizeChange(value); }); };
    InstallDigitFilter(ScansBetweenLabels, -1);
    InstallDigitFilter(EqualScansValue, 3);
    // Qt emits textEdited only for user edits, not for text set by code, so text the redisplay
    // puts into an edit does not reach these handlers.
    connect(ScansBetweenLabels, &QLineEdit::textEdited, this,
            [this](const QString& text) { plat::RunGuarded([&] { ScansBetweenLabelsChange(text); }); });
    connect(EqualScansValue, &QLineEdit::textEdited, this,
            [this](const QString& text) { plat::RunGuarded([&] { EqualScansValueChange(text); }); });
}

std::array<std::int32_t, 4> TGraphicConfigDXR14CodePropertiesForm::Current() const
{
    // The order here must match ValuesAtShow, which is compared with it element by element.
    return {MaxElementRelationValue.actual, QuietZoneSizeValue.actual, ScansBetweenLabelsValue.actual,
            EqualDecodeResultValue.actual};
}

void TGraphicConfigDXR14CodePropertiesForm::FormShow()
{
    // The snapshot is taken after InitFormExecute, so the first display compares equal and leaves
    // OK disabled.
    InitFormExecute();
    InitFormWithActualLanguageExecute();
    ValuesAtShow = Current();
    DisplayValuesExecute();
}

void TGraphicConfigDXR14CodePropertiesForm::InitFormWithActualLanguageExecute()
{
    RunCaptionStep([this] {
        setWindowTitle(LangText("CONFIGURATION", "decode.property"));
        ApplyCaptions({
            {MaxElementRelationLabel, "CONFIGURATION", elementRelationKey_},
            {QuietZoneSizeLabel, "CONFIGURATION", "decode.property.ptx_quiet_zone_size"},
            {ScansBetweenLabelsLabel, "CONFIGURATION", "decode.property.scans_between_labels"},
            {EqualScansValueLabel, "CONFIGURATION", "decode.property.equal_decode_result"},
        });
        SetButtonCaptions();
    });
}

void TGraphicConfigDXR14CodePropertiesForm::InitFormExecute()
{
    // The lists get their ranges here, before DisplayValuesExecute shows a value in them.
    MaxElementRelation->SetRange(MaxElementRelationValue.minimum, MaxElementRelationValue.maximum);
    QuietZoneSize->SetRange(QuietZoneSizeValue.minimum, QuietZoneSizeValue.maximum);
    for (QLineEdit* edit : {ScansBetweenLabels, EqualScansValue})
        ShowEditText(edit, QString());
    for (const TStateMarker* marker : {&MaxElementRelationErrorPanel, &QuietZoneSizeErrorPanel,
                                       &ScansBetweenLabelsErrorPanel, &EqualScansValueErrorPanel})
        ShowMark(*marker, 0);
    ButtonOK->setEnabled(false);
}

void TGraphicConfigDXR14CodePropertiesForm::DisplayValuesExecute()
{
    // OK needs both a difference from the values at show and no record outside its limits; picking
    // a new list number and then the original again makes Current equal ValuesAtShow and disables
    // OK again.
    bool ok = Current() != ValuesAtShow;
    const auto list = [&](TNumberChoice* control, const TStateMarker& marker, const DialogValue& record) {
        control->Show(record.actual);
        ShowMark(marker, ValueState(record));
        ok = ok && !OutOfLimits(record);
    };
    const auto number = [&](QLineEdit* edit, const TStateMarker& marker, const DialogValue& record) {
        // A value in error leaves the edit empty, so it keeps its value until the user types one.
        ShowEditText(edit, OutOfLimits(record) ? QString() : QString::number(record.actual));
        ShowMark(marker, ValueState(record));
        ok = ok && !OutOfLimits(record);
    };
    list(MaxElementRelation, MaxElementRelationErrorPanel, MaxElementRelationValue);
    list(QuietZoneSize, QuietZoneSizeErrorPanel, QuietZoneSizeValue);
    number(ScansBetweenLabels, ScansBetweenLabelsErrorPanel, ScansBetweenLabelsValue);
    number(EqualScansValue, EqualScansValueErrorPanel, EqualDecodeResultValue);
    ButtonOK->setEnabled(ok);
}

void TGraphicConfigDXR14CodePropertiesForm::MaxElementRelationChange(std::int32_t value)
{
    MaxElementRelationValue.actual = value;
    DisplayValuesExecute();
}

void TGraphicConfigDXR14CodePropertiesForm::QuietZoneSizeChange(std::int32_t value)
{
    QuietZoneSizeValue.actual = value;
    DisplayValuesExecute();
}

void TGraphicConfigDXR14CodePropertiesForm::TakeTyped(const QString& text, DialogValue& record)
{
    std::int64_t typed = 0;
    // Text that EditNumber cannot read returns without changing the record or redrawing, so the
    // edit keeps what was typed.
    if (!EditNumber(text, typed))
        return;
    // The number is read as 64-bit and clamped before it is stored; with limits 1 to 20, typing
    // 999 stores 20, and the redisplay then replaces the edit text with 20.
    record.actual = ClampToLimits(typed, record);
    DisplayValuesExecute();
}

void TGraphicConfigDXR14CodePropertiesForm::ScansBetweenLabelsChange(const QString& text)
{
    TakeTyped(text, ScansBetweenLabelsValue);
}

void TGraphicConfigDXR14CodePropertiesForm::EqualScansValueChange(const QString& text)
{
    TakeTyped(text, EqualDecodeResultValue);
}
