#pragma once

// A simulated DXR 19 that keeps its parameters as command-group texts and answers the group
// dialogue, written from the line protocol:
//   11, 13, 18            mode changes            -> the same text
//   3?AP                  group list              -> 3AP<group>,<group>,...
//   3?<group>             read a group            -> 3<group><values>
//   3<group><values>      write a group           -> 3<group>      (the values are kept)
//   3EEW                  keep the written groups -> 3EEW
//   8?PS                  external memory?        -> the set answer (8PS_103, 8PS_101, 8PS1) or none
//   8EXT_W                write external memory   -> 8EXT_W
//   H                     restart                 -> nothing
//   V                     version                 -> the set version answer
// A command without an answer, or a group the device does not have, is not answered.

#include "support/simdevice.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class Sim19Device {
public:
    using Groups = std::vector<std::pair<std::string, std::string>>;

    // Every group of the program's description with values that read and write back unchanged
    // (SC's blank-separated angles excepted: they are written without blanks), and "BG", which
    // the program never touches.
    static Groups DefaultGroups();
    // How the program writes SC's default text back.
    static constexpr const char* scWrittenText = "A050607F00FF1234";

    Sim19Device(unsigned comPort, const SimFraming& framing = SimFraming());

    SimDevice& Line() { return line_; }

    // The groups in the order of the device's list.
    void SetGroups(const Groups& groups);
    std::string GroupText(const std::string& group) const;
    // The group list answer as sent, in place of the one built from the groups.
    void SetGroupListAnswer(const std::string& answer);
    // The answer to 8?PS; empty: none.
    void SetExternalMemoryAnswer(const std::string& answer);
    void SetVersionAnswer(const std::string& answer);
    // Commands (exact payloads) the device leaves unanswered.
    void SetSilentOn(const std::string& payload);
    // A frame sent ahead of the answer to a command, which is no answer to it.
    void SetNoiseBefore(const std::string& payload, const std::string& noise);

    std::vector<std::string> Requests() const { return line_.Received(); }
    // Group writes received, in order ("LK" ...).
    std::vector<std::string> GroupsWritten() const;

private:
    std::vector<std::string> Answer(const std::string& payload);

    mutable std::mutex mutex_;
    Groups groups_;
    std::string listAnswer_;
    std::string externalAnswer_ = "8PS_103";
    std::string versionAnswer_ = "DXR 19 V 1.02/A";
    std::vector<std::string> silent_;
    std::map<std::string, std::string> noise_;
    std::vector<std::string> written_;
    SimDevice line_;
};

} // namespace testsupport
