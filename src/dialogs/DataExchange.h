#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kesh {

// How dialogs read numbers typed into edit fields: blanks around the number are allowed,
// anything else that is not a digit fails (nullopt).

// An optional minus sign and digits; more digits than fit in 32 bits give the nearest limit.
std::optional<std::int32_t> ReadSigned32(std::string_view text);
// As ReadSigned32, and the value must fit in 16 bits.
std::optional<std::int16_t> ReadSigned16(std::string_view text);
// Digits only, no larger than 255.
std::optional<std::uint8_t> ReadUnsigned8(std::string_view text);

} // namespace kesh
