#pragma once

// The reflector assistant's exchange with a connected reader: one command in a device frame, then
// the first received frame whose text holds the expected answer.
//
//   lock the system -> synchronous mode, 2000 ms per wait -> send -> frames until one answers
//   (others go on to the normal handling, at most 500) -> end synchronous mode -> unlock
//
// Synchronous mode and the lock are released on every way out. The call blocks its thread while it
// waits.

#include <cstdint>
#include <stdexcept>
#include <string>

// The protocol interface refused the frame.
class EX_CannotSendCommand : public std::logic_error {
public:
    EX_CannotSendCommand() : std::logic_error("Can not send command") {}
};

constexpr std::uint32_t AssistantAnswerTimeoutMs = 2000;
constexpr std::uint16_t AssistantFrameLimit = 500;

// The whole text of the answering frame. Throws the single-instance error without a protocol
// interface, EX_CannotSendCommand when the send is refused and VlCfgConfigData::EX_ErrorWhileStoring
// ("received no result") when no frame answered.
std::string SendCommandAndAwaitAnswer(std::string command, std::string expected);

// In synchronous mode: waits for frames until one contains expected, which then holds that frame's
// whole text. Frames that do not answer go to the normal handling; false when a wait ends without a
// frame or frameLimit frames did not answer.
bool FindAnswerInReceivedMessages(std::string& expected, std::uint16_t testsPerFrame, std::uint16_t frameLimit);
