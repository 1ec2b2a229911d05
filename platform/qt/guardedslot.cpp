/*
 * Runs a callable and turns any exception into a message for an optional error handler, whose own
 * exceptions are swallowed; returns whether the body completed.
 */
#include "qt/guardedslot.h"

#include <exception>

namespace plat {

bool RunGuarded(const std::function<void()>& body, const std::function<void(const std::string& what)>& onError) noexcept
{
    std::string what;
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown exception";
    }
    if (onError) {
        try {
            onError(what);
        } catch (...) {}
    }
    return false;
}

} // namespace plat
