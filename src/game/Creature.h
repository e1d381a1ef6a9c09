#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kesh {

enum class Faction : std::uint8_t { Knight, Barbarian, Sorceress, Warlock, Wizard, Necromancer, NonAligned, None };

struct CreatureInfo {
    std::uint8_t Id;
    std::string_view Name;
    Faction Side;
};

// Creature ids 0 to 65 are the game's creatures; 66 stands for an empty slot while an army is
// being edited (a saved game marks an empty slot with 255 instead).
inline constexpr std::size_t CreatureKinds = 66;
inline constexpr std::uint8_t NoCreature = 66;

// Indexed by creature id, 0 to 66.
extern const std::array<CreatureInfo, CreatureKinds + 1> CreatureCatalogue;

// Whether the id has an entry in the catalogue (0 to 66).
constexpr bool IsCatalogued(std::uint8_t id)
{
    return id < CreatureCatalogue.size();
}

// The name shown for an army slot: the catalogue's name, or "Unknown creature N" for an id that
// the catalogue does not hold (67 to 255), so that such a slot can be shown and kept as it is.
std::string CreatureLabel(std::uint8_t id);

} // namespace kesh
