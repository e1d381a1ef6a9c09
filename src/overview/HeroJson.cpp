#include "overview/HeroJson.h"

#include <limits>
#include <optional>

#include "game/Artifact.h"
#include "game/Creature.h"
#include "game/Experience.h"
#include "game/HeroLimits.h"
#include "game/SecondarySkill.h"
#include "game/Spell.h"
#include "savegame/HeroEdits.h"

namespace kesh {

namespace {

// The skills the hero has, by name, each with its level's name.
Json SkillNamesToJson(const HeroRecord& hero)
{
    Json skills = Json::object();
    for (std::size_t skill = 0; skill < SecondarySkillCount; ++skill) {
        const std::uint8_t level = hero.SkillLevels[skill];
        if (level == 0)
            continue;
        skills[std::string(SecondarySkillNames[skill])] =
            level < SkillLevelCount ? std::string(SkillLevelNames[level]) : "Unknown level " + std::to_string(level);
    }
    return skills;
}

Json SpellNamesToJson(const HeroRecord& hero)
{
    Json spells = Json::array();
    for (const SpellInfo& spell : Spells) {
        if (HasSpell(hero.Spells[spell.Id]))
            spells.push_back(spell.Name);
    }
    return spells;
}

// Slot by slot: the artifact's name, null for an empty slot.
Json ArtifactNamesToJson(const HeroRecord& hero, FileKind kind)
{
    Json artifacts = Json::array();
    for (const std::uint8_t id : hero.Artifacts) {
        if (id == NoArtifact)
            artifacts.push_back(nullptr);
        else
            artifacts.push_back(ArtifactName(id, IsExpansion(kind)));
    }
    return artifacts;
}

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

// The values a list's entries may take.
struct Entries {
    Failure Code;
    long long Low;
    long long High;
    std::optional<long long> Also;

    bool Allow(long long value) const { return (value >= Low && value <= High) || value == Also; }
};

bool Within(const NumberRule& rule, long long value)
{
    return value >= rule.Low && value <= rule.High;
}

// Reads one whole number within [low, high] from the object, or says why it cannot.
struct FieldReader {
    const Json& Object;
    Fault& Error;

    template <typename T>
    bool Read(const char* key, T& target, long long low, long long high) const
    {
        const auto found = Object.find(key);
        if (found == Object.end()) {
            Fault missing{Failure::HeroFieldMissing};
            missing.Name = key;
            return Fail(std::move(missing));
        }
        return Number(*found, key, target, low, high);
    }

    template <typename T>
    bool Read(const char* key, T& target, HeroField field) const
    {
        return Read(key, target, HeroFieldRule(field).Low, HeroFieldRule(field).High);
    }

