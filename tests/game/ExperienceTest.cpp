// Hero levels from experience.

#include <gtest/gtest.h>

#include <limits>

#include "game/Experience.h"

namespace kesh {
namespace {

TEST(Experience, ThresholdsRiseAndKeepTheGamesValues)
{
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
    int Level;
};

// Test names say which case failed; the parameter need not be printed byte by byte.
void PrintTo(const LevelCase& c, std::ostream* os)
{
    *os << c.Name;
}

class LevelForExperienceTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelForExperienceTest, Level)
{
    EXPECT_EQ(LevelForExperience(GetParam().Experience), GetParam().Level);
}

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

} // namespace
} // namespace kesh
