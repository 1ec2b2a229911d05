#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

// Root of the class library's classes: a process-wide serial number and two overridables.
class MscBase {
public:
    class Error;

    MscBase();
    MscBase(const MscBase&);
    MscBase& operator=(const MscBase&) { return *this; } // the serial number stays the object's own
    virtual ~MscBase() noexcept(false);

    virtual void Print(std::ostream& out) const;
    virtual std::string ToString() const;

    uint32_t GetSerialNumber() const { return serialNumber_; }

private:
    static std::atomic<uint32_t> nextSerialNumber_;
    uint32_t serialNumber_;
};

// A failure caught by a worker thread, handed to an error hook.
class MscBase::Error {
public:
    Error(const std::string& text, int32_t code) : code_(code), text_(text) {}
    virtual ~Error() = default;

    int32_t GetCode() const { return code_; }
    const std::string& GetText() const { return text_; }

private:
    int32_t code_;
    std::string text_;
};

// Base of the library's exceptions. The message starts "<" head "> "; derived constructors
// append their details through GetStream.
class EX_Base {
public:
    explicit EX_Base(const std::string& head);
    EX_Base(const EX_Base& other);
    EX_Base& operator=(const EX_Base& other);
    virtual ~EX_Base() = default;

    std::string GetText() const { return message_->str(); }
    std::ostream& GetStream() { return *message_; }

private:
    std::unique_ptr<std::ostringstream> message_;
};

class EX_PureVirtualFunctionCalled : public EX_Base {
public:
    explicit EX_PureVirtualFunctionCalled(const std::string& where);
};

// True while no exception is in flight, so a destructor may throw.
inline bool MscMayThrowFromDestructor()
{
    return std::uncaught_exceptions() == 0;
}
