#pragma once

#include "cfgvaluesource.h"

#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// A configuration manager stand-in over a layout text: values by full name in an actual and a
// standard set, every write recorded. It is the controls' source while it lives.
class FakeSource : public CfgValueSource {
public:
    explicit FakeSource(const std::string& layoutText)
        : text_(layoutText), layout_(std::make_unique<VlCfgConfigLayout>(text_))
    {
        SetCurrent(this);
    }
    ~FakeSource() override { SetCurrent(nullptr); }
    FakeSource(const FakeSource&) = delete;
    FakeSource& operator=(const FakeSource&) = delete;

    bool Exists() const override { return exists; }
    const Parameter* FindParameter(const std::string& path) const override { return layout_->FindParameter(path); }
    std::string GetValue(const std::string& fullName, ConfigDataId id) override
    {
        auto& set = id == VlCfgConfigManager::StandardConfigDataId() ? standard : actual;
        auto it = set.find(fullName);
        if (it == set.end())
            throw std::runtime_error("no value");
        return it->second;
    }
    void SetValue(const std::string& fullName, const std::string& text) override
    {
        const Parameter* parameter = layout_->FindParameter(fullName);
        if (parameter && parameter->GetType() == Parameter::STRING && text.size() > parameter->GetAddition())
            throw std::runtime_error("string to long");
        writes.push_back({fullName, text});
        actual[fullName] = text;
    }

    // Both sets of one parameter.
    void Values(const std::string& fullName, const std::string& actualText, const std::string& standardText)
    {
        actual[fullName] = actualText;
        standard[fullName] = standardText;
    }
    VlCfgConfigLayout& Layout() { return *layout_; }

    bool exists = true;
    std::map<std::string, std::string> actual;
    std::map<std::string, std::string> standard;
    std::vector<std::pair<std::string, std::string>> writes;

private:
    std::istringstream text_;
    std::unique_ptr<VlCfgConfigLayout> layout_;
};

// The layout the control tests bind to.
inline const char* ControlsLayout()
{
    return "\"NAME\" \"STRING\" 0 A\n"
           "\"SHORT\" \"STRING\" 20 3\n"
           "<0 >FE \"SMALL\" \"BYTE\" 30\n"
           "<0 >FF \"BYTEVAL\" \"BYTE\" 31\n"
           "S <FFFFFF80 >7F \"SIGNED\" \"BYTE\" 32\n"
           "<5 >64 \"SPEED\" \"WORD\" 34\n"
           "\"FLAG\" \"BIT\" 36 0\n"
           "<0 >5 \"MODE\" \"BYTE_SELECTION\" 38 3 { \"A\" 0 \"B\" 1 \"C\" 5 }\n"
           "<1 >3 \"LEVEL\" \"BYTE_SELECTION\" 39 4 { \"ONE\" 1 \"TWO\" 2 \"THREE\" 3 \"SEVEN\" 7 }\n"
           "<0 >9 \"TWIN\" \"BYTE_SELECTION\" 3A 3 { \"X\" 1 \"Y\" 1 \"Z\" 2 }\n"
           "<0 >FF \"CH\" \"CHARACTER\" 3C\n"
           "<20 >7E \"PRINT\" \"CHARACTER\" 3D\n"
           "<0 >7F \"ANY\" \"CHARACTER\" 3E\n";
}
