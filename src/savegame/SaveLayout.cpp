/*
 * Holds the byte positions of a saved game's regions and fields as one constant table per file
 * kind, and derives from it the span of the file that matters. LayoutFor picks the table by the
 * kind's number and returns a copy; the offsets and sizes are then computed from that copy alone.
 * Nothing here reads a file, so a caller must compare the file's length with RequiredSize before
 * using any offset.
 */
#include "savegame/SaveLayout.h"

#include <algorithm>
#include <array>

namespace kesh {

namespace {

// One column per kind; the fields inside the blocks are the same for all four.
constexpr SaveLayout Column(std::int32_t textShift, std::int32_t puzzle, std::int32_t players,
                            std::int32_t heroes, std::int32_t heroStride, std::int32_t castles)
{
    // The text shift moves only the three text offsets: with 4, the scenario name lies at 70
    // instead of 66. The other absolute offsets are passed in already final.
    return SaveLayout{
        .ScenarioNameOffset = 66 + textShift,
        .ScenarioTextOffset = 126 + textShift,
        .PlayerNamesOffset = 500 + textShift,
        .PuzzleOffset = puzzle,
        .PlayerBase = players,
        .PlayerStride = 207,
        .PlayerCastlesAt = 67,
        .PlayerResourcesAt = 139,
        .HeroBase = heroes,
        .HeroStride = heroStride,
        .HeroNameAt = 10,
        .HeroSeaMovementAt = 49,
        .HeroLandMovementAt = 53,
        .HeroExperienceAt = 57,
        .HeroPrimarySkillsAt = 63,
        .HeroArmyAt = 101,
        .HeroSpellsAt = 148,
        .HeroArtifactsAt = 213,
        .CastleBase = castles,
        .CastleStride = 100,
        .CastleArmyAt = 5,
        .CastleBuildingsAt = 21,
        .CastleMageGuildAt = 25,
        .CastleGuildSlotsAt = 77,
        .CastleNameAt = 84,
    };
}

// Indexed by the numeric value of FileKind, so the rows must keep the order of its enumerators.
constexpr std::array<SaveLayout, 4> Layouts = {
    Column(0, 23693, 709, 1948, 236, 14749),
    Column(0, 24020, 1036, 2275, 236, 15076),
    Column(4, 24475, 714, 1953, 250, 15510),
    Column(4, 24554, 793, 2032, 250, 15589),
};

} // namespace

std::size_t SaveLayout::WrittenBegin() const
{
    // The player blocks come first in all four layouts, so this gives 709 for the first.
    return static_cast<std::size_t>(std::min({PlayerBase, HeroBase, CastleBase, PuzzleOffset}));
}

std::size_t SaveLayout::RequiredSize() const
{
    // For the first layout the puzzle ends at 23693 + 48 = 23741, and the last castle's name at
    // 14749 + 71 * 100 + 84 + 13 = 21946, so 23741 bytes are required.
    const std::size_t puzzleEnd = static_cast<std::size_t>(PuzzleOffset) + PuzzleSize;
    const std::size_t castlesEnd = CastleOffset(CastleBlocks - 1) + static_cast<std::size_t>(CastleNameAt) + 13;
    return std::max(puzzleEnd, castlesEnd);
}

std::optional<SaveLayout> LayoutFor(FileKind kind)
{
    // Checked as a signed number, so that a kind below zero gets no layout rather than a huge
    // index.
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= static_cast<int>(Layouts.size()))
        return std::nullopt;
    return Layouts[static_cast<std::size_t>(index)];
}

} // namespace kesh
