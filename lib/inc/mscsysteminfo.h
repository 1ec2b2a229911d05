/*
 * Declares a date-and-time record with its text form, static queries for the current time, user
 * name and process id, a kernel-object name helper, and the process-wide progress functions.
 */
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

class MscSystemInfo {
public:
    // Date and time; its text form is "dd.mm.yyyy hh:mm".
    struct Time {
        // A default Time has every field 0.
        Time() = default;
        // The constructor checks no ranges; dayOfYear is 0 unless the caller passes it.
        Time(uint8_t day, uint8_t month, uint16_t year, uint8_t hour, uint8_t minute, uint8_t second,
             uint16_t dayOfYear = 0)
            : day(day), month(month), year(year), hour(hour), minute(minute), second(second), dayOfYear(dayOfYear)
        {}
        std::string ToText() const;

        uint8_t day = 0;
        uint8_t month = 0;
        uint16_t year = 0;
        uint8_t hour = 0;
        uint8_t minute = 0;
        uint8_t second = 0;
        uint16_t dayOfYear = 0;
    };

    static Time Now();
    static std::string GetUserName();
    static uint32_t GetProcessId();
};

std::ostream& operator<<(std::ostream& out, const MscSystemInfo::Time& time);

// Process-unique kernel object name: "<pid>:<name> <number>".
std::string MscMakeObjectName(const std::string& name, uint32_t number);

// Process-wide progress of a long operation, reported through optional hooks.
using MscProgressPercentageHook = void (*)(uint16_t percentage);
using MscProgressTextHook = void (*)(const std::string& text);
void MscProgressSetHooks(MscProgressPercentageHook percentage, MscProgressTextHook text);
void MscProgressStart(uint32_t total);
void MscProgressSetPosition(uint32_t position);
void MscProgressStep(uint32_t increment);
void MscProgressSetText(const std::string& text);
uint32_t MscProgressPercentage();
uint32_t MscProgressPosition();
