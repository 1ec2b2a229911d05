/*
 * Resolves the paths of a binding table to layout parameters by exact name, tags the widgets with
 * them, and reads and commits values through the current CfgValueSource. FindExactPath splits a
 * path into segments, and Walk descends one parameter list per segment. The read and commit
 * helpers then work from the tag a widget carries.
 */
#include "plainbinding.h"

#include "cfgvaluesource.h"
#include "formbindings.h"

#include <QSignalBlocker>
#include <QSlider>

#include <stdexcept>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

std::vector<std::string> Segments(const std::string& path)
{
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t dot = path.find('.', start);
        // Every dot splits, so empty segments are kept: "A..B" gives three segments, the middle
        // one empty.
        segments.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return segments;
}

const Parameter* Walk(const VlCfgConfigLayout::ParamList& level, const std::vector<std::string>& segments, size_t depth,
                      bool needMembers)
{
    const Parameter* found = nullptr;
    const bool last = depth + 1 == segments.size();
    // All siblings are scanned and each match overwrites found, which is why the last one wins.
    for (const Parameter* parameter : level) {
        // GetKey carries an array element's index, so elements match no name.
        if (!parameter || parameter->GetKey() != segments[depth])
            continue;
        if (last) {
            if (!needMembers || !parameter->GetParamList().empty())
                found = parameter;
        } else if (!parameter->GetParamList().empty()) {
            // A later sibling of the same name replaces an earlier result only when the rest of
            // the path resolves below it.
            if (const Parameter* below = Walk(parameter->GetParamList(), segments, depth + 1, needMembers))
                found = below;
        }
    }
    return found;
}

std::int32_t Number(CfgValueSource& source, const Parameter& parameter, ConfigDataId set)
{
    const std::string text = source.GetValue(parameter.GetFullName(), set);
    std::int32_t value = 0;
    if (!ParseManagerInt(text, value))
        throw std::runtime_error(parameter.GetFullName() + ": \"" + text + "\" is no number");
    return value;
}

} // namespace

const Parameter* FindExactPath(const VlCfgConfigLayout::ParamList& roots, const std::string& path, bool needMembers)
{
    if (path.empty())
        return nullptr;
    return Walk(roots, Segments(path), 0, needMembers);
}

bool ResolvePlainBindings(const TPlainBindingTable& table) noexcept
{
    for (const TPlainBinding& row : table)
        SetParameterTag(row.widget, nullptr);
    try {
        CfgValueSource& source = CfgValueSource::Current();
        if (!source.Exists())
            return false;
        const VlCfgConfigLayout::ParamList& roots = source.RootParameters();
        for (const TPlainBinding& row : table) {
            const Parameter* parameter = FindExactPath(roots, row.path, row.kind == TPlainKind::Group);
            if (!parameter)
                continue;
            if (row.kind == TPlainKind::TrackBar)
                if (auto* bar = qobject_cast<QSlider*>(row.widget)) {
                    // Blocked so that clamping the position to the new range does not run the
                    // bar's handlers.
                    const QSignalBlocker quiet(bar);
                    bar->setRange(parameter->GetMinimum(), parameter->GetMaximum());
                }
            SetParameterTag(row.widget, parameter);
        }
        return true;
    } catch (...) {
        // Rows before the failure keep their new tags; later rows stay cleared.
        return false;
    }
}

std::string ReadText(const Parameter& parameter, ConfigDataId set)
{
    std::string text = CfgValueSource::Current().GetValue(parameter.GetFullName(), set);
    // "AB" followed by two NULs becomes "AB"; text without a NUL is returned whole.
    const size_t end = text.find('\0');
    if (end != std::string::npos)
        text.resize(end);
    return text;
}

DialogValue ReadDialogValue(const Parameter& parameter)
{
    CfgValueSource& source = CfgValueSource::Current();
    DialogValue value;
    value.minimum = parameter.GetMinimum();
    value.maximum = parameter.GetMaximum();
    // The actual value is parsed before the standard one; if either fails, the call throws and
    // returns nothing.
    value.actual = Number(source, parameter, VlCfgConfigManager::ActualConfigDataId());
    value.standard = Number(source, parameter, VlCfgConfigManager::StandardConfigDataId());
    return value;
}

bool ReadTaggedValue(const QObject* widget, DialogValue& value)
{
    const Parameter* parameter = ParameterTag(widget);
    if (!parameter)
        return false;
    value = ReadDialogValue(*parameter);
    return true;
}

const Parameter* MemberNamed(const Parameter* group, const std::string& name)
{
    const Parameter* found = nullptr;
    if (group)
        for (const Parameter* member : group->GetParamList())
            if (member && member->GetName() == name)
                found = member;
    return found;
}

bool SelectionValueOfCaption(const Parameter& selection, const std::string& text, std::int32_t& value)
{
    bool found = false;
    for (const Parameter* item : selection.GetParamList())
        if (item && item->GetCaption() == text) {
            // value is left as it was when no caption matches.
            value = static_cast<std::int32_t>(item->GetAddition());
            found = true;
        }
    return found;
}

void CommitTagged(const QObject* widget, const std::string& value, bool refresh)
{
    if (const Parameter* parameter = ParameterTag(widget))
        CommitParameterValue(*parameter, value, refresh);
}

void CommitInOrder(const std::vector<TPendingCommit>& commits)
{
    // Null parameters are dropped first so the refresh lands on the last one present: with three
    // commits whose third is null, the second refreshes.
    std::vector<const TPendingCommit*> made;
    for (const TPendingCommit& commit : commits)
        if (commit.parameter)
            made.push_back(&commit);
    for (size_t i = 0; i < made.size(); ++i)
        CommitParameterValue(*made[i]->parameter, made[i]->value, i + 1 == made.size());
}
