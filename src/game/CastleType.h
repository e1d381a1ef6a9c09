#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kesh {

inline constexpr std::size_t CastleTypeCount = 6;

// Castle type names by type number 0 to 5.
extern const std::array<std::string_view, CastleTypeCount> CastleTypeNames;

// The name of a castle type; a number outside 0 to 5 (never written by the game) gives "Unknown".
std::string_view CastleTypeName(std::uint8_t type);

} // namespace kesh
