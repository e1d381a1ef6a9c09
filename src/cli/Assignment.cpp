#include "cli/Assignment.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <type_traits>

#include "game/Artifact.h"
#include "game/CastleBuildings.h"
#include "game/CastleLimits.h"
#include "game/Creature.h"
#include "game/HeroLimits.h"
#include "game/MemberField.h"
#include "game/Resource.h"
#include "savegame/CastleEdits.h"
#include "savegame/HeroEdits.h"
#include "savegame/Records.h"

namespace kesh::cli {

namespace {

template <Resource Kind>
void SetResource(GameData& game, std::span<const std::size_t> indices, std::int64_t value)
{
    game.Players()[indices[0]].Resources[Kind] = static_cast<std::int32_t>(value);
}

template <auto Member>
void SetHero(GameData& game, std::span<const std::size_t> indices, std::int64_t value)
{
    WriteMember<Member>(game.Heroes()[indices[0]], value);
}

template <auto Member>
void SetHeroSlot(GameData& game, std::span<const std::size_t> indices, std::int64_t value)
{
    auto& slots = game.Heroes()[indices[0]].*Member;
    using Value = std::remove_cvref_t<decltype(slots[0])>;
    slots[indices[1]] = static_cast<Value>(value);
}

// A skill's level, with every skill's order number and the count given again as the skills
// dialog gives them.
void SetSkillLevel(GameData& game, std::span<const std::size_t> indices, std::int64_t value)
{
    HeroRecord& hero = game.Heroes()[indices[0]];
    SkillLevels levels = hero.SkillLevels;
    levels[indices[1]] = static_cast<std::uint8_t>(value);
    SetSkillLevels(hero, levels);
}

void SetSpell(GameData& game, std::span<const std::size_t> indices, std::int64_t value)
{
    game.Heroes()[indices[0]].Spells[indices[1]] = static_cast<std::uint8_t>(value);
}

// An artifact slot alone; ApplyAssignments changes the primary skills once all slots are set.
void SetArtifact(GameData& game, std::span<const std::size_t> indices, std::int64_t value)
{
    game.Heroes()[indices[0]].Artifacts[indices[1]] = static_cast<std::uint8_t>(value);
}

Result CheckArtifact(FileKind kind, std::int64_t value)
{
    if (FindArtifactEntry(static_cast<std::uint8_t>(value), IsExpansion(kind)))
        return {};
    Fault fault{Failure::NoSuchArtifact};
    fault.Kind = kind;
    fault.Size = static_cast<std::uint64_t>(value);
    return fault;
}

// A row for a field of type T: any value that T holds.
template <typename T>
constexpr WritableField Field(std::string_view pattern, FieldSetter set)
{
    return {pattern, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), set};
}

// A row for a field of the hero editor: the values it accepts.
constexpr WritableField EditorField(std::string_view pattern, const NumberRule& rule, FieldSetter set)
{
    return {pattern, rule.Low, rule.High, set};
}

// A creature of the catalogue, or an empty slot.
constexpr WritableField ArmyTypeField(std::string_view pattern, FieldSetter set)
{
    return {pattern, 0, CreatureKinds - 1, set, EmptySlot};
}

// The castle's type, guild level and buildings change as the castle editor's OK changes them:
// the boxes that the type lacks lose their buildings, the guild bit follows the guild level, the
// bits no box shows stay, and the guild slots follow. A value the castle already holds writes
// nothing.
template <class Choose>
void ChooseBuildings(GameData& game, std::span<const std::size_t> indices, Choose choose)
{
    CastleRecord& castle = game.Castles()[indices[0]];
    BuildingChoice choice = BuildingChoiceOf(castle);
    choose(choice);
    SetBuildingChoice(castle, choice, game.Kind());
}

void SetCastleType(GameData& game, std::span<const std::size_t> indices, std::int64_t value)
{
    ChooseBuildings(game, indices, [value](BuildingChoice& choice) { choice.Type = static_cast<CastleType>(value); });
}

void SetMageGuildLevel(GameData& game, std::span<const std::size_t> indices, std::int64_t value)
{
    ChooseBuildings(game, indices, [value](BuildingChoice& choice) { choice.MageGuildLevel = static_cast<std::uint8_t>(value); });
}

// Only the bits of the boxes that the castle shows are taken from the value.
void SetCastleBuildings(GameData& game, std::span<const std::size_t> indices, std::int64_t value)
{
    ChooseBuildings(game, indices, [value](BuildingChoice& choice) { choice.Checks = SplitBuildings(static_cast<std::uint32_t>(value)); });
}

void SetCastleArmyType(GameData& game, std::span<const std::size_t> indices, std::int64_t value)
{
    game.Castles()[indices[0]].ArmyTypes[indices[1]] = static_cast<std::uint8_t>(value);
}

void SetCastleArmyCount(GameData& game, std::span<const std::size_t> indices, std::int64_t value)
{
    game.Castles()[indices[0]].ArmyCounts[indices[1]] = static_cast<std::int16_t>(value);
}

NumberRule GarrisonSlotRule(std::span<const std::size_t> indices)
{
    return GarrisonCountRules[indices[1]];
}

constexpr std::array Fields = {
    Field<std::int32_t>("Players[].Resources.Wood", SetResource<Resource::Wood>),
    Field<std::int32_t>("Players[].Resources.Mercury", SetResource<Resource::Mercury>),
    Field<std::int32_t>("Players[].Resources.Ore", SetResource<Resource::Ore>),
    Field<std::int32_t>("Players[].Resources.Sulfur", SetResource<Resource::Sulfur>),
    Field<std::int32_t>("Players[].Resources.Crystal", SetResource<Resource::Crystal>),
    Field<std::int32_t>("Players[].Resources.Gems", SetResource<Resource::Gems>),
    Field<std::int32_t>("Players[].Resources.Gold", SetResource<Resource::Gold>),
    EditorField("Heroes[].SpellPoints", HeroFieldRule(HeroField::SpellPoints), SetHero<&HeroRecord::SpellPoints>),
    EditorField("Heroes[].SeaMovement", HeroFieldRule(HeroField::SeaMovement), SetHero<&HeroRecord::SeaMovement>),
    EditorField("Heroes[].LandMovement", HeroFieldRule(HeroField::LandMovement), SetHero<&HeroRecord::LandMovement>),
    EditorField("Heroes[].Experience", HeroFieldRule(HeroField::Experience), SetHero<&HeroRecord::Experience>),
    EditorField("Heroes[].Attack", HeroFieldRule(HeroField::Attack), SetHero<&HeroRecord::Attack>),
    EditorField("Heroes[].Defense", HeroFieldRule(HeroField::Defense), SetHero<&HeroRecord::Defense>),
    EditorField("Heroes[].SpellPower", HeroFieldRule(HeroField::SpellPower), SetHero<&HeroRecord::SpellPower>),
    EditorField("Heroes[].Knowledge", HeroFieldRule(HeroField::Knowledge), SetHero<&HeroRecord::Knowledge>),
    ArmyTypeField("Heroes[].ArmyTypes[]", SetHeroSlot<&HeroRecord::ArmyTypes>),
    EditorField("Heroes[].ArmyCounts[]", HeroArmyCountRule, SetHeroSlot<&HeroRecord::ArmyCounts>),
    WritableField{"Heroes[].SkillLevels[]", 0, 3, SetSkillLevel},
    WritableField{"Heroes[].Spells[]", 0, 1, SetSpell},
    WritableField{"Heroes[].Artifacts[]", 0, 255, SetArtifact, std::nullopt, CheckArtifact},
    WritableField{"Castles[].Type", 0, static_cast<std::int64_t>(CastleTypeCount) - 1, SetCastleType},
    WritableField{"Castles[].MageGuildLevel", 0, static_cast<std::int64_t>(MageGuildLevelCount) - 1,
                  SetMageGuildLevel},
    Field<std::uint32_t>("Castles[].Buildings", SetCastleBuildings),
    ArmyTypeField("Castles[].ArmyTypes[]", SetCastleArmyType),
    WritableField{"Castles[].ArmyCounts[]", GarrisonCountRule.Low, GarrisonCountRule.High, SetCastleArmyCount, std::nullopt,
                  nullptr, GarrisonSlotRule},
};

// One step of a path: a field name, with an index when the field is a list.
struct Step {
    std::string_view Name;
    std::optional<std::size_t> Index;
};

bool IsDigits(std::string_view text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// "Name" or "Name[digits]"; nothing when the step is malformed. An index too large to hold is
// kept as the largest one, which no list reaches.
std::optional<Step> ParseStep(std::string_view text)
{
    const std::size_t bracket = text.find('[');
    Step step{text.substr(0, bracket), std::nullopt};
    if (step.Name.empty()
        || !std::all_of(step.Name.begin(), step.Name.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }))
        return std::nullopt;
    if (bracket == std::string_view::npos)
        return step;
    const std::string_view rest = text.substr(bracket + 1);
    if (rest.empty() || rest.back() != ']')
        return std::nullopt;
    const std::string_view digits = rest.substr(0, rest.size() - 1);
    if (!IsDigits(digits))
        return std::nullopt;
    std::size_t index = 0;
    const bool fits = std::from_chars(digits.data(), digits.data() + digits.size(), index).ec == std::errc{};
    step.Index = fits ? index : std::numeric_limits<std::size_t>::max();
    return step;
}

} // namespace

