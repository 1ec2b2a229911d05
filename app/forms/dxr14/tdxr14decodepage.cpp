/*
 * Builds the Decode page: SlotCount rows, each choosing a code type and element numbers for one
 * DECODE.CODEn group and opening its code-specific properties. Below them are a number-of-labels
 * choice and a general Properties button on DECODE.PROPERTY. Slot rows find their group through
 * the tag on their label, and the property controls through the tag on CodeProperties.
 * DisplayDecodeParameterExecute reads every slot, the labels count and the property markers;
 * change handlers commit single values or ordered batches through CommitParameterValue and
 * CommitInOrder. profile_ supplies the unit's member names, check-digit names and dialog
 * factories; the dialogs run through OpenDialog with a factory, a fill step and a write-back step.
 */
#include "tdxr14decodepage.h"

#include "dialogopener.h"
#include "editevents.h"
#include "elementnumberpicker.h"
#include "formbindings.h"
#include "plaincontrols.h"
#include "qt/guardedslot.h"
#include "tgraphicconfigdxr14codepropertiesform.h"
#include "tgraphicconfigdxr14codexpropertiesform.h"
#include "tgraphicconfigformbase.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

// Slot n's row lies at y = 38 + (n - 1) * 31, so slot 3 sits at 100.
constexpr int SlotTop = 38;
constexpr int SlotPitch = 31;
// The same index k serves the parsed values, the picker's fields and the commit order, so
// LENGTH_MODE is always written first.
constexpr const char* LengthMembers[4] = {"LENGTH_MODE", "LENGTH1", "LENGTH2", "LENGTH3"};
// The code types whose properties a slot's Properties button marks.
constexpr int MarkedCodeTypes[8] = {1, 2, 6, 7, 8, 10, 11, 12};

// Numbered("Code", 2, "Label") gives "Code2Label".
QString Numbered(const char* prefix, int n, const char* suffix)
{
    return QString::fromLatin1(prefix) + QString::number(n) + QString::fromLatin1(suffix);
}

// Keeps the low 8 bits, so -1 becomes 255 and 0x105 becomes 5. Code types are compared in this
// form throughout the page.
std::uint8_t LowByte(std::int32_t value)
{
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
}

std::int32_t ActualOf(const Parameter& parameter)
{
    return ReadDialogValue(parameter).actual;
}

} // namespace

