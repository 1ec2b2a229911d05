/*
 * Runs each section whose key the path contains, in table order, and returns their shared handled
 * flag.
 */
#include "refreshdispatch.h"

bool RunRefreshSections(const TRefreshTable& table, const std::string& path)
{
    bool handled = false;
    for (const TRefreshSection& section : table)
        if (PathContains(path, section.key))
            section.run(path, handled);
    return handled;
}
