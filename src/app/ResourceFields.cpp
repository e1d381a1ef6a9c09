/*
 * Holds the table that lays out the resource rows, and reads their typed texts into amounts.
 */
#include "app/ResourceFields.h"

#include "game/NumberText.h"

namespace kesh {

// Each '&' letter differs from the others here and from the P, H and C that View uses in its
// captions.
const std::array<ResourceRow, ResourceKinds> ResourceRows = {{
    {Resource::Gold, "&Gold", "gold"},
    {Resource::Wood, "&Wood", "wood"},
    {Resource::Mercury, "&Mercury", "mercury"},
    {Resource::Ore, "O&re", "ore"},
    {Resource::Sulfur, "&Sulfur", "sulfur"},
    {Resource::Crystal, "Crys&tal", "crystal"},
    {Resource::Gems, "G&ems", "gems"},
}};

const std::array<Resource, ResourceKinds> ResourceReadOrder = {
    Resource::Gold, Resource::Gems, Resource::Crystal, Resource::Mercury,
    Resource::Ore, Resource::Sulfur, Resource::Wood,
};

std::optional<Resource> ReadAmounts(const std::array<QString, ResourceKinds>& texts, ResourceSet& amounts)
{
    for (const Resource resource : ResourceReadOrder) {
        const auto amount = ReadSigned32(texts[static_cast<std::size_t>(resource)].toStdString());
        // The first text that ReadSigned32() refuses ends the reading; amounts read before it are
        // already stored.
        if (!amount)
            return resource;
        amounts[resource] = *amount;
    }
    return std::nullopt;
}

} // namespace kesh
