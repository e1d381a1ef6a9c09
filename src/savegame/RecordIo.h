#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "savegame/Records.h"
#include "savegame/SaveLayout.h"

namespace kesh {

// A run of bytes that the editor reads and writes: an absolute offset in the file and a size.
struct Piece {
    std::size_t Offset;
    std::size_t Size;
};

// Every piece a save writes, in the order it writes them: the puzzle, then each player, hero
// and castle by its fields.
std::vector<Piece> WrittenPieces(const SaveLayout& layout);

// The same bytes field by field: the puzzle, each number, each element of a list or
// table, each text. A save after another program changed the file writes only the fields that
// the user changed.
std::vector<Piece> WrittenFields(const SaveLayout& layout);
// WrittenFields of a kind's layout, made once for the program's run; empty for FileKind::None.
const std::vector<Piece>& WrittenFieldsOf(FileKind kind);

// Records move between an image of the whole file and memory. The image must be at least
// layout.RequiredSize() long; each record's FileOffset says where its block begins.
void ReadPlayer(std::span<const std::uint8_t> image, const SaveLayout& layout, PlayerRecord& player);
void ReadHero(std::span<const std::uint8_t> image, const SaveLayout& layout, HeroRecord& hero);
void ReadCastle(std::span<const std::uint8_t> image, const SaveLayout& layout, CastleRecord& castle);

void WritePlayer(std::span<std::uint8_t> image, const SaveLayout& layout, const PlayerRecord& player);
void WriteHero(std::span<std::uint8_t> image, const SaveLayout& layout, const HeroRecord& hero);
void WriteCastle(std::span<std::uint8_t> image, const SaveLayout& layout, const CastleRecord& castle);

} // namespace kesh