std::string RangeText(const WritableField& field)
{
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain of + here.
    std::string text = std::to_string(field.Min);
    text += " to ";
    text += std::to_string(field.Max);
    if (field.AlsoAllowed) {
        text += ", or ";
        text += std::to_string(*field.AlsoAllowed);
    }
    return text;
}

std::string WritableFieldsSummary()
{
    std::string summary;
    for (const WritableField& field : Fields) {
        if (!summary.empty())
            summary += ", ";
        summary += field.Pattern;
        summary += " (";
        summary += RangeText(field);
        summary += ')';
    }
    return summary;
}

std::string Excerpt(std::string_view text)
{
    constexpr std::size_t Shown = 60;
    std::size_t cut = text.size();
    if (text.size() > Shown + 20) {
        cut = Shown;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
    }
    // A control character (a line break in a patch's key, say) would break the message's line.
    std::string excerpt;
    for (const char c : text.substr(0, cut)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr std::string_view Hex = "0123456789ABCDEF";
            excerpt += "\\x";
            excerpt += Hex[byte >> 4];
            excerpt += Hex[byte & 15];
        } else {
            excerpt += c;
        }
    }
    if (cut < text.size())
        excerpt += "... (" + std::to_string(text.size()) + " bytes in all)";
    return excerpt;
}

