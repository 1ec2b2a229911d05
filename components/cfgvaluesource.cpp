/*
 * Holds the process-wide current value source and change entry as borrowed pointers, with the
 * configuration manager as the fallback source, and parses the manager's integer texts. The
 * manager source fetches the manager anew for each call.
 */
#include "cfgvaluesource.h"

#include "mscsingleinstance.h"

#include <cctype>
#include <limits>
#include <stdexcept>

namespace {

CfgValueSource* currentSource = nullptr;
CfgChangeEntry* currentEntry = nullptr;

} // namespace

bool ParseManagerInt(const std::string& text, std::int32_t& result)
{
    // Only spaces count as blanks; a leading tab makes the text invalid.
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    const size_t first = i;
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Stops as soon as the magnitude passes 2^31, the largest that any 32-bit value needs (for
        // -2147483648), so long digit runs never overflow the long long.
        if (value > 0x80000000LL)
            return false;
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i == first || i != text.size())
        return false;
    value = negative ? -value : value;
    // A positive 2147483648 passes the digit loop and is refused here, while " -2147483648 " is
    // accepted. On every false, result stays untouched.
    if (value > std::numeric_limits<std::int32_t>::max())
        return false;
    result = static_cast<std::int32_t>(value);
    return true;
}

CfgValueSource& CfgValueSource::Current()
{
    // Built on first use and kept for the program's life, so Current always has something to
    // return.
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

const VlCfgConfigLayout::ParamList& ManagerValueSource::RootParameters() const
{
    // The layout lives as long as the manager, which outlives every handler that walks it.
    auto manager = MscSingleInstance<VlCfgConfigManager>::GetUser();
    return manager->GetLayout().GetRootParameters();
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
    // Always writes to the actual data set, whatever set the value was read from.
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
