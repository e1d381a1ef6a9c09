#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Artifact.h"
#include "savegame/FileKind.h"
#include "savegame/Records.h"

namespace kesh {

// The parts of a hero's attributes that Paste Attributes can carry onto another hero.
enum class PastePart : std::uint8_t {
    PrimarySkills = 1 << 0,
    PointsAndExperience = 1 << 1,
    SecondarySkills = 1 << 2,
    Spells = 1 << 3,
    Artifacts = 1 << 4,
    Army = 1 << 5,
};

using PasteParts = std::uint8_t;

constexpr PasteParts operator|(PastePart a, PastePart b)
{
    return static_cast<PasteParts>(static_cast<PasteParts>(a) | static_cast<PasteParts>(b));
}
constexpr PasteParts operator|(PasteParts a, PastePart b)
{
    return static_cast<PasteParts>(a | static_cast<PasteParts>(b));
}
constexpr bool Has(PasteParts parts, PastePart part)
{
    return (parts & static_cast<PasteParts>(part)) != 0;
}

inline constexpr PasteParts AllPasteParts = 0x3f;

// A hero's attributes as copied, with the kind of the game it was copied from (its artifacts'
// bonuses are those that kind knows).
struct CopiedHero {
    HeroRecord Hero;
    FileKind Kind = FileKind::None;
    // The copied hero's name as the text gave it (UTF-8), empty when it gave none; shown, never
    // pasted.
    std::string Name;
};

// The copied primary skills without the bonuses of the copied hero's artifacts: the skills the
// hero editor's range applies to, since what artifacts add may carry a skill past it.
PrimarySkills SkillsWithoutArtifacts(const CopiedHero& copied);

// Puts the chosen parts of the copied hero onto the target by the hero editor's rules: the
// skills' order numbers and count are worked out anew, and the copied primary skills, which
// already hold the source's artifact bonuses, have them exchanged for those of the artifacts the
// target ends up with, so no bonus counts twice. An artifact the target's kind has no entry for
// is left out of its slot; the names of those left out are returned.
std::vector<std::string> PasteAttributes(HeroRecord& target, FileKind targetKind, const CopiedHero& copied,
                                         PasteParts parts);

} // namespace kesh
