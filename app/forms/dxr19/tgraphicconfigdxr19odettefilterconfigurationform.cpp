/*
 * Builds the Odette filter dialog. Each filter gets a row with a switch, a reference character
 * edit inside a state marker, and a length control. The reference characters are not bound
 * controls. They are read from the actual and standard data as lists of character codes and shown
 * as text. A left click on the edit opens the special character dialog. On save, the codes are
 * written back member by member before the base saves the bound controls. The marker shows whether
 * the text differs from the standard.
 */
#include "tgraphicconfigdxr19odettefilterconfigurationform.h"

#include "dialogopener.h"
#include "parameterstate.h"
#include "qt/guardedslot.h"
#include "qt/picturewidget.h"
#include "tspecialcharacterandfunctiondefinitionform.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgnumeric.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

} // namespace

TGraphicConfigDXR19OdetteFilterConfigurationForm::TGraphicConfigDXR19OdetteFilterConfigurationForm(QWidget* parent)
    : TDXR19PropertyDialog(parent, "GraphicConfigDXR19OdetteFilterConfigurationForm", QStringLiteral("Odette filter"),
                           QSize(620, 283))
{
    OutputPropertiesOdetteFilterGroupBox = Group(this, "OutputPropertiesOdetteFilterGroupBox", {10, 7, 600, 235});
    QGroupBox* box = OutputPropertiesOdetteFilterGroupBox;
    QFont terminal = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    terminal.setPixelSize(12);
    for (int n = 1; n <= FilterCount; ++n) {
        Filter& f = Filters[size_t(n - 1)];
        // Filter n's row top is 23 + 30 * (n - 1): filter 1 at 23, filter 3 at 83.
        const int top = 23 + 30 * (n - 1);
        const std::string name = "OutputPropertiesOdetteFilter" + std::to_string(n);
        const std::string prefix = "OutputPropertiesOdetteFilterPrefix" + std::to_string(n);
        const std::string path = "oem_output.property.odette_filter.of" + std::to_string(n);
        f.label = new QLabel(QStringLiteral("Filter %1").arg(n), box);
        f.label->setObjectName(QString::fromStdString(name + "Label"));
        f.label->setGeometry(10, top + 4, 58, 17);
        f.enabled = Bound<TZEB_CfgBit>(box, (name + "Enabled").c_str(), path + ".activated", 70, top - 1, 90, 0, 0);
        f.enabled->SetCmpLabelPosition(lpRight);
        f.referenceLabel = new QLabel(QStringLiteral("Reference character"), box);
        f.referenceLabel->setObjectName(QString::fromStdString(prefix + "EditLabel"));
        f.referenceLabel->setGeometry(196, top + 4, 122, 17);
        f.referenceMarker = CreateStateMarker(box, QString::fromStdString(prefix + "ErrorPanel"),
                                              QString::fromStdString(prefix + "ErrorImage"));
        f.referenceMarker.panel->setGeometry(320, top, 80, 22);
        f.referenceMarker.image->move(0, 3);
        // The edit sits inside the marker panel, right of its image. Clicks on it reach
        // eventFilter through the filter installed below.
        f.reference = new QLineEdit(f.referenceMarker.panel);
        f.reference->setObjectName(QString::fromStdString(prefix + "Edit"));
        f.reference->setGeometry(16, 1, 63, 20);
        f.reference->setFont(terminal);
        f.reference->installEventFilter(this);
        Caption(f.label, "CONFIGURATION", path);
        Caption(f.referenceLabel, "CONFIGURATION", path + ".rc");
    }
    // The lengths are taken over after the switches.
    for (int n = 1; n <= FilterCount; ++n) {
        const int top = 23 + 30 * (n - 1);
        const std::string name = "OutputPropertiesOdetteFilter" + std::to_string(n) + "Length";
        Filters[size_t(n - 1)].length = Bound<TZEB_CfgNumeric>(
            box, name.c_str(), "oem_output.property.odette_filter.of" + std::to_string(n) + ".error_str_length", 405,
            top - 3, 100, 65);
    }
    Caption(this, "CONFIGURATION", "oem_output.property.odette_filter");
    Caption(box, "CONFIGURATION", "oem_output.property.odette_filter");
}

