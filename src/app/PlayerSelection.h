#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "savegame/GameData.h"

namespace kesh {

// The window's state over the document: the player it shows, and a copy of that player's record
// that notices when the amounts shown differ from the stored ones.
class PlayerSelection {
public:
    explicit PlayerSelection(GameData& game)
        : game_(game)
    {
    }

    // Shows the player at this position of the game's list; a position past its end is ignored.
    void Select(std::size_t position);
    // Nothing is shown, as after the game was closed.
    void Clear();
    // The copy takes in the current player's record anew, after the records were read again.
    void Refresh();

    PlayerRecord* CurrentPlayer();
    const PlayerRecord* CurrentPlayer() const;
    // The copy of the current player; null while none is shown.
    const PlayerRecord* PlayerScratch() const;

    // Save's availability check: the shown amounts go into the copy, and the game is marked
    // changed when they differ from the current player's. Returns whether the game is changed.
    bool CheckResources(const ResourceSet& shown);
    // Save's first step: the shown amounts become the current player's.
    void CommitResources(const ResourceSet& shown);

private:
    GameData& game_;
    std::optional<std::size_t> position_;
    std::optional<PlayerRecord> scratch_;
};

// The lines of the view's lists: the name of the i-th hero or castle of a player's list, and
// the castle's type; empty past the list's end or for a position past the game's records.
std::string HeroName(const GameData& game, const PlayerRecord& player, std::size_t i);
std::string CastleName(const GameData& game, const PlayerRecord& player, std::size_t i);
std::string CastleTypeName(const GameData& game, const PlayerRecord& player, std::size_t i);

} // namespace kesh
