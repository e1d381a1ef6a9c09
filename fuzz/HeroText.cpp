// The hero text Paste Attributes reads from the clipboard, which any program may have put there:
// a text is either refused with a reason, or gives a hero whose every field the hero editor's
// rules allow (the primary skills once the copied artifacts' bonuses are taken off), which
// Copy Attributes writes back into a text that reads as the same hero. The first byte chooses
// the kind of game pasted into.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Check.h"
#include "cli/FailureText.h"
#include "game/Creature.h"
#include "game/HeroLimits.h"
#include "game/SecondarySkill.h"
#include "overview/HeroJson.h"
#include "savegame/HeroCatalogue.h"
#include "savegame/HeroEdits.h"

namespace {

bool Within(const kesh::NumberRule& rule, long long value)
{
    return value >= rule.Low && value <= rule.High;
}

// Within the rule of the hero's field, as the hero editor and set hold it.
bool Within(const kesh::HeroEntry& field, long long value)
{
    return value >= field.Rule.Min && value <= field.Rule.Max;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto targetKind = static_cast<kesh::FileKind>(data[0] % 4);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const kesh::ResultOf<kesh::CopiedHero> read = kesh::CopiedHeroFromText(text, targetKind);
    if (!read) {
        Check(!kesh::cli::FailureText(read.Why()).empty(), "a refusal says why");
        return 0;
    }
    const kesh::CopiedHero* copied = &read.Value();

    const kesh::HeroRecord& hero = copied->Hero;
    const kesh::PrimarySkills bare = kesh::SkillsWithoutArtifacts(*copied);
    Check(Within(kesh::HeroFieldEntry("Attack"), bare.Attack) && Within(kesh::HeroFieldEntry("Defense"), bare.Defense) && Within(kesh::HeroFieldEntry("SpellPower"), bare.SpellPower)
              && Within(kesh::HeroFieldEntry("Knowledge"), bare.Knowledge),
          "the primary skills without artifacts within the editor's range");
    Check(Within(kesh::HeroFieldEntry("SpellPoints"), hero.SpellPoints) && Within(kesh::HeroFieldEntry("SeaMovement"), hero.SeaMovement) && Within(kesh::HeroFieldEntry("LandMovement"), hero.LandMovement)
              && Within(kesh::HeroFieldEntry("Experience"), hero.Experience),
          "points and experience within the editor's range");
    for (std::size_t slot = 0; slot < hero.ArmyCounts.size(); ++slot) {
        Check(Within(kesh::HeroArmyCountRules[slot], hero.ArmyCounts[slot]), "army counts within their rule");
        Check(hero.ArmyTypes[slot] == kesh::EmptySlot || hero.ArmyTypes[slot] < kesh::CreatureKinds, "creatures known");
    }
    for (const std::uint8_t level : hero.SkillLevels)
        Check(level < kesh::SkillLevelCount, "skill levels known");
    for (const std::uint8_t spell : hero.Spells)
        Check(spell <= 1, "spells 0 or 1");

    const kesh::ResultOf<kesh::CopiedHero> readAgain = kesh::CopiedHeroFromText(kesh::CopiedHeroText(hero, copied->Kind), targetKind);
    const kesh::CopiedHero* again = readAgain ? &readAgain.Value() : nullptr;
    Check(again && again->Kind == copied->Kind && again->Hero.SpellPoints == hero.SpellPoints
          && again->Hero.SeaMovement == hero.SeaMovement && again->Hero.LandMovement == hero.LandMovement
          && again->Hero.Experience == hero.Experience && kesh::PrimarySkillsOf(again->Hero) == kesh::PrimarySkillsOf(hero)
          && again->Hero.ArmyTypes == hero.ArmyTypes && again->Hero.ArmyCounts == hero.ArmyCounts
          && again->Hero.SkillLevels == hero.SkillLevels && again->Hero.Spells == hero.Spells
          && again->Hero.Artifacts == hero.Artifacts,
          "the hero copied again reads back the same");

    // Pasted whole onto a hero of the target's kind.
    kesh::HeroRecord target{};
    kesh::PasteAttributes(target, targetKind, *copied, kesh::AllPasteParts);
    return 0;
}
