#include "game/Resource.h"

namespace kesh {

const std::array<std::string_view, ResourceKinds> ResourceNames = {
    "Wood", "Mercury", "Ore", "Sulfur", "Crystal", "Gems", "Gold",
};

std::string_view ResourceName(Resource resource)
{
    return ResourceNames[static_cast<std::size_t>(resource)];
}

} // namespace kesh
