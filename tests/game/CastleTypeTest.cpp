// Castle type names by the type number a castle record stores.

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
}

TEST(CastleType, NumbersOutsideTheTableAreUnknown)
{
    EXPECT_EQ(CastleTypeName(6), "Unknown");
    EXPECT_EQ(CastleTypeName(100), "Unknown");
    EXPECT_EQ(CastleTypeName(255), "Unknown");
}

} // namespace
} // namespace kesh