    template <typename T, std::size_t N>
    bool ReadAll(const char* key, std::array<T, N>& target, const Entries& entries) const
    {
        const auto found = Object.find(key);
        if (found == Object.end() || !found->is_array() || found->size() != N) {
            Fault wrongSize{Failure::HeroListOfWrongSize};
            wrongSize.Name = key;
            wrongSize.Size = N;
            return Fail(std::move(wrongSize));
        }
        for (std::size_t i = 0; i < N; ++i) {
            const std::string name = std::string(key) + "[" + std::to_string(i) + "]";
            const Json& value = (*found)[i];
            if (!value.is_number_integer() || !entries.Allow(value.get<long long>()))
                return Fail(OutOfRange(entries.Code, name, entries.Low, entries.High, entries.Also));
            target[i] = static_cast<T>(value.get<long long>());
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

// The editor's range holds for the skills as the user would type them; what the copied hero's
// artifacts add on top may take a skill past it, as in the game.
Result SkillsWithinEditorRange(const CopiedHero& copied)
{
    const PrimarySkills carried = PrimarySkillsOf(copied.Hero);
    const PrimarySkills bare = SkillsWithoutArtifacts(copied);
    const struct {
        const char* Name;
        std::uint8_t Carried;
        std::uint8_t Bare;
        HeroField Field;
    } skills[] = {
        {"Attack", carried.Attack, bare.Attack, HeroField::Attack},
        {"Defense", carried.Defense, bare.Defense, HeroField::Defense},
        {"SpellPower", carried.SpellPower, bare.SpellPower, HeroField::SpellPower},
        {"Knowledge", carried.Knowledge, bare.Knowledge, HeroField::Knowledge},
    };
    for (const auto& skill : skills) {
        const NumberRule& rule = HeroFieldRule(skill.Field);
        if (Within(rule, skill.Bare))
            continue;
        return OutOfRange(skill.Bare == skill.Carried ? Failure::HeroNumberOutOfRange : Failure::HeroSkillWithoutBonusesOutOfRange,
                          skill.Name, rule.Low, rule.High);
    }
    return {};
}

} // namespace

Json HeroToJson(const HeroRecord& hero, FileKind kind)
{
    return Json{
        {"FileOffset", hero.FileOffset},
        {"Index", hero.Index},
        {"Owner", Utf8FromLatin1(hero.Owner)},
        {"SpellPoints", hero.SpellPoints},
        {"Name", Utf8FromLatin1(TextOf(hero.Name))},
        {"SeaMovement", hero.SeaMovement},
        {"LandMovement", hero.LandMovement},
        {"Experience", hero.Experience},
        {"Level", LevelForExperience(hero.Experience)},
        {"Attack", hero.Attack},
        {"Defense", hero.Defense},
        {"SpellPower", hero.SpellPower},
        {"Knowledge", hero.Knowledge},
        {"ArmyTypes", hero.ArmyTypes},
        {"ArmyCounts", hero.ArmyCounts},
        {"SkillLevels", hero.SkillLevels},
        {"SkillOrder", hero.SkillOrder},
        {"SkillCount", hero.SkillCount},
        {"SkillNames", SkillNamesToJson(hero)},
        {"Spells", hero.Spells},
        {"SpellNames", SpellNamesToJson(hero)},
        {"Artifacts", hero.Artifacts},
        {"ArtifactNames", ArtifactNamesToJson(hero, kind)},
    };
}

std::string CopiedHeroText(const HeroRecord& hero, FileKind kind)
{
    Json json = HeroToJson(hero, kind);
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
    constexpr long long ByteMax = std::numeric_limits<std::uint8_t>::max();
    const bool read = reader.Read("SpellPoints", hero.SpellPoints, HeroField::SpellPoints)
        && reader.Read("SeaMovement", hero.SeaMovement, HeroField::SeaMovement)
        && reader.Read("LandMovement", hero.LandMovement, HeroField::LandMovement)
        && reader.Read("Experience", hero.Experience, HeroField::Experience)
        && reader.Read("Attack", hero.Attack, 0, ByteMax) && reader.Read("Defense", hero.Defense, 0, ByteMax)
        && reader.Read("SpellPower", hero.SpellPower, 0, ByteMax) && reader.Read("Knowledge", hero.Knowledge, 0, ByteMax)
        && reader.ReadAll("ArmyTypes", hero.ArmyTypes,
                          Entries{Failure::HeroCreatureOutOfRange, 0, static_cast<long long>(CreatureKinds) - 1, EmptySlot})
        && reader.ReadAll("ArmyCounts", hero.ArmyCounts,
                          Entries{Failure::HeroNumberOutOfRange, HeroArmyCountRule.Low, HeroArmyCountRule.High, std::nullopt})
        && reader.ReadAll("SkillLevels", hero.SkillLevels,
                          Entries{Failure::HeroSkillLevelOutOfRange, 0, static_cast<long long>(SkillLevelCount) - 1, std::nullopt})
        && reader.ReadAll("Spells", hero.Spells, Entries{Failure::HeroSpellNotZeroOrOne, 0, 1, std::nullopt})
        && reader.ReadAll("Artifacts", hero.Artifacts, Entries{Failure::HeroArtifactOutOfRange, 0, 255, std::nullopt});
    if (!read)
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
    return copied;
}

} // namespace kesh
