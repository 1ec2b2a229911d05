#include "cfgvaluesource.h"

#include "mscsingleinstance.h"

#include <stdexcept>

namespace {

CfgValueSource* currentSource = nullptr;
CfgChangeEntry* currentEntry = nullptr;

} // namespace

CfgValueSource& CfgValueSource::Current()
{
    static ManagerValueSource manager;
    return currentSource ? *currentSource : manager;
}

void CfgValueSource::SetCurrent(CfgValueSource* source)
{
    currentSource = source;
}

bool ManagerValueSource::Exists() const
{
    return MscSingleInstance<VlCfgConfigManager>::InstanceExists();
}

const CfgValueSource::Parameter* ManagerValueSource::FindParameter(const std::string& path) const
{
    auto manager = MscSingleInstance<VlCfgConfigManager>::GetUser();
    return manager->GetLayout().FindParameter(path);
}

std::string ManagerValueSource::GetValue(const std::string& fullName, ConfigDataId id)
{
    auto manager = MscSingleInstance<VlCfgConfigManager>::GetUser();
    std::string text;
    if (!manager->GetValue(fullName, text, id))
        throw std::runtime_error("value of " + fullName + " cannot be read");
    return text;
}

void ManagerValueSource::SetValue(const std::string& fullName, const std::string& text)
{
    auto manager = MscSingleInstance<VlCfgConfigManager>::GetUser();
    manager->SetValue(fullName, text, VlCfgConfigManager::ActualConfigDataId());
}

CfgChangeEntry* CfgChangeEntry::Current()
{
    return currentEntry;
}

void CfgChangeEntry::SetCurrent(CfgChangeEntry* entry)
{
    currentEntry = entry;
}
