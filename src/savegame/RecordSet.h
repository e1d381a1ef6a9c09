#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "savegame/Records.h"
#include "savegame/SaveLayout.h"

namespace kesh {

class GameData;

// Copies of some of a game's records, each naming its place in the game's list by its Index,
// and perhaps of the puzzle: what one edit changed, as it was before or as it is after.
struct RecordSet {
    std::vector<PlayerRecord> Players{};
    std::vector<HeroRecord> Heroes{};
    std::vector<CastleRecord> Castles{};
    std::optional<std::array<std::uint8_t, PuzzleSize>> Puzzle{};

    bool operator==(const RecordSet&) const = default;
};

// The records that like holds copies of, as the game holds them now. Copies that name no record
// of the game are left out.
RecordSet CurrentRecords(const GameData& game, const RecordSet& like);

// Puts the copies in the game, each in the place of the record it names.
void PutRecords(GameData& game, const RecordSet& records);

} // namespace kesh
