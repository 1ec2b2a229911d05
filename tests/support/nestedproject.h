#pragma once

// The project text of a reader project whose main project "Plant" holds sub-projects nested levels
// deep in all, each named "S": the shape a hostile or broken file takes to exhaust the reader.
#include <string>

namespace testsupport {

inline std::string NestedProjectText(int levels)
{
    const std::string empty = "[SINGLE_DEVICE] 00000000\n{\n}\n[MULTINET] 00000000\n{\n}\n"
                              "[DAISY_CHAIN] 00000000\n{\n}\n";
    std::string text = "{ 11100000 ffffffff 00010001 00000000 00000000 00000000 \"operator\" 14.Dec.2026 21:05:09 "
                       "01.00 \"x\" 00000000 \n[MAIN_PROJECT] 00000001\n{\n\"Plant\"\n";
    text.reserve(static_cast<size_t>(levels) * 110 + text.size());
    for (int level = 1; level < levels; ++level)
        text += empty + "[PROJECT] 00000001\n{\n\"S\"\n";
    text += empty + "[PROJECT] 00000000\n{\n}\n";
    for (int level = 1; level < levels; ++level)
        text += "}\n";
    return text + "}\n} ";
}

} // namespace testsupport