std::string PathKey(std::string_view path)
{
    std::string key;
    for (std::string_view rest = path;;) {
        const std::size_t dot = rest.find('.');
        const std::string_view text = rest.substr(0, dot);
        if (!ParseStep(text))
            return std::string(path);
        // The digits as written, without their leading zeros: an index too large to hold stays
        // itself.
        const std::size_t bracket = text.find('[');
        key += text.substr(0, bracket);
        if (bracket != std::string_view::npos) {
            std::string_view digits = text.substr(bracket + 1, text.size() - bracket - 2);
            while (digits.size() > 1 && digits.front() == '0')
                digits.remove_prefix(1);
            key += '[';
            key += digits;
            key += ']';
        }
        if (dot == std::string_view::npos)
            return key;
        key += '.';
        rest.remove_prefix(dot + 1);
    }
}

namespace {

// A failure of the path's field name.
Fault Named(Failure code, std::string name, std::uint64_t limit = 0)
{
    Fault fault{code};
    fault.Name = std::move(name);
    fault.Limit = limit;
    return fault;
}

// Follows the path through the fields, collecting its indices and its pattern; fails with the
// reason when the path names no single field.
Result Resolve(std::string_view path, const Json& fields, std::string& pattern, std::vector<std::size_t>& indices)
{
    const Json* node = &fields;
    while (true) {
        const std::size_t dot = path.find('.');
        const std::optional<Step> step = ParseStep(path.substr(0, dot));
        if (!step)
            return Fault{Failure::MalformedPath};
        const std::string name(step->Name);
        if (!node->is_object() || !node->contains(name))
            return Named(Failure::UnknownField, name);
        node = &node->at(name);
        pattern += name;
        if (node->is_array()) {
            if (!step->Index)
                return Named(Failure::NeedsIndex, name, node->size() - 1);
            if (*step->Index >= node->size())
                return Named(Failure::IndexOutOfRange, name, node->size() - 1);
            node = &node->at(*step->Index);
            pattern += "[]";
            indices.push_back(*step->Index);
        } else if (step->Index) {
            return Named(Failure::NotAList, name);
        }
        if (dot == std::string_view::npos)
            break;
        path.remove_prefix(dot + 1);
        pattern += '.';
    }
    if (node->is_structured())
        return Fault{Failure::SeveralFields};
    return {};
}

enum class Number { Good, Malformed, OutOfRange };

// Why a well-formed number is refused: the values the field takes.
Fault OutOfRange(const WritableField& field)
{
    Fault fault{Failure::OutOfRange};
    fault.Low = field.Min;
    fault.High = field.Max;
    fault.Also = field.AlsoAllowed;
    return fault;
}

// A decimal integer with an optional sign and nothing around it.
Number ParseNumber(std::string_view text, std::int64_t& value)
{
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (end != last)
        return Number::Malformed;
    if (error == std::errc::result_out_of_range)
        return Number::OutOfRange;
    return error == std::errc{} ? Number::Good : Number::Malformed;
}

} // namespace

