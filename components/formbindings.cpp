/*
 * Connects parameter-bound controls to the configuration. Binding gives a control the host's
 * status colours and then its parameter path. Committing looks up the control's parameter in the
 * current value source, reads its actual value back and passes it to the current change entry.
 * Plain Qt objects carry their parameter as a pointer stored in a dynamic property.
 */
#include "formbindings.h"

#include "formhost.h"

#include <QVariant>

namespace {

// The pointer is stored as a quintptr integer in this property, and ParameterTag turns it back
// into a pointer.
constexpr const char* ParameterTagProperty = "parameterTag";

} // namespace

void BindControl(TZEB_CfgBase& control, const std::string& path)
{
    // The colours are set before the path, so the read that setting the path triggers already
    // shows them.
    control.SetCmpStatusColorOoR(TFormHost::ColourValue(TFormHost::ColourRole::ErrorPanel));
    control.SetCmpStatusColorStdDiff(TFormHost::ColourValue(TFormHost::ColourRole::StandardPanel));
    control.SetCmpCfgManName(path);
}

void BindControls(const TBindingTable& table)
{
    for (const TBinding& row : table)
        BindControl(*row.control, row.path);
}

void RereadControls(const TBindingTable& table)
{
    for (const TBinding& row : table)
        row.control->reInitFromCongigManager();
}

bool CommittedValue(const TZEB_CfgBase* control, const VlCfgConfigLayout::Parameter*& parameter, std::string& value)
{
    CfgValueSource& source = CfgValueSource::Current();
    // A null control, one with writing off, one without a path, or a missing source commits
    // nothing.
    if (!control || !control->CmpCfgManEnabled() || control->CmpCfgManName().empty() || !source.Exists())
        return false;
    parameter = source.FindParameter(control->CmpCfgManName());
    if (!parameter)
        return false;
    // The value is read back from the actual set, not from the control.
    value = source.GetValue(parameter->GetFullName(), VlCfgConfigManager::ActualConfigDataId());
    return true;
}

void CommitControlChange(TZEB_CfgBase* control) noexcept
{
    try {
        const VlCfgConfigLayout::Parameter* parameter = nullptr;
        std::string value;
        if (CommittedValue(control, parameter, value))
            CommitParameterValue(*parameter, value, true);
    } catch (...) {
        // The control keeps its value; the entry hears nothing.
    }
}

void CommitParameterValue(const VlCfgConfigLayout::Parameter& parameter, const std::string& value, bool refresh)
{
    // With no current change entry, the value is dropped without notice.
    if (CfgChangeEntry* entry = CfgChangeEntry::Current())
        entry->ChangeActualParameterValue(parameter, value, refresh);
}

void SetParameterTag(QObject* object, const VlCfgConfigLayout::Parameter* parameter)
{
    if (object)
        object->setProperty(ParameterTagProperty, QVariant::fromValue(reinterpret_cast<quintptr>(parameter)));
}

const VlCfgConfigLayout::Parameter* ParameterTag(const QObject* object)
{
    const QVariant tag = object ? object->property(ParameterTagProperty) : QVariant();
    // An unset property gives an invalid QVariant and so nullptr; a tag set to a null parameter
    // also reads back as nullptr.
    return tag.isValid() ? reinterpret_cast<const VlCfgConfigLayout::Parameter*>(tag.value<quintptr>()) : nullptr;
}
