#pragma once

#include <array>
#include <cstddef>

#include "game/ArmyFilter.h"
#include "game/NumberText.h"

namespace kesh {

// How many creatures a castle's garrison takes: the first slot fewer than the others.
inline constexpr NumberRule FirstGarrisonCountRule{NumberKind::Signed32, 0, 32675};
inline constexpr NumberRule GarrisonCountRule{NumberKind::Signed32, 0, 32765};

// The rule of each garrison slot, slot 1 first.
inline constexpr std::array<NumberRule, ArmySlotCount> GarrisonCountRules = {
    FirstGarrisonCountRule, GarrisonCountRule, GarrisonCountRule, GarrisonCountRule, GarrisonCountRule,
};

} // namespace kesh
