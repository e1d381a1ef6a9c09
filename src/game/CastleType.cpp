#include "game/CastleType.h"

namespace kesh {

const std::array<std::string_view, CastleTypeCount> CastleTypeNames = {
    "Knight", "Barbarian", "Sorceress", "Warlock", "Wizard", "Necromancer",
};

std::string_view CastleTypeName(std::uint8_t type)
{
    return type < CastleTypeNames.size() ? CastleTypeNames[type] : std::string_view("Unknown");
}

} // namespace kesh