// Each slot wires its callbacks with its 1-based number n captured, so every handler below takes
// that number, not a 0-based index.
TDXR14DecodePage::TDXR14DecodePage(TGraphicConfigFormBase& form, const TDXR14Pages& pages, const TDXR14Profile& profile)
    : TFormPage(form, "Decode", QStringLiteral("Decode")), pages_(pages), profile_(profile)
{
    DigitReferenceGroupBox = Named<QGroupBox>(Sheet(), "DigitReferenceGroupBox", {10, 6, 532, 300});
    QGroupBox* box = DigitReferenceGroupBox;
    CodeTypeLabel = Named<QLabel>(box, "CodeTypeLabel", {78, 18, 150, 17});
    ElementNumberLabel = Named<QLabel>(box, "ElementNumberLabel", {257, 18, 150, 17});
    for (int n = 1; n <= SlotCount; ++n) {
        const int i = n - 1;
        const int y = SlotTop + i * SlotPitch;
        SlotLabel[i] = Named<QLabel>(box, Numbered("Code", n, "Label"), {10, y + 5, 52, 17});
        SlotTypePanel[i] = AddValuePanel(box, Numbered("Code", n, "TypePanel"), Numbered("Code", n, "TypeErrorImage"),
                                         {62, y, 176, 25}, box);
        SlotType[i] = Named<QComboBox>(SlotTypePanel[i].panel, Numbered("Code", n, "Type"), {16, 2, 158, 21});
        SlotType[i]->setMaxVisibleItems(12);
        SlotElementNumberPanel[i] =
            AddValuePanel(box, Numbered("Code", n, "ElementNumberPanel"),
                          Numbered("Code", n, "ElementNumberErrorImage"), {241, y, 84, 25}, box);
        SlotElementNumber[i] =
            Named<QLineEdit>(SlotElementNumberPanel[i].panel, Numbered("Code", n, "ElementNumber"), {16, 2, 66, 21});
        SlotElementNumberDefine[i] =
            Named<QPushButton>(box, Numbered("Code", n, "ElementNumberDefine"), {328, y + 2, 72, 21});
        SlotPropertiesPanel[i] = AddValuePanel(box, Numbered("Code", n, "PropertiesPanel"),
                                               Numbered("Code", n, "PropertiesErrorImage"), {406, y, 118, 25}, box);
        SlotProperties[i] =
            Named<QPushButton>(SlotPropertiesPanel[i].panel, Numbered("Code", n, "Properties"), {16, 2, 100, 21});

        // The slot label's tag is the CODEn group, which SlotGroup reads back. The label must
        // therefore be bound for any of the row's handlers to act.
        BindPlain(SlotLabel[i], "DECODE.CODE" + std::to_string(n), TPlainKind::Group);
        BindPlain(SlotType[i], "DECODE.CODE" + std::to_string(n) + ".TYPE");
        connect(SlotType[i], &QComboBox::activated, this,
                [this, n] { plat::RunGuarded([&] { ChangeCodeTypeExecute(n); }); });
        // Key presses go to Code1ElementNumberKeyPress and a finished edit goes to
        // ChangeCodeElementNumberExecute, both with this slot's number.
        TEditEvents::Install(
            SlotElementNumber[i], ElementNumberLength,
            [this, n](QLineEdit*, char& key) { Code1ElementNumberKeyPress(n, key); },
            [this, n](QLineEdit*) { ChangeCodeElementNumberExecute(n); });
        connect(SlotElementNumberDefine[i], &QPushButton::clicked, this,
                [this, n] { plat::RunGuarded([&] { DefineCodeElementNumberExecute(n); }); });
        connect(SlotProperties[i], &QPushButton::clicked, this,
                [this, n] { plat::RunGuarded([&] { DisplayCodeSecificPropertyExecute(n); }); });
    }
    NumberOfBarcodesLabel = Named<QLabel>(Sheet(), "NumberOfBarcodesLabel", {20, 318, 210, 17});
    NumberOfBarcodesPanel =
        AddValuePanel(Sheet(), "NumberOfBarcodesPanel", "NumberOfBarcodesErrorImage", {235, 313, 92, 25}, box);
    NumberOfBarcodes = new TNumberChoice(NumberOfBarcodesPanel.panel, "NumberOfBarcodes", 5);
    NumberOfBarcodes->setGeometry(16, 2, 74, 21);
    NumberOfBarcodes->OnChosen = [this](std::int32_t value) {
        plat::RunGuarded([&] { NumberOfBarcodesChange(value); });
    };
    CodePropertiesPanel =
        AddValuePanel(Sheet(), "CodePropertiesPanel", "CodePropertiesErrorImage", {424, 313, 118, 25}, box);
    CodeProperties = Named<QPushButton>(CodePropertiesPanel.panel, "CodeProperties", {16, 2, 100, 21});
    // The button's tag is the PROPERTY group that PropertyGroup reads back for the labels choice,
    // the property markers and both dialogs.
    BindPlain(CodeProperties, "DECODE.PROPERTY", TPlainKind::Group);
    connect(CodeProperties, &QPushButton::clicked, this,
            [this] { plat::RunGuarded([this] { DisplayCodeGeneralPropertyExecute(); }); });

    Caption(Sheet(), "CONFIGURATION", "decode");
    Caption(DigitReferenceGroupBox, "GR_CFG_MAIN_WINDOW", "gr_cfg_page_decode_code");
    for (int n = 1; n <= SlotCount; ++n)
        Caption(SlotLabel[n - 1], "CONFIGURATION", "decode.code" + std::to_string(n));
    // The column header reuses slot 1's type caption.
    Caption(CodeTypeLabel, "CONFIGURATION", "decode.code1.type");
    Caption(ElementNumberLabel, "GR_CFG_MAIN_WINDOW", "gr_cfg_page_decode_elem_number");
    Caption(NumberOfBarcodesLabel, "CONFIGURATION", "decode.property.labels_to_decode");
    for (QPushButton* button : SlotProperties)
        Caption(button, "BUTTONS", "properties");
    Caption(CodeProperties, "BUTTONS", "properties");
    for (QPushButton* button : SlotElementNumberDefine)
        Caption(button, "BUTTONS", "define");
}

// Resets the page to empty: no type items, blank element numbers, and a number range whose maximum
// lies below its minimum. With that range the labels list holds nothing until a display fills it.
void TDXR14DecodePage::InitComponent()
{
    TFormPage::InitComponent();
    SetTabImageIndex(Sheet(), -1);
    for (QComboBox* type : SlotType)
        type->clear();
    NumberOfBarcodes->SetRange(0, -1);
    for (QLineEdit* edit : SlotElementNumber)
        ShowEditText(edit, QString());
}

// Each of these gives null: a slot outside 1..SlotCount, a label without a tag, a tag not named
// CODEn for that slot, or a group without members. Every slot handler treats null as nothing to
// do.
const Parameter* TDXR14DecodePage::SlotGroup(int slot) const
{
    if (slot < 1 || slot > SlotCount)
        return nullptr;
    const Parameter* group = ParameterTag(SlotLabel[slot - 1]);
    const bool named = group && group->GetName() == "CODE" + std::to_string(slot);
    return named && !group->GetParamList().empty() ? group : nullptr;
}

const Parameter* TDXR14DecodePage::PropertyGroup() const
{
    const Parameter* group = ParameterTag(CodeProperties);
    return group && group->GetName() == "PROPERTY" && !group->GetParamList().empty() ? group : nullptr;
}

// Slots come first, then the labels count, then the Properties markers, all within one
// DisplayFrame.
void TDXR14DecodePage::DisplayDecodeParameterExecute()
{
    DisplayFrame(nullptr, {}, [this] {
        for (int n = 1; n <= SlotCount; ++n)
            DisplayCodeParameterExecute(n);
        DisplayLabelsToDecodeExecute();
        DisplayCodePropertyStateExecute();
    });
}

void TDXR14DecodePage::DisplayCodeParameterExecute(int slot)
{
    // A slot that cannot be read keeps what it showed so far.
    plat::RunGuarded([this, slot] {
        const Parameter* group = SlotGroup(slot);
        if (!group)
            return;
        const int i = slot - 1;
        std::uint8_t codeType = 0;
        bool typeError = false;
        bool typeDiffers = false;
        std::vector<TCodeSlotMember> members;
        // Every member, TYPE included, is collected for EvaluateCodeSlot, which turns the length
        // members into the element-number text and its marker state.
        for (const Parameter* member : group->GetParamList()) {
            if (!member)
                continue;
            const DialogValue value = ReadDialogValue(*member);
            if (member->GetName() == "TYPE") {
                codeType = LowByte(value.actual);
                const int selected = FillSelectionCombo(SlotType[i], *member, value.actual);
                typeDiffers = value.actual != value.standard;
                // The standard value outside the limits counts as well: the slot cannot be reset to it.
                typeError = OutOfLimits(value) || OutOfLimits({value.standard, 0, value.minimum, value.maximum});
                // FillSelectionCombo returns the selected index. Above 0 enables the element
                // number, Define and Properties controls; 0 or below disables them.
                const bool on = selected > 0;
                for (QWidget* control : std::initializer_list<QWidget*>{SlotElementNumber[i],
                                                                        SlotElementNumberDefine[i], SlotProperties[i]})
                    control->setEnabled(on);
            }
            members.push_back({member->GetName(), value.actual, value.standard, value.minimum, value.maximum});
        }
        const TCodeSlotState shown = EvaluateCodeSlot(codeType, members);
        ShowEditText(SlotElementNumber[i], QString::fromStdString(ElementNumbers::FormatButtonText(
                                               shown.lengthMode, shown.length1, shown.length2, shown.length3)));
        // A type error clears the list's selection, even though FillSelectionCombo selected an
        // item above.
        if (typeError)
            ShowComboIndex(SlotType[i], -1);
        // Error outranks difference. A type inside the limits but unequal to its standard shows
        // StateDiffers; a type or standard outside them shows StateError.
        ShowMarker(typeError ? StateError : (typeDiffers ? StateDiffers : 0), SlotTypePanel[i], DigitReferenceGroupBox);
        ShowMarker(shown.state, SlotElementNumberPanel[i], DigitReferenceGroupBox);
    });
}

void TDXR14DecodePage::DisplayLabelsToDecodeExecute()
{
    plat::RunGuarded([this] {
        const Parameter* labels = MemberNamed(PropertyGroup(), "LABELS_TO_DECODE");
        if (!labels)
            return;
        // Out of limits, the range becomes minimum .. minimum - 1, which leaves the list empty.
        // With limits 1 to 4 and value 7 the range is 1..0.
        const DialogValue value = ReadDialogValue(*labels);
        // The list holds minimum to maximum and shows the value at its place among them.
        NumberOfBarcodes->SetRange(value.minimum, OutOfLimits(value) ? value.minimum - 1 : value.maximum);
        NumberOfBarcodes->Show(value.actual);
        ShowMarker(ValueState(value), NumberOfBarcodesPanel, DigitReferenceGroupBox);
    });
}

// The general marker ORs the states of four named property members. byType ORs, per code type, the
// states of that type's check-digit and type-specific members. Each slot's Properties marker then
// takes the entry for the type the slot currently holds.
void TDXR14DecodePage::DisplayCodePropertyStateExecute()
{
    plat::RunGuarded([this] {
        std::uint8_t general = 0;
        std::map<int, std::uint8_t> byType;
        const Parameter* property = PropertyGroup();
        // Only the types in MarkedCodeTypes are searched. A check-digit name that matches none of
        // them gives 0, which adds nothing to byType.
        const auto typeOfCheckDigit = [this](const std::string& name, bool verification) {
            for (int type : MarkedCodeTypes) {
                const TCheckDigitNames names = profile_.checkDigitNames(type);
                if (name == (verification ? names.verification : names.transmission))
                    return type;
            }
            return 0;
        };
        if (property) {
            for (const Parameter* member : property->GetParamList()) {
                if (!member)
                    continue;
                const std::string& name = member->GetName();
                if (name == "EQUAL_DECODE_RESULT" || name == profile_.elementRelationMember ||
                    name == "PTX_QUIET_ZONE_SIZE" || name == "SCANS_BETWEEN_LABELS")
                    general |= ValueState(ReadDialogValue(*member));
                const bool verification = name == "CHECK_SUMM_VERIFICATION";
                if (verification || name == "CHECK_SUMM_TRANSMITION")
                    for (const Parameter* digit : member->GetParamList())
                        if (const int type = digit ? typeOfCheckDigit(digit->GetName(), verification) : 0)
                            byType[type] |= ValueState(ReadDialogValue(*digit));
                // Both descriptor members count toward slots of code type 8.
                if (name == "E128_BEZ_DATA_DESCRIPTOR" || name == "E128_BEZ_DESCRIPTOR_OUTPUT")
                    byType[8] |= ValueState(ReadDialogValue(*member));
                // These members count only when the profile has them, toward type 11 and type 6
                // respectively.
                if (name == "SS_CODABAR_TRANSMISSION" && profile_.codabarAndUpc)
                    byType[11] |= ValueState(ReadDialogValue(*member));
                if (name == "UPC_TRANS_E2A" && profile_.codabarAndUpc)
                    byType[6] |= ValueState(ReadDialogValue(*member));
            }
            for (int n = 1; n <= SlotCount; ++n) {
                const Parameter* type = MemberNamed(SlotGroup(n), "TYPE");
                if (!type)
                    continue;
                // A slot whose type has no entry shows 0 on its Properties marker.
                const auto found = byType.find(LowByte(ActualOf(*type)));
                ShowMarker(found == byType.end() ? 0 : found->second, SlotPropertiesPanel[n - 1],
                           DigitReferenceGroupBox);
            }
        }
        // Without a property group the general marker shows 0 and the slot markers keep what they
        // showed.
        ShowMarker(general, CodePropertiesPanel, DigitReferenceGroupBox);
    });
}

