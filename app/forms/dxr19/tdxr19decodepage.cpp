/*
 * Builds the Decode page's eight symbology rows from DXR19Symbologies and connects each row's
 * enable bit, element-number edit, define button and properties button. Reading runs from
 * DisplayDecodeParameterExecute through DisplaySymbologyParameterExecute to DisplayCodeParameter,
 * where ShowCountsRow or ShowFlagsRow decides the text and the marker. Writing goes through
 * WriteEntry, which parses the text and commits the writes OemElementNumberWrites lists. The event
 * filter limits typed keys to what OemAcceptedKey allows and writes on Enter or on loss of focus.
 * The per-row edited_ flag joins the two paths: user edits set it, a redraw clears it, and a focus
 * loss writes only when it is set.
 */
#include "tdxr19decodepage.h"

#include "dialogopener.h"
#include "elementnumberpicker.h"
#include "parameterstate.h"
#include "qt/cursorguard.h"
#include "qt/guardedslot.h"
#include "qt/picturewidget.h"
#include "refreshdispatch.h"
#include "tdxr19outputpage.h"
#include "tgraphicconfigdxr19codepropertyform.h"
#include "tgraphicconfigdxr19codexpropertyform.h"
#include "tzeb_cfgbit.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cctype>
#include <stdexcept>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

// Row i sits at top 42 + 32·i, so Codabar (i = 7) is at 266 and the general properties button at
// 42 + 8·32 + 12 = 310.
constexpr int RowTop = 42;
constexpr int RowStep = 32;

QString Name(const char* before, const char* middle, const char* after)
{
    return QString::fromLatin1(before) + QString::fromLatin1(middle) + QString::fromLatin1(after);
}

// This throws when the source holds no parsable number, so each caller shown runs it under
// try/catch or inside plat::RunGuarded.
std::int32_t Number(const Parameter& parameter, ConfigDataId id)
{
    std::int32_t value = 0;
    if (!ParseManagerInt(CfgValueSource::Current().GetValue(parameter.GetFullName(), id), value))
        throw std::runtime_error(parameter.GetFullName() + " holds no number");
    return value;
}

TOemStoredValue Stored(const Parameter& parameter)
{
    // Actual and standard come from two config data ids of the current source, while the limits
    // come from the layout parameter.
    return {Number(parameter, VlCfgConfigManager::ActualConfigDataId()),
            Number(parameter, VlCfgConfigManager::StandardConfigDataId()), parameter.GetMinimum(),
            parameter.GetMaximum()};
}

const Parameter* Find(const std::string& path)
{
    return CfgValueSource::Current().FindParameter(path);
}

// The members of a group in layout order; a member that cannot be read ends the group there.
std::vector<TOemStoredValue> StoredMembers(const std::string& path)
{
    std::vector<TOemStoredValue> values;
    const Parameter* group = Find(path);
    if (!group)
        return values;
    try {
        for (const Parameter* member : group->GetParamList())
            if (member)
                values.push_back(Stored(*member));
    } catch (...) {
        // What was gathered is shown.
    }
    return values;
}

} // namespace

