/*
 * Pushes an override cursor on construction and pops it once, in Restore or the destructor,
 * whichever comes first.
 */
#include "qt/cursorguard.h"

#include <QApplication>
#include <QCursor>

namespace plat {

CursorGuard::CursorGuard(Qt::CursorShape shape)
{
    // Without a GUI application nothing is pushed, so nothing is popped later.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setOverrideCursor(QCursor(shape));
        active_ = true;
    }
}

CursorGuard::~CursorGuard()
{
    Restore();
}

void CursorGuard::Restore()
{
    if (active_)
        QApplication::restoreOverrideCursor();
    active_ = false;
}

} // namespace plat
