#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "savegame/HeroCatalogue.h"

namespace kesh {

// The hero editor's number fields, in the order it reads them (the army's counts are read
// between SpellPower and LandMovement).
enum class HeroField : std::size_t { Attack, Defense, Knowledge, SpellPower, LandMovement, SeaMovement, SpellPoints, Experience };

inline constexpr std::size_t HeroFieldCount = 8;

// One of the hero editor's number fields: its edit field's object name and the catalogue's
// entry, which gives its label, its rule and how its value comes from and goes to the record.
struct HeroFieldInfo {
    HeroField Field;
    const char* ObjectName;
    const HeroEntry* Entry;
};

// Indexed by HeroField.
inline constexpr std::array<HeroFieldInfo, HeroFieldCount> HeroFields = {{
    {HeroField::Attack, "attack", &HeroFieldEntry("Attack")},
    {HeroField::Defense, "defense", &HeroFieldEntry("Defense")},
    {HeroField::Knowledge, "knowledge", &HeroFieldEntry("Knowledge")},
    {HeroField::SpellPower, "spellPower", &HeroFieldEntry("SpellPower")},
    {HeroField::LandMovement, "landMovement", &HeroFieldEntry("LandMovement")},
    {HeroField::SeaMovement, "seaMovement", &HeroFieldEntry("SeaMovement")},
    {HeroField::SpellPoints, "spellPoints", &HeroFieldEntry("SpellPoints")},
    {HeroField::Experience, "experience", &HeroFieldEntry("Experience")},
}};

// The level beside the experience: no field of its own in the record, it is written as the
// experience it takes.
inline constexpr const HeroEntry& LevelEntry = HeroFieldEntry("Level");

// The values bound to the fields, indexed by HeroField.
using HeroValues = std::array<std::int32_t, HeroFieldCount>;

HeroValues HeroValuesOf(const HeroRecord& hero);
// Writes the values into the hero's fields; each must lie within its field's rule.
void StoreHeroValues(const HeroValues& values, HeroRecord& hero);

} // namespace kesh
