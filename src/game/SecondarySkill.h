#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kesh {

inline constexpr std::size_t SecondarySkillCount = 14;
// A hero holds at most this many secondary skills; the skills dialog locks at exactly this count.
inline constexpr std::size_t SecondarySkillLimit = 8;

// Skill names by id, in the order a hero stores its levels and order numbers.
extern const std::array<std::string_view, SecondarySkillCount> SecondarySkillNames;

// Levels 0 to 3 by value; the game stores nothing else, but a file may.
inline constexpr std::size_t SkillLevelCount = 4;
extern const std::array<std::string_view, SkillLevelCount> SkillLevelNames;

using SkillLevels = std::array<std::uint8_t, SecondarySkillCount>;

// A hero's skills as the game keeps them: each skill's level, its place among the skills the hero
// has (from 1, 0 for a skill it has not), and how many it has.
struct SecondarySkills {
    SkillLevels Levels{};
    SkillLevels Order{};
    std::uint8_t Count = 0;
    bool operator==(const SecondarySkills&) const = default;
};

// The skills the hero has: those whose level is not 0, whatever the level's value.
std::size_t CountSkills(const SkillLevels& levels);

// The levels with order numbers given in id order and the count, as the skills dialog writes them.
SecondarySkills ArrangeSkills(const SkillLevels& levels);

} // namespace kesh
