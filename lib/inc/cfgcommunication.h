#pragma once

// Building and tearing down the process-wide protocol stack, as devices and the configuration
// manager do:  release the old stack -> serial interface (none when its port does not open)
// -> frame protocol on it -> Open. The stack then belongs to the process.

#include "protocol/comwinntserialitf.h"
#include "protocol/ptkcallbacks.h"
#include "protocol/ptkdxrframe.h"

#include <istream>
#include <memory>
#include <string>

namespace CfgCommunication {

// Close, delete the protocol interface, then its serial interface; every failure is ignored.
void ReleaseStack();

// A serial interface; none when its port did not open. When asked, the text form of its settings
// is stored first, whether the port opened or not.
std::unique_ptr<ComWinNTSerialItf> OpenSerial(const ComWinNTSerialParameter& settings, bool autoStart,
                                              std::string* settingsText = nullptr);
std::unique_ptr<ComWinNTSerialItf> OpenSerial(std::istream& settingsText, bool autoStart,
                                              std::string* storedText = nullptr);
// The text form of an interface's settings.
std::string SettingsText(ComWinNTSerialItf& serial);
std::string FramingText(const PtkDXRFrame::FramingParameter& framing);

// Builds the frame protocol on the serial interface, which it hands to the process, and opens it.
// Without a serial interface nothing is built.
void StartProtocol(std::unique_ptr<ComWinNTSerialItf> serial, PtkErrorCallback errorCallback,
                   const PtkDXRFrame::FramingParameter& framing, bool setMode);

} // namespace CfgCommunication
