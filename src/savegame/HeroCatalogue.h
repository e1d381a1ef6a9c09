/*
 * Describes the fields of a hero record in one compile-time table, so that code such as the game
 * comparison can walk the entries instead of naming each member. An entry ties a path to a member,
 * its use and, where needed, a caption, a rule for its values and the words for values and
 * elements. The path is also the key by which entries are found again, so renaming one affects
 * whatever looks it up. Level has no member of its own: HeroLevelOf reads it from Experience, and
 * SetHeroLevel writes it back there.
 */
#pragma once

#include <array>

#include "game/Creature.h"
#include "game/Experience.h"
#include "game/HeroLimits.h"
#include "game/SecondarySkill.h"
#include "savegame/CatalogueEntry.h"
#include "savegame/Records.h"

namespace kesh {

using HeroEntry = CatalogueEntry<HeroRecord>;

// A creature of the catalogue, or an empty slot.
inline constexpr FieldRule CreatureRule{true, 0, CreatureKinds - 1, EmptySlot};

// The hero's level, worked out from its experience; choosing a level writes its least
// experience, unless the hero is at that level already.
inline std::int64_t HeroLevelOf(const HeroRecord& hero, std::size_t)
{
    // The unnamed parameter is the element's position, which readers of a catalogue entry are
    // given. A hero has a single level, so it is not used.
    return LevelForExperience(hero.Experience);
}

inline void SetHeroLevel(HeroRecord& hero, std::size_t, std::int64_t level)
{
    // The present experience goes in along with the level, because it decides whether the hero is
    // at that level already; in that case the points gained since reaching it are kept. The
    // level's permitted range stands in the entry's LevelRule and is not tested here.
    hero.Experience = ExperienceAtLevel(hero.Experience, static_cast<int>(level));
}

// Every field of a hero record, in record order; the level follows the experience it comes from.
inline constexpr std::array HeroCatalogue = {
    NumberEntry<&HeroRecord::FileOffset>("FileOffset", {}, FieldUse::Place),
    NumberEntry<&HeroRecord::Index>("Index", {}, FieldUse::Place),
    TextEntry<&HeroRecord::Owner>("Owner", {}, FieldUse::Listing),
    NumberEntry<&HeroRecord::SpellPoints>("SpellPoints", KESH_TR_NOOP("Field", "Spell Points"), FieldUse::Stored,
                                          RangeRule(HeroPointsRule)),
    TextEntry<&HeroRecord::Name>("Name", KESH_TR_NOOP("Field", "Name"), FieldUse::Stored),
    NumberEntry<&HeroRecord::SeaMovement>("SeaMovement", KESH_TR_NOOP("Field", "Sea Movement"), FieldUse::Stored,
                                          RangeRule(HeroPointsRule)),
    NumberEntry<&HeroRecord::LandMovement>("LandMovement", KESH_TR_NOOP("Field", "Land Movement"), FieldUse::Stored,
                                           RangeRule(HeroPointsRule)),
    NumberEntry<&HeroRecord::Experience>("Experience", KESH_TR_NOOP("Field", "Experience"), FieldUse::Stored,
                                         RangeRule(ExperienceRule)),
    WorkedOutEntry<HeroRecord>("Level", KESH_TR_NOOP("Field", "Level"), "Experience", HeroLevelOf, SetHeroLevel, RangeRule(LevelRule)),
    NumberEntry<&HeroRecord::Attack>("Attack", KESH_TR_NOOP("Field", "Attack Skill"), FieldUse::Stored,
                                     RangeRule(PrimarySkillRule))
        .Headed(KESH_TR_NOOP("Field", "Attack")),
    NumberEntry<&HeroRecord::Defense>("Defense", KESH_TR_NOOP("Field", "Defense Skill"), FieldUse::Stored,
                                      RangeRule(PrimarySkillRule))
        .Headed(KESH_TR_NOOP("Field", "Defense")),
    NumberEntry<&HeroRecord::SpellPower>("SpellPower", KESH_TR_NOOP("Field", "Spell Power"), FieldUse::Stored,
                                         RangeRule(PrimarySkillRule)),
    NumberEntry<&HeroRecord::Knowledge>("Knowledge", KESH_TR_NOOP("Field", "Knowledge"), FieldUse::Stored,
                                        RangeRule(PrimarySkillRule)),
    ListEntry<&HeroRecord::ArmyTypes>("ArmyTypes", KESH_TR_NOOP("Field", "Army Slot %1"), CreatureRule, ValueWords::Creatures),
    ListEntry<&HeroRecord::ArmyCounts>("ArmyCounts", KESH_TR_NOOP("Field", "Army Slot %1 Count"), RangeRule(HeroArmyCountRule)),
    ListEntry<&HeroRecord::SkillLevels>("SkillLevels", KESH_TR_NOOP("Field", "%1"), RangeRule(0, SkillLevelCount - 1),
                                        ValueWords::SkillLevels, ElementNames::SecondarySkills)
        .Through(SetRoute::SkillArrangement),
    ListEntry<&HeroRecord::SkillOrder>("SkillOrder", KESH_TR_NOOP("Field", "%1 Order"), {}, ValueWords::Numbers,
                                       ElementNames::SecondarySkills),
    NumberEntry<&HeroRecord::SkillCount>("SkillCount", KESH_TR_NOOP("Field", "Skill Count"), FieldUse::Stored),
    ListEntry<&HeroRecord::Spells>("Spells", KESH_TR_NOOP("Field", "Spell %1"), RangeRule(0, 1), ValueWords::SpellFlags,
                                   ElementNames::Spells),
    ListEntry<&HeroRecord::Artifacts>("Artifacts", KESH_TR_NOOP("Field", "Artifact Slot %1"), RangeRule(0, 255),
                                      ValueWords::Artifacts),
};

// Runs only while compiling, so the path must be a constant and the lookup costs nothing when the
// program runs. The result refers to an entry of the table itself, which lives as long as the
// program.
consteval const HeroEntry& HeroFieldEntry(std::string_view path)
{
    return EntryOf(HeroCatalogue, path);
}

// The inner call finds Level, whose WrittenAs is "Experience", and the outer call finds that
// entry. The build stops if Experience is given another use than Stored, since a chosen level
// would then have no stored field to go to.
static_assert(HeroFieldEntry(HeroFieldEntry("Level").WrittenAs).Use == FieldUse::Stored, "a level is written as a stored field");

} // namespace kesh
