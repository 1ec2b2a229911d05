/*
 * Turns message keys into message boxes on the GUI thread and throttles the error reports of the
 * device link. A notification of type NOTIFY_PROGRAM_MESSAGE carries a key;
 * ShowNotificationMessage copies it and queues ShowMessageBoxes to the application object's
 * thread. CommErrorCallback posts the key "error" only while no earlier one is pending, and the
 * queued call clears that shared flag once the boxes for "error" are done.
 */
#include "programmessages.h"

#include "langtext.h"
#include "notificationbase.h"
#include "qt/prompts.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>

namespace {

// A communication error box waits or is open.
std::atomic<bool> commErrorPending{false};

void ShowOne(const std::string& key, const char* captionKey, plat::MessageIcon icon)
{
    plat::Prompts::Current().Message(LangText("EXCEPTIONS", key), LangText("EXCEPTIONS", captionKey), icon,
                                     plat::MessageButtons::Ok);
}

} // namespace

void ShowMessageBoxes(const std::string& key)
{
    if (!LangTextsExist())
        return;
    // The three tests are independent, so a key holding both "warning" and "error" shows a warning
    // box and then an error box.
    if (key.find("message") != std::string::npos)
        ShowOne(key, "message", plat::MessageIcon::Information);
    if (key.find("warning") != std::string::npos)
        ShowOne(key, "warning", plat::MessageIcon::Warning);
    if (key.find("error") != std::string::npos)
        ShowOne(key, "error", plat::MessageIcon::Error);
}

void ShowNotificationMessage(const NotificationMsgBase* message)
{
    if (!message || !message->Matches(NOTIFY_PROGRAM_MESSAGE))
        return;
    const auto* msg = dynamic_cast<const NotificationMsgDXR*>(message);
    QCoreApplication* app = QCoreApplication::instance();
    if (!msg || !app)
        return;
    const std::string key = msg->GetText();
    // Never a box under the hub's lock or off the GUI thread: the GUI thread shows it when it gets there.
    QMetaObject::invokeMethod(
        app,
        [key] {
            try {
                ShowMessageBoxes(key);
            } catch (...) {}
            // Only the exact key "error", the one CommErrorCallback posts, releases the flag, and
            // only after its box has closed, so errors arriving while it is open are dropped.
            if (key == "error")
                commErrorPending = false;
        },
        Qt::QueuedConnection);
}

void CommErrorCallback()
{
    // exchange returns the earlier value: true means an error is already queued or shown, so this
    // one is dropped.
    if (commErrorPending.exchange(true))
        return;
    try {
        NotificationPost(1, NOTIFY_PROGRAM_MESSAGE, "error");
    } catch (...) {
        // A failed post will never reach the GUI thread to clear the flag, so it is cleared here;
        // otherwise every later error would be dropped.
        commErrorPending = false;
    }
}

std::string FillFirstPlaceholder(const std::string& format, const std::string& value)
{
    // For format "Port %s open" and value "X" the result is "Port X open"; a "%s" inside value is
    // not searched again.
    const size_t at = format.find("%s");
    if (at == std::string::npos)
        return format;
    return format.substr(0, at) + value + format.substr(at + 2);
}
