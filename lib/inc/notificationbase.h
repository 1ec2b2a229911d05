#pragma once

// The notification hub: every frame sent or received and every program message is posted here
// and handed to each registered receiver on the posting thread.
//
// Callbacks run on the serial read thread, the connection-check thread or whatever thread posts,
// with the hub's lock held. A receiver only copies what it needs (into a lock-protected list that a
// timer of its own thread drains); it never shows a dialog and never calls back into the hub.

#include "mscbase.h"
#include "mscsingleinstance.h"
#include "mscthread.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class NotificationMsgBase;

// Must not keep the pointer: the hub deletes the message when every callback has run.
using NotificationCallback = void (*)(const NotificationMsgBase* message);

// Type mask bits of a message.
enum : uint32_t {
    NOTIFY_DEVICE_TRAFFIC = 1,
    NOTIFY_RECEIVED = 4,
    NOTIFY_SENT = 8,
    NOTIFY_PROGRAM_MESSAGE = 16,
    NOTIFY_FRAME_RECEIVED = NOTIFY_DEVICE_TRAFFIC | NOTIFY_RECEIVED, // 5
    NOTIFY_FRAME_SENT = NOTIFY_DEVICE_TRAFFIC | NOTIFY_SENT,         // 9
};

// A named registration. The name identifies it; the callback is not compared.
class NotificationItem : public MscBase {
public:
    NotificationItem(const std::string& name, NotificationCallback callback) : name_(name), callback_(callback) {}
    NotificationItem(const NotificationItem&) = default;
    NotificationItem& operator=(const NotificationItem&) = default;

    std::string GetItemName() const { return name_; }
    // True when the callback returned, false when it threw (the exception is dropped).
    bool Call(const NotificationMsgBase* message) const;

private:
    std::string name_;
    NotificationCallback callback_;
};

class NotificationMsgBase : public MscBase {
public:
    explicit NotificationMsgBase(uint32_t typeMask) : typeMask_(typeMask) {}
    NotificationMsgBase(const NotificationMsgBase&) = default;

    bool Matches(uint32_t mask) const { return (mask & typeMask_) != 0; }
    uint32_t GetTypeMask() const { return typeMask_; }
    virtual void Write(std::ostream& out) const = 0;

private:
    uint32_t typeMask_;
};

class NotificationMsgDXR : public NotificationMsgBase {
public:
    // Takes the C library's time text of the moment ("Www Mmm dd hh:mm:ss yyyy\n").
    NotificationMsgDXR(uint8_t ok, uint32_t typeMask, int32_t code, const std::string& text);
    // Keeps the original's time.
    NotificationMsgDXR(const NotificationMsgDXR&) = default;

    std::string GetText() const { return text_; }
    uint8_t GetOk() const { return ok_; }
    int32_t GetCode() const { return code_; }
    const std::string& GetTime() const { return time_; }
    // One line: " 5.Mar.2001 14:07:09 OK PT".
    void Write(std::ostream& out) const override;

private:
    uint8_t ok_;
    int32_t code_;
    std::string text_;
    std::string time_;
};

class NotificationBase : public MscBase {
public:
    class EX_NotificationRegisterFailed : public EX_Base {
    public:
        explicit EX_NotificationRegisterFailed(const std::string& detail) : EX_Base("Notification register error")
        {
            GetStream() << detail;
        }
    };
    class EX_NotificationUnregisterFailed : public EX_Base {
    public:
        explicit EX_NotificationUnregisterFailed(const std::string& detail) : EX_Base("Notification unregister error")
        {
            GetStream() << detail;
        }
    };

    // Registers as the single instance; a second hub throws EX_InstanceExists.
    NotificationBase();
    NotificationBase(const NotificationBase&) = delete;
    NotificationBase& operator=(const NotificationBase&) = delete;
    // Throws EX_InstanceIsInUse while a handle exists. No thread may still post.
    ~NotificationBase() noexcept(false) override;

    virtual void Register(const NotificationItem& item) = 0;
    virtual void Unregister(const NotificationItem& item) = 0;
    // Takes ownership of a heap message and deletes it after every callback ran; null does nothing.
    virtual void Notify(NotificationMsgBase* message) = 0;

protected:
    std::vector<NotificationItem> items_;
    // Owned; a raw pointer because its destructor may throw.
    MscSingleInstance<NotificationBase>* instance_;
    MscLockable notifyLock_{"notify-lock"};
};

MSC_SINGLE_INSTANCE_NAME(NotificationBase);

// The program's hub.
class NotificationDXR : public NotificationBase {
public:
    void Register(const NotificationItem& item) override;
    void Unregister(const NotificationItem& item) override;
    void Notify(NotificationMsgBase* message) override;
};

// Posts a message to the hub; throws EX_InstanceNotExists when there is none.
void NotificationPost(uint8_t ok, uint32_t typeMask, const std::string& text);
