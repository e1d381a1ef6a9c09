/*
 * Holds the castle type names and looks them up by number, giving "Unknown" for a number past the
 * table.
 */
#include "game/CastleType.h"

#include "game/TranslationMark.h"

namespace kesh {

// Indexed by TypeNumber, so the order follows CastleType.
const std::array<std::string_view, CastleTypeCount> CastleTypeNames = {
    KESH_TR_NOOP("CastleType", "Knight"),
    KESH_TR_NOOP("CastleType", "Barbarian"),
    KESH_TR_NOOP("CastleType", "Sorceress"),
    KESH_TR_NOOP("CastleType", "Warlock"),
    KESH_TR_NOOP("CastleType", "Wizard"),
    KESH_TR_NOOP("CastleType", "Necromancer"),
};

std::string_view CastleTypeName(CastleType type)
{
    return IsKnownType(type) ? CastleTypeNames[TypeNumber(type)] : std::string_view("Unknown");
}

} // namespace kesh
