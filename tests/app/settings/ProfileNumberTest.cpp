/*
 * Checks how a settings number is read: leading blanks and a sign are taken, reading stops at the
 * first other character, no digits give 0, and numbers beyond 32 bits stop at the nearest limit.
 */
#include <gtest/gtest.h>

#include "app/settings/ProfileNumber.h"

namespace kesh {
namespace {

TEST(ProfileNumber, ReadsNumbersAsTheSettingsFileHoldsThem)
{
    // "- 5" gives 0 because the blank after the sign ends the number before any digit.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"300", 300},         {"  -25536", -25536}, {"+7", 7},
        {"12abc", 12},        {"abc", 0},           {"", 0},
        {"- 5", 0},           {"2147483647", 2147483647}, {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadProfileNumber(c.text), c.value);
    }
}

} // namespace
} // namespace kesh
