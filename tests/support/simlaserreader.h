#pragma once

// A DXR 6x reader's laser on a simulated line, answering the reflector assistant's commands from its
// own state, written from the command table:
//   JLM?            -> JLM=<mode>                    JLM=<n>       -> JS0, mode := n
//   JLR? JLA? JLD?  -> JLR=/JLA=/JLD=<3 digits>      JLR=<n> ...   -> the same answer, value := n
//   JLR             -> JS0, the reflector search starts: each JLR? then answers the next scripted
//                      reading (and takes it as the reflector position) until the script ends
//   JLS, JLE        -> no answer
// Anything else goes unanswered.

#include "support/simdevice.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

// What the reader's laser is set to.
struct SimLaserState {
    std::int32_t mode = 2;
    std::int32_t reflector = 50;
    std::int32_t on = 10;
    std::int32_t off = 90;
};

class SimLaserReader {
public:
    using State = SimLaserState;

    // Answers on line from now on (replacing its handler), until the reader goes.
    explicit SimLaserReader(SimDevice& line, const State& state = State());
    ~SimLaserReader();
    SimLaserReader(const SimLaserReader&) = delete;
    SimLaserReader& operator=(const SimLaserReader&) = delete;

    State Current() const;
    // The readings the search reports, one per query, after "JLR".
    void SetSearchReadings(const std::vector<std::int32_t>& readings);
    // The commands the line received, oldest first.
    std::vector<std::string> Commands() const { return line_.Received(); }
    // Waits until the line received count commands in all.
    bool WaitCommands(std::size_t count) const;

private:
    struct Laser;

    SimDevice& line_;
    // Shared with the line's handler, which may still run while the reader goes.
    std::shared_ptr<Laser> laser_;
};

} // namespace testsupport
