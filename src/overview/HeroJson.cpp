#include "overview/HeroJson.h"

#include <functional>
#include <limits>

#include "game/Artifact.h"
#include "game/Creature.h"
#include "game/Experience.h"
#include "game/HeroLimits.h"
#include "game/SecondarySkill.h"
#include "game/Spell.h"
#include "savegame/HeroEdits.h"

namespace kesh {

namespace {

std::string RangeText(long long low, long long high)
{
    return "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

bool Within(const NumberRule& rule, long long value)
{
    return value >= rule.Low && value <= rule.High;
}

// Reads one whole number within [low, high] from the object, or says why it cannot.
struct FieldReader {
    const Json& Object;
    std::string& Error;

    template <typename T>
    bool Read(const char* key, T& target, long long low, long long high) const
    {
        const auto found = Object.find(key);
        if (found == Object.end())
            return Fail(std::string("the hero has no ") + key);
        return Number(*found, key, target, low, high);
    }

    template <typename T>
    bool Read(const char* key, T& target, HeroField field) const
    {
        return Read(key, target, HeroFieldRule(field).Low, HeroFieldRule(field).High);
    }

    template <typename T, std::size_t N>
    bool ReadAll(const char* key, std::array<T, N>& target, const std::function<bool(long long)>& allowed,
                 const std::string& range) const
    {
        const auto found = Object.find(key);
        if (found == Object.end() || !found->is_array() || found->size() != N)
            return Fail(std::string(key) + " must be a list of " + std::to_string(N) + " numbers");
        for (std::size_t i = 0; i < N; ++i) {
            const std::string name = std::string(key) + "[" + std::to_string(i) + "]";
            const Json& value = (*found)[i];
            if (!value.is_number_integer() || !allowed(value.get<long long>()))
                return Fail(name + " must be " + range);
            target[i] = static_cast<T>(value.get<long long>());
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

// The editor's range holds for the skills as the user would type them; what the copied hero's
// artifacts add on top may take a skill past it, as in the game.
bool SkillsWithinEditorRange(const CopiedHero& copied, std::string& error)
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
        error = std::string(skill.Name) + (skill.Bare == skill.Carried ? "" : " without its artifacts' bonuses")
            + " must be " + RangeText(rule.Low, rule.High);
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
    constexpr long long ByteMax = std::numeric_limits<std::uint8_t>::max();
    const auto creature = [](long long type) { return type == EmptySlot || (type >= 0 && type < static_cast<long long>(CreatureKinds)); };
    const bool read = reader.Read("SpellPoints", hero.SpellPoints, HeroField::SpellPoints)
        && reader.Read("SeaMovement", hero.SeaMovement, HeroField::SeaMovement)
        && reader.Read("LandMovement", hero.LandMovement, HeroField::LandMovement)
        && reader.Read("Experience", hero.Experience, HeroField::Experience)
        && reader.Read("Attack", hero.Attack, 0, ByteMax) && reader.Read("Defense", hero.Defense, 0, ByteMax)
        && reader.Read("SpellPower", hero.SpellPower, 0, ByteMax) && reader.Read("Knowledge", hero.Knowledge, 0, ByteMax)
        && reader.ReadAll("ArmyTypes", hero.ArmyTypes, creature,
                          "a creature from 0 to " + std::to_string(CreatureKinds - 1) + ", or 255 for an empty slot")
        && reader.ReadAll("ArmyCounts", hero.ArmyCounts, [](long long n) { return Within(HeroArmyCountRule, n); },
                          RangeText(HeroArmyCountRule.Low, HeroArmyCountRule.High))
        && reader.ReadAll("SkillLevels", hero.SkillLevels, [](long long n) { return n >= 0 && n < static_cast<long long>(SkillLevelCount); },
                          "a level from 0 to " + std::to_string(SkillLevelCount - 1))
        && reader.ReadAll("Spells", hero.Spells, [](long long n) { return n == 0 || n == 1; }, "0 or 1")
        && reader.ReadAll("Artifacts", hero.Artifacts, [](long long n) { return n >= 0 && n <= 255; },
                          "an artifact id from 0 to 255");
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
