/*
 * Checks pasting a copied hero's attributes onto another hero, part by part. Primary skills are
 * stored with artifact bonuses included, so a paste has to take bonuses off and put the right ones
 * back on, and the kinds of the source and the target may know different artifacts. Source and
 * Target supply the two heroes, and the expected numbers in the cases follow from their base
 * values and artifacts. Artifacts that cannot be written come back as a list of names.
 */
#include <gtest/gtest.h>

#include "game/Artifact.h"
#include "game/SecondarySkill.h"
#include "savegame/HeroPaste.h"

namespace kesh {
namespace {

constexpr std::uint8_t DragonSword = 23; // attack 3, in every kind
constexpr std::uint8_t PowerAxe = 24; // attack 2, in every kind
constexpr std::uint8_t BreastplateOfAnduran = 88; // defense 5, expansion only

// Copied from an expansion game: base attack 10 and defense 10, with the bonuses of the Dragon
// Sword and the Breastplate of Anduran on top.
CopiedHero Source()
{
    CopiedHero copied;
    copied.Kind = FileKind::ExpansionGame;
    HeroRecord& hero = copied.Hero;
    hero.Attack = 13;
    hero.Defense = 15;
    hero.SpellPower = 4;
    hero.Knowledge = 6;
    hero.Artifacts.fill(NoArtifact);
    hero.Artifacts[0] = DragonSword;
    hero.Artifacts[1] = BreastplateOfAnduran;
    hero.SpellPoints = 60;
    hero.SeaMovement = 900;
    hero.LandMovement = 1500;
    hero.Experience = 5000;
    hero.SkillLevels = {0, 2, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0};
    // Order numbers and a count that do not fit the levels above, so a paste that copied them
    // instead of working them out would show.
    hero.SkillOrder = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    hero.SkillCount = 7;
    hero.Spells[4] = 1;
    hero.ArmyTypes = {3, 10, EmptySlot, EmptySlot, 40};
    hero.ArmyCounts = {20, 5, 0, 0, 1};
    return copied;
}

// Base attack 0 with the Power Axe's 2 on top.
HeroRecord Target()
{
    HeroRecord hero;
    hero.Index = 7;
    hero.Attack = 2;
    hero.Defense = 1;
    hero.SpellPower = 1;
    hero.Knowledge = 1;
    hero.Artifacts.fill(NoArtifact);
    hero.Artifacts[5] = PowerAxe;
    hero.SpellPoints = 10;
    hero.Experience = 100;
    hero.ArmyTypes = {1, EmptySlot, EmptySlot, EmptySlot, EmptySlot};
    hero.ArmyCounts = {3, 0, 0, 0, 0};
    return hero;
}

// One paste into Target and what must come of it. Skills lists attack, defense, spell power and
// knowledge in that order, with artifact bonuses included, and LeftOut names the artifacts that
// were not written.
struct BonusCase {
    const char* Name;
    FileKind TargetKind;
    PasteParts Parts;
    PrimarySkills Skills;
    ArtifactSlots Artifacts;
    std::vector<std::string> LeftOut;
};

void PrintTo(const BonusCase& c, std::ostream* out) { *out << c.Name; }

// Builds a full set of slots from slot and id pairs. Slots not mentioned hold NoArtifact, so
// comparing the whole set also proves that the target's old artifact in slot 5 has gone.
ArtifactSlots Slots(std::initializer_list<std::pair<std::size_t, std::uint8_t>> filled)
{
    ArtifactSlots slots;
    slots.fill(NoArtifact);
    for (const auto& [slot, id] : filled)
        slots[slot] = id;
    return slots;
}

class PasteBonuses : public testing::TestWithParam<BonusCase> {};

TEST_P(PasteBonuses, CountEachArtifactBonusOnceAndWriteOnlyArtifactsTheKindHas)
{
    const BonusCase& c = GetParam();
    HeroRecord target = Target();

    // Source is built afresh and Target is a local copy, so no case sees the result of another.
    const std::vector<std::string> leftOut = PasteAttributes(target, c.TargetKind, Source(), c.Parts);

    EXPECT_EQ(PrimarySkills({target.Attack, target.Defense, target.SpellPower, target.Knowledge}), c.Skills);
    EXPECT_EQ(target.Artifacts, c.Artifacts);
    EXPECT_EQ(leftOut, c.LeftOut);
}

// Without bonuses the source has attack 10 and defense 10, the target attack 0 and defense 1.
// Artifacts alone give attack 2 - 2 + 3 = 3 and defense 1 + 5 = 6, or 1 where the Breastplate is
// left out. Skills alone give attack 10 + 2 = 12 and defense 15 - 5 = 10. The Breastplate's bonus
// comes off even for a standard target, because it is worked out by the source's kind.
INSTANTIATE_TEST_SUITE_P(
    HeroPaste, PasteBonuses,
    testing::Values(
        BonusCase{"SkillsAndArtifactsWithinTheExpansion", FileKind::ExpansionGame,
                  PastePart::PrimarySkills | PastePart::Artifacts, {13, 15, 4, 6},
                  Slots({{0, DragonSword}, {1, BreastplateOfAnduran}}), {}},
        BonusCase{"SkillsAndArtifactsIntoAStandardGameLoseTheBreastplateAndItsBonus", FileKind::StandardGame,
                  PastePart::PrimarySkills | PastePart::Artifacts, {13, 10, 4, 6}, Slots({{0, DragonSword}}),
                  {"Breastplate of Anduran"}},
        BonusCase{"ArtifactsAloneExchangeTheTargetsBonuses", FileKind::ExpansionGame,
                  static_cast<PasteParts>(PastePart::Artifacts), {3, 6, 1, 1},
                  Slots({{0, DragonSword}, {1, BreastplateOfAnduran}}), {}},
        BonusCase{"ArtifactsAloneIntoAStandardCampaign", FileKind::StandardCampaign,
                  static_cast<PasteParts>(PastePart::Artifacts), {3, 1, 1, 1}, Slots({{0, DragonSword}}),
                  {"Breastplate of Anduran"}},
        BonusCase{"SkillsAloneKeepTheTargetsArtifactsAndTheirBonus", FileKind::ExpansionGame,
                  static_cast<PasteParts>(PastePart::PrimarySkills), {12, 10, 4, 6}, Slots({{5, PowerAxe}}), {}},
        BonusCase{"SkillsAloneIntoAStandardGameTakeOffTheExpansionBonus", FileKind::StandardGame,
                  static_cast<PasteParts>(PastePart::PrimarySkills), {12, 10, 4, 6}, Slots({{5, PowerAxe}}), {}},
        BonusCase{"NeitherLeavesSkillsAndArtifacts", FileKind::StandardGame,
                  PastePart::Spells | PastePart::Army, {2, 1, 1, 1}, Slots({{5, PowerAxe}}), {}}),
    [](const testing::TestParamInfo<BonusCase>& info) { return std::string(info.param.Name); });

TEST(HeroPaste, AnIdWithoutAnEntryInEitherKindIsLeftOutByItsNumber)
{
    CopiedHero copied = Source();
    // Slot 2 is empty in both heroes otherwise, so the result there depends on this id alone.
    copied.Hero.Artifacts[2] = 84;
    HeroRecord target = Target();

    const std::vector<std::string> leftOut =
        PasteAttributes(target, FileKind::ExpansionGame, copied, static_cast<PasteParts>(PastePart::Artifacts));

    EXPECT_EQ(leftOut, std::vector<std::string>{"Unknown artifact 84"});
    EXPECT_EQ(target.Artifacts[2], NoArtifact);
}

TEST(HeroPaste, EachPartCarriesItsFieldsAndNoOthers)
{
    // Two pastes go onto the same target, each with parts the other lacks. After the first, the
    // fields of the second must still equal the state saved in before.
    const CopiedHero copied = Source();
    HeroRecord target = Target();
    const HeroRecord before = target;

    PasteAttributes(target, FileKind::ExpansionGame, copied, PastePart::PointsAndExperience | PastePart::SecondarySkills);

    EXPECT_EQ(target.SpellPoints, 60);
    EXPECT_EQ(target.SeaMovement, 900);
    EXPECT_EQ(target.LandMovement, 1500);
    EXPECT_EQ(target.Experience, 5000);
    EXPECT_EQ(target.SkillLevels, copied.Hero.SkillLevels);
    // The copied order numbers and count are not taken: they are worked out from the levels.
    EXPECT_EQ(target.SkillOrder, (SkillLevels{0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(target.SkillCount, 2);
    EXPECT_EQ(target.Spells, before.Spells);
    EXPECT_EQ(target.ArmyTypes, before.ArmyTypes);
    EXPECT_EQ(target.ArmyCounts, before.ArmyCounts);
    EXPECT_EQ(target.Artifacts, before.Artifacts);
    // Attack stays at 2, since neither primary skills nor artifacts were among the parts and no
    // bonus may be recalculated.
    EXPECT_EQ(target.Attack, before.Attack);

    PasteAttributes(target, FileKind::ExpansionGame, copied, PastePart::Spells | PastePart::Army);
    EXPECT_EQ(target.Spells, copied.Hero.Spells);
    EXPECT_EQ(target.ArmyTypes, copied.Hero.ArmyTypes);
    EXPECT_EQ(target.ArmyCounts, copied.Hero.ArmyCounts);
    // Index and name are in no part: they say which hero this is, so they must outlast both
    // pastes.
    EXPECT_EQ(target.Index, 7u);
    EXPECT_EQ(TextOf(target.Name), TextOf(before.Name));
}

} // namespace
} // namespace kesh
