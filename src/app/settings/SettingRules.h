#pragma once

#include "game/NumberText.h"

namespace kesh {

// The ranges of the settings' minimum and maximum values: the Options dialog takes a typed value
// by them, and the settings file's values are read by them. The 16-bit maxima are read as 32-bit
// numbers and the 16-bit minima must fit 16 bits, so 40000 gets a different message in each.
constexpr NumberRule SkillRule{NumberKind::Unsigned8, 0, 127};
constexpr NumberRule Minimum16Rule{NumberKind::Signed16, 0, 32767};
constexpr NumberRule Maximum16Rule{NumberKind::Signed32, 0, 32767};
constexpr NumberRule ResourceRule{NumberKind::Signed32, 0, 2147483647};

} // namespace kesh
