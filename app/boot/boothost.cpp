/*
 * Runs the boot dialog between closing and rebuilding the host's device link, so the serial port
 * is free for the boot library while the dialog is open.
 */
#include "boothost.h"

#include "tbootform.h"

#include <QCoreApplication>

#include <exception>

BootHost::~BootHost() = default;

void ShowBootDialog(BootHost& host, QWidget* parent, TBootOptionsAccessForm* access)
{
    host.CloseDeviceLink();
    QCoreApplication::processEvents();
    std::exception_ptr error;
    try {
        TBootForm form(host, access, parent);
        form.exec();
    } catch (...) {
        error = std::current_exception();
    }
    // The link comes back in every case.
    QCoreApplication::processEvents();
    host.RebuildDeviceLink();
    if (error)
        std::rethrow_exception(error);
}
