#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace plat {

// Login name of the user running the process; empty when it cannot be found.
std::string UserName();
// The current local time as the C library breaks it down.
std::tm LocalTime();
// The same, with the milliseconds of the second (0 to 999) stored in milliseconds.
std::tm LocalTime(uint16_t& milliseconds);
uint32_t ProcessId();

} // namespace plat
