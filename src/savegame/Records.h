#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/CastleType.h"
#include "game/Resource.h"

namespace kesh {

inline constexpr std::uint8_t EmptySlot = 255;
inline constexpr std::size_t RecordNameSize = 13;
inline constexpr std::size_t ArmySlots = 5;

// A fixed-width, NUL-terminated text field, kept byte for byte so that it is written back as read.
using NameField = std::array<char, RecordNameSize>;

// The text of a fixed-width field: its bytes up to the first NUL.
std::string TextOf(const char* field, std::size_t size);
inline std::string TextOf(const NameField& field) { return TextOf(field.data(), field.size()); }

// The saved game's texts are single bytes in the code page of the game's edition: see
// game/CodePage.h.

struct ResourceSet {
    std::int32_t Wood = 0;
    std::int32_t Mercury = 0;
    std::int32_t Ore = 0;
    std::int32_t Sulfur = 0;
    std::int32_t Crystal = 0;
    std::int32_t Gems = 0;
    std::int32_t Gold = 0;

    std::int32_t& operator[](Resource resource);
    std::int32_t operator[](Resource resource) const;
    bool operator==(const ResourceSet&) const = default;
};

struct PlayerRecord {
    std::uint32_t Index = 0;
    std::uint32_t FileOffset = 0;
    std::int32_t HeroCount = 0;
    std::int32_t CastleCount = 0;
    std::string Name;
    std::array<std::uint8_t, 8> Heroes{};
    std::array<std::uint8_t, 72> Castles{};
    ResourceSet Resources;

    // The player's heroes and castles as positions in the game's lists, in list order. Entries
    // that are empty (255) or name no record are skipped, wherever they stand.
    std::vector<std::size_t> HeroPositions() const;
    std::vector<std::size_t> CastlePositions() const;

    // Every field but Name, as the player view's change check compares them.
    bool SameAs(const PlayerRecord& other) const;
    bool operator==(const PlayerRecord&) const = default;
};

struct ArmySlot {
    std::uint8_t Type = EmptySlot;
    std::int16_t Count = 0;
    bool operator==(const ArmySlot&) const = default;
};

struct HeroRecord {
    std::uint32_t FileOffset = 0;
    std::uint32_t Index = 0;
    std::string Owner;
    std::int16_t SpellPoints = 0;
    NameField Name{};
    std::int16_t SeaMovement = 0;
    std::int16_t LandMovement = 0;
    std::int32_t Experience = 0;
    std::uint8_t Attack = 0;
    std::uint8_t Defense = 0;
    std::uint8_t SpellPower = 0;
    std::uint8_t Knowledge = 0;
    std::array<std::uint8_t, ArmySlots> ArmyTypes{};
    std::array<std::int16_t, ArmySlots> ArmyCounts{};
    std::array<std::uint8_t, 14> SkillLevels{};
    std::array<std::uint8_t, 14> SkillOrder{};
    std::uint8_t SkillCount = 0;
    std::array<std::uint8_t, 65> Spells{};
    std::array<std::uint8_t, 14> Artifacts{};

    ArmySlot Slot(std::size_t i) const { return {ArmyTypes[i], ArmyCounts[i]}; }
    bool operator==(const HeroRecord&) const = default;
};

// Whether the hero editor changed the hero: every field but Owner is compared, Name as text (up
// to its terminating zero).
bool HeroRecordsDiffer(const HeroRecord& record, const HeroRecord& snapshot);

struct CastleRecord {
    std::uint32_t Index = 0;
    std::uint32_t FileOffset = 0;
    std::string Owner;
    CastleType Type = CastleType::Knight;
    std::array<std::uint8_t, ArmySlots> ArmyTypes{};
    std::array<std::int16_t, ArmySlots> ArmyCounts{};
    std::uint32_t Buildings = 0;
    std::uint8_t MageGuildLevel = 0;
    std::array<std::uint8_t, 6> GuildSlots{};
    NameField Name{};

    ArmySlot Slot(std::size_t i) const { return {ArmyTypes[i], ArmyCounts[i]}; }
    bool operator==(const CastleRecord&) const = default;
};

// Whether the castle editor changed the castle: every field but Owner and GuildSlots, Name as
// text (up to its terminating zero).
bool CastleRecordsDiffer(const CastleRecord& record, const CastleRecord& snapshot);

} // namespace kesh
