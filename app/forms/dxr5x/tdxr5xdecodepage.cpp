/*
 * Builds the Decode page, eight code slots each with a type combo, an element-number edit, a
 * Define button and a Properties button with their state markers, plus the number of barcodes and
 * the general Properties button. A slot's type, length mode and three lengths are read from the
 * group "decode.code<n>" of the current layout and shown as one element-number text. Typing in the
 * edit, leaving it or accepting the picker writes the mode and lengths back through
 * WriteElementNumbers, which checks all four values before it commits any. A type change first
 * sets the slot's mode and lengths to 0, then commits the type. RefreshSection maps a changed path
 * to the slot or property display it touches.
 */
#include "tdxr5xdecodepage.h"

#include "dialogopener.h"
#include "dxr5xcodetypes.h"
#include "editevents.h"
#include "elementnumberpicker.h"
#include "parameterstate.h"
#include "qt/guardedslot.h"
#include "refreshdispatch.h"
#include "tdxr5xoutputpage.h"
#include "tgraphicconfigdxr60codepropertyform.h"
#include "tgraphicconfigdxr60codexpropertyform.h"
#include "tgraphicconfigformbase.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

// The parameters whose combined state drives the marker of the general Properties button
// (CodePropertiesPanel).
const std::vector<std::string> GeneralPropertyPaths{
    "decode.property.ptx_quiet_zone_size",     "decode.property.max_element_relation",
    "decode.property.scn_max_width_variation", "decode.property.scn_max_inter_char_gap",
    "decode.property.scans_between_labels",    "decode.property.pattern_position_tolerance",
    "decode.property.equal_decode_result",     "decode.property.no_position_correlation",
    "decode.property.no_time_correlation"};

// Members of a slot group in the order they are written.
constexpr const char* LengthMembers[] = {"LENGTH_MODE", "LENGTH1", "LENGTH2", "LENGTH3"};

// Joins a number between two Latin-1 parts, e.g. ("DecodeCode", 3, "Label") gives
// "DecodeCode3Label".
QString Numbered(const char* before, int n, const char* after)
{
    return QString::fromLatin1(before) + QString::number(n) + QString::fromLatin1(after);
}

// For example, (3, ".type") gives "decode.code3.type", and (3, "") gives the slot group's own path
// "decode.code3".
std::string SlotPath(int n, const char* member)
{
    return "decode.code" + std::to_string(n) + member;
}

// Keeps only the lowest 8 bits, so 419 (0x1A3) becomes 163 (0xA3); the code-type fields are one
// byte wide.
std::uint8_t LowByte(std::int32_t value)
{
    return static_cast<std::uint8_t>(value & 0xFF);
}

// Reads the parameter's value for the given data set (actual or standard) and parses it as an
// integer. A value that does not parse throws instead of returning 0, so callers running under
// plat::RunGuarded abandon the whole step.
std::int32_t ActualNumber(CfgValueSource& source, const Parameter& parameter, ConfigDataId id)
{
    std::int32_t value = 0;
    if (!ParseManagerInt(source.GetValue(parameter.GetFullName(), id), value))
        throw std::runtime_error(parameter.GetFullName() + " holds no number");
    return value;
}

// The group of slot n as the layout holds it, or null.
const Parameter* SlotGroup(CfgValueSource& source, int n)
{
    // Without a current value source no lookup is tried.
    const Parameter* group = source.Exists() ? source.FindParameter(SlotPath(n, "")) : nullptr;
    // The found parameter counts only when its own name is "CODE<n>", so slot 3 needs a group
    // named "CODE3".
    const bool named = group && group->GetName() == "CODE" + std::to_string(n);
    // An empty group is treated like a missing one, so callers never see a group without members.
    return named && !group->GetParamList().empty() ? group : nullptr;
}

} // namespace