void TGraphicConfigDXR19OdetteFilterConfigurationForm::InitExecute(QObject* sender)
{
    // Base initialisation runs first and clears every marker. The reference texts are then read
    // from the configuration, each filter in its own RunGuarded call.
    InitControlExecute(sender);
    for (int n = 0; n < FilterCount; ++n)
        plat::RunGuarded([this, n] { InitOdeteCharactersExecute(n); });
}

void TGraphicConfigDXR19OdetteFilterConfigurationForm::InitControlExecute(QObject* sender)
{
    TDXR19PropertyDialog::InitControlExecute(sender);
    // Every marker starts as not differing; InitOdeteCharactersExecute then sets the real state.
    for (int n = 0; n < FilterCount; ++n)
        ShowReferenceState(n, false);
}

std::string TGraphicConfigDXR19OdetteFilterConfigurationForm::ReferencePath(int filter) const
{
    return "oem_output.property.odette_filter.of" + std::to_string(filter + 1) + ".rc";
}

// Reads the value of every member under the filter's rc parameter from the given data set, in
// member order. Null members are skipped, and the result is empty when the parameter does not
// exist.
std::vector<std::string> TGraphicConfigDXR19OdetteFilterConfigurationForm::ReferenceMembers(int filter,
                                                                                            ConfigDataId id) const
{
    std::vector<std::string> values;
    CfgValueSource& source = CfgValueSource::Current();
    const Parameter* rc = source.FindParameter(ReferencePath(filter));
    if (!rc)
        return values;
    for (const Parameter* member : rc->GetParamList())
        if (member)
            values.push_back(source.GetValue(member->GetFullName(), id));
    return values;
}

// Each member holds one character code, and only its low byte is kept, so 321 becomes 65. Values
// that are empty, fail to parse or have a zero low byte are dropped. The members 65, 0, 66
// therefore give two characters.
std::string TGraphicConfigDXR19OdetteFilterConfigurationForm::ReferenceText(const std::vector<std::string>& values)
{
    std::string text;
    for (const std::string& value : values) {
        std::int32_t code = 0;
        // A 0 anywhere is skipped; it does not end the text.
        if (value.empty() || value == "0" || !ParseManagerInt(value, code) || (code & 0xFF) == 0)
            continue;
        text += static_cast<char>(code & 0xFF);
    }
    return text;
}

// One decimal code per character, padded with "0" up to the member count; text longer than the
// member list is cut off. Two characters with four members give their two codes, then "0", "0".
std::vector<std::string> TGraphicConfigDXR19OdetteFilterConfigurationForm::ReferenceValues(const std::string& text,
                                                                                           size_t members)
{
    std::vector<std::string> values;
    for (size_t i = 0; i < members; ++i)
        values.push_back(i < text.size() ? std::to_string(static_cast<unsigned char>(text[i])) : "0");
    return values;
}

void TGraphicConfigDXR19OdetteFilterConfigurationForm::InitOdeteCharactersExecute(int filter)
{
    // Nothing happens for an index outside the filters or when no configuration is loaded.
    if (filter < 0 || filter >= FilterCount || !CfgValueSource::Current().Exists())
        return;
    const std::vector<std::string> actual = ReferenceMembers(filter, VlCfgConfigManager::ActualConfigDataId());
    const std::vector<std::string> standard = ReferenceMembers(filter, VlCfgConfigManager::StandardConfigDataId());
    Filters[size_t(filter)].reference->setText(QString::fromLatin1(ReferenceText(actual).c_str()));
    // Compares the raw member lists, not their texts. A member the text hides, such as a 0 or an
    // unparsable value, still counts as a difference.
    ShowReferenceState(filter, actual != standard);
}

