#include "savegame/HeroPaste.h"

#include "game/Artifact.h"
#include "savegame/HeroEdits.h"

namespace kesh {

namespace {

constexpr ArtifactSlots NoArtifacts = [] {
    ArtifactSlots slots{};
    slots.fill(NoArtifact);
    return slots;
}();

// The copied slots without the artifacts the target's kind does not have, and their names.
ArtifactSlots KeepKnownArtifacts(const ArtifactSlots& slots, bool expansion, std::vector<std::string>& leftOut)
{
    ArtifactSlots kept = slots;
    for (std::uint8_t& id : kept) {
        if (id == NoArtifact || FindArtifactEntry(id, expansion))
            continue;
        leftOut.push_back(ArtifactName(id, true));
        id = NoArtifact;
    }
    return kept;
}

// The copied primary skills with the copied artifacts' bonuses exchanged for those of the
// artifacts the target carries. Within one kind the net change is taken at once, so that a
// skill stopped at 0 or 255 does not drift.
PrimarySkills ExchangeBonuses(const CopiedHero& copied, const ArtifactSlots& carried, FileKind targetKind)
{
    const PrimarySkills skills = PrimarySkillsOf(copied.Hero);
    const bool sourceExpansion = IsExpansion(copied.Kind);
    const bool targetExpansion = IsExpansion(targetKind);
    if (sourceExpansion == targetExpansion)
        return AdjustForArtifacts(skills, copied.Hero.Artifacts, carried, targetExpansion);
    return AdjustForArtifacts(SkillsWithoutArtifacts(copied), NoArtifacts, carried, targetExpansion);
}

} // namespace

PrimarySkills SkillsWithoutArtifacts(const CopiedHero& copied)
{
    return AdjustForArtifacts(PrimarySkillsOf(copied.Hero), copied.Hero.Artifacts, NoArtifacts, IsExpansion(copied.Kind));
}

std::vector<std::string> PasteAttributes(HeroRecord& target, FileKind targetKind, const CopiedHero& copied,
                                         PasteParts parts)
{
    const HeroRecord& source = copied.Hero;
    std::vector<std::string> leftOut;
    const ArtifactSlots carried = Has(parts, PastePart::Artifacts)
        ? KeepKnownArtifacts(source.Artifacts, IsExpansion(targetKind), leftOut)
        : target.Artifacts;

    if (Has(parts, PastePart::PrimarySkills)) {
        SetPrimarySkills(target, ExchangeBonuses(copied, carried, targetKind));
        target.Artifacts = carried;
    } else if (Has(parts, PastePart::Artifacts)) {
        SetArtifacts(target, carried, targetKind);
    }
    if (Has(parts, PastePart::PointsAndExperience)) {
        target.SpellPoints = source.SpellPoints;
        target.SeaMovement = source.SeaMovement;
        target.LandMovement = source.LandMovement;
        target.Experience = source.Experience;
    }
    if (Has(parts, PastePart::SecondarySkills))
        SetSkillLevels(target, source.SkillLevels);
    if (Has(parts, PastePart::Spells))
        target.Spells = source.Spells;
    if (Has(parts, PastePart::Army)) {
        target.ArmyTypes = source.ArmyTypes;
        target.ArmyCounts = source.ArmyCounts;
    }
    return leftOut;
}

} // namespace kesh
