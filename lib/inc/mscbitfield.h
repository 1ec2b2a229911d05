/*
 * Declares the bit-number exception and a bit-field template over an unsigned integer value. Every
 * single-bit accessor calls CheckBitNr first, so a number at or above the type's width throws
 * EX_InvalidBitNr before any shift runs.
 */
#pragma once

#include "mscbase.h"

#include <cstdint>
#include <string>

namespace MscBitFieldExceptions {
class EX_InvalidBitNr : public EX_Base {
public:
    explicit EX_InvalidBitNr(uint32_t bitNr) : EX_Base("MscBitFieldExceptions::EX_InvalidBitNr"), bitNr_(bitNr)
    {
        GetStream() << "the given bit-number " << bitNr << " is invalid";
    }
    uint32_t GetBitNr() const { return bitNr_; }

private:
    uint32_t bitNr_;
};
} // namespace MscBitFieldExceptions

// A bit field over an unsigned integer type with range-checked bit numbers (0 = lowest bit).
template <class T>
class MscBitField : public MscBase {
public:
    explicit MscBitField(const T& value = T{}) : value_(value) {}
    MscBitField(const MscBitField& other) : MscBase(other), value_(other.value_) {}
    // Copies only the value; the serial number stays the target's own.
    MscBitField& operator=(const MscBitField& other)
    {
        value_ = other.value_;
        return *this;
    }

    static constexpr uint32_t GetWidth() { return sizeof(T) * 8; }
    void CheckBitNr(uint32_t bitNr) const
    {
        // For uint8_t the width is 8, so bit numbers 0 to 7 pass and 8 throws.
        if (bitNr >= GetWidth())
            throw MscBitFieldExceptions::EX_InvalidBitNr(bitNr);
    }
    bool Test(uint32_t bitNr) const
    {
        CheckBitNr(bitNr);
        return (value_ >> bitNr) & 1u;
    }
    void Set(uint32_t bitNr)
    {
        CheckBitNr(bitNr);
        // The cast brings the result back to T after narrow types such as uint8_t are promoted to
        // int for the shift.
        value_ = static_cast<T>(value_ | (T(1) << bitNr));
    }
    void Clear(uint32_t bitNr)
    {
        CheckBitNr(bitNr);
        value_ = static_cast<T>(value_ & ~(T(1) << bitNr));
    }
    T GetValue() const { return value_; }
    void SetValue(T value) { value_ = value; }

    // Highest bit first, "1" or "0" for each bit.
    std::string ToString() const override
    {
        std::string out;
        // bit-- > 0 tests before it decrements, so the body sees width-1 down to 0; a uint8_t
        // holding 5 gives "00000101".
        for (uint32_t bit = GetWidth(); bit-- > 0;)
            out += ((value_ >> bit) & 1u) ? '1' : '0';
        return out;
    }

private:
    T value_;
};
