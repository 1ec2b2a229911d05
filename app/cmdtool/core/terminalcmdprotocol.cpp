#include "terminalcmdprotocol.h"

#include "posix/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// Opens for writing without blocking on a pipe, taking a terminal or following a symbolic link, and
// keeps the descriptor only when it is a regular file; -1 otherwise.
int OpenRegular(const std::string& path, int flags)
{
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC | flags, 0644);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

std::string TerminalCmdProtocol::FormatLine(const std::string& text, const std::tm& when, uint16_t milliseconds,
                                            bool date, bool time, const char* result)
{
    std::string line = text;
    char column[32];
    if (date) {
        std::snprintf(column, sizeof column, "\t%02d.%02d.%04d", when.tm_mday, when.tm_mon + 1, when.tm_year + 1900);
        line += column;
    }
    if (time) {
        std::snprintf(column, sizeof column, "\t%02d:%02d:%02d:%03u", when.tm_hour, when.tm_min, when.tm_sec,
                      static_cast<unsigned>(milliseconds % 1000));
        line += column;
    }
    if (result) {
        line += '\t';
        line += result;
    }
    line += '\n';
    return line;
}

bool TerminalCmdProtocol::StaysInside(const std::string& folder, const std::string& fileName)
{
    try {
        plat::ResolvePathBelow(folder, fileName);
        return true;
    } catch (const plat::PathError&) {
        return false;
    }
}

int TerminalCmdProtocol::OpenInside(int flags) const
{
    // The folders on the way may be links planted to lead elsewhere; they are checked at every opening.
    if (!plat::LiesBelow(folder_, path_))
        return -1;
    return OpenRegular(path_, flags);
}

TerminalCmdProtocol::StartResult TerminalCmdProtocol::Start(const std::string& folder, const std::string& fileName)
{
    std::lock_guard lock(mutex_);
    ready_ = false;
    folder_ = folder;
    try {
        path_ = plat::ResolvePathBelow(folder, fileName);
    } catch (const plat::PathError&) {
        path_ = fileName;
        return StartResult::Outside;
    }
    struct stat info {};
    if (::lstat(path_.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return StartResult::Refused;
    const size_t slash = path_.rfind('/');
    const std::string parent = slash == std::string::npos ? std::string(".") : path_.substr(0, slash);
    if (::stat(parent.c_str(), &info) == 0 && !plat::LiesBelow(folder_, path_))
        return StartResult::Outside;
    // A file that cannot be created now is tried again by every line, and loses the lines that fail.
    ready_ = true;
    const int fd = OpenInside(0);
    if (fd < 0) {
        if (::lstat(path_.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            ready_ = false;
            return StartResult::Refused;
        }
        return StartResult::Failed;
    }
    // Emptied only once it is known to be a regular file.
    const bool emptied = ::ftruncate(fd, 0) == 0;
    ::close(fd);
    return emptied ? StartResult::Ready : StartResult::Failed;
}

void TerminalCmdProtocol::Stop()
{
    std::lock_guard lock(mutex_);
    ready_ = false;
}

bool TerminalCmdProtocol::Append(const std::string& line)
{
    std::lock_guard lock(mutex_);
    if (!ready_)
        return false;
    const int fd = OpenInside(O_APPEND);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, line);
    ::close(fd);
    return written;
}
