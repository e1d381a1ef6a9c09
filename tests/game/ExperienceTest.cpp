// Hero levels from experience.

#include <gtest/gtest.h>

#include <limits>

#include "game/Experience.h"

namespace kesh {
namespace {

// LevelForExperience depends on strictly rising thresholds: two equal ones would leave a level
// with no experience that gives it.
TEST(Experience, ThresholdsRiseAndKeepTheGamesValues)
{
    // The checks below index up to 75, so a shorter table has to end the test here.
    ASSERT_EQ(LevelThresholds.size(), 76u);
    EXPECT_EQ(LevelThresholds[0], 0u);
    EXPECT_EQ(LevelThresholds[64], 292957821u);
    EXPECT_EQ(LevelThresholds[65], 339549267u);
    EXPECT_EQ(LevelThresholds[75], 2102396473u);
    for (std::size_t n = 1; n < LevelThresholds.size(); ++n)
        EXPECT_LT(LevelThresholds[n - 1], LevelThresholds[n]) << n;
}

struct LevelCase {
    const char* Name;
    std::int32_t Experience;
    // -1 stands for experience that gives no level.
    int Level;
};

// Test names say which case failed; the parameter need not be printed byte by byte.
void PrintTo(const LevelCase& c, std::ostream* os)
{
    *os << c.Name;
}

class LevelForExperienceTest : public ::testing::TestWithParam<LevelCase> {};

// A threshold is the last experience of its level, not the first of the next: 1000 is still level
// 1 and 1001 is level 2. Zero counts as level 1 as well.
TEST_P(LevelForExperienceTest, Level)
{
    EXPECT_EQ(LevelForExperience(GetParam().Experience), GetParam().Level);
}

// Threshold 75 is the last experience of level 75. One more gives -1, as do negative numbers, so
// callers must expect a result that is not a level.
INSTANTIATE_TEST_SUITE_P(Experience, LevelForExperienceTest,
                         ::testing::Values(LevelCase{"Zero", 0, 1}, LevelCase{"One", 1, 1}, LevelCase{"FirstThreshold", 1000, 1},
                                           LevelCase{"AboveFirstThreshold", 1001, 2}, LevelCase{"SecondThreshold", 2000, 2},
                                           LevelCase{"AboveSecondThreshold", 2001, 3},
                                           LevelCase{"ThresholdSixtyFour", 292957821, 64},
                                           LevelCase{"AboveThresholdSixtyFour", 292957822, 65},
                                           LevelCase{"LargestTyped", 2000000000, 75},
                                           LevelCase{"FirstOfLevel75", 1751997162, 75},
                                           LevelCase{"LastThreshold", 2102396473, 75},
                                           LevelCase{"AboveLastThreshold", 2102396474, -1},
                                           LevelCase{"Largest", std::numeric_limits<std::int32_t>::max(), -1},
                                           LevelCase{"Negative", -1, -1},
                                           LevelCase{"Smallest", std::numeric_limits<std::int32_t>::min(), -1}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.Name); });

// Every level's least experience gives that level, and one less gives the level before.
TEST(Experience, EachLevelStartsAtItsLeastExperience)
{
    // Level 1 is tested apart from the loop because one less than its least experience is negative
    // and has no level.
    EXPECT_EQ(LeastExperienceOfLevel(1), 0);
    for (int level = 2; level <= HighestLevel; ++level) {
        EXPECT_EQ(LevelForExperience(LeastExperienceOfLevel(level)), level) << level;
        EXPECT_EQ(LevelForExperience(LeastExperienceOfLevel(level) - 1), level - 1) << level;
    }
}

struct ChosenLevelCase {
    const char* Name;
    std::int32_t Experience;
    int Level;
    // The experience expected after the level is chosen.
    std::int32_t Result;
};

void PrintTo(const ChosenLevelCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ExperienceAtLevelTest : public ::testing::TestWithParam<ChosenLevelCase> {};

// Choosing the level a hero already has must not discard progress within it: 15000 is level 10 and
// stays 15000, while 500 raised to level 10 becomes 13201, the least of that level.
TEST_P(ExperienceAtLevelTest, KeepsTheExperienceOfTheLevelElseTakesItsLeast)
{
    EXPECT_EQ(ExperienceAtLevel(GetParam().Experience, GetParam().Level), GetParam().Result);
}

// The last two cases start from experience without a level. It matches no chosen level, so the
// least of the chosen one is taken: -1 at level 3 becomes 2001, one above the second threshold.
INSTANTIATE_TEST_SUITE_P(Experience, ExperienceAtLevelTest,
                         ::testing::Values(ChosenLevelCase{"Up", 500, 10, 13201}, ChosenLevelCase{"Down", 15000, 2, 1001},
                                           ChosenLevelCase{"DownToOne", 15000, 1, 0}, ChosenLevelCase{"SameLevel", 15000, 10, 15000},
                                           ChosenLevelCase{"Highest", 0, 75, 1751997162},
                                           ChosenLevelCase{"FromAboveTheLastThreshold", 2102396474, 75, 1751997162},
                                           ChosenLevelCase{"FromNegative", -1, 3, 2001}),
                         [](const ::testing::TestParamInfo<ChosenLevelCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh
