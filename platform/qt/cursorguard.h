#pragma once

#include <Qt>

namespace plat {

// Shows the hourglass (or another cursor) while it lives; the previous cursor comes back on every
// path out of the scope, exceptions included. Guards nest.
class CursorGuard {
public:
    explicit CursorGuard(Qt::CursorShape shape = Qt::WaitCursor);
    ~CursorGuard();
    CursorGuard(const CursorGuard&) = delete;
    CursorGuard& operator=(const CursorGuard&) = delete;

    // Restores the cursor early; the destructor then does nothing.
    void Restore();

private:
    bool active_ = false;
};

} // namespace plat
