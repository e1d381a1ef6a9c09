#include "game/SecondarySkill.h"

#include <algorithm>

namespace kesh {

const std::array<std::string_view, SecondarySkillCount> SecondarySkillNames = {
    "Pathfinder", "Archery", "Logistics", "Scouting",   "Diplomacy",  "Navigation", "Leadership",
    "Wisdom",     "Mysticism", "Luck",    "Ballistics", "Eagle Eye", "Necromancy", "Estates",
};

const std::array<std::string_view, SkillLevelCount> SkillLevelNames = {"None", "Basic", "Advanced", "Expert"};

std::size_t CountSkills(const SkillLevels& levels)
{
    return static_cast<std::size_t>(std::count_if(levels.begin(), levels.end(), [](std::uint8_t level) { return level != 0; }));
}

SecondarySkills ArrangeSkills(const SkillLevels& levels)
{
    SecondarySkills skills{levels, {}, 0};
    for (std::size_t id = 0; id < SecondarySkillCount; ++id) {
        if (levels[id] != 0)
            skills.Order[id] = ++skills.Count;
    }
    return skills;
}

} // namespace kesh
