// The seven resources in the order of a player's resource set.

#include <gtest/gtest.h>

#include "game/Resource.h"

namespace kesh {
namespace {

// Pins each enumerator to its number, because a reordered enum would still compile while the set's
// positions shifted.
TEST(Resource, SevenKindsInFileOrder)
{
    // A wrong count ends the test here, whereas the checks below report one by one and let the
    // rest run.
    ASSERT_EQ(ResourceKinds, 7u);
    EXPECT_EQ(static_cast<std::size_t>(Resource::Wood), 0u);
    EXPECT_EQ(static_cast<std::size_t>(Resource::Mercury), 1u);
    EXPECT_EQ(static_cast<std::size_t>(Resource::Ore), 2u);
    EXPECT_EQ(static_cast<std::size_t>(Resource::Sulfur), 3u);
    EXPECT_EQ(static_cast<std::size_t>(Resource::Crystal), 4u);
    EXPECT_EQ(static_cast<std::size_t>(Resource::Gems), 5u);
    EXPECT_EQ(static_cast<std::size_t>(Resource::Gold), 6u);
}

// Asks by enumerator, so a name table out of step with the enum shows up even when the numbers are
// right.
TEST(Resource, Names)
{
    EXPECT_EQ(ResourceName(Resource::Wood), "Wood");
    EXPECT_EQ(ResourceName(Resource::Mercury), "Mercury");
    EXPECT_EQ(ResourceName(Resource::Ore), "Ore");
    EXPECT_EQ(ResourceName(Resource::Sulfur), "Sulfur");
    EXPECT_EQ(ResourceName(Resource::Crystal), "Crystal");
    EXPECT_EQ(ResourceName(Resource::Gems), "Gems");
    EXPECT_EQ(ResourceName(Resource::Gold), "Gold");
}

} // namespace
} // namespace kesh
