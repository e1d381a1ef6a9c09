/*
 * Copies chosen records out of a game and back in by Index. Calling CurrentRecords with a set
 * before PutRecords with that same set captures what the put will overwrite, provided each game
 * record's Index equals its position.
 */
#include "savegame/RecordSet.h"

#include "savegame/GameData.h"

namespace kesh {

namespace {

template <typename Record>
std::vector<Record> Current(const std::vector<Record>& game, const std::vector<Record>& like)
{
    std::vector<Record> copies;
    copies.reserve(like.size());
    for (const Record& record : like) {
        // Index is unsigned, so this one test covers the range: with 5 records, Index 5 is skipped
        // and the result is shorter than like.
        if (record.Index < game.size())
            copies.push_back(game[record.Index]);
    }
    return copies;
}

template <typename Record>
void Put(std::vector<Record>& game, const std::vector<Record>& copies)
{
    for (const Record& record : copies) {
        if (record.Index < game.size())
            game[record.Index] = record;
    }
}

} // namespace

RecordSet CurrentRecords(const GameData& game, const RecordSet& like)
{
    RecordSet now;
    now.Players = Current(game.Players(), like.Players);
    now.Heroes = Current(game.Heroes(), like.Heroes);
    now.Castles = Current(game.Castles(), like.Castles);
    // Only the presence of like's puzzle counts here; its bytes are ignored.
    if (like.Puzzle)
        now.Puzzle = game.Puzzle();
    return now;
}

void PutRecords(GameData& game, const RecordSet& records)
{
    Put(game.Players(), records.Players);
    Put(game.Heroes(), records.Heroes);
    Put(game.Castles(), records.Castles);
    if (records.Puzzle)
        game.SetPuzzle(*records.Puzzle);
}

} // namespace kesh
