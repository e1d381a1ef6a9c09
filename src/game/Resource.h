#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kesh {

// The seven resources, in the order a player's resource set stores them.
enum class Resource : std::size_t { Wood, Mercury, Ore, Sulfur, Crystal, Gems, Gold };

inline constexpr std::size_t ResourceKinds = 7;

// The order in which the player view lists them, gold first, and the overview's columns follow.
inline constexpr std::array<Resource, ResourceKinds> ResourceShownOrder = {
    Resource::Gold, Resource::Wood, Resource::Mercury, Resource::Ore, Resource::Sulfur, Resource::Crystal, Resource::Gems,
};

// Field names as the saved game's resource set calls them, indexed by Resource.
extern const std::array<std::string_view, ResourceKinds> ResourceNames;

std::string_view ResourceName(Resource resource);

} // namespace kesh
