/*
 * Copies a hero's eight number fields between the record and an array indexed by HeroField, each
 * through the Read and Write of its catalogue entry.
 */
#include "hero/HeroFields.h"

namespace kesh {

HeroValues HeroValuesOf(const HeroRecord& hero)
{
    HeroValues values{};
    for (const HeroFieldInfo& info : HeroFields)
        values[static_cast<std::size_t>(info.Field)] = static_cast<std::int32_t>(info.Entry->Read(hero, 0));
    return values;
}

void StoreHeroValues(const HeroValues& values, HeroRecord& hero)
{
    for (const HeroFieldInfo& info : HeroFields)
        info.Entry->Write(hero, 0, values[static_cast<std::size_t>(info.Field)]);
}

} // namespace kesh