TDXR5xDecodePage::TDXR5xDecodePage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, QColor fieldbusColour)
    : TFormPage(form, "Decode", QStringLiteral("Decode")), pages_(pages)
{
    // All positions come from the page geometry, so the loop below only places and wires widgets.
    const TDecodePageGeometry page = DecodePageGeometry();
    DigitReferenceGroupBox = Named<QGroupBox>(Sheet(), "DigitReferenceGroupBox", page.groupBox);
    DecodeCodeTypeLabel = Named<QLabel>(DigitReferenceGroupBox, "DecodeCodeTypeLabel", page.typeHeading);
    ElementNumberLabel = Named<QLabel>(DigitReferenceGroupBox, "ElementNumberLabel", page.elementHeading);
    // Slots are counted from 1 in names and paths and stored at index n - 1.
    for (int n = 1; n <= SlotCount; ++n) {
        const int i = n - 1;
        const TCodeSlotGeometry g = CodeSlotGeometry(n);
        SlotLabel[i] = Named<QLabel>(DigitReferenceGroupBox, Numbered("DecodeCode", n, "Label"), g.label);
        SlotType[i] = Named<TZEB_CfgCombo>(DigitReferenceGroupBox, Numbered("DecodeCode", n, "Type"));
        SlotType[i]->SetCmpLabelSize(0);
        // The control adds its status picture and frames to the drop-down.
        SlotType[i]->SetCmpComponentSize(g.type.width() - (SlotType[i]->width() - SlotType[i]->CmpComponentSize()));
        SlotType[i]->move(g.type.topLeft());
        SlotElementNumberMarker[i] = AddMarker(DigitReferenceGroupBox, Numbered("Code", n, "ElementNumberPanel"),
                                               Numbered("Code", n, "ElementNumberErrorImage"), DigitReferenceGroupBox);
        SlotElementNumberMarker[i].panel->setGeometry(g.elementPanel);
        QLineEdit* edit =
            Named<QLineEdit>(SlotElementNumberMarker[i].panel, Numbered("Code", n, "ElementNumber"), g.elementEdit);
        SlotElementNumber[i] = edit;
        // An invalid colour, the default, leaves the edits in their normal colour.
        if (fieldbusColour.isValid())
            SetControlColour(edit, fieldbusColour);
        // Every slot's edit uses the same key and exit handlers; each handler finds its slot from
        // the sender edit.
        TEditEvents::Install(
            edit, ElementNumberLength,
            [this](QLineEdit* sender, char& key) { Code1ElementNumberKeyPress(sender, key); },
            [this](QLineEdit* sender) { Code1ElementNumberExit(sender); });
        SlotElementNumberDefine[i] =
            Named<QPushButton>(DigitReferenceGroupBox, Numbered("Code", n, "ElementNumberDefine"), g.define);
        // i is captured by value, so each button's lambda passes its own button and SlotOf
        // recovers the slot from it.
        connect(SlotElementNumberDefine[i], &QPushButton::clicked, this,
                [this, i] { DefineCodeElementNumberExecute(SlotElementNumberDefine[i]); });
        SlotPropertiesMarker[i] = AddMarker(DigitReferenceGroupBox, Numbered("Code", n, "PropertiesPanel"),
                                            Numbered("Code", n, "PropertiesErrorImage"), DigitReferenceGroupBox);
        SlotPropertiesMarker[i].panel->setGeometry(g.propertiesPanel);
        SlotProperties[i] =
            Named<QPushButton>(SlotPropertiesMarker[i].panel, Numbered("Code", n, "Properties"), g.propertiesButton);
        connect(SlotProperties[i], &QPushButton::clicked, this,
                [this, i] { DisplayCodeSecificPropertyExecute(SlotProperties[i]); });
    }
    DecNumberOfBarcodes = Named<TZEB_CfgNumeric>(DigitReferenceGroupBox, "DecNumberOfBarcodes");
    DecNumberOfBarcodes->move(page.numberOfBarcodes.topLeft());
    CodePropertiesPanel =
        AddMarker(DigitReferenceGroupBox, "CodePropertiesPanel", "CodePropertiesErrorImage", DigitReferenceGroupBox);
    CodePropertiesPanel.panel->setGeometry(page.propertiesPanel);
    CodeProperties = Named<QPushButton>(CodePropertiesPanel.panel, "CodeProperties", page.propertiesButton);
    connect(CodeProperties, &QPushButton::clicked, this, [this] { DisplayCodeGeneralPropertyExecute(CodeProperties); });

    // Captions are set only after every slot's widgets exist, because the loops below walk the
    // whole arrays.
    Caption(Sheet(), "CONFIGURATION", "decode");
    Caption(DigitReferenceGroupBox, "GR_CFG_MAIN_WINDOW", "gr_cfg_page_decode_code");
    for (int n = 1; n <= SlotCount; ++n)
        Caption(SlotLabel[n - 1], "CONFIGURATION", SlotPath(n, ""));
    Caption(DecodeCodeTypeLabel, "CONFIGURATION", "decode.code1.type");
    Caption(ElementNumberLabel, "GR_CFG_MAIN_WINDOW", "gr_cfg_page_decode_elem_number");
    for (QPushButton* button : SlotProperties)
        Caption(button, "BUTTONS", "properties");
    Caption(CodeProperties, "BUTTONS", "properties");
    for (QPushButton* button : SlotElementNumberDefine)
        Caption(button, "BUTTONS", "define");

    // The change handler is set before the combo is bound to "decode.code<n>.type".
    for (int n = 1; n <= SlotCount; ++n) {
        TZEB_CfgCombo* combo = SlotType[n - 1];
        combo->OnComponentChange = [this](TZEB_CfgBase* sender) { DecodeCode1TypeComponentChange(sender); };
        Bind(combo, SlotPath(n, ".type"), false);
    }
    Bind(DecNumberOfBarcodes, "decode.property.labels_to_decode");
}

