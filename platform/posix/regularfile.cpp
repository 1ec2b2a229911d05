/*
 * Reads a whole file only when it is a regular file no larger than the limit, checking the type by
 * path, again on the opened descriptor, and stopping as soon as the data passes the limit.
 */
#include "posix/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace plat {

ReadFileResult ReadRegularFile(const std::string& path, size_t maxBytes, std::string& content)
{
    content.clear();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadFileResult::Missing : ReadFileResult::Unreadable;
    if (!S_ISREG(info.st_mode))
        return ReadFileResult::NotRegular;
    // Opened without blocking, in case it was swapped for a pipe since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? ReadFileResult::Missing : ReadFileResult::Unreadable;
    ReadFileResult result = ReadFileResult::Read;
    // Checked again on the descriptor, since the path may now name something other than what stat
    // saw.
    if (::fstat(fd, &info) != 0)
        result = ReadFileResult::Unreadable;
    else if (!S_ISREG(info.st_mode))
        result = ReadFileResult::NotRegular;
    else if (uint64_t(info.st_size) > maxBytes)
        result = ReadFileResult::TooLarge;
    else {
        content.reserve(size_t(info.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result = ReadFileResult::Unreadable;
                break;
            }
            if (n == 0)
                break;
            // The file may have grown since it was measured.
            if (content.size() + size_t(n) > maxBytes) {
                result = ReadFileResult::TooLarge;
                break;
            }
            content.append(buffer, size_t(n));
        }
    }
    ::close(fd);
    // Any outcome but Read leaves content empty, never holding part of a file.
    if (result != ReadFileResult::Read)
        content.clear();
    return result;
}

} // namespace plat
