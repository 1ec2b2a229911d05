/*
 * Lowers the soft file-size limit for this object's lifetime and ignores SIGXFSZ meanwhile, then
 * restores the old limit and handler on destruction.
 */
#include "support/filesizelimit.h"

#include <csignal>

namespace testsupport {

FileSizeLimit::FileSizeLimit(size_t bytes)
{
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, handler_);
}

} // namespace testsupport
