/*
 * Gives each MscBase object a process-wide serial number from an atomic counter, copies included.
 * Also defines exceptions that collect their message in an owned string stream, headed by the
 * exception's name in angle brackets.
 */
#include "mscbase.h"

std::atomic<uint32_t> MscBase::nextSerialNumber_{0};

MscBase::MscBase() : serialNumber_(nextSerialNumber_.fetch_add(1)) {}

// A copy draws a fresh number rather than taking the source's, so serial numbers stay distinct.
MscBase::MscBase(const MscBase&) : serialNumber_(nextSerialNumber_.fetch_add(1)) {}

MscBase::~MscBase() noexcept(false) = default;

void MscBase::Print(std::ostream&) const {}

std::string MscBase::ToString() const
{
    return {};
}

EX_Base::EX_Base(const std::string& head) : message_(std::make_unique<std::ostringstream>())
{
    *message_ << "<" << head << "> ";
}

// A stream cannot be copied, so a new one is seeded with the other's text so far.
EX_Base::EX_Base(const EX_Base& other) : message_(std::make_unique<std::ostringstream>())
{
    *message_ << other.message_->str();
}

EX_Base& EX_Base::operator=(const EX_Base& other)
{
    if (this != &other) {
        message_ = std::make_unique<std::ostringstream>();
        *message_ << other.message_->str();
    }
    return *this;
}

EX_PureVirtualFunctionCalled::EX_PureVirtualFunctionCalled(const std::string& where)
    : EX_Base("EX_PureVirtualFunctionCalled")
{
    GetStream() << "a pure virtual function was called ";
    if (!where.empty())
        GetStream() << "at line: " << where;
}