std::span<const WritableField> WritableFields()
{
    return Fields;
}

ResultOf<Assignment> ParseAssignment(std::string_view text, const Json& fields)
{
    Assignment parsed;
    parsed.Text = std::string(text);
    const auto fail = [text](Fault fault) {
        fault.Subject = Excerpt(text);
        return fault;
    };

    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return fail(Fault{Failure::ExpectedAssignment});

    std::string pattern;
    if (const Result path = Resolve(text.substr(0, equals), fields, pattern, parsed.Indices); !path)
        return fail(path.Why());

    const auto field = std::find_if(Fields.begin(), Fields.end(), [&](const WritableField& f) { return f.Pattern == pattern; });
    if (field == Fields.end())
        return fail(Fault{Failure::ReadOnlyField});
    parsed.Field = &*field;
    WritableField limits = *field;
    if (field->RuleFor != nullptr) {
        const NumberRule rule = field->RuleFor(parsed.Indices);
        limits.Min = rule.Low;
        limits.Max = rule.High;
    }

    const std::string_view valueText = text.substr(equals + 1);
    std::int64_t value = 0;
    const Number number = ParseNumber(valueText, value);
    if (number == Number::Malformed)
        return fail(Named(Failure::MalformedNumber, Excerpt(valueText)));
    const bool inRange = number == Number::Good && value >= limits.Min && value <= limits.Max;
    if (!inRange && !(number == Number::Good && value == limits.AlsoAllowed))
        return fail(OutOfRange(limits));
    if (field->Check) {
        const auto kind = static_cast<FileKind>(fields.value("Kind", static_cast<int>(FileKind::None)));
        if (const Result fits = field->Check(kind, value); !fits)
            return fail(fits.Why());
    }
    parsed.Value = value;
    return parsed;
}

ResultOf<std::vector<Assignment>> ParseAssignments(const GameData& game, std::span<const std::string> texts)
{
    const Json fields = GameToJson(game);
    std::vector<Assignment> assignments;
    for (const std::string& text : texts) {
        ResultOf<Assignment> parsed = ParseAssignment(text, fields);
        if (!parsed)
            return Result(std::move(parsed));
        assignments.push_back(std::move(parsed.Value()));
    }
    return assignments;
}

void ApplyAssignments(GameData& game, std::span<const Assignment> assignments)
{
    // The artifacts of one run count together, as the artifacts dialog's fourteen slots do, so
    // that moving an artifact between slots changes no primary skill.
    std::vector<ArtifactSlots> worn;
    for (const HeroRecord& hero : game.Heroes())
        worn.push_back(hero.Artifacts);

    for (const Assignment& assignment : assignments)
        assignment.Field->Set(game, assignment.Indices, assignment.Value);

    for (std::size_t i = 0; i < worn.size(); ++i) {
        HeroRecord& hero = game.Heroes()[i];
        const ArtifactSlots chosen = hero.Artifacts;
        hero.Artifacts = worn[i];
        SetArtifacts(hero, chosen, game.Kind());
    }
    if (!assignments.empty())
        game.SetDirty();
}

} // namespace kesh::cli
