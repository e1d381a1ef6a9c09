/*
 * Reads the number at the start of a profile text: blanks and one sign are skipped, then digits
 * add up until another character.
 */
#include "app/ProfileNumber.h"

#include <algorithm>
#include <limits>

namespace kesh {

std::int32_t ReadProfileNumber(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);

    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        // Capping at 2147483648 after each digit keeps the 64 bits from overflowing; "-2147483648"
        // passes whole, while "2147483648" ends as 2147483647.
        magnitude = std::min(magnitude * 10 + (c - '0'), largest + 1);
    }
    if (negative)
        return static_cast<std::int32_t>(-magnitude);
    return static_cast<std::int32_t>(std::min(magnitude, largest));
}

} // namespace kesh
