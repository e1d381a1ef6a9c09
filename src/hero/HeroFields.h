#pragma once

#include <array>
#include <cstdint>

#include "game/HeroLimits.h"
#include "savegame/Records.h"

namespace kesh {

// One of the hero editor's number fields: its label, its edit field's object name and how its
// value comes from and goes to the hero record.
struct HeroFieldInfo {
    HeroField Field;
    const char* Caption;
    const char* ObjectName;
    std::int32_t (*FromRecord)(const HeroRecord&);
    void (*ToRecord)(HeroRecord&, std::int32_t);
};

// Indexed by HeroField.
extern const std::array<HeroFieldInfo, HeroFieldCount> HeroFields;

// The values bound to the fields, indexed by HeroField.
using HeroValues = std::array<std::int32_t, HeroFieldCount>;

HeroValues HeroValuesOf(const HeroRecord& hero);
// Writes the values into the hero's fields; each must lie within its field's rule.
void StoreHeroValues(const HeroValues& values, HeroRecord& hero);

} // namespace kesh
