#pragma once

#include <ostream>
#include <vector>

#include "savegame/HeroCatalogue.h"

namespace kesh {

// A case of such a field by its path.
inline void PrintTo(const HeroEntry* entry, std::ostream* os)
{
    *os << entry->Path;
}

} // namespace kesh

namespace kesh::testing {

// The hero's numbers that set writes, neither lists nor texts: the hero editor and Set for
// Selected give each a field of its own.
inline std::vector<const HeroEntry*> PlainHeroNumbers()
{
    std::vector<const HeroEntry*> entries;
    for (const HeroEntry& entry : HeroCatalogue) {
        if (entry.Rule.Writable && !entry.IsList() && !entry.IsText())
            entries.push_back(&entry);
    }
    return entries;
}

} // namespace kesh::testing
