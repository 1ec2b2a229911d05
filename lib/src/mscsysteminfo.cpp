/*
 * Supplies local time, user name and process id from the platform layer, and builds object names
 * prefixed with the process id. Also keeps one process-wide progress state of total, position and
 * percentage. Each position change recomputes the percentage and passes it to an optional hook,
 * while text goes to a separate hook. MscProgressStart sets the total, and positions are measured
 * against it.
 */
#include "mscsysteminfo.h"

#include "mscthread.h"
#include "posix/system.h"

#include <atomic>
#include <cstdio>

std::string MscSystemInfo::Time::ToText() const
{
    char buf[64];
    // Shows day, month, year, hour and minute, with seconds dropped; e.g. day 5, hour 9, minute 7
    // give "05.", then the month and year, then " 09:07".
    std::snprintf(buf, sizeof(buf), "%02u.%02u.%u %02u:%02u", day, month, year, hour, minute);
    return buf;
}

std::ostream& operator<<(std::ostream& out, const MscSystemInfo::Time& time)
{
    return out << time.ToText();
}

MscSystemInfo::Time MscSystemInfo::Now()
{
    const std::tm t = plat::LocalTime();
    // std::tm counts months from 0 and years from 1900, hence the offsets.
    return Time(static_cast<uint8_t>(t.tm_mday), static_cast<uint8_t>(t.tm_mon + 1),
                static_cast<uint16_t>(t.tm_year + 1900), static_cast<uint8_t>(t.tm_hour),
                static_cast<uint8_t>(t.tm_min), static_cast<uint8_t>(t.tm_sec), static_cast<uint16_t>(t.tm_yday));
}

std::string MscSystemInfo::GetUserName()
{
    // The record that stores it offers 199 bytes.
    std::string name = plat::UserName();
    if (name.size() > 199)
        name.resize(199);
    return name;
}

uint32_t MscSystemInfo::GetProcessId()
{
    return plat::ProcessId();
}

std::string MscMakeObjectName(const std::string& name, uint32_t number)
{
    // E.g. process 1234, name "lock" and number 7 give "1234:lock 7".
    return std::to_string(MscSystemInfo::GetProcessId()) + ":" + name + " " + std::to_string(number);
}

namespace {

struct Progress {
    std::atomic<uint32_t> total{0};
    std::atomic<uint32_t> position{0};
    std::atomic<uint32_t> percentage{0};
    std::atomic<MscProgressPercentageHook> percentageHook{nullptr};
    std::atomic<MscProgressTextHook> textHook{nullptr};
};

Progress& State()
{
    static Progress progress;
    return progress;
}

MscLockable& ProgressLock()
{
    static MscLockable lock("progress-lock");
    return lock;
}

// With nothing to do, the work is complete.
uint32_t PercentOf(uint32_t position, uint32_t total)
{
    // Computed in 64 bits so that position times 100 cannot overflow, and truncated; e.g. 3 of 8
    // gives 37.
    return total == 0 ? 100u : static_cast<uint32_t>(uint64_t(position) * 100u / total);
}

void CallPercentageHook(uint32_t percentage)
{
    // A null hook turns that output off.
    if (auto hook = State().percentageHook.load())
        hook(static_cast<uint16_t>(percentage));
}

} // namespace

void MscProgressSetHooks(MscProgressPercentageHook percentage, MscProgressTextHook text)
{
    State().percentageHook = percentage;
    State().textHook = text;
}

void MscProgressStart(uint32_t total)
{
    MscLockGuard guard(ProgressLock());
    State().total = total;
    State().percentage = 0;
    State().position = 0;
    CallPercentageHook(0);
}

void MscProgressSetPosition(uint32_t position)
{
    MscLockGuard guard(ProgressLock());
    Progress& p = State();
    // A position past the total is clamped to the total, with 100 percent.
    if (position > p.total) {
        p.percentage = 100;
        p.position = p.total.load();
    } else {
        p.position = position;
        p.percentage = PercentOf(position, p.total);
    }
    CallPercentageHook(p.percentage);
}

void MscProgressStep(uint32_t increment)
{
    Progress& p = State();
    // Widened so the sum cannot wrap before it is clamped to the total.
    const uint64_t next = uint64_t(p.position) + increment;
    p.position = next > p.total ? p.total.load() : static_cast<uint32_t>(next);
    p.percentage = PercentOf(p.position, p.total);
    CallPercentageHook(p.percentage);
}

void MscProgressSetText(const std::string& text)
{
    MscLockGuard guard(ProgressLock());
    if (auto hook = State().textHook.load())
        hook(text);
}

uint32_t MscProgressPercentage()
{
    return State().percentage;
}

uint32_t MscProgressPosition()
{
    return State().position;
}
