#include "game/Spell.h"

namespace kesh {

const std::array<std::string_view, SpellGroupCount> SpellGroupNames = {
    "Offensive Spells",
    "Attribute Enhancements",
    "Army Growth Spells",
    "Combat Area Affecting Spells",
    "Miscellaneous Combat Spells",
    "Adventuring Spells",
};

} // namespace kesh
