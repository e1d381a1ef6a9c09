/*
 * Supplies the group box titles, looked up by a SpellGroup's value, so a title has to move
 * whenever its enumerator does.
 */
#include "game/Spell.h"

#include "game/TranslationMark.h"

namespace kesh {

const std::array<std::string_view, SpellGroupCount> SpellGroupNames = {
    KESH_TR_NOOP("SpellGroup", "Offensive Spells"),
    KESH_TR_NOOP("SpellGroup", "Attribute Enhancements"),
    KESH_TR_NOOP("SpellGroup", "Army Growth Spells"),
    KESH_TR_NOOP("SpellGroup", "Combat Area Affecting Spells"),
    KESH_TR_NOOP("SpellGroup", "Miscellaneous Combat Spells"),
    KESH_TR_NOOP("SpellGroup", "Adventuring Spells"),
};

} // namespace kesh
