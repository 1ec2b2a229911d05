#pragma once

#include <cstddef>
#include <string>

namespace plat {

enum class ReadFileResult {
    Read,
    Missing,
    Unreadable,
    // A folder, device, pipe or socket: never opened for reading, so a pipe cannot block.
    NotRegular,
    TooLarge,
};

// Reads a whole regular file of at most maxBytes into content (emptied otherwise). A file picked by a
// user or named by another file may be anything: a pipe would block the reader, a device never end.
ReadFileResult ReadRegularFile(const std::string& path, size_t maxBytes, std::string& content);

} // namespace plat
