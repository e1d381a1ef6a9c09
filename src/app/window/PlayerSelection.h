#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "savegame/GameData.h"

namespace kesh {

// The player that the window shows, by position in the game's list.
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

    // The player shown; null while none is, or once the game holds fewer players.
    PlayerRecord* CurrentPlayer();
    const PlayerRecord* CurrentPlayer() const;

private:
    GameData& game_;
    std::optional<std::size_t> position_;
};

// The lines of the view's lists: the name of the i-th hero or castle of a player's list, and
// the castle's type; empty past the list's end or for a position past the game's records.
std::string HeroName(const GameData& game, const PlayerRecord& player, std::size_t i);
std::string CastleName(const GameData& game, const PlayerRecord& player, std::size_t i);
std::string CastleTypeName(const GameData& game, const PlayerRecord& player, std::size_t i);

} // namespace kesh
