/*
 * Checks the skill name tables and how ArrangeSkills turns a hero's levels, indexed by skill id,
 * into display places and a count. Each parameterized case lists levels with the places and count
 * expected of them. CountSkills gets the same levels and has to agree with that count.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/SecondarySkill.h"

namespace kesh {
namespace {

TEST(SecondarySkill, NamesByIdAreDistinct)
{
    EXPECT_EQ(SecondarySkillNames[0], "Pathfinder");
    EXPECT_EQ(SecondarySkillNames[1], "Archery");
    EXPECT_EQ(SecondarySkillNames[7], "Wisdom");
    EXPECT_EQ(SecondarySkillNames[11], "Eagle Eye");
    EXPECT_EQ(SecondarySkillNames[13], "Estates");
    // A set drops duplicates, so the sizes match when no two names are alike.
    EXPECT_EQ(std::set<std::string_view>(SecondarySkillNames.begin(), SecondarySkillNames.end()).size(), SecondarySkillCount);
    EXPECT_EQ(SkillLevelNames, (std::array<std::string_view, 4>{"None", "Basic", "Advanced", "Expert"}));
}

struct ArrangeCase {
    std::string Name;
    SkillLevels Levels;
    // Place of each skill counted from 1, indexed by skill id; 0 where the hero lacks the skill.
    SkillLevels Order;
    std::uint8_t Count;
};

void PrintTo(const ArrangeCase& c, std::ostream* out) { *out << c.Name; }

class ArrangeSkillsTest : public testing::TestWithParam<ArrangeCase> {};

TEST_P(ArrangeSkillsTest, OrderFollowsIdsAndCountsEveryLevelButNone)
{
    const ArrangeCase& c = GetParam();
    const SecondarySkills skills = ArrangeSkills(c.Levels);
    // Levels have to come back unchanged, even those beyond Expert such as 255.
    EXPECT_EQ(skills.Levels, c.Levels);
    EXPECT_EQ(skills.Order, c.Order);
    EXPECT_EQ(skills.Count, c.Count);
    EXPECT_EQ(CountSkills(c.Levels), c.Count);
}

// Places go by id, not by level: Archery (id 1, Basic) gets 1 and Wisdom (id 7, Expert) gets 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrangeSkillsTest,
    testing::Values(
        ArrangeCase{"NoSkills", {}, {}, 0},
        ArrangeCase{"ArcheryBasicWisdomExpert",
                    {0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0},
                    {0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}, 2},
        ArrangeCase{"LastAndFirst",
                    {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 2},
        // A level the game never writes still means the hero has the skill.
        ArrangeCase{"LevelsOutsideTheScale",
                    {5, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4},
                    {1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 3},
        ArrangeCase{"AllFourteen",
                    {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2},
                    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 14}),
    [](const testing::TestParamInfo<ArrangeCase>& info) { return info.param.Name; });

} // namespace
} // namespace kesh