// The list's caption is turned back into its selection value. A caption that maps to no value
// writes nothing.
void TDXR14DecodePage::ChangeCodeTypeExecute(int slot)
{
    const Parameter* group = SlotGroup(slot);
    const Parameter* type = MemberNamed(group, "TYPE");
    if (!type)
        return;
    std::int32_t value = 0;
    if (!SelectionValueOfCaption(*type, SlotType[slot - 1]->currentText().toStdString(), value))
        return;
    CommitParameterValue(*type, std::to_string(value), true);
    // Any non-zero type ends here after its single commit.
    if (value != 0)
        return;
    // Code type 0 reads nothing: the slot's lengths go back to none, redrawn once at the end.
    std::vector<TPendingCommit> zeros;
    // The four length members are zeroed in LengthMembers order.
    for (const char* name : LengthMembers)
        zeros.push_back({MemberNamed(group, name), "0"});
    CommitInOrder(zeros);
}

void TDXR14DecodePage::NumberOfBarcodesChange(std::int32_t value)
{
    if (const Parameter* labels = MemberNamed(PropertyGroup(), "LABELS_TO_DECODE"))
        CommitParameterValue(*labels, std::to_string(value), true);
}

// Enter is set to 0 and commits the text. Backspace, comma, minus and digits pass through; any
// other key is set to 0 as well.
void TDXR14DecodePage::Code1ElementNumberKeyPress(int slot, char& key)
{
    if (key == '\r') {
        key = 0;
        plat::RunGuarded([&] { ChangeCodeElementNumberExecute(slot); });
    } else if (key != '\b' && key != ',' && key != '-' && (key < '0' || key > '9')) {
        key = 0;
    }
}

// The text is parsed into a mode and three lengths, and each is checked against its member's
// storage before anything is written. One value that does not fit marks the row as an error and
// writes none of the four.
void TDXR14DecodePage::ChangeCodeElementNumberExecute(int slot)
{
    const Parameter* group = SlotGroup(slot);
    if (!group)
        return;
    const QByteArray text = SlotElementNumber[slot - 1]->text().toLatin1();
    const TElementNumbers numbers =
        ParseElementNumberText(std::string_view(text.constData(), std::size_t(text.size())));
    const std::int64_t values[4] = {numbers.lengthMode, numbers.length1, numbers.length2, numbers.length3};
    std::vector<TPendingCommit> commits;
    for (int k = 0; k < 4; ++k) {
        const Parameter* member = MemberNamed(group, LengthMembers[k]);
        if (member && !FitsStorage(*member, values[k])) {
            // Stored, the value would come back as another one: nothing of the text is written.
            ShowMarker(StateError, SlotElementNumberPanel[slot - 1], DigitReferenceGroupBox);
            return;
        }
        commits.push_back({member, std::to_string(values[k])});
    }
    CommitInOrder(commits);
}

