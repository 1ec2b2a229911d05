/*
 * Reads user, clock and process facts through the POSIX C library. UserName asks the password
 * database for the effective user and falls back to the USER environment variable. LocalTime
 * breaks the time down with the thread-safe localtime_r.
 */
#include "posix/system.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace plat {

std::string UserName()
{
    // 4096 bytes hold the strings of the password entry; an entry larger than this makes
    // getpwuid_r fail with ERANGE, and the code falls back to USER.
    std::vector<char> buf(4096);
    passwd pw{};
    passwd* result = nullptr;
    if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_name)
        return result->pw_name;
    // Reached when the effective uid has no entry, the lookup failed or the name was null.
    if (const char* user = std::getenv("USER"))
        return user;
    return {};
}

std::tm LocalTime()
{
    std::time_t now = std::time(nullptr);
    std::tm out{};
    localtime_r(&now, &out);
    return out;
}

std::tm LocalTime(uint16_t& milliseconds)
{
    // Seconds and milliseconds from one reading of the clock, so they never disagree.
    const long long sinceEpoch =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::time_t seconds = static_cast<std::time_t>(sinceEpoch / 1000);
    // For example 1700000000123 ms gives 1700000000 seconds and 123 milliseconds.
    milliseconds = static_cast<uint16_t>(sinceEpoch % 1000);
    std::tm out{};
    localtime_r(&seconds, &out);
    return out;
}

uint32_t ProcessId()
{
    return static_cast<uint32_t>(getpid());
}

} // namespace plat
