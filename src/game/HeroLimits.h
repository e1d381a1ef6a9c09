#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/NumberText.h"

namespace kesh {

// A hero's number fields that the hero editor and kesh-cli change, in the order the editor
// reads them (the army's counts are read between SpellPower and LandMovement).
enum class HeroField : std::size_t { Attack, Defense, Knowledge, SpellPower, LandMovement, SeaMovement, SpellPoints, Experience };

inline constexpr std::size_t HeroFieldCount = 8;

struct HeroFieldLimit {
    HeroField Field;
    std::string_view Name; // the hero record's name for the field
    NumberRule Rule;
};

// Indexed by HeroField.
extern const std::array<HeroFieldLimit, HeroFieldCount> HeroFieldLimits;

inline const NumberRule& HeroFieldRule(HeroField field)
{
    return HeroFieldLimits[static_cast<std::size_t>(field)].Rule;
}

// A hero's army counts; -1 is a value the game itself stores.
inline constexpr NumberRule HeroArmyCountRule{NumberKind::Signed16, -1, 32767};

} // namespace kesh
