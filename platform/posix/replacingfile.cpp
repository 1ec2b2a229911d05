/*
 * Writes a target file through a hidden temporary beside it, named "." + name + a random suffix,
 * fed by a buffer that writes straight to its descriptor. Commit flushes, copies the permissions,
 * syncs and renames. Discard and the destructor close and remove the temporary; after either, fd_
 * is -1 and later calls do nothing.
 */
#include "posix/replacingfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <vector>

namespace plat {

namespace {

// The process's umask, read without changing it (umask() would race with other threads).
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "Umask:") {
            unsigned value = 022;
            // The value after the key is read in octal, e.g. "0022" gives 022; without the line,
            // 022 is assumed.
            status >> std::oct >> value;
            return mode_t(value & 0777);
        }
        std::string rest;
        std::getline(status, rest);
    }
    return 022;
}

} // namespace

ReplacingFile::ReplacingFile(std::string target) : target_(std::move(target))
{
    const size_t slash = target_.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    std::string pattern = folder + "." + name + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkostemp creates the file exclusively and fills in the XXXXXX; on failure fd_ stays -1 and
    // the stream has no buffer, so writes fail.
    fd_ = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd_ < 0)
        return;
    temporary_ = buffer.data();
    buffer_ = std::make_unique<Buffer>(fd_);
    stream_.rdbuf(buffer_.get());
}

ReplacingFile::~ReplacingFile()
{
    Discard();
}

void ReplacingFile::Discard()
{
    if (fd_ < 0)
        return;
    stream_.rdbuf(nullptr);
    ::close(fd_);
    fd_ = -1;
    ::unlink(temporary_.c_str());
}

bool ReplacingFile::Commit()
{
    if (fd_ < 0)
        return false;
    stream_.flush();
    bool ok = !stream_.fail() && !buffer_->Failed();
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0) {
        // Only the permission bits of the old target are copied, set through the descriptor so no
        // path is followed.
        ok = ok && ::fchmod(fd_, old.st_mode & 07777) == 0;
        // Keeping the group is a courtesy; only a member of it may.
        [[maybe_unused]] const int kept = ::fchown(fd_, uid_t(-1), old.st_gid);
    } else {
        ok = ok && ::fchmod(fd_, 0666 & ~CurrentUmask()) == 0;
    }
    ok = ok && ::fsync(fd_) == 0;
    stream_.rdbuf(nullptr);
    // Closed even after an earlier failure, and a failing close also cancels the rename.
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    if (ok && std::rename(temporary_.c_str(), target_.c_str()) == 0)
        return true;
    ::unlink(temporary_.c_str());
    return false;
}

bool ReplacingFile::Buffer::Drain()
{
    const char* at = pbase();
    while (at < pptr()) {
        const ssize_t n = ::write(fd_, at, size_t(pptr() - at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed_ = true;
            return false;
        }
        at += n;
    }
    // Resets the put area to the whole buffer once every byte is written, looping over short
    // writes.
    setp(data_, data_ + sizeof data_);
    return true;
}

ReplacingFile::Buffer::int_type ReplacingFile::Buffer::overflow(int_type c)
{
    if (failed_ || !Drain())
        return traits_type::eof();
    // The character that caused the overflow goes into the freshly emptied buffer; eof only asks
    // for a drain.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int ReplacingFile::Buffer::sync()
{
    return !failed_ && Drain() ? 0 : -1;
}

} // namespace plat