TDXR19DecodePage::TDXR19DecodePage(TGraphicConfigFormBase& form, const TDXR19Pages& pages)
    : TDXR19Page(form, pages, "Decode", QStringLiteral("Decode"))
{
    CodeGroupBox = Named<QGroupBox>(Sheet(), "CodeGroupBox", {10, 6, 532, 338});
    DecodeCodeTypeLabel = Named<QLabel>(CodeGroupBox, "DecodeCodeTypeLabel", {40, 20, 145, 16});
    DecodeCodeElementNumberLabel = Named<QLabel>(CodeGroupBox, "DecodeCodeElementNumberLabel", {190, 20, 130, 16});
    for (int i = 0; i < DXR19SymbologyCount; ++i) {
        const TDXR19Symbology& row = DXR19Symbologies()[static_cast<size_t>(i)];
        const int top = RowTop + i * RowStep;
        // The bit shows no label of its own; the separate QLabel beside it carries the caption.
        Enabled[i] = Named<TZEB_CfgBit>(CodeGroupBox, Name("DecodeCode", row.enableName, "Enabled"));
        Enabled[i]->SetCmpLabelSize(0);
        Enabled[i]->move(4, top + 1);
        Label[i] = Named<QLabel>(CodeGroupBox, Name("DecodeCode", row.enableName, "Label"), {48, top + 4, 137, 18});
        ElementNumberMarker[i] = AddMarker(CodeGroupBox, Name(row.rowName, "ElementNumberErrorPanel", ""),
                                           Name(row.rowName, "ElementNumberErrorImage", ""), CodeGroupBox);
        ElementNumberMarker[i].panel->setGeometry(188, top, 134, 27);
        ElementNumberMarker[i].image->move(1, 5);
        QLineEdit* edit =
            Named<QLineEdit>(ElementNumberMarker[i].panel, Name(row.rowName, "ElementNumber", ""), {19, 2, 112, 23});
        edit->setMaxLength(ElementNumberLength);
        // The filter sees this edit's key presses and focus changes before the edit handles them.
        edit->installEventFilter(this);
        // textEdited fires only on user edits, not on setText, so redraws never count as edits.
        connect(edit, &QLineEdit::textEdited, this, [this, i] { edited_[size_t(i)] = true; });
        ElementNumber[i] = edit;
        ElementNumberDefine[i] =
            Named<QPushButton>(CodeGroupBox, Name(row.rowName, "ElementNumberDefine", ""), {326, top + 1, 88, 25});
        connect(ElementNumberDefine[i], &QPushButton::clicked, this,
                [this, i] { plat::RunGuarded([this, i] { DefineCodeElementNumberExecute(i); }); });
        Properties[i] = PropertyButton(
            CodeGroupBox, Name(row.rowName, "PropertiesErrorPanel", ""), Name(row.rowName, "PropertiesErrorImage", ""),
            Name(row.rowName, "Properties", ""), {418, top, 108, 27}, PropertiesMarker[i], CodeGroupBox);
    }
    // The general properties button sits 12 below the last row.
    DecodeCodeProperties = PropertyButton(
        CodeGroupBox, "DecodeCodePropertiesErrorPanel", "DecodeCodePropertiesErrorImage", "DecodeCodeProperties",
        {418, RowTop + DXR19SymbologyCount * RowStep + 12, 108, 27}, DecodeCodePropertiesErrorPanel, CodeGroupBox);
    OnClick(DecodeCodeProperties, [this] { DisplayCodeGeneralPropertyExecute(); });
    for (int i = 0; i < DXR19SymbologyCount; ++i)
        OnClick(Properties[i], [this, i] { DisplayCodeSpecificPropertyExecute(i); });

    Caption(Sheet(), "CONFIGURATION", "oem_decode");
    Caption(CodeGroupBox, "GR_CFG_MAIN_WINDOW", "gr_cfg_page_decode_code");
    Caption(DecodeCodeTypeLabel, "CONFIGURATION", "decode.code1.type");
    Caption(DecodeCodeElementNumberLabel, "GR_CFG_MAIN_WINDOW", "gr_cfg_page_decode_elem_number");
    Caption(DecodeCodeProperties, "BUTTONS", "properties");
    for (int i = 0; i < DXR19SymbologyCount; ++i) {
        // The caption key is the prefix lower-cased and without its trailing dot, for example
        // "oem_decode.c39".
        std::string key = DXR19Symbologies()[static_cast<size_t>(i)].Prefix();
        for (char& c : key)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        Caption(Label[i], "CONFIGURATION", key.substr(0, key.size() - 1));
        Caption(ElementNumberDefine[i], "BUTTONS", "define");
        Caption(Properties[i], "BUTTONS", "properties");
    }
    // Each enable bit is bound to its row's ACTIVATION member, for example
    // "OEM_DECODE.C39.ACTIVATION".
    for (int i = 0; i < DXR19SymbologyCount; ++i)
        Bind(Enabled[i], DXR19Symbologies()[static_cast<size_t>(i)].Prefix() + "ACTIVATION");
}

