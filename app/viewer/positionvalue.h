#pragma once

// Position values out of the frames the device sends while it measures. No widgets here.

#include "protocol/ptkdxrframe.h"

#include <cstdint>
#include <optional>
#include <string>

namespace PositionValue {

// One decimal integer from the start of the text, read as formatted stream input does: white space
// skipped, an optional sign, then digits up to the first other character. None without digits or
// outside the 32-bit signed range.
std::optional<int32_t> Read(const std::string& text);

// The value of a received frame body as the link posts it (address and checksum still in place). A
// frame that failed its checks gives none; with a framing, its address and checksum characters are
// taken off before the number is read.
std::optional<int32_t> FromFrame(const std::string& body, bool ok,
                                 const std::optional<PtkDXRFrame::FramingParameter>& framing);

} // namespace PositionValue
