#pragma once

// Number input shared by the layout reader and the data block reader.

#include <cstdint>
#include <istream>

namespace vlcfg {

// Skips white space, then reads digits of the base (16 or 10, either case) as far as they go; the
// first other character stays unread. False without a digit or when the number exceeds max.
bool ReadNumber(std::istream& in, unsigned base, uint32_t max, uint32_t& value);

} // namespace vlcfg
