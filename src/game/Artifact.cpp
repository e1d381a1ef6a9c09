/*
 * Finds artifacts by id among the entries of the game's edition, and carries a change of artifacts
 * over to the hero's skills. Names and bonuses both go through FindArtifactEntry(), so an id
 * outside the edition has neither.
 */
#include "game/Artifact.h"

#include <algorithm>

namespace kesh {

namespace {

ArtifactBonus BonusOf(std::uint8_t id, bool expansion)
{
    const std::optional<std::size_t> entry = FindArtifactEntry(id, expansion);
    return entry ? ArtifactCatalogue[*entry].Bonus : ArtifactBonus{};
}

std::uint8_t Adjusted(std::uint8_t value, std::int32_t change)
{
    // The sum is made in 32 bits, so 5 - 12 reaches the clamp as -7 and gives 0.
    return static_cast<std::uint8_t>(std::clamp<std::int32_t>(value + change, 0, 255));
}

} // namespace

std::span<const ArtifactInfo> ArtifactsInUse(bool expansion)
{
    // Works because the standard entries come first in the catalogue.
    return std::span(ArtifactCatalogue).first(expansion ? ExpansionArtifactEntries : StandardArtifactEntries);
}

std::optional<std::size_t> FindArtifactEntry(std::uint8_t id, bool expansion)
{
    const std::span<const ArtifactInfo> entries = ArtifactsInUse(expansion);
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const ArtifactInfo& entry) { return entry.Id == id; });
    if (found == entries.end())
        return std::nullopt;
    // The span starts at the catalogue's first entry, so this position also indexes
    // ArtifactCatalogue.
    return static_cast<std::size_t>(found - entries.begin());
}

std::string ArtifactName(std::uint8_t id, bool expansion)
{
    if (const std::optional<std::size_t> entry = FindArtifactEntry(id, expansion))
        return std::string(ArtifactCatalogue[*entry].Name);
    return "Unknown artifact " + std::to_string(id);
}

PrimarySkills AdjustForArtifacts(const PrimarySkills& skills, const ArtifactSlots& previous, const ArtifactSlots& chosen,
                                 bool expansion)
{
    // Summed over all slots before any clamping: with Attack 250, moving a +12 sword to another
    // slot nets 0. Clamped slot by slot, it could stop at 255 and then drop to 243.
    ArtifactBonus change;
    for (std::size_t slot = 0; slot < ArtifactSlotCount; ++slot) {
        const ArtifactBonus off = BonusOf(previous[slot], expansion);
        const ArtifactBonus on = BonusOf(chosen[slot], expansion);
        change.Attack += on.Attack - off.Attack;
        change.Defense += on.Defense - off.Defense;
        change.SpellPower += on.SpellPower - off.SpellPower;
        change.Knowledge += on.Knowledge - off.Knowledge;
    }
    return {
        Adjusted(skills.Attack, change.Attack),
        Adjusted(skills.Defense, change.Defense),
        Adjusted(skills.SpellPower, change.SpellPower),
        Adjusted(skills.Knowledge, change.Knowledge),
    };
}

} // namespace kesh
