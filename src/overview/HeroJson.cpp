#include "overview/HeroJson.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "game/Artifact.h"
#include "savegame/HeroCatalogue.h"
#include "savegame/HeroEdits.h"

namespace kesh {

namespace {

// The field's value is not one of Low to High (and not Also): the failure names the field.
Fault OutOfRange(Failure code, std::string name, long long low, long long high, std::optional<long long> also = std::nullopt)
{
    Fault fault{code};
    fault.Name = std::move(name);
    fault.Low = low;
    fault.High = high;
    fault.Also = also;
    return fault;
}

// How a refused value of the field is told, by the words its values have.
Failure OutOfRangeCode(const HeroEntry& entry)
{
    switch (entry.Words) {
    case ValueWords::Creatures:
        return Failure::HeroCreatureOutOfRange;
    case ValueWords::SkillLevels:
        return Failure::HeroSkillLevelOutOfRange;
    case ValueWords::SpellFlags:
        return Failure::HeroSpellNotZeroOrOne;
    case ValueWords::Artifacts:
        return Failure::HeroArtifactOutOfRange;
    default:
        return Failure::HeroNumberOutOfRange;
    }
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
    Fault& Error;

    bool Read(const HeroEntry& entry, HeroRecord& hero) const
    {
        const std::string key(entry.Path);
        const long long low = entry.Rule.Min;
        const long long high = TakesAnyByte(entry) ? std::numeric_limits<std::uint8_t>::max() : entry.Rule.Max;
        const auto allowed = [&](long long value) { return (value >= low && value <= high) || value == entry.Rule.AlsoAllowed; };
        const auto refused = [&](std::string name) {
            return Fail(OutOfRange(OutOfRangeCode(entry), std::move(name), low, high, entry.Rule.AlsoAllowed));
        };
        const auto found = Object.find(key);
        if (!entry.IsList()) {
            if (found == Object.end()) {
                Fault missing{Failure::HeroFieldMissing};
                missing.Name = key;
                return Fail(std::move(missing));
            }
            if (!found->is_number_integer() || !allowed(found->get<long long>()))
                return refused(key);
            entry.Write(hero, 0, found->get<long long>());
            return true;
        }
        if (found == Object.end() || !found->is_array() || found->size() != entry.Count) {
            Fault wrongSize{Failure::HeroListOfWrongSize};
            wrongSize.Name = key;
            wrongSize.Size = entry.Count;
            return Fail(std::move(wrongSize));
        }
        for (std::size_t i = 0; i < entry.Count; ++i) {
            const Json& value = (*found)[i];
            if (!value.is_number_integer() || !allowed(value.get<long long>()))
                return refused(key + "[" + std::to_string(i) + "]");
            entry.Write(hero, i, value.get<long long>());
        }
        return true;
    }

    // Each worked-out field the text gives must be what its stored field works out to: a changed
    // Level alone would be lost, so the refusal points to the field that is pasted.
    bool WorkedOutAgree(const HeroRecord& hero) const
    {
        for (const HeroEntry& entry : HeroCatalogue) {
            if (entry.Use != FieldUse::WorkedOut)
                continue;
            const auto found = Object.find(std::string(entry.Path));
            if (found == Object.end())
                continue;
            if (!found->is_number_integer() || found->get<long long>() < entry.Rule.Min || found->get<long long>() > entry.Rule.Max)
                return Fail(OutOfRange(Failure::HeroNumberOutOfRange, std::string(entry.Path), entry.Rule.Min, entry.Rule.Max));
            if (found->get<long long>() == entry.Read(hero, 0))
                continue;
            Fault disagrees{Failure::HeroWorkedOutDisagrees};
            disagrees.Name = std::string(entry.Path);
            disagrees.Subject = std::string(entry.WrittenAs);
            disagrees.Low = found->get<long long>();
            disagrees.High = entry.Read(hero, 0);
            return Fail(std::move(disagrees));
        }
        return true;
    }

    template <typename T>
    bool Number(const Json& value, const std::string& name, T& target, long long low, long long high) const
    {
        if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high)
            return Fail(OutOfRange(Failure::HeroNumberOutOfRange, name, low, high));
        target = static_cast<T>(value.get<long long>());
        return true;
    }

    bool Fail(Fault fault) const
    {
        Error = std::move(fault);
        return false;
    }
};

Result SkillsWithinEditorRange(const CopiedHero& copied)
{
    const PrimarySkills carried = PrimarySkillsOf(copied.Hero);
    const PrimarySkills bare = SkillsWithoutArtifacts(copied);
    for (const BonusSkill& skill : BonusSkills) {
        const FieldRule& rule = skill.Entry->Rule;
        const std::uint8_t value = bare.*skill.Skill;
        if (value >= rule.Min && value <= rule.Max)
            continue;
        return OutOfRange(value == carried.*skill.Skill ? Failure::HeroNumberOutOfRange : Failure::HeroSkillWithoutBonusesOutOfRange,
                          std::string(skill.Entry->Path), rule.Min, rule.Max);
    }
    return {};
}

} // namespace

std::string CopiedHeroText(const HeroRecord& hero, FileKind kind, CodePage page)
{
    Json json = HeroToJson(hero, kind, page);
    json["Kind"] = static_cast<int>(kind);
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

ResultOf<CopiedHero> CopiedHeroFromText(const std::string& text, FileKind defaultKind)
{
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return Fault{Failure::NotHeroText};
    CopiedHero copied;
    HeroRecord& hero = copied.Hero;
    Fault error;
    const FieldReader reader{json, error};
    // A field worked out from another (Level) is no attribute of its own: what the text gives for
    // it is checked once the field it comes from is read.
    const bool read = std::all_of(HeroCatalogue.begin(), HeroCatalogue.end(), [&](const HeroEntry& entry) {
        return !entry.Rule.Writable || entry.Use == FieldUse::WorkedOut || reader.Read(entry, hero);
    });
    if (!read || !reader.WorkedOutAgree(hero))
        return error;
    copied.Kind = defaultKind;
    if (const auto kind = json.find("Kind"); kind != json.end()) {
        int number = 0;
        if (!reader.Number(*kind, "Kind", number, 0, 3))
            return error;
        copied.Kind = static_cast<FileKind>(number);
    }
    if (Result within = SkillsWithinEditorRange(copied); !within)
        return within;
    if (const auto name = json.find("Name"); name != json.end() && name->is_string())
        copied.Name = name->get<std::string>();
    return copied;
}

} // namespace kesh
