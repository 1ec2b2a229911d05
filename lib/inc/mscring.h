#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

// First-in, first-out ring of fixed capacity: a full ring drops its oldest value, an empty one
// throws on Get. Takes no lock; the owner serialises the calls. Stored pointers are not owned.
template <class T>
class MscRing {
public:
    explicit MscRing(int32_t capacity)
        : slots_(static_cast<size_t>(capacity > 0 ? capacity : 1), T{}), capacity_(capacity > 0 ? capacity : 1)
    {}

    int32_t Count() const
    {
        if (write_ > read_)
            return write_ - read_;
        if (write_ < read_)
            return capacity_ + write_ - read_;
        return full_ ? capacity_ : 0;
    }

    void Put(const T& value)
    {
        if (write_ == read_ && full_)
            Advance(read_);
        Advance(write_);
        slots_[static_cast<size_t>(write_)] = value;
        if (write_ == read_)
            full_ = true;
    }

    T Get()
    {
        if (write_ == read_ && !full_)
            throw std::runtime_error("no new contents in ring");
        full_ = false;
        Advance(read_);
        return slots_[static_cast<size_t>(read_)];
    }

    void Clear()
    {
        for (auto& slot : slots_)
            slot = T{};
        write_ = read_ = 0;
        full_ = false;
    }

    int32_t Capacity() const { return capacity_; }

private:
    void Advance(int32_t& index) const
    {
        if (++index == capacity_)
            index = 0;
    }

    int32_t write_ = 0;
    int32_t read_ = 0;
    std::vector<T> slots_;
    int32_t capacity_;
    bool full_ = false;
};
