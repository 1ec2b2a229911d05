#pragma once

#include <sys/resource.h>

#include <cstddef>

namespace testsupport {

// Makes every write that would take a file beyond `bytes` fail (EFBIG instead of a signal) while the
// object lives. Unlike permissions this binds root too, so a failed save can be shown in any account.
class FileSizeLimit {
public:
    explicit FileSizeLimit(size_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*handler_)(int) = nullptr;
};

} // namespace testsupport
