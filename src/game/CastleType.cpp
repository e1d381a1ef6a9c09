#include "game/CastleType.h"

namespace kesh {

const std::array<std::string_view, CastleTypeCount> CastleTypeNames = {
    "Knight", "Barbarian", "Sorceress", "Warlock", "Wizard", "Necromancer",
};

std::string_view CastleTypeName(CastleType type)
{
    return IsKnownType(type) ? CastleTypeNames[TypeNumber(type)] : std::string_view("Unknown");
}

} // namespace kesh
