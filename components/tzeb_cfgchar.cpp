#include "tzeb_cfgchar.h"

#include <algorithm>

TZEB_CfgChar::TZEB_CfgChar(QWidget* parent)
try : TZEB_CfgComboBase(parent, {"a", "d", "x", "o", "b"}) {
    finishInit();
} catch (...) {
    throw EX_Component(EX_COMPONENT_CAN_NOT_BE_CREATED);
}

QString TZEB_CfgChar::dataDefText(const Parameter& parameter, std::int32_t value)
{
    // Codes above 127 keep the same key scheme, so that every entry of a wider range has a name.
    if (parameter.GetType() != Parameter::CHARACTER || value < 0 || value > 255)
        return QString();
    return CodeName("CHARACTER", "char_", value);
}

std::vector<std::int32_t> TZEB_CfgChar::entryValues(const Parameter& parameter)
{
    std::vector<std::int32_t> values;
    // A character is one byte: limits beyond 0 to 255 add no entries.
    if (parameter.GetType() == Parameter::CHARACTER)
        for (std::int32_t code = std::max(CmpValueMinimum(), 0); code <= std::min(CmpValueMaximum(), 255); ++code)
            values.push_back(code);
    return values;
}