void TDXR5xDecodePage::InitComponent()
{
    // The sheet's tab loses its picture. Each edit is cleared, and the markers are reset, until
    // the next display fills them from the layout.
    SetTabImageIndex(Sheet(), -1);
    BindControls(bindings_);
    for (QLineEdit* edit : SlotElementNumber)
        edit->setText(QString());
    ResetMarkers();
}

template <class Control>
int TDXR5xDecodePage::SlotOf(const QObject* sender, const std::array<Control*, SlotCount>& row)
{
    // Row entries are null until the constructor fills them, so a null sender must not match one;
    // the !sender check returns 0 for it.
    const auto found = std::find(row.begin(), row.end(), sender);
    return found == row.end() || !sender ? 0 : int(found - row.begin()) + 1;
}

void TDXR5xDecodePage::DisplayDecodeParameterExecute()
{
    // Slots are shown in the order 1 to 8, then the Properties markers, then the number of
    // barcodes.
    DisplayFrame(nullptr, {}, [this] {
        for (int n = 1; n <= SlotCount; ++n)
            DisplayCodeParameterExecute(n);
        DisplayCodePropertyStateExecute();
        DecNumberOfBarcodes->reInitFromCongigManager();
    });
}

void TDXR5xDecodePage::DisplayCodeParameterExecute(int slot)
{
    // Slot numbers outside 1 to 8 are ignored without any effect.
    if (slot < 1 || slot > SlotCount)
        return;
    const int i = slot - 1;
    // A slot that cannot be read keeps what it showed so far.
    plat::RunGuarded([this, slot, i] {
        TZEB_CfgCombo* type = SlotType[i];
        type->reInitFromCongigManager();
        // The one-byte code type is passed to the evaluation and to the picker.
        const std::uint8_t codeType = LowByte(type->CmpValueActual());
        CfgValueSource& source = CfgValueSource::Current();
        std::vector<TCodeSlotMember> members;
        // Without a slot group, members stays empty and the controls keep their enabled state, but
        // the text and marker are still derived from what EvaluateCodeSlot makes of no members.
        if (const Parameter* group = SlotGroup(source, slot)) {
            for (const Parameter* member : group->GetParamList()) {
                if (!member)
                    continue;
                // Each member carries its actual and standard value with its range, so the
                // evaluation can judge the slot and set the marker state.
                members.push_back({member->GetName(),
                                   ActualNumber(source, *member, VlCfgConfigManager::ActualConfigDataId()),
                                   ActualNumber(source, *member, VlCfgConfigManager::StandardConfigDataId()),
                                   member->GetMinimum(), member->GetMaximum()});
            }
            // Type value 0 disables the slot's edit, Define and Properties buttons; any value of 1
            // or more enables them.
            const bool on = type->CmpValueActual() >= 1;
            for (QWidget* control :
                 std::initializer_list<QWidget*>{SlotElementNumber[i], SlotElementNumberDefine[i], SlotProperties[i]})
                control->setEnabled(on);
        }
        const TCodeSlotState shown = EvaluateCodeSlot(codeType, members);
        // The picker carries the slot last shown, as every form hands it over.
        if (TCodeElementNumberButtonForm* picker = CodeElementNumberButtonForm) {
            picker->CodeType = codeType;
            picker->LengthMode = shown.lengthMode;
            picker->Length1 = shown.length1;
            picker->Length2 = shown.length2;
            picker->Length3 = shown.length3;
        }
        // The edit is rewritten from the evaluated mode and lengths, not from what the user typed.
        SlotElementNumber[i]->setText(QString::fromStdString(TCodeElementNumberButtonForm::FormatElementNumberText(
            shown.lengthMode, shown.length1, shown.length2, shown.length3)));
        ShowMarker(shown.state, SlotElementNumberMarker[i], DigitReferenceGroupBox);
    });
}

