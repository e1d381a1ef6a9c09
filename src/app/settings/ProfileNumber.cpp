#include "app/settings/ProfileNumber.h"

#include "game/NumberText.h"

namespace kesh {

std::int32_t ReadProfileNumber(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return 0;
    text.remove_prefix(start);
    // A plus sign is allowed here, and the number ends at the first character that is no digit.
    const std::size_t signLength = text.front() == '-' || text.front() == '+' ? 1 : 0;
    const std::size_t end = text.find_first_not_of("0123456789", signLength);
    std::string_view number = text.substr(0, end);
    if (number.front() == '+')
        number.remove_prefix(1);
    return ReadSigned32(number).value_or(0);
}

} // namespace kesh
