/*
 * Checks how settings text in INI form is parsed, edited and turned into numbers, all on strings
 * in memory and without a file. A ProfileText is built from the whole text, answers lookups by
 * section and key, and gives the text back after a change. The edit cases compare that text in
 * full, so a lost blank line, comment or line end fails them. Numbers are read by a separate
 * function that takes a value's text.
 */
#include <gtest/gtest.h>

#include "app/ProfileText.h"

namespace kesh {
namespace {

TEST(ProfileText, FindsKeysInTheirSectionWithoutRegardToCase)
{
    // Section and key names match in any case and with blanks around them, so " [ values ] " is
    // found as Values. The same key in [Other] must not leak into it.
    const ProfileText profile("; note\n"
                              "[Other]\n"
                              "MaxSkill=9\n"
                              " [ values ] \n"
                              "junk line\n"
                              "  maxskill =  300  \n"
                              "MaxSkill=5\n"
                              "Quoted=\" a b \"\n"
                              ";MinSkill=3\n"
                              "Empty=\n");
    EXPECT_EQ(profile.Value("Values", "MaxSkill"), "300"); // the first of two
    EXPECT_EQ(profile.Value("Other", "MaxSkill"), "9");
    // The quotes go but the blanks inside them stay, whereas the unquoted 300 above loses its
    // blanks.
    EXPECT_EQ(profile.Value("Values", "Quoted"), " a b ");
    EXPECT_EQ(profile.Value("Values", "Empty"), "");
    // A line that starts with a semicolon is a comment, so its key counts as missing. That differs
    // from Empty, which is present with an empty value.
    EXPECT_EQ(profile.Value("Values", "MinSkill"), std::nullopt);
    EXPECT_EQ(profile.Value("Values", "junk line"), std::nullopt);
    EXPECT_EQ(profile.Value("General", "MaxSkill"), std::nullopt);
}

// One edit: the text before, and the exact text expected after it.
struct EditCase {
    const char* name;
    const char* before;
    const char* after;
};

// Each case writes General/ToolBar=0.
const EditCase EditCases[] = {
    {"replaces only the value", "[general]\n toolbar = 1 ; shown\nx\n", "[general]\n toolbar =0\nx\n"},
    {"adds the key after the section's last line", "[General]\nA=1\n\n[Values]\nB=2\n",
     "[General]\nA=1\nToolBar=0\n\n[Values]\nB=2\n"},
    {"adds a missing section at the end", "[Values]\nB=2\n", "[Values]\nB=2\n\n[General]\nToolBar=0\n"},
    {"starts an empty file", "", "[General]\nToolBar=0\n"},
    {"ends an open last line first", "[General]\nA=1", "[General]\nA=1\nToolBar=0\n"},
    {"keeps an open last line open", "[General]\nToolBar=1", "[General]\nToolBar=0"},
    {"keeps Windows line ends", "[General]\r\nToolBar=1\r\n[Values]\r\n", "[General]\r\nToolBar=0\r\n[Values]\r\n"},
    {"uses Windows line ends for new lines", "[Values]\r\nB=2\r\n",
     "[Values]\r\nB=2\r\n\r\n[General]\r\nToolBar=0\r\n"},
    {"keeps lines that are not keys", "garbage \x01\x02\n[General]\n=\n\n",
     "garbage \x01\x02\n[General]\n=\nToolBar=0\n\n"},
};

TEST(ProfileText, WritingAKeyKeepsEveryOtherLine)
{
    for (const EditCase& c : EditCases) {
        SCOPED_TRACE(c.name);
        ProfileText profile(c.before);
        profile.SetValue("General", "ToolBar", "0");
        EXPECT_EQ(profile.Text(), c.after);
        // Reading the key back shows that the written line is also found by the parser, whether it
        // was replaced or added.
        EXPECT_EQ(profile.Value("General", "ToolBar"), "0");
    }
}

TEST(ProfileText, ReadsNumbersAsTheProfileFunctionsDo)
{
    // Reading stops at the first character that does not belong to the number, so "12abc" gives 12
    // and "- 5" gives 0. Values beyond 32 bits stop at the nearest limit instead of wrapping. The
    // lowest value is written as a subtraction because 2147483648 does not fit an int.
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