void TDXR5xDecodePage::DisplayCodePropertyStateExecute()
{
    // Each slot's marker checks only the property paths that belong to the slot's current code
    // type.
    ShowMarker(GatherParameterState(GeneralPropertyPaths), CodePropertiesPanel);
    for (int i = 0; i < SlotCount; ++i)
        ShowMarker(GatherParameterState(CodeTypePropertyPaths(SlotType[i]->CmpValueActual())), SlotPropertiesMarker[i]);
}

void TDXR5xDecodePage::DisplayCodeSecificPropertyExecute(QObject* sender)
{
    // A sender that is no slot's Properties button gives slot 0 and opens the dialog with code
    // type 0.
    const int slot = SlotOf(sender, SlotProperties);
    const std::uint8_t type = slot == 0 ? 0 : LowByte(SlotType[slot - 1]->CmpValueActual());
    OpenPropertyDialog<TGraphicConfigDXR60CodeXPropertyForm>(
        Sheet()->window(),
        [type](TGraphicConfigDXR60CodeXPropertyForm& dialog) { dialog.CodeType = static_cast<std::int8_t>(type); });
}

void TDXR5xDecodePage::DisplayCodeGeneralPropertyExecute(QObject*)
{
    // The sender is not used; there is only one general dialog.
    OpenPropertyDialog<TGraphicConfigDXR60CodePropertyForm>(Sheet()->window());
}

void TDXR5xDecodePage::DecodeCode1TypeComponentChange(TZEB_CfgBase* sender)
{
    // The reset runs guarded and ends early without a sender or a value source. The type itself is
    // still committed afterwards in every case.
    plat::RunGuarded([sender] {
        CfgValueSource& source = CfgValueSource::Current();
        if (!sender || !source.Exists())
            return;
        // "decode.code3.type" resets "decode.code3.length_mode" and the three lengths.
        const std::string& path = sender->CmpCfgManName();
        // The first "type" in the path marks the cut, so the prefix keeps the trailing dot:
        // "decode.code3.".
        const std::size_t cut = path.find("type");
        if (cut == std::string::npos)
            return;
        // Members missing from the layout are skipped, and each reset commits "0" with the refresh
        // flag off.
        for (const char* member : {"length_mode", "length1", "length2", "length3"})
            if (const Parameter* parameter = source.FindParameter(path.substr(0, cut) + member))
                CommitParameterValue(*parameter, "0", false);
    });
    Form().ComponentChangeActualValueExecute(sender);
}

void TDXR5xDecodePage::DefineCodeElementNumberExecute(QObject* sender)
{
    plat::RunGuarded([this, sender] {
        // The slot comes from the Define button that was clicked. With no slot, no picker or no
        // slot group, nothing opens.
        const int slot = SlotOf(sender, SlotElementNumberDefine);
        TCodeElementNumberButtonForm* picker = CodeElementNumberButtonForm;
        CfgValueSource& source = CfgValueSource::Current();
        const Parameter* group = slot && picker ? SlotGroup(source, slot) : nullptr;
        if (!group)
            return;
        // The picker starts from the slot's actual values, matched by member name; members with
        // other names are ignored.
        for (const Parameter* member : group->GetParamList()) {
            if (!member)
                continue;
            const std::int32_t value = ActualNumber(source, *member, VlCfgConfigManager::ActualConfigDataId());
            const std::string& name = member->GetName();
            if (name == "TYPE")
                picker->CodeType = LowByte(value);
            else if (name == "LENGTH_MODE")
                picker->LengthMode = value;
            else if (name == "LENGTH1")
                picker->Length1 = value;
            else if (name == "LENGTH2")
                picker->Length2 = value;
            else if (name == "LENGTH3")
                picker->Length3 = value;
        }
        // Cancelling leaves the layout untouched; acceptance writes the picker's four values, and
        // a write failure ends in the guard.
        if (picker->exec() != QDialog::Accepted)
            return;
        WriteElementNumbers(slot, {picker->LengthMode, picker->Length1, picker->Length2, picker->Length3});
    });
}

