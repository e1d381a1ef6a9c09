// The patch reader of set --from: a flat JSON object of path to integer, read in one pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/FailureText.h"
#include "cli/Patch.h"

namespace kesh::cli {
namespace {

// What kesh-cli says of the patch read: empty when it was read.
std::string Said(const Result& read)
{
    return read ? std::string() : FailureText(read.Why());
}

TEST(Patch, GivesTheAssignmentsInTheObjectsOrderWithIntegersAsWritten)
{
    std::vector<std::string> texts;
    const std::string error = Said(AssignmentsFromPatch(
        R"({"Heroes[3].Attack": 12, "Players[0].Resources.Gold": -5, "Heroes[1].Experience": 18446744073709551616})", texts));

    EXPECT_EQ(error, "");
    // An integer too large for JSON's reader goes on for the field's range to refuse, as written.
    EXPECT_EQ(texts, (std::vector<std::string>{"Heroes[3].Attack=12", "Players[0].Resources.Gold=-5",
                                               "Heroes[1].Experience=18446744073709551616"}));
}

struct RefusedPatch {
    const char* Name;
    std::string Patch;
    std::string Error;
};

void PrintTo(const RefusedPatch& patch, std::ostream* out)
{
    *out << patch.Name;
}

class RefusedPatches : public testing::TestWithParam<RefusedPatch> {};

TEST_P(RefusedPatches, SayWhatIsWrongAndGiveNoAssignment)
{
    std::vector<std::string> texts;
    EXPECT_EQ(Said(AssignmentsFromPatch(GetParam().Patch, texts)), GetParam().Error);
    EXPECT_TRUE(texts.empty());
}

std::string Nested(std::size_t depth)
{
    return "{\"Heroes[0].Attack\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

const char* const FlatObject = "; a patch is one flat object of path to integer";
const std::string LongText(5'000'000, '7');

INSTANTIATE_TEST_SUITE_P(
    Patch, RefusedPatches,
    testing::Values(
        RefusedPatch{"Truncated", R"({"Heroes[0].Attack": 1)", "not JSON: the text goes wrong at byte 23"},
        RefusedPatch{"AList", R"([["Heroes[0].Attack", 1]])",
                     R"(expected a JSON object of path to value, such as {"Heroes[0].Attack": 12})"},
        RefusedPatch{"ANumber", "12", R"(expected a JSON object of path to value, such as {"Heroes[0].Attack": 12})"},
        // Held by no stack at all: the first nested value stops the reading.
        RefusedPatch{"NestedDeep", Nested(100'000), std::string("Heroes[0].Attack: a list is not an integer") + FlatObject},
        RefusedPatch{"AnObjectValue", R"({"Heroes[0].Attack": {"x": 1}})",
                     std::string("Heroes[0].Attack: an object is not an integer") + FlatObject},
        RefusedPatch{"AString", R"({"Heroes[0].Attack": "12"})", std::string(R"(Heroes[0].Attack: "12" is not an integer)") + FlatObject},
        RefusedPatch{"TrueValue", R"({"Heroes[0].Attack": true})", std::string("Heroes[0].Attack: true is not an integer") + FlatObject},
        // Numbers as written, not as a double prints them.
        RefusedPatch{"AnExponent", R"({"Heroes[0].Attack": 1e1})", std::string("Heroes[0].Attack: 1e1 is not an integer") + FlatObject},
        RefusedPatch{"AFraction", R"({"Heroes[0].Attack": 10.0})", std::string("Heroes[0].Attack: 10.0 is not an integer") + FlatObject},
        RefusedPatch{"BeyondADouble", "{\"Heroes[0].Attack\": " + std::string(400, '9') + "}",
                     "Heroes[0].Attack: " + std::string(60, '9') + "... (400 bytes in all) is out of range of every field"},
        // A huge value is quoted by its start and its length.
        RefusedPatch{"AHugeString", "{\"Heroes[0].Attack\": \"" + LongText.substr(0, 1'000'000) + "\"}",
                     "Heroes[0].Attack: \"" + std::string(59, '7') + "... (1000002 bytes in all) is not an integer" + FlatObject},
        RefusedPatch{"ALineBreakInAKey", R"({"Heroes[0].Attack\n": true})",
                     std::string(R"(Heroes[0].Attack\x0A: true is not an integer)") + FlatObject},
        // Even when the first is valid, or the second is: a field is given once.
        RefusedPatch{"AKeyTwice", R"({"Heroes[7].Attack": 1, "Players[0].Resources.Gold": 2, "Heroes[7].Attack": 3})",
                     "Heroes[7].Attack is given twice; a patch gives each field once"},
        RefusedPatch{"APathWrittenTwoWays", R"({"Heroes[7].Attack": 200, "Heroes[007].Attack": 3})",
                     "Heroes[007].Attack names the same field as Heroes[7].Attack; a patch gives each field once"},
        // A level is written as the experience: given with it, the result would hang on their
        // order, so the refusal names the experience to give alone, whichever comes first.
        RefusedPatch{"ALevelAfterItsExperience", R"({"Heroes[7].Experience": 500, "Heroes[7].Level": 10})",
                     "Heroes[7].Level is written as Heroes[7].Experience, which the patch gives as well; give Heroes[7].Experience alone"},
        RefusedPatch{"ALevelBeforeItsExperience", R"({"Heroes[07].Level": 10, "Heroes[7].Experience": 500})",
                     "Heroes[07].Level is written as Heroes[7].Experience, which the patch gives as well; give Heroes[7].Experience alone"},
        RefusedPatch{"ALevelTwice", R"({"Heroes[7].Level": 10, "Heroes[007].Level": 3})",
                     "Heroes[007].Level names the same field as Heroes[7].Level; a patch gives each field once"},
        RefusedPatch{"TooLarge", "{\"Heroes[0].Attack\": " + LongText + "}",
                     "the patch is 5000022 bytes long, more than the 4194304 bytes (4 MiB) that a patch may hold"}),
    [](const testing::TestParamInfo<RefusedPatch>& info) { return std::string(info.param.Name); });

// The levels and experiences of different heroes are different fields.
TEST(Patch, LevelsAndExperiencesOfOtherHeroesGoTogether)
{
    std::vector<std::string> texts;
    EXPECT_EQ(Said(AssignmentsFromPatch(R"({"Heroes[7].Level": 10, "Heroes[8].Experience": 500, "Castles[7].Level": 1})", texts)), "");
    EXPECT_EQ(texts.size(), 3u);
}

// Two huge indices are different paths, each refused by its field's range later; only leading
// zeros make two ways of writing one index.
TEST(Patch, DifferentHugeIndicesAreNotOneField)
{
    std::vector<std::string> texts;
    EXPECT_EQ(Said(AssignmentsFromPatch(R"({"Heroes[99999999999999999999].Attack": 1, "Heroes[88888888888888888888].Attack": 1})",
                                        texts)),
              "");
    EXPECT_EQ(texts.size(), 2u);
}

} // namespace
} // namespace kesh::cli
