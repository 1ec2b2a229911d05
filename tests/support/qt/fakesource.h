/*
 * Provides a value source backed by a layout parsed from the given text, with two maps of values,
 * actual and standard, keyed by full name. Construction makes it the current source and
 * destruction clears that. Reads throw when a value is missing. Writes check string length, then
 * log to writes and update only the actual set. Fill seeds both sets by walking every layout
 * parameter.
 */
#pragma once

#include "cfgvaluesource.h"

#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// A configuration manager stand-in over a layout text: values by full name in an actual and a
// standard set, every write recorded. It is the controls' and forms' source while it lives.
class FakeSource : public CfgValueSource {
public:
    // text_ is declared before layout_, so the stream is built before the layout reads from it.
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
    const VlCfgConfigLayout::ParamList& RootParameters() const override { return layout_->GetRootParameters(); }
    std::string GetValue(const std::string& fullName, ConfigDataId id) override
    {
        // Any id other than the standard one reads the actual set.
        auto& set = id == VlCfgConfigManager::StandardConfigDataId() ? standard : actual;
        auto it = set.find(fullName);
        if (it == set.end())
            throw std::runtime_error("no value");
        return it->second;
    }
    void SetValue(const std::string& fullName, const std::string& text) override
    {
        const Parameter* parameter = layout_->FindParameter(fullName);
        // A string longer than its parameter's addition is refused before it is recorded, so
        // writes and actual stay unchanged. Unknown names are accepted.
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
    // Both sets of every value parameter: number for numbers, "" for strings.
    void Fill(const std::string& number = "0")
    {
        VlCfgConfigLayout::SerialIterator walk(*layout_);
        while (walk.HasMore()) {
            Parameter* parameter = nullptr;
            walk.Next(parameter);
            // A null result from the walk is skipped, as are structure and selection-item entries.
            if (!parameter || parameter->GetType() == Parameter::STRUCTURE ||
                parameter->GetType() == Parameter::SELECTION_ITEM)
                continue;
            Values(parameter->GetFullName(), parameter->GetType() == Parameter::STRING ? "" : number,
                   parameter->GetType() == Parameter::STRING ? "" : number);
        }
    }

    bool exists = true;
    std::map<std::string, std::string> actual;
    std::map<std::string, std::string> standard;
    std::vector<std::pair<std::string, std::string>> writes;

private:
    std::istringstream text_;
    std::unique_ptr<VlCfgConfigLayout> layout_;
};
