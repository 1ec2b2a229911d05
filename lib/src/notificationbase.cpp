/*
 * Notification messages carry an ok flag, a type mask, a code, a text and their creation time, and
 * a hub hands each one to its registered items under a lock. Items are matched by name, so
 * registering a duplicate name or unregistering an unknown one throws. NotificationPost builds a
 * message and gives it to the single hub instance, which takes ownership.
 */
#include "notificationbase.h"

#include <algorithm>
#include <ctime>
#include <utility>

bool NotificationItem::Call(const NotificationMsgBase* message) const
{
    // Any exception from a callback is caught and returns false, so one failing item does not stop
    // delivery to the rest.
    try {
        if (callback_)
            callback_(message);
        return true;
    } catch (...) {
        return false;
    }
}

NotificationMsgDXR::NotificationMsgDXR(uint8_t ok, uint32_t typeMask, int32_t code, const std::string& text)
    : NotificationMsgBase(typeMask), ok_(ok), code_(code), text_(text)
{
    std::time_t now = std::time(nullptr);
    char buffer[64] = {};
    // If ctime_r fails, the time text stays empty and Write shows blanks.
    if (ctime_r(&now, buffer))
        time_ = buffer;
}

void NotificationMsgDXR::Write(std::ostream& out) const
{
    // The fixed positions of the C library's time text.
    std::string t = time_;
    // Padding to 24 characters keeps every substr below in range, even for an empty time.
    t.resize(std::max<size_t>(t.size(), 24), ' ');
    // Reorders the text as day, month name, year, then hh:mm:ss.
    out << t.substr(8, 2) << "." << t.substr(4, 3) << "." << t.substr(20, 4) << " " << t.substr(11, 8) << " "
        << (ok_ ? "OK" : "FAIL") << " " << text_ << "\n";
}

NotificationBase::NotificationBase() : instance_(new MscSingleInstance<NotificationBase>(this)) {}

NotificationBase::~NotificationBase() noexcept(false)
{
    // Deleting the holder throws while a handle is in use; the rest goes with the members.
    delete std::exchange(instance_, nullptr);
}

void NotificationDXR::Register(const NotificationItem& item)
{
    MscLockGuard guard(notifyLock_);
    std::string name = item.GetItemName();
    for (const auto& existing : items_)
        if (existing.GetItemName() == name)
            throw EX_NotificationRegisterFailed("This functin is allready registred");
    items_.push_back(item);
}

void NotificationDXR::Unregister(const NotificationItem& item)
{
    MscLockGuard guard(notifyLock_);
    std::string name = item.GetItemName();
    auto it = std::find_if(items_.begin(), items_.end(),
                           [&](const NotificationItem& existing) { return existing.GetItemName() == name; });
    if (it == items_.end())
        throw EX_NotificationUnregisterFailed("This functin is not registred");
    items_.erase(it);
}

void NotificationDXR::Notify(NotificationMsgBase* message)
{
    // Ownership is taken at once, so the message is deleted on every path out, even with no items.
    std::unique_ptr<NotificationMsgBase> owned(message);
    if (!owned)
        return;
    MscLockGuard guard(notifyLock_);
    for (const auto& item : items_)
        item.Call(owned.get());
    owned.reset();
}

void NotificationPost(uint8_t ok, uint32_t typeMask, const std::string& text)
{
    auto message = std::make_unique<NotificationMsgDXR>(ok, typeMask, 0, text);
    auto hub = MscSingleInstance<NotificationBase>::GetUser();
    // Notify takes ownership of the released pointer.
    hub->Notify(message.release());
}
