#include "overview/HeroJson.h"

#include <algorithm>
#include <limits>

#include "game/Artifact.h"
#include "savegame/HeroCatalogue.h"
#include "savegame/HeroEdits.h"

namespace kesh {

namespace {

std::string RangeText(long long low, long long high)
{
    return "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

// The values a pasted field takes, in the words its values have.
std::string RuleText(const HeroEntry& entry, long long low, long long high)
{
    const std::string from = std::to_string(low) + " to " + std::to_string(high);
    std::string words;
    switch (entry.Words) {
    case ValueWords::Creatures:
        words = "a creature from " + from;
        break;
    case ValueWords::SkillLevels:
        words = "a level from " + from;
        break;
    case ValueWords::SpellFlags:
        words = std::to_string(low) + " or " + std::to_string(high);
        break;
    case ValueWords::Artifacts:
        words = "an artifact id from " + from;
        break;
    default:
        words = RangeText(low, high);
        break;
    }
    if (entry.Rule.AlsoAllowed)
        words += ", or " + std::to_string(*entry.Rule.AlsoAllowed) + " for an empty slot";
    return words;
}

// The primary skills, which the copied hero's artifacts may take past the editor's range: they
// are read as any byte, and the editor's range holds for them without the bonuses.
struct BonusSkill {
    const HeroEntry* Entry;
    std::uint8_t PrimarySkills::*Skill;
};

constexpr BonusSkill BonusSkills[] = {
    {&HeroFieldEntry("Attack"), &PrimarySkills::Attack},
    {&HeroFieldEntry("Defense"), &PrimarySkills::Defense},
    {&HeroFieldEntry("SpellPower"), &PrimarySkills::SpellPower},
    {&HeroFieldEntry("Knowledge"), &PrimarySkills::Knowledge},
};

bool TakesAnyByte(const HeroEntry& entry)
{
    return std::any_of(std::begin(BonusSkills), std::end(BonusSkills), [&](const BonusSkill& skill) { return skill.Entry == &entry; });
}

// Reads the hero's fields that set can write, each within its rule, or says why it cannot.
struct FieldReader {
    const Json& Object;
    std::string& Error;

    bool Read(const HeroEntry& entry, HeroRecord& hero) const
    {
        const std::string key(entry.Path);
        const long long low = entry.Rule.Min;
        const long long high = TakesAnyByte(entry) ? std::numeric_limits<std::uint8_t>::max() : entry.Rule.Max;
        const auto allowed = [&](long long value) { return (value >= low && value <= high) || value == entry.Rule.AlsoAllowed; };
        const auto found = Object.find(key);
        if (!entry.IsList()) {
            if (found == Object.end())
                return Fail("the hero has no " + key);
            if (!found->is_number_integer() || !allowed(found->get<long long>()))
                return Fail(key + " must be " + RuleText(entry, low, high));
            entry.Write(hero, 0, found->get<long long>());
            return true;
        }
        if (found == Object.end() || !found->is_array() || found->size() != entry.Count)
            return Fail(key + " must be a list of " + std::to_string(entry.Count) + " numbers");
        for (std::size_t i = 0; i < entry.Count; ++i) {
            const Json& value = (*found)[i];
            if (!value.is_number_integer() || !allowed(value.get<long long>()))
                return Fail(key + "[" + std::to_string(i) + "] must be " + RuleText(entry, low, high));
            entry.Write(hero, i, value.get<long long>());
        }
        return true;
    }

    template <typename T>
    bool Number(const Json& value, const std::string& name, T& target, long long low, long long high) const
    {
        if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high)
            return Fail(name + " must be " + RangeText(low, high));
        target = static_cast<T>(value.get<long long>());
        return true;
    }

    bool Fail(const std::string& message) const
    {
        Error = message;
        return false;
    }
};

bool SkillsWithinEditorRange(const CopiedHero& copied, std::string& error)
{
    const PrimarySkills carried = PrimarySkillsOf(copied.Hero);
    const PrimarySkills bare = SkillsWithoutArtifacts(copied);
    for (const BonusSkill& skill : BonusSkills) {
        const FieldRule& rule = skill.Entry->Rule;
        const std::uint8_t value = bare.*skill.Skill;
        if (value >= rule.Min && value <= rule.Max)
            continue;
        error = std::string(skill.Entry->Path) + (value == carried.*skill.Skill ? "" : " without its artifacts' bonuses") + " must be "
            + RangeText(rule.Min, rule.Max);
        return false;
    }
    return true;
}

} // namespace

std::string CopiedHeroText(const HeroRecord& hero, FileKind kind)
{
    Json json = HeroToJson(hero, kind);
    json["Kind"] = static_cast<int>(kind);
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::optional<CopiedHero> CopiedHeroFromText(const std::string& text, FileKind defaultKind, std::string& error)
{
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "the text is not a hero's attributes in JSON";
        return std::nullopt;
    }
    CopiedHero copied;
    HeroRecord& hero = copied.Hero;
    const FieldReader reader{json, error};
    const bool read = std::all_of(HeroCatalogue.begin(), HeroCatalogue.end(), [&](const HeroEntry& entry) {
        return !entry.Rule.Writable || reader.Read(entry, hero);
    });
    if (!read)
        return std::nullopt;
    copied.Kind = defaultKind;
    if (const auto kind = json.find("Kind"); kind != json.end()) {
        int number = 0;
        if (!reader.Number(*kind, "Kind", number, 0, 3))
            return std::nullopt;
        copied.Kind = static_cast<FileKind>(number);
    }
    if (!SkillsWithinEditorRange(copied, error))
        return std::nullopt;
    return copied;
}

} // namespace kesh
