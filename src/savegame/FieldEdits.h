#pragma once

#include <cstddef>
#include <cstdint>

#include "savegame/CastleCatalogue.h"
#include "savegame/FileKind.h"
#include "savegame/HeroCatalogue.h"
#include "savegame/PlayerCatalogue.h"

namespace kesh {

// One element of a field set as the editor that owns it sets it (see SetRoute): the value must
// lie within the field's rule. A value the record already holds writes nothing.
void SetField(const PlayerEntry& entry, PlayerRecord& player, std::size_t element, std::int64_t value);
void SetField(const HeroEntry& entry, HeroRecord& hero, std::size_t element, std::int64_t value);
void SetField(const CastleEntry& entry, CastleRecord& castle, std::size_t element, std::int64_t value, FileKind kind);

} // namespace kesh
