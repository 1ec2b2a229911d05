#pragma once

#include "mscbase.h"

#include <cstdint>

// CRC-16 with polynomial 0x1021, no reflection and no final XOR (start 0: CRC-16/XMODEM).
class MscCRC : public MscBase {
public:
    MscCRC() = default;
    MscCRC(const MscCRC& other) : MscBase(other), polynomial_(other.polynomial_) {}
    // Copies the polynomial only; the stored data stay the target's owner's business.
    MscCRC& operator=(const MscCRC& other);

    void SetData(const uint8_t* data, uint32_t count)
    {
        data_ = data;
        count_ = count;
    }
    uint16_t Compute(const uint8_t* data, uint32_t count, uint16_t start) const;
    uint16_t ComputeStored() const;

private:
    uint16_t polynomial_ = 0x1021;
    const uint8_t* data_ = nullptr;
    uint32_t count_ = 0;
};
