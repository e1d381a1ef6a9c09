/*
 * Checks that edits to a hero keep dependent fields in step. New skill levels bring new order
 * numbers and a new count, while unchanged levels leave even odd stored values alone. New
 * artifacts move the primary skills by their bonuses, as far as the file's kind knows the
 * artifact.
 */
#include <gtest/gtest.h>

#include "savegame/HeroEdits.h"

namespace kesh {
namespace {

TEST(HeroEdits, SkillLevelsReplaceTheFilesOrderNumbersAndCount)
{
    HeroRecord hero;
    hero.SkillLevels = {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0};
    hero.SkillOrder = {0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0};
    hero.SkillCount = 9;

    // Skills 1 and 7 have levels above zero, so they are numbered 1 and 2 in index order and the
    // count becomes 2. The old order number 5 and count 9 must not survive.
    SetSkillLevels(hero, {0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(hero.SkillLevels, (SkillLevels{0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(hero.SkillOrder, (SkillLevels{0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(hero.SkillCount, 2);
}

TEST(HeroEdits, TheSameLevelsLeaveTheFilesOrderNumbersAndCount)
{
    HeroRecord hero;
    hero.SkillLevels = {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1};
    hero.SkillOrder = {0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 3};
    hero.SkillCount = 9;
    const HeroRecord before = hero;

    // The stored count of 9 does not match the two learned skills. It must stay, because setting
    // the same levels is no edit.
    SetSkillLevels(hero, before.SkillLevels);
    EXPECT_EQ(hero, before);
}

struct KindCase {
    const char* Name;
    FileKind Kind;
    std::uint8_t Defense; // after Breastplate of Anduran (defense 5) goes on at defense 10
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.Name; }

class ArtifactsByKind : public testing::TestWithParam<KindCase> {};

TEST_P(ArtifactsByKind, BonusesOnlyFromTheKindsCatalogue)
{
    HeroRecord hero;
    hero.Attack = 1;
    hero.Defense = 10;
    hero.Artifacts.fill(NoArtifact);
    ArtifactSlots chosen = hero.Artifacts;
    chosen[0] = 88; // Breastplate of Anduran, expansion only
    chosen[13] = 23; // Dragon Sword of Dominion, attack 3

    // Attack goes from 1 to 4 in each kind. The Breastplate's id is stored in each kind too, but
    // its 5 defense is added only for the expansion kinds.
    SetArtifacts(hero, chosen, GetParam().Kind);
    EXPECT_EQ(hero.Artifacts, chosen);
    EXPECT_EQ(hero.Attack, 4);
    EXPECT_EQ(hero.Defense, GetParam().Defense);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, ArtifactsByKind,
                         testing::Values(KindCase{"StandardGame", FileKind::StandardGame, 10},
                                         KindCase{"StandardCampaign", FileKind::StandardCampaign, 10},
                                         KindCase{"ExpansionGame", FileKind::ExpansionGame, 15},
                                         KindCase{"ExpansionCampaign", FileKind::ExpansionCampaign, 15},
                                         KindCase{"NoKind", FileKind::None, 10}),
                         [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh
