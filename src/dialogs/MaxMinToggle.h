#pragma once

#include <cstdint>

#include <QString>

namespace kesh {

// The toggle of one "M" button: its first press gives the maximum, the second the minimum, and
// so on, whatever the other buttons do.
class MaxMinToggle {
public:
    std::int32_t Next(std::int32_t maximum, std::int32_t minimum) { return Flip() ? maximum : minimum; }

    bool MaximumNext() const { return maxNext_; }

    // Whether this press gives the maxima; the next press gives the other.
    bool Flip()
    {
        const bool maximum = maxNext_;
        maxNext_ = !maxNext_;
        return maximum;
    }

private:
    bool maxNext_ = true;
};

// A setting as the "M" buttons write it: as an unsigned 32-bit decimal, so that a negative value
// from a hand-edited settings file shows as the large number the check on OK then refuses.
inline QString UnsignedText(std::int32_t value)
{
    return QString::number(static_cast<std::uint32_t>(value));
}

} // namespace kesh
