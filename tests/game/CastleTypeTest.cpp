// Castle type names by type number (Parts 1.1, 2.3, 4.3).

#include <gtest/gtest.h>

#include "game/CastleType.h"

namespace kesh {
namespace {

TEST(CastleType, NamesByNumber)
{
    ASSERT_EQ(CastleTypeCount, 6u);
    EXPECT_EQ(CastleTypeName(0), "Knight");
    EXPECT_EQ(CastleTypeName(1), "Barbarian");
    EXPECT_EQ(CastleTypeName(2), "Sorceress");
    EXPECT_EQ(CastleTypeName(3), "Warlock");
    EXPECT_EQ(CastleTypeName(4), "Wizard");
    EXPECT_EQ(CastleTypeName(5), "Necromancer");
    for (std::uint8_t t = 0; t < 6; ++t)
        EXPECT_EQ(CastleTypeNames[t], CastleTypeName(t));
}

TEST(CastleType, NumbersOutsideTheTableAreUnknown)
{
    EXPECT_EQ(CastleTypeName(6), "Unknown");
    EXPECT_EQ(CastleTypeName(100), "Unknown");
    EXPECT_EQ(CastleTypeName(255), "Unknown");
}

} // namespace
} // namespace kesh
