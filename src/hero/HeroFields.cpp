#include "hero/HeroFields.h"

#include <type_traits>

namespace kesh {

namespace {

template <auto Member>
std::int32_t From(const HeroRecord& hero)
{
    return hero.*Member;
}

template <auto Member>
void To(HeroRecord& hero, std::int32_t value)
{
    using Field = std::remove_cvref_t<decltype(hero.*Member)>;
    hero.*Member = static_cast<Field>(value);
}

} // namespace

const std::array<HeroFieldInfo, HeroFieldCount> HeroFields = {{
    {HeroField::Attack, "Attack Skill", "attack", &From<&HeroRecord::Attack>, &To<&HeroRecord::Attack>},
    {HeroField::Defense, "Defense Skill", "defense", &From<&HeroRecord::Defense>, &To<&HeroRecord::Defense>},
    {HeroField::Knowledge, "Knowledge", "knowledge", &From<&HeroRecord::Knowledge>, &To<&HeroRecord::Knowledge>},
    {HeroField::SpellPower, "Spell Power", "spellPower", &From<&HeroRecord::SpellPower>, &To<&HeroRecord::SpellPower>},
    {HeroField::LandMovement, "Land Movement", "landMovement", &From<&HeroRecord::LandMovement>, &To<&HeroRecord::LandMovement>},
    {HeroField::SeaMovement, "Sea Movement", "seaMovement", &From<&HeroRecord::SeaMovement>, &To<&HeroRecord::SeaMovement>},
    {HeroField::SpellPoints, "Spell Points", "spellPoints", &From<&HeroRecord::SpellPoints>, &To<&HeroRecord::SpellPoints>},
    {HeroField::Experience, "Experience", "experience", &From<&HeroRecord::Experience>, &To<&HeroRecord::Experience>},
}};

HeroValues HeroValuesOf(const HeroRecord& hero)
{
    HeroValues values{};
    for (const HeroFieldInfo& info : HeroFields)
        values[static_cast<std::size_t>(info.Field)] = info.FromRecord(hero);
    return values;
}

void StoreHeroValues(const HeroValues& values, HeroRecord& hero)
{
    for (const HeroFieldInfo& info : HeroFields)
        info.ToRecord(hero, values[static_cast<std::size_t>(info.Field)]);
}

} // namespace kesh
