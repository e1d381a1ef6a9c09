#pragma once

#include <array>
#include <cstddef>

#include "game/ArmyFilter.h"
#include "game/Experience.h"
#include "game/NumberText.h"

namespace kesh {

// How a hero's primary skills, movement and spell points, and experience are read.
inline constexpr NumberRule PrimarySkillRule{NumberKind::Unsigned8, 0, 127};
inline constexpr NumberRule HeroPointsRule{NumberKind::Signed16, 0, 32767};
inline constexpr NumberRule ExperienceRule{NumberKind::Signed32, 0, 2000000000};

// A hero's level as it is chosen: every level whose least experience the experience rule allows.
inline constexpr NumberRule LevelRule{NumberKind::Signed32, 1, HighestLevel};
static_assert(LeastExperienceOfLevel(HighestLevel) <= ExperienceRule.High);

// A hero's army counts; -1 is a value the game itself stores.
inline constexpr NumberRule HeroArmyCountRule{NumberKind::Signed16, -1, 32767};

// The rule of each army slot of a hero, slot 1 first: all alike.
inline constexpr std::array<NumberRule, ArmySlotCount> HeroArmyCountRules = {
    HeroArmyCountRule, HeroArmyCountRule, HeroArmyCountRule, HeroArmyCountRule, HeroArmyCountRule,
};

} // namespace kesh
