#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "savegame/FileKind.h"

namespace kesh {

// Fixed sizes and counts shared by every kind of saved game.
inline constexpr std::size_t ScenarioNameSize = 50;
inline constexpr std::size_t ScenarioTextSize = 200;
inline constexpr std::size_t PlayerNameSize = 21;
inline constexpr std::size_t PuzzleSize = 48;
// A puzzle piece's byte once the obelisks uncovered it; 0 while it is covered.
inline constexpr std::uint8_t PieceUncovered = 1;
inline constexpr std::size_t PlayerBlocks = 6;
inline constexpr std::size_t HeroBlocks = 54;
inline constexpr std::size_t CastleBlocks = 72;

// Where each region and field lies in one kind of saved game. Offsets named "...At" are
// relative to the start of their block; the others are absolute.
struct SaveLayout {
    std::int32_t ScenarioNameOffset;
    std::int32_t ScenarioTextOffset;
    std::int32_t PlayerNamesOffset;
    std::int32_t PuzzleOffset;
    std::int32_t PlayerBase;
    std::int32_t PlayerStride;
    std::int32_t PlayerCastlesAt;
    std::int32_t PlayerResourcesAt;
    std::int32_t HeroBase;
    std::int32_t HeroStride;
    std::int32_t HeroNameAt;
    std::int32_t HeroSeaMovementAt;
    std::int32_t HeroLandMovementAt;
    std::int32_t HeroExperienceAt;
    std::int32_t HeroPrimarySkillsAt;
    std::int32_t HeroArmyAt;
    std::int32_t HeroSpellsAt;
    std::int32_t HeroArtifactsAt;
    std::int32_t CastleBase;
    std::int32_t CastleStride;
    std::int32_t CastleArmyAt;
    std::int32_t CastleBuildingsAt;
    std::int32_t CastleMageGuildAt;
    std::int32_t CastleGuildSlotsAt;
    std::int32_t CastleNameAt;

    std::size_t PlayerOffset(std::size_t index) const { return static_cast<std::size_t>(PlayerBase + PlayerStride * static_cast<std::int32_t>(index)); }
    std::size_t HeroOffset(std::size_t index) const { return static_cast<std::size_t>(HeroBase + HeroStride * static_cast<std::int32_t>(index)); }
    std::size_t CastleOffset(std::size_t index) const { return static_cast<std::size_t>(CastleBase + CastleStride * static_cast<std::int32_t>(index)); }

    // The first byte written by a save, and one past the last byte read or written (the
    // puzzle's end): a file must be at least this long.
    std::size_t WrittenBegin() const;
    std::size_t RequiredSize() const;
};

// The layout of a kind; none for FileKind::None.
std::optional<SaveLayout> LayoutFor(FileKind kind);

} // namespace kesh
