// The kinds of saved game, the layout table and the pieces a save writes.

#include <gtest/gtest.h>

#include <set>

#include "TestSupport.h"
#include "savegame/FileKind.h"
#include "savegame/RecordIo.h"
#include "savegame/SaveLayout.h"

namespace kesh::test {
namespace {

// Upper, lower and mixed case must give the same answer, and a folder in front must not matter.
// The digits 1 and 6 are the ends of the accepted range.
TEST(FileKind, IsToldByTheLastTwoCharactersInEitherCase)
{
    EXPECT_EQ(KindFromName("SAVE.gm3"), FileKind::StandardGame);
    EXPECT_EQ(KindFromName("SAVE.GM1"), FileKind::StandardGame);
    EXPECT_EQ(KindFromName("SAVE.GM6"), FileKind::StandardGame);
    EXPECT_EQ(KindFromName("SAVE.GMC"), FileKind::StandardCampaign);
    EXPECT_EQ(KindFromName("save.gmc"), FileKind::StandardCampaign);
    EXPECT_EQ(KindFromName("SAVE.GX6"), FileKind::ExpansionGame);
    EXPECT_EQ(KindFromName("save.gx1"), FileKind::ExpansionGame);
    EXPECT_EQ(KindFromName("SAVE.GXC"), FileKind::ExpansionCampaign);
    EXPECT_EQ(KindFromName("/some/folder/Save.gXc"), FileKind::ExpansionCampaign);
}

// GM0 and GM7 lie just outside the digits 1 to 6. A trailing space makes the last two characters
// "1 ", which match nothing, so names are not trimmed. The last two names are shorter than two
// characters and must be answered without reading before their start.
TEST(FileKind, OtherNamesHaveNoKind)
{
    EXPECT_EQ(KindFromName("SAVE.GM7"), FileKind::None);
    EXPECT_EQ(KindFromName("SAVE.GM0"), FileKind::None);
    EXPECT_EQ(KindFromName("SAVE.GXX"), FileKind::None);
    EXPECT_EQ(KindFromName("SAVE.GMX"), FileKind::None);
    EXPECT_EQ(KindFromName("SAVE.TXT"), FileKind::None);
    EXPECT_EQ(KindFromName("SAVE.GM1 "), FileKind::None);
    EXPECT_EQ(KindFromName("x"), FileKind::None);
    EXPECT_EQ(KindFromName(""), FileKind::None);
}

TEST(FileKind, OnlyTheLastTwoCharactersCount)
{
    // Nothing else of the name is tested, not even the "G".
    EXPECT_EQ(KindFromName("M1"), FileKind::StandardGame);
    EXPECT_EQ(KindFromName("SAVE.QX4"), FileKind::ExpansionGame);
    EXPECT_EQ(KindFromName("NOEXTXC"), FileKind::ExpansionCampaign);
}

TEST(FileKind, Names)
{
    EXPECT_EQ(KindName(FileKind::StandardGame), "Standard Game");
    EXPECT_EQ(KindName(FileKind::StandardCampaign), "Standard Campaign");
    EXPECT_EQ(KindName(FileKind::ExpansionGame), "Expansion Game");
    EXPECT_EQ(KindName(FileKind::ExpansionCampaign), "Expansion Campaign");
    EXPECT_EQ(KindName(FileKind::None), "None");
}

// The position of each filter is part of the check, so reordering the list fails the test even if
// no text changes.
TEST(FileKind, OpenDialogFiltersInOrder)
{
    const std::array<OpenFilter, 6> expected = {{
        {"All Saved Games (*.GM? *.GMC *.GX? *.GXC)", "*.GM? *.GMC *.GX? *.GXC"},
        {"Standard Game (*.GM?)", "*.GM?"},
        {"Standard Campaign (*.GMC)", "*.GMC"},
        {"Expansion Game (*.GX?)", "*.GX?"},
        {"Expansion Campaign (*.GXC)", "*.GXC"},
        {"All Files (*.*)", "*.*"},
    }};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(OpenFilters[i].Label, expected[i].Label) << i;
        EXPECT_EQ(OpenFilters[i].Pattern, expected[i].Pattern) << i;
    }
}

TEST(SaveLayout, NoLayoutWithoutKind)
{
    EXPECT_FALSE(LayoutFor(FileKind::None).has_value());
    // The four kinds have the values 0 to 3, as the table in RegionsInFileOrder uses them for
    // indexes. This value is the first beyond them and must be refused, not used to read past a
    // table.
    EXPECT_FALSE(LayoutFor(static_cast<FileKind>(4)).has_value());
}

// Compares each layout with a separate table of known offsets from the test support. Offsets that
// vary by kind come from that table, while those written as numbers here are the same in each
// kind. The casts are needed because the layout stores signed 32-bit values.
TEST(SaveLayout, TableMatchesTheKnownOffsets)
{
    for (const FileKind kind : AllKinds) {
        SCOPED_TRACE(KindName(kind));
        const auto layout = LayoutFor(kind);
        ASSERT_TRUE(layout.has_value());
        const KnownColumn& known = KnownOf(kind);
        EXPECT_EQ(layout->ScenarioNameOffset, static_cast<std::int32_t>(known.ScenarioName));
        EXPECT_EQ(layout->ScenarioTextOffset, static_cast<std::int32_t>(known.ScenarioText));
        EXPECT_EQ(layout->PlayerNamesOffset, static_cast<std::int32_t>(known.PlayerNames));
        EXPECT_EQ(layout->PuzzleOffset, static_cast<std::int32_t>(known.Puzzle));
        EXPECT_EQ(layout->PlayerBase, static_cast<std::int32_t>(known.PlayerBase));
        EXPECT_EQ(layout->PlayerStride, 207);
        EXPECT_EQ(layout->PlayerCastlesAt, 67);
        EXPECT_EQ(layout->PlayerResourcesAt, 139);
        EXPECT_EQ(layout->HeroBase, static_cast<std::int32_t>(known.HeroBase));
        EXPECT_EQ(layout->HeroStride, static_cast<std::int32_t>(known.HeroStride));
        EXPECT_EQ(layout->HeroNameAt, 10);
        EXPECT_EQ(layout->HeroSeaMovementAt, 49);
        EXPECT_EQ(layout->HeroLandMovementAt, 53);
        EXPECT_EQ(layout->HeroExperienceAt, 57);
        EXPECT_EQ(layout->HeroPrimarySkillsAt, 63);
        EXPECT_EQ(layout->HeroArmyAt, 101);
        EXPECT_EQ(layout->HeroSpellsAt, 148);
        EXPECT_EQ(layout->HeroArtifactsAt, 213);
        EXPECT_EQ(layout->CastleBase, static_cast<std::int32_t>(known.CastleBase));
        EXPECT_EQ(layout->CastleStride, 100);
        EXPECT_EQ(layout->CastleArmyAt, 5);
        EXPECT_EQ(layout->CastleBuildingsAt, 21);
        EXPECT_EQ(layout->CastleMageGuildAt, 25);
        EXPECT_EQ(layout->CastleGuildSlotsAt, 77);
        EXPECT_EQ(layout->CastleNameAt, 84);
    }
}

// The second hero shows base and stride together: 1953 + 250 = 2203 in an expansion game and 1948
// + 236 = 2184 in a standard one. A wrong stride would not show at hero 0.
TEST(SaveLayout, ExpansionAndStandardOffsetsFromTheEdgeCases)
{
    const auto expansion = LayoutFor(FileKind::ExpansionGame);
    const auto standard = LayoutFor(FileKind::StandardGame);
    ASSERT_TRUE(expansion && standard);
    EXPECT_EQ(expansion->ScenarioNameOffset, 70);
    EXPECT_EQ(expansion->HeroOffset(1), 2203u);
    EXPECT_EQ(standard->ScenarioNameOffset, 66);
    EXPECT_EQ(standard->HeroOffset(1), 2184u);
}

TEST(SaveLayout, RegionsInFileOrder)
{
    // First and last byte of each region, as the file format documents them.
    struct Regions {
        std::size_t playersFirst, playersLast, heroesFirst, heroesLast, castlesFirst, castlesLast, puzzleFirst, puzzleLast;
    };
    // Rows are picked by the numeric value of the kind, so they must stay in the order of the
    // enum.
    const std::array<Regions, 4> expected = {{
        {709, 1910, 1948, 14682, 14749, 21945, 23693, 23740},
        {1036, 2237, 2275, 15009, 15076, 22272, 24020, 24067},
        {714, 1915, 1953, 15429, 15510, 22706, 24475, 24522},
        {793, 1994, 2032, 15508, 15589, 22785, 24554, 24601},
    }};
    for (const FileKind kind : AllKinds) {
        SCOPED_TRACE(KindName(kind));
        const auto layout = LayoutFor(kind);
        ASSERT_TRUE(layout);
        const Regions& r = expected[static_cast<std::size_t>(kind)];
        EXPECT_EQ(layout->PlayerOffset(0), r.playersFirst);
        // The last byte is that of the last field in the last record. For a standard game, player
        // 5 starts at 709 + 5 * 207 = 1744, and its 28 bytes of resources at 139 end at 1744 + 139
        // + 28 - 1 = 1910. Heroes and castles are worked out the same way from records 53 and 71.
        EXPECT_EQ(layout->PlayerOffset(5) + 139 + 28 - 1, r.playersLast);
        EXPECT_EQ(layout->HeroOffset(0), r.heroesFirst);
        EXPECT_EQ(layout->HeroOffset(53) + 213 + 14 - 1, r.heroesLast);
        EXPECT_EQ(layout->CastleOffset(0), r.castlesFirst);
        EXPECT_EQ(layout->CastleOffset(71) + 84 + 13 - 1, r.castlesLast);
        EXPECT_EQ(static_cast<std::size_t>(layout->PuzzleOffset), r.puzzleFirst);
        // The puzzle's last byte is the last byte the editor touches.
        EXPECT_EQ(layout->RequiredSize(), r.puzzleLast + 1);
        // Nothing before the first player is written. The scenario name, at 66 in a standard game,
        // lies below this point and is only read.
        EXPECT_EQ(layout->WrittenBegin(), r.playersFirst);
    }
}

// The pieces a save writes, and the same bytes field by field, which an overwrite after another
// program's change picks from: a byte missing from either would lose a user's change.
struct PieceList {
    const char* Name;
    friend void PrintTo(const PieceList& c, std::ostream* out) { *out << c.Name; }
    // A plain function pointer is enough, because the lambdas below capture nothing.
    std::vector<Piece> (*List)(FileKind);
};

class WrittenBytes : public ::testing::TestWithParam<PieceList> {};

// Counts how often the pieces cover each byte and compares that with the documented mask. It fails
// for a byte left out, a byte written that should not be, and a byte written twice.
TEST_P(WrittenBytes, CoverExactlyTheDocumentedBytes)
{
    for (const FileKind kind : AllKinds) {
        SCOPED_TRACE(KindName(kind));
        const auto layout = LayoutFor(kind);
        ASSERT_TRUE(layout);
        const std::size_t size = layout->RequiredSize();
        const std::vector<bool> expected = SpecWrittenMask(kind, size);
        // Counts instead of flags, since a flag could not tell one piece over a byte from two.
        std::vector<int> covered(size, 0);
        const auto pieces = GetParam().List(kind);
        ASSERT_FALSE(pieces.empty());
        // The puzzle is the first piece written.
        EXPECT_EQ(pieces.front().Offset, KnownOf(kind).Puzzle);
        EXPECT_EQ(pieces.front().Size, 48u);
        for (const Piece& piece : pieces) {
            // Has to stop the test before the inner loop, which would otherwise write past the end
            // of covered.
            ASSERT_LE(piece.Offset + piece.Size, size) << "piece at " << piece.Offset;
            for (std::size_t i = 0; i < piece.Size; ++i)
                ++covered[piece.Offset + i];
        }
        for (std::size_t i = 0; i < size; ++i) {
            ASSERT_EQ(covered[i] > 0, expected[i]) << "byte " << i;
            ASSERT_LE(covered[i], 1) << "byte " << i << " is in more than one piece";
        }
    }
}

// The same test runs over whole pieces, single fields and the list kept per kind, so all three
// must cover identical bytes. Taking the layout without a check relies on the kinds coming from
// AllKinds, each of which has one.
INSTANTIATE_TEST_SUITE_P(Save, WrittenBytes,
                         ::testing::Values(PieceList{"Pieces", [](FileKind kind) { return WrittenPieces(*LayoutFor(kind)); }},
                                           PieceList{"Fields", [](FileKind kind) { return WrittenFields(*LayoutFor(kind)); }},
                                           // The list a save uses, made once per kind.
                                           PieceList{"FieldsOfKind", [](FileKind kind) { return WrittenFieldsOf(kind); }}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh::test
