#include "posix/system.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace plat {

std::string UserName()
{
    std::vector<char> buf(4096);
    passwd pw{};
    passwd* result = nullptr;
    if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_name)
        return result->pw_name;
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

uint32_t ProcessId()
{
    return static_cast<uint32_t>(getpid());
}

} // namespace plat