int TDXR19DecodePage::RowOf(const QObject* edit) const
{
    // A null object, or any object other than the eight edits, gives -1, which sends eventFilter
    // to the base class.
    for (int i = 0; i < DXR19SymbologyCount; ++i)
        if (edit && ElementNumber[i] == edit)
            return i;
    return -1;
}

void TDXR19DecodePage::DisplayDecodeParameterExecute()
{
    // No controls are passed here. The callback redraws each row, then the general button, whose
    // enabled state reads the bits just reinitialised, and then the output monitor when that page
    // exists.
    DisplayFrame("oem_decode", {}, [this] {
        for (int i = 0; i < DXR19SymbologyCount; ++i)
            DisplaySymbologyParameterExecute(i);
        DisplayGeneralCodePropertyStateExecute();
        if (pages_.output)
            pages_.output->PaintOutputMonitorExecute();
    });
}

void TDXR19DecodePage::DisplaySymbologyParameterExecute(int symbology)
{
    if (symbology < 0 || symbology >= DXR19SymbologyCount)
        return;
    // The bit is reread first so that the row's other controls follow its current value.
    Enabled[symbology]->reInitFromCongigManager();
    const bool on = Enabled[symbology]->CmpValueActual();
    // A disabled row keeps its text, but its number cannot be edited or defined and its properties
    // cannot be opened.
    for (QWidget* control : std::initializer_list<QWidget*>{ElementNumber[symbology], ElementNumberDefine[symbology],
                                                            Properties[symbology]})
        control->setEnabled(on);
    DisplayCodeSpecificPropertyStateExecute(symbology);
    DisplayCodeParameter(symbology);
}

void TDXR19DecodePage::DisplayCodeParameter(int symbology)
{
    if (symbology < 0 || symbology >= DXR19SymbologyCount)
        return;
    const TDXR19Symbology& row = DXR19Symbologies()[static_cast<size_t>(symbology)];
    TOemRowShown shown;
    // A row that cannot be read shows what was gathered.
    plat::RunGuarded([&] {
        // Without a value source, the row shows an empty text with no marker bits.
        if (!CfgValueSource::Current().Exists())
            return;
        const std::string prefix = row.Prefix();
        if (row.Flags()) {
            const Parameter* shortFlag = Find(prefix + row.shortFlag);
            const Parameter* longFlag = Find(prefix + row.longFlag);
            // A flags row with either flag parameter missing shows an empty text.
            if (shortFlag && longFlag)
                shown = ShowFlagsRow(row, Stored(*shortFlag), Stored(*longFlag));
            return;
        }
        std::optional<TOemStoredValue> mode;
        // A missing LENGTH_MODE leaves mode empty, which ShowCountsRow turns into an empty text.
        if (const Parameter* lengthMode = Find(prefix + "LENGTH_MODE"))
            mode = Stored(*lengthMode);
        shown = ShowCountsRow(row.countType, mode, StoredMembers(prefix + "FIX_LENGTH"),
                              StoredMembers(prefix + "INTERVALL_LENGTH"));
    });
    ElementNumber[symbology]->setText(QString::fromLatin1(shown.text.c_str()));
    // The flag is cleared after setText so that the redrawn text is not written back on the next
    // loss of focus.
    edited_[size_t(symbology)] = false;
    ShowMarker(shown.state, ElementNumberMarker[symbology], NeutralFrom());
}

void TDXR19DecodePage::DisplayCodeGeneralPropertyExecute()
{
    // What OK writes comes back through the refresh, which marks the button again.
    OpenPropertyDialog<TGraphicConfigDXR19CodePropertyForm>(Sheet()->window());
}

