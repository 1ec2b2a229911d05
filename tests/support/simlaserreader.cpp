/*
 * Simulates a reader's laser on a SimDevice. Its state lives in a Laser held by shared_ptr and
 * captured by the line's handler, so the line thread can still answer through it while the reader
 * goes; the destructor clears the handler. Answer parses each payload under the laser's mutex,
 * reading or setting one of four values and handing out scripted readings while a search runs.
 */
#include "support/simlaserreader.h"

#include <cstdio>

namespace testsupport {

namespace {

// Pads to three digits: ("JLR", 7) gives "JLR=007"; wider values are not cut.
std::string Position(const char* name, std::int32_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s=%03d", name, static_cast<int>(value));
    return text;
}

} // namespace

struct SimLaserReader::Laser {
    std::vector<std::string> Answer(const std::string& payload);

    std::mutex mutex;
    State state;
    bool searching = false;
    std::deque<std::int32_t> readings;
};

SimLaserReader::SimLaserReader(SimDevice& line, const State& state) : line_(line), laser_(std::make_shared<Laser>())
{
    laser_->state = state;
    line_.SetHandler([laser = laser_](const std::string& payload) { return laser->Answer(payload); });
}

SimLaserReader::~SimLaserReader()
{
    line_.SetHandler(nullptr);
}

SimLaserReader::State SimLaserReader::Current() const
{
    const std::lock_guard lock(laser_->mutex);
    return laser_->state;
}

void SimLaserReader::SetSearchReadings(const std::vector<std::int32_t>& readings)
{
    const std::lock_guard lock(laser_->mutex);
    laser_->readings.assign(readings.begin(), readings.end());
}

bool SimLaserReader::WaitCommands(std::size_t count) const
{
    return line_.WaitReceived(count, std::chrono::milliseconds(5000));
}

std::vector<std::string> SimLaserReader::Laser::Answer(const std::string& payload)
{
    const std::lock_guard lock(mutex);
    // Mode is answered without padding: mode 2 gives "JLM=2".
    if (payload == "JLM?")
        return {"JLM=" + std::to_string(state.mode)};
    if (payload == "JLR") {
        searching = true;
        return {"JS0"};
    }
    // Shorter payloads and anything not starting with "JL" get no answer, which covers JLS and
    // JLE.
    if (payload.size() < 4 || payload.compare(0, 2, "JL") != 0)
        return {};
    std::int32_t* value = nullptr;
    const char name[] = {payload[0], payload[1], payload[2], '\0'};
    switch (payload[2]) {
    case 'M':
        value = &state.mode;
        break;
    case 'R':
        value = &state.reflector;
        break;
    case 'A':
        value = &state.on;
        break;
    case 'D':
        value = &state.off;
        break;
    default:
        return {};
    }
    if (payload[3] == '?') {
        // Only reflector queries take readings, one each, and only during a search; with the
        // script used up the last position stays.
        if (value == &state.reflector && searching && !readings.empty()) {
            state.reflector = readings.front();
            readings.pop_front();
        }
        return {Position(name, *value)};
    }
    if (payload[3] != '=')
        return {};
    // A payload after "=" that is not a number leaves the value unchanged and is not answered;
    // "JLR=12x" sets 12.
    try {
        *value = std::stoi(payload.substr(4));
    } catch (...) {
        return {};
    }
    if (value == &state.mode)
        return {"JS0"};
    // Setting any value but the mode ends a running search.
    searching = false;
    return {Position(name, *value)};
}

} // namespace testsupport
