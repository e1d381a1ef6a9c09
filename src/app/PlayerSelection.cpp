/*
 * Remembers the shown player as a position in the game's list, with a copy of the record beside
 * it, and looks up the names for the view's lists. CurrentPlayer() checks the position against the
 * list at each call, so it gives null when the list has become too short. CheckResources() writes
 * amounts to the copy only, CommitResources() to the game's record.
 */
#include "app/PlayerSelection.h"

#include "game/CastleType.h"

namespace kesh {

void PlayerSelection::Select(std::size_t position)
{
    if (position >= game_.Players().size())
        return;
    position_ = position;
    scratch_ = game_.Players()[position];
}

void PlayerSelection::Clear()
{
    position_.reset();
    scratch_.reset();
}

// When the position no longer fits the list, the old copy stays, but PlayerScratch() does not hand
// it out.
void PlayerSelection::Refresh()
{
    if (const PlayerRecord* player = CurrentPlayer())
        scratch_ = *player;
}

PlayerRecord* PlayerSelection::CurrentPlayer()
{
    return position_ && *position_ < game_.Players().size() ? &game_.Players()[*position_] : nullptr;
}

const PlayerRecord* PlayerSelection::CurrentPlayer() const
{
    return position_ && *position_ < game_.Players().size() ? &game_.Players()[*position_] : nullptr;
}

const PlayerRecord* PlayerSelection::PlayerScratch() const
{
    return CurrentPlayer() != nullptr && scratch_ ? &*scratch_ : nullptr;
}

// Marks the game but does not take the mark back: with 10 stored, showing 12 marks it, and going
// back to 10 leaves it marked.
bool PlayerSelection::CheckResources(const ResourceSet& shown)
{
    const PlayerRecord* current = CurrentPlayer();
    if (current == nullptr || !scratch_)
        return game_.Dirty();
    scratch_->Resources = shown;
    if (!scratch_->SameAs(*current))
        game_.SetDirty();
    return game_.Dirty();
}

void PlayerSelection::CommitResources(const ResourceSet& shown)
{
    if (PlayerRecord* current = CurrentPlayer())
        current->Resources = shown;
}

// Checks two ranges: i against the player's list, then the position found there against the game's
// heroes. With positions 4 and 9 and 8 heroes, i = 0 names hero 4, while i = 1 and i = 2 give an
// empty string.
std::string HeroName(const GameData& game, const PlayerRecord& player, std::size_t i)
{
    const auto positions = player.HeroPositions();
    return i < positions.size() && positions[i] < game.Heroes().size() ? TextOf(game.Heroes()[positions[i]].Name) : std::string();
}

std::string CastleName(const GameData& game, const PlayerRecord& player, std::size_t i)
{
    const auto positions = player.CastlePositions();
    return i < positions.size() && positions[i] < game.Castles().size() ? TextOf(game.Castles()[positions[i]].Name)
                                                                         : std::string();
}

std::string CastleTypeName(const GameData& game, const PlayerRecord& player, std::size_t i)
{
    const auto positions = player.CastlePositions();
    // The inner call passes a castle's type, so it picks the overload for types, not this
    // function.
    return i < positions.size() && positions[i] < game.Castles().size()
        ? std::string(CastleTypeName(game.Castles()[positions[i]].Type))
        : std::string();
}

} // namespace kesh