// The shared picker is preloaded from the slot's TYPE and length members. Commits are indexed by
// LengthMembers position, so they go out as LENGTH_MODE, LENGTH1, LENGTH2, LENGTH3 whatever the
// layout order.
void TDXR14DecodePage::DefineCodeElementNumberExecute(int slot)
{
    const Parameter* group = SlotGroup(slot);
    TCodeElementNumberButtonForm* picker = CodeElementNumberButtonForm;
    if (!group || !picker)
        return;
    std::vector<TPendingCommit> commits(4, {nullptr, {}});
    for (const Parameter* member : group->GetParamList()) {
        if (!member)
            continue;
        const std::string& name = member->GetName();
        if (name == "TYPE")
            picker->CodeType = LowByte(ActualOf(*member));
        for (int k = 0; k < 4; ++k)
            if (name == LengthMembers[k]) {
                const std::int32_t value = ActualOf(*member);
                (k == 0   ? picker->LengthMode
                 : k == 1 ? picker->Length1
                 : k == 2 ? picker->Length2
                          : picker->Length3) = value;
                commits[k].parameter = member;
            }
    }
    // Any result other than Accepted writes nothing.
    if (picker->exec() != QDialog::Accepted)
        return;
    const int chosen[4] = {picker->LengthMode, picker->Length1, picker->Length2, picker->Length3};
    // After OK all four values are written, changed or not.
    for (int k = 0; k < 4; ++k)
        commits[k].value = std::to_string(chosen[k]);
    CommitInOrder(commits);
}

// Opens the code-specific dialog for the slot's current type. It needs both the slot's TYPE member
// and the PROPERTY group.
void TDXR14DecodePage::DisplayCodeSecificPropertyExecute(int slot)
{
    const Parameter* type = MemberNamed(SlotGroup(slot), "TYPE");
    const Parameter* property = PropertyGroup();
    if (!type || !property)
        return;
    using Dialog = TGraphicConfigDXR14CodeXPropertiesForm;
    ListDialogClass<Dialog>();
    // What each member held when the dialog opened; OK writes back only what the dialog changed.
    struct Record {
        const Parameter* parameter = nullptr;
        std::int32_t opened = 0;
    };
    // A record keeps a null parameter when its member is not found or is skipped for this type,
    // and a record with a null parameter is never written back.
    Record verification, transmission, descriptor, output, codabar, upc;
    OpenDialog(
        [this]() -> QDialog* {
            QWidget* parent = Sheet()->window();
            // The profile's factory is used when present, the default dialog otherwise.
            return profile_.codeXDialog ? profile_.codeXDialog(parent) : new Dialog(parent);
        },
        [&](QDialog& d) {
            auto& dialog = static_cast<Dialog&>(d);
            dialog.CodeType = static_cast<std::int8_t>(LowByte(ActualOf(*type)));
            // The check-digit member names depend on the slot's code type; an empty name skips
            // that member.
            const TCheckDigitNames names = profile_.checkDigitNames(static_cast<std::uint8_t>(dialog.CodeType));
            const auto take = [](const Parameter* member, DialogValue& field, Record& record) {
                field = ReadDialogValue(*member);
                record = {member, field.actual};
            };
            // Any non-zero stored value shows the flag set, while the record keeps the stored
            // number itself.
            const auto flag = [](const Parameter* member, DialogFlag& field, Record& record) {
                const DialogValue value = ReadDialogValue(*member);
                field = {value.actual != 0, value.standard != 0};
                record = {member, value.actual};
            };
            for (const Parameter* member : property->GetParamList()) {
                if (!member)
                    continue;
                const std::string& name = member->GetName();
                if (name == "CHECK_SUMM_VERIFICATION" && !names.verification.empty()) {
                    if (const Parameter* digit = MemberNamed(member, names.verification))
                        take(digit, dialog.CheckSumVerificationValue, verification);
                } else if (name == "CHECK_SUMM_TRANSMITION" && !names.transmission.empty()) {
                    if (const Parameter* digit = MemberNamed(member, names.transmission))
                        take(digit, dialog.CheckSumTransmissionValue, transmission);
                } else if (name == "E128_BEZ_DATA_DESCRIPTOR") {
                    take(member, dialog.DataDescriptorValue, descriptor);
                } else if (name == "E128_BEZ_DESCRIPTOR_OUTPUT") {
                    flag(member, dialog.DescriptorOutputFlag, output);
                } else if (name == "SS_CODABAR_TRANSMISSION" && profile_.codabarAndUpc) {
                    flag(member, dialog.CodabarStartStopFlag, codabar);
                } else if (name == "UPC_TRANS_E2A" && profile_.codabarAndUpc) {
                    flag(member, dialog.UpcEToUpcAFlag, upc);
                }
            }
        },
        [&](QDialog& d) {
            const auto& dialog = static_cast<Dialog&>(d);
            std::vector<TPendingCommit> commits;
            // With writeEveryCodeProperty set, every recorded member is written even when
            // unchanged; otherwise only changed ones are written.
            const bool every = profile_.writeEveryCodeProperty;
            const auto value = [&](const Record& record, std::int32_t now) {
                if (record.parameter && (every || now != record.opened))
                    commits.push_back({record.parameter, std::to_string(now)});
            };
            // A flag goes back changed only when the user turned it: a stored 2 stays 2 otherwise.
            const auto flag = [&](const Record& record, bool now) {
                if (!record.parameter)
                    return;
                // A stored 2 opens as set. Left set, it is written only when every is true, and
                // then as "2". Cleared, it goes back as "0".
                if (now != (record.opened != 0))
                    commits.push_back({record.parameter, now ? "1" : "0"});
                else if (every)
                    commits.push_back({record.parameter, std::to_string(record.opened)});
            };
            value(verification, dialog.CheckSumVerificationValue.actual);
            value(transmission, dialog.CheckSumTransmissionValue.actual);
            value(descriptor, dialog.DataDescriptorValue.actual);
            flag(output, dialog.DescriptorOutputFlag.actual);
            flag(codabar, dialog.CodabarStartStopFlag.actual);
            flag(upc, dialog.UpcEToUpcAFlag.actual);
            // All of the dialog's writes go out as one ordered batch.
            CommitInOrder(commits);
        });
}

