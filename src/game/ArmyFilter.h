#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kesh {

inline constexpr std::size_t ArmySlotCount = 5;

// One radio button of "Army Filters": the inclusive range of creature ids that it lists.
struct ArmyFilterInfo {
    std::string_view Name;
    std::uint8_t First;
    std::uint8_t Last;
};

// Indexed by the position of the filter's radio button; "None" (0) lists every creature.
extern const std::array<ArmyFilterInfo, 8> ArmyFilters;

struct ArmyEntry {
    std::uint8_t Id;
    std::string Name;
    bool operator==(const ArmyEntry&) const = default;
};

// What the five creature lists show under one filter: the same entries in every list, and the
// entry each slot selects.
struct ArmyList {
    std::vector<ArmyEntry> Entries;
    std::array<std::size_t, ArmySlotCount> Selected{};
};

// The slot ids as the army section holds them: an empty slot (255) becomes "None" (66); every
// other id, including one the catalogue does not know, is kept.
std::array<std::uint8_t, ArmySlotCount> SlotsForEditing(const std::array<std::uint8_t, ArmySlotCount>& stored);

// The slot ids as a record stores them: "None" (66) becomes the empty slot (255).
std::array<std::uint8_t, ArmySlotCount> SlotsForRecord(const std::array<std::uint8_t, ArmySlotCount>& slots);

// The lists for filter index `filter` (0 to 7; anything larger counts as 0) and the slot ids
// (an empty slot may be given as 255 or 66; both select "None"). In order: slots that hold an id the catalogue does not know, one
// entry each, named "Unknown creature N"; with a faction's filter, the slots' creatures outside
// that faction, in slot order; the filter's creatures by id; "None". An id that several slots
// hold is listed once.
ArmyList BuildArmyList(const std::array<std::uint8_t, ArmySlotCount>& slots, std::size_t filter);

} // namespace kesh
