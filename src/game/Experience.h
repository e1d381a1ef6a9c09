#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kesh {

// The experience at which each level ends: level n (1 to 75) is reached above T(n-1), up to and
// including T(n).
inline constexpr std::array<std::uint32_t, 76> LevelThresholds = {
    0,         1000,      2000,      3200,      4500,      6000,      7700,      9000,      11000,
    13200,     15500,     18500,     22100,     26420,     31604,     37824,     45288,     54244,
    64991,     77887,     93362,     111932,    134216,    160953,    193044,    231549,    277755,
    333202,    399738,    479581,    575392,    690365,    828332,    993892,    1192564,   1430970,
    1717057,   2060361,   2472325,   2966681,   3559908,   4271780,   5126026,   6151121,   7381235,
    8857371,   10628734,  12754369,  15305131,  18366045,  22039141,  26446856,  31736114,  38083223,
    45699753,  54839589,  65807392,  78968755,  94762390,  113714752, 136457586, 163748986, 196498667,
    235798282, 292957821, 339549267, 407459002, 488950684, 586740702, 704088723, 844906348, 1013887498,
    1216664878, 1459997734, 1751997161, 2102396473,
};

inline constexpr int HighestLevel = static_cast<int>(LevelThresholds.size()) - 1;

// The hero level for an experience value: 1 for 0 to 1000, up to 75; -1 for a negative value or
// one above the last threshold (only a saved game can hold such a value).
int LevelForExperience(std::int32_t experience);

// The least experience of a level from 1 to HighestLevel: 0 for level 1, else one above the
// threshold that ends the level before.
constexpr std::int32_t LeastExperienceOfLevel(int level)
{
    return level <= 1 ? 0 : static_cast<std::int32_t>(LevelThresholds[static_cast<std::size_t>(level) - 1] + 1);
}

// The experience that gives the level (1 to HighestLevel): the experience as it is when it gives
// that level already, so that choosing the level a hero has changes nothing; else the level's
// least experience.
std::int32_t ExperienceAtLevel(std::int32_t experience, int level);

} // namespace kesh
