#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/ArmyFilter.h"
#include "savegame/CastleCatalogue.h"
#include "savegame/HeroCatalogue.h"
#include "savegame/RecordSet.h"
#include "savegame/Records.h"

namespace kesh {

class GameData;

// "Set for Selected": one number written into several heroes or castles at once, by the same
// rules as the hero and castle editors read it.

// Which of the Options' maximum and minimum the "M" button writes, as the hero editor's buttons
// fill the field.
enum class OptionBounds { None, Skills, Attributes };

// A hero's field that Set for Selected offers; its caption, rule and how it is written come from
// the catalogue.
struct HeroSetField {
    const HeroEntry* Entry;
    OptionBounds Bounds;
};

// In the overview's column order, then the movement points the hero editor also shows. The level
// is written as the experience it takes.
inline constexpr std::array<HeroSetField, 9> HeroSetFields = {{
    {&HeroFieldEntry("Attack"), OptionBounds::Skills},
    {&HeroFieldEntry("Defense"), OptionBounds::Skills},
    {&HeroFieldEntry("SpellPower"), OptionBounds::Skills},
    {&HeroFieldEntry("Knowledge"), OptionBounds::Skills},
    {&HeroFieldEntry("SpellPoints"), OptionBounds::Attributes},
    {&HeroFieldEntry("Level"), OptionBounds::None},
    {&HeroFieldEntry("Experience"), OptionBounds::None},
    {&HeroFieldEntry("LandMovement"), OptionBounds::Attributes},
    {&HeroFieldEntry("SeaMovement"), OptionBounds::Attributes},
}};

// The garrison counts, one choice a slot.
inline constexpr const CastleEntry& GarrisonCountEntry = CastleFieldEntry("ArmyCounts");

// The heroes at these positions of the game's list with the field set to value, which must lie
// within the field's rule: copies of only those that change.
RecordSet HeroesWithField(const GameData& game, std::span<const std::size_t> positions, const HeroSetField& field,
                          std::int32_t value);

struct GarrisonSet {
    // Copies of the castles whose count changes.
    RecordSet After;
    // Chosen castles with no creature in the slot: their count stays as read, since a count
    // with no creature is no garrison.
    std::size_t EmptySlots = 0;
};

// The castles at these positions with the count of garrison slot (0 to 4) set to value, which
// must lie within the slot's rule.
GarrisonSet CastlesWithGarrisonCount(const GameData& game, std::span<const std::size_t> positions, std::size_t slot,
                                     std::int32_t value);

} // namespace kesh
