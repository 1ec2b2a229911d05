/*
 * Lists the parameter's members, with each member's addition as the value and its caption as the
 * name. For CHARACTER parameters it also appends codes 0 to 127, named from section "ASCII".
 */
#include "tzeb_cfgcombo.h"

TZEB_CfgCombo::TZEB_CfgCombo(QWidget* parent)
try : TZEB_CfgComboBase(parent, {"f", "d", "x", "o", "b"}) {
    finishInit();
} catch (...) {
    throw EX_Component(EX_COMPONENT_CAN_NOT_BE_CREATED);
}

QString TZEB_CfgCombo::dataDefText(const Parameter& parameter, std::int32_t value)
{
    QString text;
    for (const Parameter* member : parameter.GetParamList())
        if (static_cast<std::int32_t>(member->GetAddition()) == value)
            text = QString::fromLatin1(member->GetCaption());
    // For codes 0 to 127 the ASCII name replaces any member caption; otherwise the last member
    // with the value wins.
    if (parameter.GetType() == Parameter::CHARACTER && value >= 0 && value <= 127)
        text = CodeName("ASCII", "ascii_", value);
    return text;
}

std::vector<std::int32_t> TZEB_CfgCombo::entryValues(const Parameter& parameter)
{
    std::vector<std::int32_t> values;
    for (const Parameter* member : parameter.GetParamList())
        values.push_back(static_cast<std::int32_t>(member->GetAddition()));
    // A member whose addition is also such a code yields two entries with one value, and selection
    // picks the first.
    if (parameter.GetType() == Parameter::CHARACTER)
        for (std::int32_t code = 0; code <= 127; ++code)
            values.push_back(code);
    return values;
}
