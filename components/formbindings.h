#pragma once

// Binding the parameter-bound controls of a page or dialog to their parameters, in table order,
// and the one road by which a control's change reaches the main window's central change entry.
// Plain controls that stand for a layout parameter carry it as their tag.

#include "tzeb_cfgbase.h"

#include <string>
#include <vector>

struct TBinding {
    TZEB_CfgBase* control;
    std::string path; // lower-case dotted path; empty leaves the control unbound
};
using TBindingTable = std::vector<TBinding>;

// The binding steps: the host's error and standard-difference colours, then the path, which makes a
// control with a new path read everything from the value source. A path the layout lacks throws.
void BindControl(TZEB_CfgBase& control, const std::string& path);
// Each row in order; the first failure leaves, later rows stay as they were.
void BindControls(const TBindingTable& table);
// Every control of the table re-reads its parameter (a failing one keeps what it showed).
void RereadControls(const TBindingTable& table);

// A control that wrote its value hands it on: when its writing is on, it is bound and the source
// exists, the parameter's value read back from the actual set goes to the central change entry with
// the refresh flag set. Nothing leaves it.
void CommitControlChange(TZEB_CfgBase* control) noexcept;
// What CommitControlChange would hand on; false when it would hand on nothing. Failures leave.
bool CommittedValue(const TZEB_CfgBase* control, const VlCfgConfigLayout::Parameter*& parameter, std::string& value);
// The same for a parameter and a value of a plain control.
void CommitParameterValue(const VlCfgConfigLayout::Parameter& parameter, const std::string& value, bool refresh);

// The layout parameter a plain control (check box, combo box, tool button) stands for.
void SetParameterTag(QObject* object, const VlCfgConfigLayout::Parameter* parameter);
const VlCfgConfigLayout::Parameter* ParameterTag(const QObject* object);