void TDXR19DecodePage::DisplayCodeSpecificPropertyExecute(int symbology)
{
    if (symbology < 0 || symbology >= DXR19SymbologyCount)
        return;
    // The dialog takes the row's code-properties numbering, 1 to 8, not its countType.
    const auto codeType = static_cast<std::int8_t>(DXR19Symbologies()[static_cast<size_t>(symbology)].codeType);
    OpenPropertyDialog<TGraphicConfigDXR19CodeXPropertyForm>(
        Sheet()->window(), [codeType](TGraphicConfigDXR19CodeXPropertyForm& dialog) { dialog.CodeType = codeType; });
}

void TDXR19DecodePage::DisplayCodeSpecificPropertyStateExecute(int symbology)
{
    if (symbology < 0 || symbology >= DXR19SymbologyCount)
        return;
    ShowPropertyState({DXR19Symbologies()[static_cast<size_t>(symbology)].Prefix() + "PROPERTY"},
                      PropertiesMarker[symbology]);
}

void TDXR19DecodePage::DisplayGeneralCodePropertyStateExecute()
{
    bool any = false;
    // The general button stays enabled while any code is on. It reads the bits' current values, so
    // it has to follow their reinitialisation.
    for (const TZEB_CfgBit* enabled : Enabled)
        any = any || enabled->CmpValueActual();
    DecodeCodeProperties->setEnabled(any);
    ShowPropertyState({"OEM_DECODE.PROPERTY"}, DecodeCodePropertiesErrorPanel);
}

void TDXR19DecodePage::ElementNumberExit(int symbology, bool edited)
{
    // A loss of focus without an edit writes nothing, whereas Enter always passes true.
    if (symbology < 0 || symbology >= DXR19SymbologyCount || !edited)
        return;
    WriteEntry(symbology, ElementNumber[symbology]->text().toStdString());
}

void TDXR19DecodePage::WriteEntry(int symbology, const std::string& text)
{
    // Without a value source, nothing is parsed or written.
    if (!CfgValueSource::Current().Exists())
        return;
    const TDXR19Symbology& row = DXR19Symbologies()[static_cast<size_t>(symbology)];
    // All writes are computed before the first commit. A member whose parameter is not found is
    // skipped, and the others are still written.
    const std::vector<TOemWrite> writes = OemElementNumberWrites(row, ElementNumbers::ReadOemText(text));
    // A write that fails ends the entry; the writes before it stand.
    plat::RunGuarded([&] {
        for (const TOemWrite& write : writes)
            if (const Parameter* parameter = Find(row.Prefix() + write.member))
                CommitParameterValue(*parameter, write.value, write.refresh);
    });
}

void TDXR19DecodePage::DefineCodeElementNumberExecute(int symbology)
{
    TCodeElementNumberOemForm* picker = CodeElementNumberOemForm;
    if (!picker || symbology < 0 || symbology >= DXR19SymbologyCount)
        return;
    const TDXR19Symbology& row = DXR19Symbologies()[static_cast<size_t>(symbology)];
    // The picker's five lengths are zeroed first so that no earlier row's counts show up.
    int* lengths[5] = {&picker->Length1, &picker->Length2, &picker->Length3, &picker->Length4, &picker->Length5};
    for (int* length : lengths)
        *length = 0;
    picker->CodeType = row.countType;
    plat::RunGuarded([&] {
        if (!CfgValueSource::Current().Exists())
            return;
        const std::string prefix = row.Prefix();
        // A flags row opens the picker in mode 0, with 8 in Length1 and the long count in Length2
        // for each flag that is on. For example, EAN with both flags on gives 8 and 13.
        if (row.Flags()) {
            picker->LengthMode = 0;
            const Parameter* shortFlag = Find(prefix + row.shortFlag);
            const Parameter* longFlag = Find(prefix + row.longFlag);
            if (shortFlag && Number(*shortFlag, VlCfgConfigManager::ActualConfigDataId()) != 0)
                picker->Length1 = 8;
            if (longFlag && Number(*longFlag, VlCfgConfigManager::ActualConfigDataId()) != 0)
                picker->Length2 = row.longCount;
            return;
        }
        const Parameter* lengthMode = Find(prefix + "LENGTH_MODE");
        if (!lengthMode)
            return;
        const std::int32_t mode = Number(*lengthMode, VlCfgConfigManager::ActualConfigDataId());
        picker->LengthMode = static_cast<std::uint8_t>(mode);
        // Mode 0 reads up to five fixed members and mode 1 up to two interval members. Mode 2, or
        // any other mode, leaves every length at zero.
        const char* group = mode == 0 ? "FIX_LENGTH" : mode == 1 ? "INTERVALL_LENGTH" : nullptr;
        const Parameter* counts = group ? Find(prefix + group) : nullptr;
        if (!counts)
            return;
        int n = 0;
        for (const Parameter* member : counts->GetParamList())
            if (member && n < (mode == 0 ? 5 : 2))
                *lengths[n++] = Number(*member, VlCfgConfigManager::ActualConfigDataId());
    });
    // A cancelled picker writes nothing.
    if (picker->exec() != QDialog::Accepted)
        return;
    // The accepted text is shown and written at once, without waiting for a loss of focus.
    ElementNumber[symbology]->setText(picker->ElementNumberEdit->text());
    WriteEntry(symbology, picker->ElementNumberEdit->text().toStdString());
    for (int* length : lengths)
        *length = 0;
}

