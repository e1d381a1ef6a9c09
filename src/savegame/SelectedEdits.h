#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/ArmyFilter.h"
#include "game/HeroLimits.h"
#include "game/MemberField.h"
#include "savegame/RecordSet.h"
#include "savegame/Records.h"

namespace kesh {

class GameData;

// "Set for Selected": one number written into several heroes or castles at once, by the same
// rules as the hero and castle editors read it.

// A hero's number field as the editor's range checks it.
struct HeroSetField {
    std::string_view Name;
    HeroField Field;
    void (*Write)(HeroRecord&, std::int32_t);
};

// In the overview's column order, then the movement points the hero editor also shows.
inline constexpr std::array<HeroSetField, HeroFieldCount> HeroSetFields = {{
    {"Attack", HeroField::Attack, &WriteMember<&HeroRecord::Attack, std::int32_t>},
    {"Defense", HeroField::Defense, &WriteMember<&HeroRecord::Defense, std::int32_t>},
    {"Spell Power", HeroField::SpellPower, &WriteMember<&HeroRecord::SpellPower, std::int32_t>},
    {"Knowledge", HeroField::Knowledge, &WriteMember<&HeroRecord::Knowledge, std::int32_t>},
    {"Spell Points", HeroField::SpellPoints, &WriteMember<&HeroRecord::SpellPoints, std::int32_t>},
    {"Experience", HeroField::Experience, &WriteMember<&HeroRecord::Experience, std::int32_t>},
    {"Land Movement", HeroField::LandMovement, &WriteMember<&HeroRecord::LandMovement, std::int32_t>},
    {"Sea Movement", HeroField::SeaMovement, &WriteMember<&HeroRecord::SeaMovement, std::int32_t>},
}};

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
