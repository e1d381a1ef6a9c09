#pragma once

#include <array>
#include <cstddef>

#include "game/ArmyFilter.h"
#include "game/NumberText.h"

namespace kesh {

// A hero's number fields that the hero editor and kesh-cli change, in the order the editor
// reads them (the army's counts are read between SpellPower and LandMovement).
enum class HeroField : std::size_t { Attack, Defense, Knowledge, SpellPower, LandMovement, SeaMovement, SpellPoints, Experience };

inline constexpr std::size_t HeroFieldCount = 8;

inline constexpr NumberRule PrimarySkillRule{NumberKind::Unsigned8, 0, 127};
inline constexpr NumberRule HeroPointsRule{NumberKind::Signed16, 0, 32767};
inline constexpr NumberRule ExperienceRule{NumberKind::Signed32, 0, 2000000000};

// How each field is read, indexed by HeroField.
inline constexpr std::array<NumberRule, HeroFieldCount> HeroFieldRules = {
    PrimarySkillRule, PrimarySkillRule, PrimarySkillRule, PrimarySkillRule, HeroPointsRule, HeroPointsRule, HeroPointsRule, ExperienceRule,
};

constexpr const NumberRule& HeroFieldRule(HeroField field)
{
    return HeroFieldRules[static_cast<std::size_t>(field)];
}

// A hero's army counts; -1 is a value the game itself stores.
inline constexpr NumberRule HeroArmyCountRule{NumberKind::Signed16, -1, 32767};

// The rule of each army slot of a hero, slot 1 first: all alike.
inline constexpr std::array<NumberRule, ArmySlotCount> HeroArmyCountRules = {
    HeroArmyCountRule, HeroArmyCountRule, HeroArmyCountRule, HeroArmyCountRule, HeroArmyCountRule,
};

} // namespace kesh
