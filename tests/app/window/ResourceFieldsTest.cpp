#include <gtest/gtest.h>

#include "app/window/ResourceFields.h"

namespace kesh {
namespace {

std::array<QString, ResourceKinds> Texts(const QString& gold, const QString& gems, const QString& ore)
{
    std::array<QString, ResourceKinds> texts;
    texts.fill(QStringLiteral("7"));
    texts[static_cast<std::size_t>(Resource::Gold)] = gold;
    texts[static_cast<std::size_t>(Resource::Gems)] = gems;
    texts[static_cast<std::size_t>(Resource::Ore)] = ore;
    return texts;
}

struct ReadCase {
    const char* Gold;
    const char* Gems;
    const char* Ore;
    std::optional<Resource> Bad;
    ResourceSet Expected; // from a start of 1 everywhere
};

// Read order Gold, Gems, Crystal, Mercury, Ore, Sulfur, Wood: a bad field keeps its amount and
// every later one.
TEST(ReadAmounts, StopsAtTheFirstFieldThatIsNotAnInteger)
{
    const ReadCase cases[] = {
        {" -12 ", "0", "9", std::nullopt, {.Wood = 7, .Mercury = 7, .Ore = 9, .Sulfur = 7, .Crystal = 7, .Gems = 0, .Gold = -12}},
        {"12x", "5", "9", Resource::Gold, {.Wood = 1, .Mercury = 1, .Ore = 1, .Sulfur = 1, .Crystal = 1, .Gems = 1, .Gold = 1}},
        {"3", " ", "9", Resource::Gems, {.Wood = 1, .Mercury = 1, .Ore = 1, .Sulfur = 1, .Crystal = 1, .Gems = 1, .Gold = 3}},
        {"3", "4", "1.5", Resource::Ore, {.Wood = 1, .Mercury = 7, .Ore = 1, .Sulfur = 1, .Crystal = 7, .Gems = 4, .Gold = 3}},
        {"99999999999", "-99999999999", "0", std::nullopt,
         {.Wood = 7, .Mercury = 7, .Ore = 0, .Sulfur = 7, .Crystal = 7, .Gems = -2147483647 - 1, .Gold = 2147483647}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.Gold) + " / " + c.Gems + " / " + c.Ore);
        ResourceSet amounts{1, 1, 1, 1, 1, 1, 1};
        EXPECT_EQ(ReadAmounts(Texts(c.Gold, c.Gems, c.Ore), amounts), c.Bad);
        EXPECT_EQ(amounts, c.Expected);
    }
}

// Unlike the reading before Save, a field that is not an integer holds up no other field: the
// amounts typed for a player stay with it when another player is chosen.
TEST(TypedAmounts, EveryIntegerFieldGivesItsAmountAndTheOthersKeepTheirs)
{
    const ResourceSet previous{1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(TypedAmounts(Texts("12x", "5", " -3 "), previous),
              (ResourceSet{.Wood = 7, .Mercury = 7, .Ore = -3, .Sulfur = 7, .Crystal = 7, .Gems = 5, .Gold = 1}));
    EXPECT_EQ(TypedAmounts(Texts("99999999999", "", "1.5"), previous),
              (ResourceSet{.Wood = 7, .Mercury = 7, .Ore = 1, .Sulfur = 7, .Crystal = 7, .Gems = 1, .Gold = 2147483647}));
}

} // namespace
} // namespace kesh
