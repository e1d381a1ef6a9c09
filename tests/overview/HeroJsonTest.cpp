/*
 * Turns one sample hero into JSON text and reads it back, untouched or with one key changed, then
 * compares the result with the hero or with the exact wording of the refusal. Hero() feeds the
 * tests, and the refusals are a table run through a single parameterized test. The file kind
 * passed to the reader is a fallback: a kind stored in the text wins over it.
 */
#include <gtest/gtest.h>

#include "game/Artifact.h"
#include "cli/FailureText.h"
#include "overview/HeroJson.h"

namespace kesh {
namespace {

// Many values sit on the edge of what the reader accepts: creatures 0 and 65, counts 32767 and -1,
// artifact slots 0 and 13. The cases below rest on them too: 123456 experience has to give level
// 22, and the sword's 12 decides which Attack is refused.
HeroRecord Hero()
{
    HeroRecord hero;
    hero.SpellPoints = 35;
    hero.SeaMovement = 700;
    hero.LandMovement = 1400;
    hero.Experience = 123456;
    hero.Attack = 139; // the editor's 127 and the sword's 12: artifacts may carry a skill past the editor's range
    hero.Defense = 3;
    hero.SpellPower = 2;
    hero.Knowledge = 1;
    hero.ArmyTypes = {0, 65, EmptySlot, 12, EmptySlot};
    hero.ArmyCounts = {32767, 1, 0, -1, 0};
    hero.SkillLevels = {3, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    hero.Spells[0] = 1;
    hero.Spells[64] = 1;
    // Comes before the two slots are set, since it overwrites them all.
    hero.Artifacts.fill(NoArtifact);
    hero.Artifacts[0] = 1; // Ultimate Sword of Dominion, attack +12 in every kind
    hero.Artifacts[13] = 88;
    return hero;
}

TEST(HeroJson, CopiedTextReadsBackWithItsKind)
{
    const HeroRecord hero = Hero();
    // The two kinds differ on purpose: a reader that ignored the stored kind would return
    // StandardGame.
    const ResultOf<CopiedHero> read = CopiedHeroFromText(CopiedHeroText(hero, FileKind::ExpansionCampaign), FileKind::StandardGame);

    ASSERT_TRUE(read) << cli::FailureText(read.Why());
    const CopiedHero* copied = &read.Value();
    EXPECT_EQ(copied->Kind, FileKind::ExpansionCampaign);
    // Every field travels but those that place the hero in its own game.
    HeroRecord expected = hero;
    // Taking these four from the result leaves the comparison of whole records to judge all the
    // other fields.
    expected.FileOffset = copied->Hero.FileOffset;
    expected.Index = copied->Hero.Index;
    expected.Owner = copied->Hero.Owner;
    expected.Name = copied->Hero.Name;
    EXPECT_EQ(copied->Hero, expected);
}

TEST(HeroJson, WithoutKindTheArtifactsCountAsTheDefaultKinds)
{
    // The test rests on HeroToJson storing no kind. Had it stored StandardGame, the reader would
    // return that and not its own fallback, ExpansionGame.
    Json json = HeroToJson(Hero(), FileKind::StandardGame);
    const ResultOf<CopiedHero> copied = CopiedHeroFromText(json.dump(), FileKind::ExpansionGame);

    ASSERT_TRUE(copied) << cli::FailureText(copied.Why());
    EXPECT_EQ(copied.Value().Kind, FileKind::ExpansionGame);
}

// The level is worked out from the experience: a text may leave it out.
TEST(HeroJson, ATextWithoutTheLevelReads)
{
    Json json = Json::parse(CopiedHeroText(Hero(), FileKind::StandardGame));
    // Shows that there was a level to erase; without it the test could pass while checking
    // nothing.
    ASSERT_EQ(json["Level"], 22);
    json.erase("Level");
    const ResultOf<CopiedHero> copied = CopiedHeroFromText(json.dump(), FileKind::StandardGame);

    ASSERT_TRUE(copied) << cli::FailureText(copied.Why());
    EXPECT_EQ(copied.Value().Hero.Experience, 123456);
}

// With a Key, Value is JSON to put there, so a string needs its own quotes, and an empty Value
// erases the key.
struct BadCase {
    const char* Name;
    const char* Key; // replaced by Value; the whole text when null
    const char* Value;
    const char* Error;
};

void PrintTo(const BadCase& c, std::ostream* out) { *out << c.Name; }

class BadCopiedText : public testing::TestWithParam<BadCase> {};

TEST_P(BadCopiedText, IsRefusedWithItsReason)
{
    const BadCase& c = GetParam();
    std::string text = c.Value;
    if (c.Key) {
        // Starting from a text that reads well makes the changed key the only reason for a
        // refusal.
        Json json = Json::parse(CopiedHeroText(Hero(), FileKind::StandardGame));
        if (std::string(c.Value).empty())
            json.erase(c.Key);
        else
            json[c.Key] = Json::parse(c.Value);
        text = json.dump();
    }
    const ResultOf<CopiedHero> copied = CopiedHeroFromText(text, FileKind::StandardGame);

    EXPECT_FALSE(copied);
    EXPECT_EQ(cli::FailureText(copied.Why()), c.Error);
}

// Attack is judged without the sword's 12: 139 leaves 127 and is accepted, 140 leaves 128 and is
// refused. The names given by the last argument must be unique and free of spaces, as GoogleTest
// requires.
INSTANTIATE_TEST_SUITE_P(
    HeroJson, BadCopiedText,
    testing::Values(
        BadCase{"NotJson", nullptr, "Attack=3", "the text is not a hero's attributes in JSON"},
        BadCase{"NotAnObject", nullptr, "[1, 2]", "the text is not a hero's attributes in JSON"},
        BadCase{"MissingField", "Experience", "", "the hero has no Experience"},
        BadCase{"ExperienceTooHigh", "Experience", "2000000001",
                "Experience must be a whole number from 0 to 2000000000"},
        BadCase{"NegativeSpellPoints", "SpellPoints", "-1", "SpellPoints must be a whole number from 0 to 32767"},
        BadCase{"TextForANumber", "Attack", "\"12\"", "Attack must be a whole number from 0 to 255"},
        BadCase{"SkillPastTheEditorsRange", "Defense", "128", "Defense must be a whole number from 0 to 127"},
        BadCase{"SkillPastWhatArtifactsCarry", "Attack", "140",
                "Attack without its artifacts' bonuses must be a whole number from 0 to 127"},
        BadCase{"ArmyCountBelowTheGames", "ArmyCounts", "[1, 2, 3, 4, -2]", "ArmyCounts[4] must be a whole number from -1 to 32767"},
        BadCase{"NoSuchCreature", "ArmyTypes", "[0, 66, 255, 255, 255]",
                "ArmyTypes[1] must be a creature from 0 to 65, or 255 for an empty slot"},
        BadCase{"ShortArmy", "ArmyCounts", "[1, 2]", "ArmyCounts must be a list of 5 numbers"},
        BadCase{"SkillLevelFour", "SkillLevels", "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4]",
                "SkillLevels[13] must be a level from 0 to 3"},
        BadCase{"NoSuchKind", "Kind", "4", "Kind must be a whole number from 0 to 3"},
        // A level changed alone would be lost: the text is refused, pointing to the experience.
        BadCase{"ALevelItsExperienceDoesNotGive", "Level", "30",
                "Level is 30, but Experience gives 22: Level follows Experience, so change Experience instead"},
        BadCase{"LevelPastTheLast", "Level", "76", "Level must be a whole number from 1 to 75"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh
