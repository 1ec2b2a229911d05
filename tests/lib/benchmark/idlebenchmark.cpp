// The program's threads with a port open and nothing on the line for 5 s: their CPU time against the limit
// of 1 % of one core, and how often they wake. The other end of the line is a pseudo-terminal held open
// here, without a thread of its own, so that every thread counted is the program's. Asserts nothing.

#include "cfgcommunication.h"
#include "protocol/ptkinterface.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {

constexpr double kSeconds = 5.0;
constexpr double kLimitPercent = 1.0;
constexpr unsigned kPort = 27;

// The scheduler's own count for all threads, not the tick-sampled one.
double CpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Context switches of every thread of the process: each wake-up is one.
long Switches()
{
    long total = 0;
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return 0;
    while (dirent* entry = ::readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream status(std::string("/proc/self/task/") + entry->d_name + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total += std::stol(line.substr(line.find(':') + 1));
    }
    ::closedir(tasks);
    return total;
}

} // namespace

int main()
{
    int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 || !::ptsname(master)) {
        std::printf("idle: no pseudo-terminal\n");
        return 1;
    }
    ::setenv(("DCT_COM" + std::to_string(kPort)).c_str(), ::ptsname(master), 1);
    CfgCommunication::StartProtocol(
        CfgCommunication::OpenSerial(ComWinNTSerialParameter(kPort, 115200, 0, 1, 8, 0, 0), false), nullptr,
        PtkDXRFrame::FramingParameter(), false);
    if (!MscSingleInstance<PtkInterface>::InstanceExists()) {
        std::printf("idle: the port did not open\n");
        return 1;
    }
    // Past the start, into the quiet.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long switches = Switches();
    const double cpu = CpuSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
    const double percent = (CpuSeconds() - cpu) / kSeconds * 100.0;
    const double wakes = static_cast<double>(Switches() - switches) / kSeconds;
    std::printf(
        "idle %.0f s with the port open: cpu %.3f %% of one core, of limit %.0f %%: %.3f; %.1f wake-ups a second\n",
        kSeconds, percent, kLimitPercent, percent / kLimitPercent, wakes);
    CfgCommunication::ReleaseStack();
    ::close(master);
    return 0;
}
