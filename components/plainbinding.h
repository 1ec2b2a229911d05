#pragma once

// Binding plain widgets (combo boxes, check boxes, edits, track bars, labels standing for a group)
// to layout parameters: a page's table names each widget's parameter by its exact upper-case path,
// and every initialisation clears all the table's tags and resolves them afresh against the layout
// now in use, so that no tag outlives the layout it came from. The widgets carry their parameter as
// their tag (SetParameterTag); displays and handlers skip a widget without one.

#include "dialogvalue.h"
#include "vlcfgconfiglayout.h"
#include "vlcfgconfigmanager.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class QObject;
class QSlider;

// What a row binds. A group is bound only when it has members; a value binds whatever its members
// (a selection's items). A track bar also takes the parameter's limits as its range.
enum class TPlainKind { Group, Value, TrackBar };

struct TPlainBinding {
    QObject* widget;
    std::string path; // exact upper-case names joined by "."
    TPlainKind kind = TPlainKind::Value;
};
using TPlainBindingTable = std::vector<TPlainBinding>;

// The parameter that a walk from the layout's top level finds by exact names: a group on the way is
// entered only when it has members, a later parameter of the same name wins over an earlier one, and
// an array element (named with its index) matches no name. Null when nothing matches.
const VlCfgConfigLayout::Parameter* FindExactPath(const VlCfgConfigLayout::ParamList& roots, const std::string& path,
                                                  bool needMembers = false);

// Clears the tags of every row, then binds the rows in order from the current value source. The
// first failure (no source) ends the binding silently; false then.
bool ResolvePlainBindings(const TPlainBindingTable& table) noexcept;

// A string parameter's text in a data set, up to its first NUL as the device pads it.
std::string ReadText(const VlCfgConfigLayout::Parameter& parameter, ConfigDataId set);

// A parameter's actual and standard values (read as decimal numbers) and limits. A value that
// cannot be read or is no number leaves as an exception.
DialogValue ReadDialogValue(const VlCfgConfigLayout::Parameter& parameter);
// The same for the parameter a widget carries; false when it carries none.
bool ReadTaggedValue(const QObject* widget, DialogValue& value);

// The member of a group with that exact name, the last one when several carry it; null otherwise.
const VlCfgConfigLayout::Parameter* MemberNamed(const VlCfgConfigLayout::Parameter* group, const std::string& name);

// The value of the selection item whose caption is text, the last one when several match; false
// when none matches.
bool SelectionValueOfCaption(const VlCfgConfigLayout::Parameter& selection, const std::string& text,
                             std::int32_t& value);

// A value of a widget's parameter through the central change entry; nothing when it carries none.
void CommitTagged(const QObject* widget, const std::string& value, bool refresh);

// Values sent one by one in order, the refresh flag on the last one made: a group of values edited
// together redraws once, whichever of them a layout lacks.
struct TPendingCommit {
    const VlCfgConfigLayout::Parameter* parameter;
    std::string value;
};
void CommitInOrder(const std::vector<TPendingCommit>& commits);

// A value dialog's records sent back after OK: record i to parameter i (a null parameter, one the
// layout lacks, is skipped), in the given order, the refresh flag on the last one made.
template <std::size_t N>
void CommitRecords(const std::array<const VlCfgConfigLayout::Parameter*, N>& parameters,
                   const std::array<DialogValue*, N>& records, const std::array<int, N>& order)
{
    std::vector<TPendingCommit> commits;
    for (int r : order)
        commits.push_back({parameters[std::size_t(r)], std::to_string(records[std::size_t(r)]->actual)});
    CommitInOrder(commits);
}
