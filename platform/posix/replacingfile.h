#pragma once

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace plat {

// Writes a file as a whole: the content goes to a temporary created exclusively beside the target (so a
// link or file planted under a fixed name is never followed or overwritten), and only Commit puts it in
// place of the target in one step. The target keeps its permissions; a new file gets the usual ones
// (0666 less the umask). Without a Commit, or when it fails, the target stays as it was.
class ReplacingFile {
public:
    explicit ReplacingFile(std::string target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False when the temporary could not be created; writes then fail.
    bool IsOpen() const { return fd_ >= 0; }
    std::ostream& Stream() { return stream_; }
    const std::string& TemporaryPath() const { return temporary_; }

    // Flushes, applies the permissions and replaces the target; false when anything failed (the
    // temporary is removed then).
    bool Commit();
    // Drops what was written.
    void Discard();

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(int fd) : fd_(fd) { setp(data_, data_ + sizeof data_); }
        bool Failed() const { return failed_; }

    protected:
        int_type overflow(int_type c) override;
        int sync() override;

    private:
        bool Drain();
        int fd_;
        bool failed_ = false;
        char data_[8192];
    };

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    std::unique_ptr<Buffer> buffer_;
    std::ostream stream_{nullptr};
};

} // namespace plat
