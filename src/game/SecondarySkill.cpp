/*
 * Names the secondary skills and their levels, and derives from bare levels the count and order
 * numbers a hero keeps beside them. Both functions take any level but 0 as a skill held, so their
 * counts agree.
 */
#include "game/SecondarySkill.h"

#include <algorithm>

#include "game/TranslationMark.h"

namespace kesh {

const std::array<std::string_view, SecondarySkillCount> SecondarySkillNames = {
    KESH_TR_NOOP("SecondarySkill", "Pathfinder"),
    KESH_TR_NOOP("SecondarySkill", "Archery"),
    KESH_TR_NOOP("SecondarySkill", "Logistics"),
    KESH_TR_NOOP("SecondarySkill", "Scouting"),
    KESH_TR_NOOP("SecondarySkill", "Diplomacy"),
    KESH_TR_NOOP("SecondarySkill", "Navigation"),
    KESH_TR_NOOP("SecondarySkill", "Leadership"),
    KESH_TR_NOOP("SecondarySkill", "Wisdom"),
    KESH_TR_NOOP("SecondarySkill", "Mysticism"),
    KESH_TR_NOOP("SecondarySkill", "Luck"),
    KESH_TR_NOOP("SecondarySkill", "Ballistics"),
    KESH_TR_NOOP("SecondarySkill", "Eagle Eye"),
    KESH_TR_NOOP("SecondarySkill", "Necromancy"),
    KESH_TR_NOOP("SecondarySkill", "Estates"),
};

const std::array<std::string_view, SkillLevelCount> SkillLevelNames = {
    KESH_TR_NOOP("SkillLevel", "None"),
    KESH_TR_NOOP("SkillLevel", "Basic"),
    KESH_TR_NOOP("SkillLevel", "Advanced"),
    KESH_TR_NOOP("SkillLevel", "Expert"),
};

std::size_t CountSkills(const SkillLevels& levels)
{
    return static_cast<std::size_t>(std::count_if(levels.begin(), levels.end(), [](std::uint8_t level) { return level != 0; }));
}

SecondarySkills ArrangeSkills(const SkillLevels& levels)
{
    SecondarySkills skills{levels, {}, 0};
    for (std::size_t id = 0; id < SecondarySkillCount; ++id) {
        // The count is raised before it is stored, so order numbers start at 1, and skills not
        // held keep 0. Levels 0, 2, 0, 1 with zeros after them give orders 0, 1, 0, 2 and a count
        // of 2.
        if (levels[id] != 0)
            skills.Order[id] = ++skills.Count;
    }
    return skills;
}

} // namespace kesh