bool TDXR19DecodePage::eventFilter(QObject* watched, QEvent* event)
{
    const int row = RowOf(watched);
    if (row < 0)
        return TDXR19Page::eventFilter(watched, event);
    QLineEdit* edit = ElementNumber[row];
    // Focus lost to another window or to a popup does not write, so the entry stays pending across
    // such switches. Returning false lets the edit handle the event as well.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            plat::RunGuarded([this, row] { ElementNumberExit(row, edited_[size_t(row)]); });
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* press = static_cast<QKeyEvent*>(event);
    // The clipboard and undo keys are the edit's own; the reader passes over what they bring.
    for (const QKeySequence::StandardKey own : {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut,
                                                QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll})
        if (press->matches(own))
            return false;
    // Enter always writes, whether or not the text was edited, and the key is consumed.
    if (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter) {
        plat::RunGuarded([this, row] { ElementNumberExit(row, true); });
        return true;
    }
    const QString typed = press->text();
    // Backspace with a selection deletes the selection here and marks the row edited. Without a
    // selection, the edit handles the key itself and its textEdited marks the row.
    if (press->key() == Qt::Key_Backspace) {
        if (!edit->hasSelectedText())
            return false;
        edit->del();
        edited_[size_t(row)] = true;
        return true;
    }
    if (typed.size() != 1 || typed[0] < QChar(' '))
        return false; // moving and selecting
    // A selection goes first, so the key is judged by the text it changes.
    if (edit->hasSelectedText()) {
        edit->del();
        edited_[size_t(row)] = true;
    }
    const char16_t code = typed[0].unicode();
    // Characters above 0x7F become 0, which OemAcceptedKey refuses. For example, with the text
    // "8,1" and the key '-', the form is List, so the dash is refused.
    const char key = OemAcceptedKey(OemTextForm(edit->text().toStdString()), code > 0x7F ? '\0' : char(code));
    // An accepted key is inserted only while the text is below its maximum length. A refused or
    // overflowing key is still consumed.
    if (key != 0 && edit->text().size() < edit->maxLength()) {
        edit->insert(QString(QChar(key)));
        edited_[size_t(row)] = true;
    }
    return true;
}

void TDXR19DecodePage::RefreshSection(const std::string& path, bool& handled)
{
    // Every row whose prefix, without the trailing dot, PathContains finds in the path is redrawn,
    // not only the first match.
    for (int i = 0; i < DXR19SymbologyCount; ++i) {
        const std::string prefix = DXR19Symbologies()[static_cast<size_t>(i)].Prefix();
        if (PathContains(path, prefix.substr(0, prefix.size() - 1).c_str())) {
            DisplaySymbologyParameterExecute(i);
            handled = true;
        }
    }
    // A path no row claims redraws the whole page.
    if (!handled)
        DisplayDecodeParameterExecute();
}