void TGraphicConfigDXR19OdetteFilterConfigurationForm::DisplayOdetteCharacterStateExecute(int filter)
{
    if (filter < 0 || filter >= FilterCount || !CfgValueSource::Current().Exists())
        return;
    // Here the edit's current text is compared with the standard text, not member lists.
    const std::string standard = ReferenceText(ReferenceMembers(filter, VlCfgConfigManager::StandardConfigDataId()));
    ShowReferenceState(filter, Filters[size_t(filter)].reference->text().toLatin1().toStdString() != standard);
}

void TGraphicConfigDXR19OdetteFilterConfigurationForm::ShowReferenceState(int filter, bool differs)
{
    // Uses state StateDiffers or 0, on the window colour.
    ShowPageStateMarker(differs ? StateDiffers : 0, nullptr, Filters[size_t(filter)].referenceMarker,
                        palette().color(QPalette::Window));
}

void TGraphicConfigDXR19OdetteFilterConfigurationForm::OutputPropertiesOdetteFilterPrefix1EditClick(int filter)
{
    if (filter < 0 || filter >= FilterCount)
        return;
    QLineEdit* edit = Filters[size_t(filter)].reference;
    // original starts as the edit's text and is replaced by the dialog's own original value once
    // setup has run.
    const std::string start = edit->text().toLatin1().toStdString();
    std::string original = start;
    using Dialog = TSpecialCharacterAndFunctionDefinitionForm;
    const bool ok =
        OpenDialog([this]() -> QDialog* { return new Dialog(this); },
                   [&](QDialog& dialog) {
                       StringVector row;
                       StringMap table;
                       // Fills the special character table passed to the dialog; row is not used
                       // further.
                       BuildSpecialCharacterTableB(row, table);
                       auto& d = static_cast<Dialog&>(dialog);
                       d.SetValueAndTable(nullptr, start, ReferenceCharacters, table);
                       original = d.GetOriginalValue(nullptr);
                   },
                   [edit](QDialog& dialog) {
                       edit->setText(QString::fromLatin1(static_cast<Dialog&>(dialog).GetValue(nullptr).c_str()));
                   });
    // On success the marker is updated for the new text; otherwise the edit gets its original text
    // back.
    if (ok)
        DisplayOdetteCharacterStateExecute(filter);
    else
        edit->setText(QString::fromLatin1(original.c_str()));
}

void TGraphicConfigDXR19OdetteFilterConfigurationForm::SaveOdeteCharactersExecute(int filter)
{
    CfgValueSource& source = CfgValueSource::Current();
    const Parameter* rc = source.Exists() ? source.FindParameter(ReferencePath(filter)) : nullptr;
    // Nothing is written when no configuration exists or the rc parameter is missing or has no
    // members.
    if (!rc || rc->GetParamList().empty())
        return;
    // Typed characters above 127 go in as their unsigned codes.
    const std::vector<std::string> values =
        ReferenceValues(Filters[size_t(filter)].reference->text().toLatin1().toStdString(), rc->GetParamList().size());
    // A null member is skipped but keeps its index, so later members still get their own
    // characters.
    for (size_t i = 0; i < values.size(); ++i)
        if (const Parameter* member = rc->GetParamList()[i])
            CommitParameterValue(*member, values[i], false);
}

void TGraphicConfigDXR19OdetteFilterConfigurationForm::SaveActualValuesExecute(QObject* sender) noexcept
{
    // The reference characters are committed before the base saves the bound controls, each filter
    // in its own RunGuarded call.
    for (int n = 0; n < FilterCount; ++n)
        plat::RunGuarded([this, n] { SaveOdeteCharactersExecute(n); });
    TDXR19PropertyDialog::SaveActualValuesExecute(sender);
}

bool TGraphicConfigDXR19OdetteFilterConfigurationForm::eventFilter(QObject* watched, QEvent* event)
{
    // A left button release on a reference edit opens the dialog. Returning false lets the edit
    // still handle the event.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        for (int n = 0; n < FilterCount; ++n)
            if (watched == Filters[size_t(n)].reference) {
                plat::RunGuarded([this, n] { OutputPropertiesOdetteFilterPrefix1EditClick(n); });
                return false;
            }
    return TDXR19PropertyDialog::eventFilter(watched, event);
}
