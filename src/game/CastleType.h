#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kesh {

// A castle's type as its record stores it. A record may hold a number that names no type (never
// written by the game); such a value is kept and shown as unknown.
enum class CastleType : std::uint8_t { Knight, Barbarian, Sorceress, Warlock, Wizard, Necromancer };

inline constexpr std::size_t CastleTypeCount = 6;

constexpr bool IsKnownType(CastleType type)
{
    return static_cast<std::size_t>(type) < CastleTypeCount;
}

// Castle type names by type number 0 to 5.
extern const std::array<std::string_view, CastleTypeCount> CastleTypeNames;

// The number a record stores for the type.
constexpr std::uint8_t TypeNumber(CastleType type)
{
    return static_cast<std::uint8_t>(type);
}

// The name of a castle type; a number outside 0 to 5 (never written by the game) gives "Unknown".
std::string_view CastleTypeName(CastleType type);

} // namespace kesh
