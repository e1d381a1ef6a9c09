#include "app/window/PlayerSelection.h"

#include <array>
#include <cstdint>

#include "game/CastleType.h"

namespace kesh {

void PlayerSelection::Select(std::size_t position)
{
    if (position < game_.Players().size())
        position_ = position;
}

void PlayerSelection::Clear()
{
    position_.reset();
}

PlayerRecord* PlayerSelection::CurrentPlayer()
{
    return position_ && *position_ < game_.Players().size() ? &game_.Players()[*position_] : nullptr;
}

const PlayerRecord* PlayerSelection::CurrentPlayer() const
{
    return position_ && *position_ < game_.Players().size() ? &game_.Players()[*position_] : nullptr;
}

namespace {

// The position of the i-th entry of a player's list that names a record, as HeroPositions() and
// CastlePositions() give it; found without building the list, since the view asks for every row.
template <std::size_t N>
std::optional<std::size_t> NthPosition(const std::array<std::uint8_t, N>& entries, std::size_t records, std::size_t i)
{
    for (const std::uint8_t entry : entries) {
        if (entry < records && i-- == 0)
            return entry;
    }
    return std::nullopt;
}

} // namespace

std::string HeroName(const GameData& game, const PlayerRecord& player, std::size_t i)
{
    const auto position = NthPosition(player.Heroes, game.Heroes().size(), i);
    return position ? TextOf(game.Heroes()[*position].Name) : std::string();
}

std::string CastleName(const GameData& game, const PlayerRecord& player, std::size_t i)
{
    const auto position = NthPosition(player.Castles, game.Castles().size(), i);
    return position ? TextOf(game.Castles()[*position].Name) : std::string();
}

std::string CastleTypeName(const GameData& game, const PlayerRecord& player, std::size_t i)
{
    const auto position = NthPosition(player.Castles, game.Castles().size(), i);
    return position ? std::string(CastleTypeName(game.Castles()[*position].Type)) : std::string();
}

} // namespace kesh
