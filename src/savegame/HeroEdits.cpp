/*
 * Copies the primary skills out of and into a hero record, and replaces skill levels or artifacts
 * together with the fields that depend on them.
 */
#include "savegame/HeroEdits.h"

namespace kesh {

PrimarySkills PrimarySkillsOf(const HeroRecord& hero)
{
    return {hero.Attack, hero.Defense, hero.SpellPower, hero.Knowledge};
}

void SetPrimarySkills(HeroRecord& hero, const PrimarySkills& skills)
{
    hero.Attack = skills.Attack;
    hero.Defense = skills.Defense;
    hero.SpellPower = skills.SpellPower;
    hero.Knowledge = skills.Knowledge;
}

void SetSkillLevels(HeroRecord& hero, const SkillLevels& levels)
{
    if (levels == hero.SkillLevels)
        return;
    const SecondarySkills skills = ArrangeSkills(levels);
    hero.SkillLevels = skills.Levels;
    hero.SkillOrder = skills.Order;
    hero.SkillCount = skills.Count;
}

void SetArtifacts(HeroRecord& hero, const ArtifactSlots& chosen, FileKind kind)
{
    // The adjustment compares old slots with new, so it has to run before hero.Artifacts is
    // overwritten.
    SetPrimarySkills(hero, AdjustForArtifacts(PrimarySkillsOf(hero), hero.Artifacts, chosen, IsExpansion(kind)));
    hero.Artifacts = chosen;
}

} // namespace kesh
