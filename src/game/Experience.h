#pragma once

#include <array>
#include <cstdint>

namespace kesh {

// The experience at which each level ends: level n (1 to 75) is reached above T(n-1), up to and
// including T(n).
extern const std::array<std::uint32_t, 76> LevelThresholds;

// The hero level for an experience value: 1 for 0 to 1000, up to 75; -1 for a negative value or
// one above the last threshold (only a saved game can hold such a value).
int LevelForExperience(std::int32_t experience);

} // namespace kesh
