/*
 * Turns the texts of the resource fields into amounts and back no further: ReadAmount parses one
 * text, and the two set-wide readers are built on it. ReadAmounts stops at the first bad text so
 * that the caller can point at that field, while TypedAmounts passes over bad texts. The row table
 * beside them sets the order in which the resources are listed.
 */
#include "app/window/ResourceFields.h"

#include "dialogs/Utf8.h"
#include "game/NumberText.h"

namespace kesh {

namespace {

// QT_TRANSLATE_NOOP only marks a caption for translation under PlayerForm's context; it is
// translated where it is shown. The seven mnemonic letters (G, W, M, R, S, T, E) must stay
// distinct.
constexpr std::array<ResourceRow, ResourceKinds> Rows = {{
    {Resource::Gold, QT_TRANSLATE_NOOP("kesh::PlayerForm", "&Gold"), "gold"},
    {Resource::Wood, QT_TRANSLATE_NOOP("kesh::PlayerForm", "&Wood"), "wood"},
    {Resource::Mercury, QT_TRANSLATE_NOOP("kesh::PlayerForm", "&Mercury"), "mercury"},
    {Resource::Ore, QT_TRANSLATE_NOOP("kesh::PlayerForm", "O&re"), "ore"},
    {Resource::Sulfur, QT_TRANSLATE_NOOP("kesh::PlayerForm", "&Sulfur"), "sulfur"},
    {Resource::Crystal, QT_TRANSLATE_NOOP("kesh::PlayerForm", "Crys&tal"), "crystal"},
    {Resource::Gems, QT_TRANSLATE_NOOP("kesh::PlayerForm", "G&ems"), "gems"},
}};

// The overview's columns and every export list the resources as this group does.
constexpr bool InShownOrder()
{
    for (std::size_t i = 0; i < ResourceKinds; ++i) {
        if (Rows[i].Kind != ResourceShownOrder[i])
            return false;
    }
    return true;
}
static_assert(InShownOrder());

} // namespace

const std::array<ResourceRow, ResourceKinds> ResourceRows = Rows;

const std::array<Resource, ResourceKinds> ResourceReadOrder = {
    Resource::Gold, Resource::Gems, Resource::Crystal, Resource::Mercury,
    Resource::Ore, Resource::Sulfur, Resource::Wood,
};

std::optional<Resource> ReadAmounts(const std::array<QString, ResourceKinds>& texts, ResourceSet& amounts)
{
    // With "x" typed for Crystal, Gold and Gems are already written when Crystal is returned;
    // Mercury, Ore, Sulfur and Wood are not read.
    for (const Resource resource : ResourceReadOrder) {
        const auto amount = ReadAmount(texts[static_cast<std::size_t>(resource)]);
        if (!amount)
            return resource;
        amounts[resource] = *amount;
    }
    return std::nullopt;
}

std::optional<std::int32_t> ReadAmount(const QString& text)
{
    return ReadSigned32(ToUtf8(text));
}

ResourceSet TypedAmounts(const std::array<QString, ResourceKinds>& texts, ResourceSet previous)
{
    // previous is the function's own copy, so the caller's set stays as it was.
    for (std::size_t i = 0; i < ResourceKinds; ++i) {
        if (const auto amount = ReadAmount(texts[i]))
            previous[static_cast<Resource>(i)] = *amount;
    }
    return previous;
}

} // namespace kesh
