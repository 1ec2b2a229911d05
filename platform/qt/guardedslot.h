#pragma once

#include <functional>
#include <string>

namespace plat {

// Exceptions never cross the Qt event loop: a slot or event handler runs its body through this. An
// exception that escapes the body goes to onError with its message (a non-standard exception gives
// "unknown exception"), or is dropped when there is no onError; an exception from onError itself is
// dropped too. True when the body ran to its end.
bool RunGuarded(const std::function<void()>& body,
                const std::function<void(const std::string& what)>& onError = nullptr) noexcept;

} // namespace plat
