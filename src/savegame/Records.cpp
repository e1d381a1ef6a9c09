#include "savegame/Records.h"

#include <algorithm>
#include <cstring>

#include "savegame/SaveLayout.h"

namespace kesh {

namespace {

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
        if (entry < recordCount)
            positions.push_back(entry);
    }
    return positions;
}

} // namespace

std::string TextOf(const char* field, std::size_t size)
{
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
    return ValidPositions(Heroes, HeroBlocks);
}

std::vector<std::size_t> PlayerRecord::CastlePositions() const
{
    return ValidPositions(Castles, CastleBlocks);
}

bool PlayerRecord::SameAs(const PlayerRecord& other) const
{
    return Index == other.Index && FileOffset == other.FileOffset && HeroCount == other.HeroCount
        && CastleCount == other.CastleCount && Heroes == other.Heroes && Castles == other.Castles
        && Resources == other.Resources;
}

bool HeroRecordsDiffer(const HeroRecord& record, const HeroRecord& snapshot)
{
    return record.FileOffset != snapshot.FileOffset || record.Index != snapshot.Index
        || record.SpellPoints != snapshot.SpellPoints || TextOf(record.Name) != TextOf(snapshot.Name)
        || record.SeaMovement != snapshot.SeaMovement || record.LandMovement != snapshot.LandMovement
        || record.Experience != snapshot.Experience || record.Attack != snapshot.Attack
        || record.Defense != snapshot.Defense || record.SpellPower != snapshot.SpellPower
        || record.Knowledge != snapshot.Knowledge || record.ArmyTypes != snapshot.ArmyTypes
        || record.ArmyCounts != snapshot.ArmyCounts || record.SkillLevels != snapshot.SkillLevels
        || record.SkillOrder != snapshot.SkillOrder || record.SkillCount != snapshot.SkillCount
        || record.Spells != snapshot.Spells || record.Artifacts != snapshot.Artifacts;
}

std::string Utf8FromLatin1(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

bool CastleRecordsDiffer(const CastleRecord& record, const CastleRecord& snapshot)
{
    return record.FileOffset != snapshot.FileOffset || record.Index != snapshot.Index || record.Type != snapshot.Type
        || record.ArmyTypes != snapshot.ArmyTypes || record.ArmyCounts != snapshot.ArmyCounts || record.Buildings != snapshot.Buildings
        || record.MageGuildLevel != snapshot.MageGuildLevel || TextOf(record.Name) != TextOf(snapshot.Name);
}

} // namespace kesh
