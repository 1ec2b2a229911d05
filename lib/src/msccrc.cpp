/*
 * Computes a 16-bit CRC bit by bit, most significant bit first, using the polynomial held in the
 * object, over given bytes or over data stored in the object.
 */
#include "msccrc.h"

MscCRC& MscCRC::operator=(const MscCRC& other)
{
    if (this != &other) {
        // Assignment takes only the polynomial and leaves the object without stored data.
        data_ = nullptr;
        count_ = 0;
        polynomial_ = other.polynomial_;
    }
    return *this;
}

uint16_t MscCRC::Compute(const uint8_t* data, uint32_t count, uint16_t start) const
{
    // Null or empty input gives 0 whatever the start value.
    if (!data || count == 0)
        return 0;
    uint16_t crc = start;
    for (uint32_t i = 0; i < count; ++i) {
        for (int bit = 7; bit >= 0; --bit) {
            // The top CRC bit XOR the current data bit decides whether the polynomial is applied
            // after the shift.
            const bool feedback = ((crc >> 15) & 1) != ((data[i] >> bit) & 1);
            crc = static_cast<uint16_t>(crc << 1);
            if (feedback)
                crc ^= polynomial_;
        }
    }
    return crc;
}

uint16_t MscCRC::ComputeStored() const
{
    return data_ ? Compute(data_, count_, 0) : 0;
}
