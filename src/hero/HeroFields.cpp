#include "hero/HeroFields.h"

#include "game/MemberField.h"

namespace kesh {

const std::array<HeroFieldInfo, HeroFieldCount> HeroFields = {{
    {HeroField::Attack, "Attack Skill", "attack", &ReadMember<&HeroRecord::Attack>, &WriteMember<&HeroRecord::Attack>},
    {HeroField::Defense, "Defense Skill", "defense", &ReadMember<&HeroRecord::Defense>, &WriteMember<&HeroRecord::Defense>},
    {HeroField::Knowledge, "Knowledge", "knowledge", &ReadMember<&HeroRecord::Knowledge>, &WriteMember<&HeroRecord::Knowledge>},
    {HeroField::SpellPower, "Spell Power", "spellPower", &ReadMember<&HeroRecord::SpellPower>, &WriteMember<&HeroRecord::SpellPower>},
    {HeroField::LandMovement, "Land Movement", "landMovement", &ReadMember<&HeroRecord::LandMovement>, &WriteMember<&HeroRecord::LandMovement>},
    {HeroField::SeaMovement, "Sea Movement", "seaMovement", &ReadMember<&HeroRecord::SeaMovement>, &WriteMember<&HeroRecord::SeaMovement>},
    {HeroField::SpellPoints, "Spell Points", "spellPoints", &ReadMember<&HeroRecord::SpellPoints>, &WriteMember<&HeroRecord::SpellPoints>},
    {HeroField::Experience, "Experience", "experience", &ReadMember<&HeroRecord::Experience>, &WriteMember<&HeroRecord::Experience>},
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
