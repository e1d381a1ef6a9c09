// Castle type names by the type number a castle record stores.

#include <gtest/gtest.h>

#include "game/CastleType.h"

namespace kesh {
namespace {

// Casts without a range check, so that the tests can pass numbers no enumerator has, as a castle
// record might hold.
std::string_view NameOfNumber(int number)
{
    return CastleTypeName(static_cast<CastleType>(number));
}

TEST(CastleType, NamesByNumber)
{
    ASSERT_EQ(CastleTypeCount, 6u);
    EXPECT_EQ(NameOfNumber(0), "Knight");
    EXPECT_EQ(NameOfNumber(1), "Barbarian");
    EXPECT_EQ(NameOfNumber(2), "Sorceress");
    EXPECT_EQ(NameOfNumber(3), "Warlock");
    EXPECT_EQ(NameOfNumber(4), "Wizard");
    EXPECT_EQ(NameOfNumber(5), "Necromancer");
}

// 6 is the first number past the table and 255 the highest a byte can store.
TEST(CastleType, NumbersOutsideTheTableAreUnknown)
{
    EXPECT_EQ(NameOfNumber(6), "Unknown");
    EXPECT_EQ(NameOfNumber(100), "Unknown");
    EXPECT_EQ(NameOfNumber(255), "Unknown");
}

} // namespace
} // namespace kesh