// Opens the general properties dialog on the PROPERTY group; without that group no dialog opens.
void TDXR14DecodePage::DisplayCodeGeneralPropertyExecute()
{
    const Parameter* property = PropertyGroup();
    if (!property)
        return;
    using Dialog = TGraphicConfigDXR14CodePropertiesForm;
    ListDialogClass<Dialog>();
    OpenDialog(
        [this]() -> QDialog* {
            QWidget* parent = Sheet()->window();
            return profile_.codeDialog ? profile_.codeDialog(parent) : new Dialog(parent);
        },
        [&](QDialog& d) {
            auto& dialog = static_cast<Dialog&>(d);
            // The element-relation member's name comes from the profile. A member missing from the
            // group leaves its dialog field as the dialog created it.
            const std::pair<const char*, DialogValue*> fields[] = {
                {"EQUAL_DECODE_RESULT", &dialog.EqualDecodeResultValue},
                {profile_.elementRelationMember, &dialog.MaxElementRelationValue},
                {"PTX_QUIET_ZONE_SIZE", &dialog.QuietZoneSizeValue},
                {"SCANS_BETWEEN_LABELS", &dialog.ScansBetweenLabelsValue}};
            for (const auto& [name, field] : fields)
                if (const Parameter* member = MemberNamed(property, name))
                    *field = ReadDialogValue(*member);
        },
        [&](QDialog& d) {
            const auto& dialog = static_cast<Dialog&>(d);
            // Only what changed is written, in layout order, each with its own redraw.
            for (const Parameter* member : property->GetParamList()) {
                if (!member)
                    continue;
                const std::string& name = member->GetName();
                const DialogValue* field = name == "EQUAL_DECODE_RESULT"            ? &dialog.EqualDecodeResultValue
                                           : name == profile_.elementRelationMember ? &dialog.MaxElementRelationValue
                                           : name == "PTX_QUIET_ZONE_SIZE"          ? &dialog.QuietZoneSizeValue
                                           : name == "SCANS_BETWEEN_LABELS"         ? &dialog.ScansBetweenLabelsValue
                                                                                    : nullptr;
                // The comparison is against the value read now, after the dialog closes, not the
                // value shown when it opened.
                if (field && field->actual != ActualOf(*member))
                    CommitParameterValue(*member, std::to_string(field->actual), true);
            }
        });
}