void TDXR5xDecodePage::Code1ElementNumberKeyPress(QObject* sender, char& key)
{
    // Setting key to 0 swallows the key: Enter commits instead of reaching the edit, and
    // characters other than backspace, comma, minus and digits are dropped.
    if (key == '\r') {
        key = 0;
        ChangeCodeElementNumberExecute(sender);
    } else if (key != '\b' && key != ',' && key != '-' && (key < '0' || key > '9')) {
        key = 0;
    }
}

void TDXR5xDecodePage::Code1ElementNumberExit(QObject* sender)
{
    // Leaving the edit commits its text the same way Enter does.
    ChangeCodeElementNumberExecute(sender);
}

void TDXR5xDecodePage::ChangeCodeElementNumberExecute(QObject* sender)
{
    const int slot = SlotOf(sender, SlotElementNumber);
    if (slot == 0)
        return;
    // The text is converted to Latin-1 bytes before it is parsed into a mode and three lengths.
    const QByteArray text = SlotElementNumber[slot - 1]->text().toLatin1();
    WriteElementNumbers(slot, ParseElementNumberText(std::string_view(text.constData(), std::size_t(text.size()))));
}

void TDXR5xDecodePage::WriteElementNumbers(int slot, const TElementNumbers& numbers)
{
    CfgValueSource& source = CfgValueSource::Current();
    const Parameter* group = SlotGroup(source, slot);
    // Unlike the display, a missing group is an error here and reaches the caller.
    if (!group)
        throw std::runtime_error(SlotPath(slot, "") + " is not in the layout");
    const Parameter* targets[4] = {};
    // Members are matched by exact name against LengthMembers, so targets[k] lines up with
    // values[k].
    for (const Parameter* member : group->GetParamList())
        for (int k = 0; k < 4; ++k)
            if (member && member->GetName() == LengthMembers[k])
                targets[k] = member;
    const std::int64_t values[4] = {numbers.lengthMode, numbers.length1, numbers.length2, numbers.length3};
    // Every target is checked before any commit, so a rejected value leaves all four parameters as
    // they were.
    for (int k = 0; k < 4; ++k) {
        if (!targets[k])
            throw std::runtime_error(SlotPath(slot, ".") + LengthMembers[k] + " is not in the layout");
        if (!FitsStorage(*targets[k], values[k])) {
            // Stored, the value would come back as another one: nothing of the text is written.
            ShowMarker(StateError, SlotElementNumberMarker[slot - 1], DigitReferenceGroupBox);
            return;
        }
    }
    // Mode and lengths are committed in that order, and only the last commit (k == 3) carries the
    // refresh flag.
    for (int k = 0; k < 4; ++k)
        CommitParameterValue(*targets[k], std::to_string(values[k]), k == 3);
}

void TDXR5xDecodePage::RefreshSection(const std::string& path, bool& handled)
{
    // Paths are compared in upper case; every slot whose "DECODE.CODE<n>" the path contains is
    // redrawn.
    for (int n = 1; n <= SlotCount; ++n) {
        if (PathContains(path, ("DECODE.CODE" + std::to_string(n)).c_str())) {
            DisplayCodeParameterExecute(n);
            handled = true;
        }
    }
    if (PathContains(path, "DECODE.PROPERTY")) {
        // The number of barcodes also feeds the output page, whose formatter monitor is redrawn
        // with it.
        if (PathContains(path, "DECODE.PROPERTY.LABELS_TO_DECODE")) {
            DecNumberOfBarcodes->reInitFromCongigManager();
            pages_.output->DisplayOutputFormatterMonitorExecute();
        }
        handled = true;
    }
    // A path matched by no slot and no property redraws the whole page.
    if (!handled)
        DisplayDecodeParameterExecute();
    // The Properties markers are refreshed whatever the path matched.
    DisplayCodePropertyStateExecute();
}
