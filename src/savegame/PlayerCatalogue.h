/*
 * Describes a player record as a constexpr table of entries, each pairing a path with a caption, a
 * use and the means to reach the field. Plain fields get their entries from shared helpers, while
 * each resource gets its own pair of access functions, made from a template and stored in the
 * entry as pointers. Code that needs one known field looks it up by path at compile time.
 */
#pragma once

#include <array>
#include <limits>

#include "game/Resource.h"
#include "savegame/CatalogueEntry.h"
#include "savegame/Records.h"

namespace kesh {

using PlayerEntry = CatalogueEntry<PlayerRecord>;

namespace catalogue {

// The unnamed position goes unused, because the template argument already fixes the resource.
template <Resource Kind>
std::int64_t ReadResource(const PlayerRecord& player, std::size_t)
{
    return player.Resources[Kind];
}

template <Resource Kind>
void WriteResource(PlayerRecord& player, std::size_t, std::int64_t value)
{
    // Expects a value already within the bounds that ResourceEntry states; the cast itself checks
    // nothing.
    player.Resources[Kind] = static_cast<std::int32_t>(value);
}

// An amount of a resource: any value its field holds.
template <Resource Kind>
constexpr PlayerEntry ResourceEntry(std::string_view path, std::string_view caption)
{
    return {path,
            caption,
            FieldUse::Stored,
            0,
            &ReadResource<Kind>,
            &WriteResource<Kind>,
            nullptr,
            nullptr,
            RangeRule(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())};
}

} // namespace catalogue

// Every field of a player record, in record order.
inline constexpr std::array PlayerCatalogue = {
    NumberEntry<&PlayerRecord::Index>("Index", {}, FieldUse::Place),
    NumberEntry<&PlayerRecord::FileOffset>("FileOffset", {}, FieldUse::Place),
    NumberEntry<&PlayerRecord::HeroCount>("HeroCount", {}, FieldUse::Place),
    NumberEntry<&PlayerRecord::CastleCount>("CastleCount", {}, FieldUse::Place),
    TextEntry<&PlayerRecord::Name>("Name", {}, FieldUse::Listing),
    ListEntry<&PlayerRecord::Heroes>("Heroes", KESH_TR_NOOP("Field", "Hero List Entry %1"), {}, ValueWords::ListEntries),
    ListEntry<&PlayerRecord::Castles>("Castles", KESH_TR_NOOP("Field", "Castle List Entry %1"), {}, ValueWords::ListEntries),
    catalogue::ResourceEntry<Resource::Wood>("Resources.Wood", KESH_TR_NOOP("Field", "Wood")),
    catalogue::ResourceEntry<Resource::Mercury>("Resources.Mercury", KESH_TR_NOOP("Field", "Mercury")),
    catalogue::ResourceEntry<Resource::Ore>("Resources.Ore", KESH_TR_NOOP("Field", "Ore")),
    catalogue::ResourceEntry<Resource::Sulfur>("Resources.Sulfur", KESH_TR_NOOP("Field", "Sulfur")),
    catalogue::ResourceEntry<Resource::Crystal>("Resources.Crystal", KESH_TR_NOOP("Field", "Crystal")),
    catalogue::ResourceEntry<Resource::Gems>("Resources.Gems", KESH_TR_NOOP("Field", "Gems")),
    catalogue::ResourceEntry<Resource::Gold>("Resources.Gold", KESH_TR_NOOP("Field", "Gold")),
};

// Being consteval, it accepts only a path known while compiling, and no search is left for run
// time.
consteval const PlayerEntry& PlayerFieldEntry(std::string_view path)
{
    return EntryOf(PlayerCatalogue, path);
}

} // namespace kesh
