/*
 * Turns raw record fields into text and list positions, and compares records. The three
 * comparisons share DifferInChecked, each passing the catalogue for its own kind of record.
 */
#include "savegame/Records.h"

#include <algorithm>
#include <cstring>

#include "savegame/CastleCatalogue.h"
#include "savegame/HeroCatalogue.h"
#include "savegame/PlayerCatalogue.h"
#include "savegame/SaveLayout.h"

namespace kesh {

namespace {

// The order must follow the numeric values of Resource, because both operators index this table
// with the cast value and check no range.
constexpr std::array<std::int32_t ResourceSet::*, ResourceKinds> ResourceFields = {
    &ResourceSet::Wood, &ResourceSet::Mercury, &ResourceSet::Ore, &ResourceSet::Sulfur,
    &ResourceSet::Crystal, &ResourceSet::Gems, &ResourceSet::Gold,
};

template <std::size_t N>
std::vector<std::size_t> ValidPositions(const std::array<std::uint8_t, N>& entries, std::size_t recordCount)
{
    std::vector<std::size_t> positions;
    positions.reserve(N);
    for (const std::uint8_t entry : entries) {
        // Empty entries (255) need no test of their own while recordCount is at most 255. With
        // recordCount 10, the entries 2, 255, 0 give 2, 0; duplicates are kept.
        if (entry < recordCount)
            positions.push_back(entry);
    }
    return positions;
}

} // namespace

std::string TextOf(const char* field, std::size_t size)
{
    // With no NUL in the field, find returns its end, so all size bytes become the text and
    // nothing beyond them is read.
    const char* end = std::find(field, field + size, '\0');
    return std::string(field, end);
}

std::int32_t& ResourceSet::operator[](Resource resource)
{
    return this->*ResourceFields[static_cast<std::size_t>(resource)];
}

std::int32_t ResourceSet::operator[](Resource resource) const
{
    return this->*ResourceFields[static_cast<std::size_t>(resource)];
}

std::vector<std::size_t> PlayerRecord::HeroPositions() const
{
    // HeroCount plays no part: the whole array is scanned.
    return ValidPositions(Heroes, HeroBlocks);
}

std::vector<std::size_t> PlayerRecord::CastlePositions() const
{
    return ValidPositions(Castles, CastleBlocks);
}

bool PlayerRecord::SameAs(const PlayerRecord& other) const
{
    return !DifferInChecked(PlayerCatalogue, *this, other);
}

bool HeroRecordsDiffer(const HeroRecord& record, const HeroRecord& snapshot)
{
    return DifferInChecked(HeroCatalogue, record, snapshot);
}

bool CastleRecordsDiffer(const CastleRecord& record, const CastleRecord& snapshot)
{
    return DifferInChecked(CastleCatalogue, record, snapshot);
}

} // namespace kesh
