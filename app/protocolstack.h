#pragma once
// The process-wide protocol stack built from a set of communication settings, and the summary of
// those settings for the main window's status panels. No widgets here.
#include "communicationsettings.h"
#include "protocol/ptkdxrframe.h"

#include <array>
#include <string>

namespace ProtocolStack {

// The framing the settings give: prefix and suffix of the selected characters above code 0, the
// items as they are.
PtkDXRFrame::FramingParameter Framing(const CommunicationOptions& options);
// Builds the stack when port and baud rate are given and the port exists; a port that exists but is
// busy still gets its stack (its device thread keeps trying). Never throws; true when built.
bool Build(const CommunicationOptions& options);
// Closes and deletes the stack; false when there was none. Never throws.
bool Delete();
bool Exists();

// The texts of status panels 1 to 9 (index 0 unused). Language texts are used when loaded.
std::array<std::string, 10> Summary(const CommunicationOptions& options);

} // namespace ProtocolStack
