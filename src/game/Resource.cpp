/*
 * Holds the resource names and finds one by its enumerator's value, so the rows must keep the
 * order of Resource.
 */
#include "game/Resource.h"

#include "game/TranslationMark.h"

namespace kesh {

const std::array<std::string_view, ResourceKinds> ResourceNames = {
    KESH_TR_NOOP("Resource", "Wood"),
    KESH_TR_NOOP("Resource", "Mercury"),
    KESH_TR_NOOP("Resource", "Ore"),
    KESH_TR_NOOP("Resource", "Sulfur"),
    KESH_TR_NOOP("Resource", "Crystal"),
    KESH_TR_NOOP("Resource", "Gems"),
    KESH_TR_NOOP("Resource", "Gold"),
};

std::string_view ResourceName(Resource resource)
{
    // Unchecked index: the argument must be one of the seven enumerators.
    return ResourceNames[static_cast<std::size_t>(resource)];
}

} // namespace kesh
