#pragma once

// What the configuration controls need of the configuration manager, behind a small interface so
// that tests can stand in for it, and the main window's central change entry that forms hand a
// committed value to. No widget header here: forms and logic classes may use it alike.

#include "vlcfgconfiglayout.h"
#include "vlcfgconfigmanager.h"

#include <cstdint>
#include <string>

// A signed decimal manager text (blanks around it and a sign allowed) as a 32-bit value; false when
// it holds no number or one outside the 32-bit range.
bool ParseManagerInt(const std::string& text, std::int32_t& value);

// The state a control shows for its value.
enum TValidState { vsOk = 0, vsOutOfRange = 1, vsStandardDiff = 2 };

class CfgValueSource {
public:
    using Parameter = VlCfgConfigLayout::Parameter;

    virtual ~CfgValueSource() = default;

    // False while there is nothing to read from: the controls then neither read nor write.
    virtual bool Exists() const = 0;
    // The parameter of a dotted path (matched without regard to case), or none.
    virtual const Parameter* FindParameter(const std::string& path) const = 0;
    // The layout's top-level parameters in layout order; throws while there is nothing to read from.
    virtual const VlCfgConfigLayout::ParamList& RootParameters() const = 0;
    // The value of a parameter (by its full name) in a data set as the manager's text; throws when
    // the set is missing or the value cannot be read.
    virtual std::string GetValue(const std::string& fullName, ConfigDataId id) = 0;
    // Writes the text into the actual data set; throws when the manager refuses it.
    virtual void SetValue(const std::string& fullName, const std::string& text) = 0;

    // The source the controls use: the one set by SetCurrent, else the configuration manager.
    static CfgValueSource& Current();
    // Null goes back to the configuration manager. The source is borrowed.
    static void SetCurrent(CfgValueSource* source);
};

// The program's source: the registered configuration manager, reached for one call at a time.
class ManagerValueSource : public CfgValueSource {
public:
    bool Exists() const override;
    const Parameter* FindParameter(const std::string& path) const override;
    const VlCfgConfigLayout::ParamList& RootParameters() const override;
    std::string GetValue(const std::string& fullName, ConfigDataId id) override;
    void SetValue(const std::string& fullName, const std::string& text) override;
};

// The main window's central change entry (TMainForm implements it): sets the value in the actual
// set, refreshes the tree row and, with refresh, the open form's pages.
class CfgChangeEntry {
public:
    virtual ~CfgChangeEntry() = default;
    virtual void ChangeActualParameterValue(const VlCfgConfigLayout::Parameter& parameter, const std::string& value,
                                            bool refresh) = 0;

    // The entry forms commit through; none until the main window registers itself.
    static CfgChangeEntry* Current();
    static void SetCurrent(CfgChangeEntry* entry);
};
