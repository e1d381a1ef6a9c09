/*
 * Checks how typed text becomes a number. The first table runs each text through three readers of
 * different widths, and the second runs ReadNumber, which applies a rule's kind first and its
 * range second. The two stages fail with different messages, so the expected message shows which
 * one refused the text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "game/NumberText.h"

namespace kesh {
namespace {

struct ReadCase {
    const char* text;
    std::optional<std::int32_t> signed32;
    std::optional<std::int16_t> signed16;
    std::optional<std::uint8_t> unsigned8;
};

constexpr auto None = std::nullopt;
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// The 32-bit reader holds numbers that are too large at its limits, while the 16-bit and 8-bit
// readers refuse them: 2147483648 reads as 2147483647 or as nothing. Spaces around the number are
// accepted, but a plus sign, inner spaces and trailing letters are not.
const ReadCase ReadCases[] = {
    {"0", 0, 0, 0},
    {"  42\t", 42, 42, 42},
    {"007", 7, 7, 7},
    {"-1", -1, -1, None},
    {"255", 255, 255, 255},
    {"256", 256, 256, None},
    {"32767", 32767, 32767, None},
    {"32768", 32768, None, None},
    {"-32768", -32768, -32768, None},
    {"-32769", -32769, None, None},
    {"40000", 40000, None, None},
    {"2147483647", Int32Max, None, None},
    {"2147483648", Int32Max, None, None},
    {"99999999999", Int32Max, None, None},
    {"-2147483648", Int32Min, None, None},
    {"-99999999999999999999999", Int32Min, None, None},
    {"", None, None, None},
    {"   ", None, None, None},
    {"-", None, None, None},
    {"+5", None, None, None},
    {"12x", None, None, None},
    {"1 2", None, None, None},
    {"--1", None, None, None},
    {"- 1", None, None, None},
    {"0x10", None, None, None},
};

TEST(NumberText, ReadsNumbersAsTheirFieldsAllow)
{
    for (const ReadCase& c : ReadCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadSigned32(c.text), c.signed32);
        EXPECT_EQ(ReadSigned16(c.text), c.signed16);
        EXPECT_EQ(ReadUnsigned8(c.text), c.unsigned8);
    }
}

struct CheckCase {
    NumberRule rule;
    const char* text;
    std::optional<std::int32_t> value;
    const char* message;
};

// Skill's kind allows 0 to 255 but its range ends at 127, which is why 200 and 300 are refused
// with different messages.
constexpr NumberRule Skill{NumberKind::Unsigned8, 0, 127};
// Minimum16 and Maximum16 share a range but not a kind: 40000 fails the 16-bit kind in the first
// and only the range in the second.
constexpr NumberRule Minimum16{NumberKind::Signed16, 0, 32767};
constexpr NumberRule Maximum16{NumberKind::Signed32, 0, 32767};
constexpr NumberRule Resource{NumberKind::Signed32, 0, 2147483647};

// For Resource, 99999999999 is held at 2147483647, which is within range, so it is accepted
// without a message.
const CheckCase CheckCases[] = {
    {Skill, "127", 127, ""},
    {Skill, "200", None, "Please enter an integer between 0 and 127."},
    {Skill, "300", None, "Please enter an integer between 0 and 255."},
    {Skill, "-1", None, "Please enter an integer between 0 and 255."},
    {Skill, "abc", None, "Please enter an integer between 0 and 255."},
    {Maximum16, "40000", None, "Please enter an integer between 0 and 32767."},
    {Maximum16, "-25536", None, "Please enter an integer between 0 and 32767."},
    {Maximum16, "x", None, "Please enter an integer."},
    {Minimum16, "40000", None, "Please enter an integer."},
    {Minimum16, "-1", None, "Please enter an integer between 0 and 32767."},
    {Minimum16, "32767", 32767, ""},
    {Resource, "99999999999", 2147483647, ""},
    {Resource, "-5", None, "Please enter an integer between 0 and 2147483647."},
    {Resource, "", None, "Please enter an integer."},
};

// An accepted number comes with an empty message, and a refused one with no value.
TEST(NumberText, ChecksTypeThenRangeWithTheirMessages)
{
    for (const CheckCase& c : CheckCases) {
        SCOPED_TRACE(c.text);
        const NumberReading reading = ReadNumber(c.rule, c.text);
        EXPECT_EQ(reading.Value, c.value);
        EXPECT_EQ(reading.Message, c.message);
    }
}

} // namespace
} // namespace kesh
