#pragma once

// The frame picture of a DXR 5x/6x host interface: what a host telegram looks like with the
// interface's framing (prefix characters, address, data, block check, postfix characters), as the
// Communication pages and the framing dialog show it in one row of labels. Plain logic.

#include "framepicture.h"

#include <array>
#include <string>

using TDXR5xFraming = TFraming;

using TDXR5xFrameTexts = TFrameTexts;

// Address formats: 2 decimal, 3 two-digit decimal, 4 automatic, 5 "S" and the number; any other
// sends no address.
std::string FrameAddressText(int addressFormat, int address);

// The texts of the picture; all empty while no language texts are loaded. An interface without an
// address (withAddress false) never shows one.
TDXR5xFrameTexts ComposeFrameTexts(const TDXR5xFraming& framing, bool withAddress);

// Where the DXR 5x/6x row starts and the gap between its parts.
constexpr int FrameRowStart = 15;
constexpr int FrameRowGap = 15;
