/*
 * Turns texts such as "Heroes[3].Name=5" into checked writes to a game, and describes the fields
 * that can be written. The player, hero and castle catalogues are gathered into one table on first
 * use, which the help, the path keys and the parser share. Parsing follows the path through the
 * game's JSON, reduces it to a pattern with empty brackets, looks that up in the table and checks
 * the value. Applying checks nothing again, so assignments must be parsed against the same game,
 * with its lists unchanged, before they are applied.
 */
#include "cli/Assignment.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>

#include "game/Artifact.h"
#include "game/CastleType.h"
#include "game/SecondarySkill.h"
#include "savegame/FieldEdits.h"
#include "savegame/HeroEdits.h"

namespace kesh::cli {

namespace {

Result CheckArtifact(FileKind kind, std::int64_t value)
{
    // The cast would wrap a value above 255 (256 becomes 0), so this relies on the field's range
    // having been checked first, as ParseAssignment does.
    if (FindArtifactEntry(static_cast<std::uint8_t>(value), IsExpansion(kind)))
        return {};
    Fault fault{Failure::NoSuchArtifact};
    fault.Kind = kind;
    fault.Size = static_cast<std::uint64_t>(value);
    return fault;
}

// The writable fields of one record kind's catalogue that keep takes, under the list's name
// ("Heroes"); store writes one element into the record at the path's first index.
template <const auto& Catalogue, class Store, class Keep>
void AddFields(std::vector<WritableField>& fields, std::string_view list, Store store, Keep keep)
{
    for (const auto& entry : Catalogue) {
        if (!entry.Rule.Writable || !keep(entry))
            continue;
        WritableField field;
        // The pattern is what Resolve builds from a path: empty brackets after the record list,
        // and again after the field when it is a list itself.
        field.Pattern = std::string(list) + "[]." + std::string(entry.Path) + (entry.IsList() ? "[]" : "");
        field.Min = entry.Rule.Min;
        field.Max = entry.Rule.Max;
        field.AlsoAllowed = entry.Rule.AlsoAllowed;
        field.ElementRule = entry.Rule.ElementRule;
        field.WrittenAs = std::string(entry.WrittenAs);
        field.Caption = entry.Caption;
        field.Words = entry.Words;
        field.Elements = entry.Elements;
        field.Count = entry.Count;
        if (entry.Words == ValueWords::Artifacts)
            field.Check = CheckArtifact;
        // The entry is held by reference, which works because the catalogue is a template argument
        // with static lifetime; a catalogue built at run time would leave the reference dangling.
        field.Set = [&entry, store](GameData& game, std::span<const std::size_t> indices, std::int64_t value) {
            // The first index picks the record and the second the element. A field that is no list
            // has one index and uses element 0.
            store(game, entry, indices[0], indices.size() > 1 ? indices[1] : 0, value);
        };
        fields.push_back(std::move(field));
    }
}

void SetPlayerField(GameData& game, const PlayerEntry& entry, std::size_t i, std::size_t element, std::int64_t value)
{
    // Neither index is checked here or in the two functions below; Resolve has already compared
    // them with the lists in the game's JSON.
    SetField(entry, game.Players()[i], element, value);
}

void SetHeroField(GameData& game, const HeroEntry& entry, std::size_t i, std::size_t element, std::int64_t value)
{
    SetField(entry, game.Heroes()[i], element, value);
}

void SetCastleField(GameData& game, const CastleEntry& entry, std::size_t i, std::size_t element, std::int64_t value)
{
    // Castle fields also need the file's kind, unlike those of players and heroes.
    SetField(entry, game.Castles()[i], element, value, game.Kind());
}

std::vector<WritableField> MakeFields()
{
    // The help has always listed the castle's building choice first, in the choice's own order.
    static constexpr std::array<const CastleEntry*, 3> Choice = {
        &CastleFieldEntry("Type"), &CastleFieldEntry("MageGuildLevel"), &CastleFieldEntry("Buildings")};
    // Entries are compared by address, so the three in Choice must be the catalogue's own
    // elements; copies would be listed twice.
    const auto chosen = [](const CastleEntry& entry) { return std::find(Choice.begin(), Choice.end(), &entry) != Choice.end(); };
    const auto any = [](const auto&) { return true; };
    std::vector<WritableField> fields;
    AddFields<PlayerCatalogue>(fields, "Players", SetPlayerField, any);
    AddFields<HeroCatalogue>(fields, "Heroes", SetHeroField, any);
    // AddFields keeps the catalogue's order, so each chosen entry gets a pass of its own to come
    // out in the order of Choice. The last pass adds the remaining castle fields.
    for (const CastleEntry* entry : Choice)
        AddFields<CastleCatalogue>(fields, "Castles", SetCastleField, [entry](const CastleEntry& e) { return &e == entry; });
    AddFields<CastleCatalogue>(fields, "Castles", SetCastleField, [&](const CastleEntry& entry) { return !chosen(entry); });
    return fields;
}

const std::vector<WritableField>& Fields()
{
    // Built once and never changed afterwards, so pointers to its elements stay valid;
    // ParseAssignment hands such pointers out.
    static const std::vector<WritableField> fields = MakeFields();
    return fields;
}

// One step of a path: a field name, with an index when the field is a list.
struct Step {
    std::string_view Name;
    std::optional<std::size_t> Index;
};

bool IsDigits(std::string_view text)
{
    // An empty text is refused explicitly, since all_of is true for it. The cast is needed because
    // isdigit is undefined for negative char values.
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// "Name" or "Name[digits]"; nothing when the step is malformed. An index too large to hold is
// kept as the largest one, which no list reaches.
std::optional<Step> ParseStep(std::string_view text)
{
    // "Heroes[12]" gives the name "Heroes" and index 12. "Heroes[]", "Heroes[1]x" and
    // "Heroes[1][2]" are all malformed, the last because the text between the first bracket and
    // the final one is not all digits.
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
    // On overflow from_chars leaves index at 0, which would silently pick the first element, so
    // the largest value replaces it.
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
    // With a range of 0 to 10 and 255 also allowed, the text reads "0 to 10, or 255".
    if (field.AlsoAllowed) {
        text += ", or ";
        text += std::to_string(*field.AlsoAllowed);
    }
    return text;
}

std::string FieldMeaning(const WritableField& field)
{
    // "Army Slot %1 Count" is "Army Slot Count": the place goes with the space before it, or,
    // at the start, the one after it.
    std::string meaning(field.Caption);
    if (const std::size_t place = meaning.find("%1"); place != std::string::npos) {
        // In "Army Slot %1 Count" the place is at 10, so three characters go from 9 on: the space
        // and "%1". In "%1 Level" they go from 0 on: "%1" and the space after it. A caption of
        // just "%1" becomes empty, which the fallback below covers for secondary skills.
        const std::size_t from = place > 0 ? place - 1 : place;
        meaning.erase(from, std::min<std::size_t>(3, meaning.size() - from));
    }
    if (meaning.empty() && field.Elements == ElementNames::SecondarySkills)
        return "Secondary Skill Level";
    return meaning;
}

namespace {

// "0 Knight, 1 Barbarian, ...": each value with its name.
template <std::size_t N>
std::string Named(const std::array<std::string_view, N>& names)
{
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            text += ", ";
        text += std::to_string(i);
        text += ' ';
        text += names[i];
    }
    return text;
}

std::string Meaning(ValueWords words)
{
    // There is no default case, so a compiler can point out a new enumerator that lacks a text.
    // Plain numbers and list entries give an empty text, and ValuesText then shows the range
    // without a colon.
    switch (words) {
    case ValueWords::Creatures: return "a creature; 255 leaves the slot empty";
    case ValueWords::SkillLevels: return Named(SkillLevelNames);
    case ValueWords::SpellFlags: return "1 in the spell book, 0 not";
    case ValueWords::Artifacts: return "an artifact the game's kind knows; 255 for none";
    case ValueWords::CastleTypes: return Named(CastleTypeNames);
    case ValueWords::MageGuildLevels: return "the guild's level, 0 for none";
    case ValueWords::Buildings: return "a bit for each building the castle's type can have";
    case ValueWords::Numbers:
    case ValueWords::ListEntries: break;
    }
    return {};
}

} // namespace

std::string ValuesText(const WritableField& field)
{
    std::string text = RangeText(field);
    std::string notes = Meaning(field.Words);
    if (field.ElementRule != nullptr) {
        for (std::size_t element = 0; element < field.Count; ++element) {
            const NumberRule rule = field.ElementRule(element);
            // Elements that follow the field's general range need no note. If the range is 0 to
            // 100 and element 0 stops at 50, the note is "[0] holds 0 to 50", with the index as a
            // path writes it.
            if (rule.Low == field.Min && rule.High == field.Max)
                continue;
            if (!notes.empty())
                notes += "; ";
            // Piece by piece, as in RangeText.
            notes += '[';
            notes += std::to_string(element);
            notes += "] holds ";
            notes += std::to_string(rule.Low);
            notes += " to ";
            notes += std::to_string(rule.High);
        }
    }
    if (!notes.empty()) {
        text += ": ";
        text += notes;
    }
    return text;
}

std::string WritableFieldsTable()
{
    const std::string pathHeading = "PATH";
    const std::string meaningHeading = "WHAT IT IS";
    std::size_t pathWidth = pathHeading.size();
    std::size_t meaningWidth = meaningHeading.size();
    // The widths must cover every row before one is written: the row lambda subtracts a text's
    // size from its column's width, and a longer text would wrap that unsigned difference into a
    // huge padding.
    for (const WritableField& field : Fields()) {
        pathWidth = std::max(pathWidth, field.Pattern.size());
        meaningWidth = std::max(meaningWidth, FieldMeaning(field).size());
    }
    const auto row = [&](const std::string& path, const std::string& meaning, const std::string& values) {
        // Two spaces separate the columns: a path of 4 bytes in a column of 10 is followed by 8
        // spaces.
        std::string line = "  " + path + std::string(pathWidth - path.size() + 2, ' ') + meaning;
        line += std::string(meaningWidth - meaning.size() + 2, ' ') + values + '\n';
        return line;
    };
    std::string table = "Writable fields ([] stands for an index):\n";
    table += row(pathHeading, meaningHeading, "VALUES");
    for (const WritableField& field : Fields())
        table += row(field.Pattern, FieldMeaning(field), ValuesText(field));
    return table;
}

std::string Excerpt(std::string_view text)
{
    constexpr std::size_t Shown = 60;
    std::size_t cut = text.size();
    // Texts of up to 80 bytes are shown whole, so the closing note never stands in for just a few
    // bytes.
    if (text.size() > Shown + 20) {
        cut = Shown;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. Stepping back to its first byte
        // keeps the cut from splitting it: a three-byte character that starts at byte 59 moves the
        // cut from 60 to 59.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
    }
    // A control character (a line break in a patch's key, say) would break the message's line.
    std::string excerpt;
    for (const char c : text.substr(0, cut)) {
        const auto byte = static_cast<unsigned char>(c);
        // A line feed is written as \x0A. Bytes from 0x80 up pass unchanged, so UTF-8 text stays
        // readable.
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
    // Paths that differ in leading zeros alone get the same key: "Heroes[007]" and "Heroes[7]"
    // both give "Heroes[7]". One malformed step returns the whole path as given, dropping the part
    // already built.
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
            // ParseStep has accepted the step, so it ends in ']' and everything between the
            // brackets is digits. In "Heroes[007]" that is 11 - 6 - 2 = 3 characters.
            std::string_view digits = text.substr(bracket + 1, text.size() - bracket - 2);
            // The last digit is always left, so "000" becomes "0" and not an empty index.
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

std::string StoredPathKey(std::string_view path)
{
    // Paths to different fields that are written as the same stored field get the same key, as
    // long as they belong to the same record. A path without a dot has no field part to replace.
    const std::string key = PathKey(path);
    const std::size_t dot = key.rfind('.');
    if (dot == std::string::npos)
        return key;
    std::string pattern;
    bool inIndex = false;
    for (const char c : key) {
        // The flag is cleared before ']' is copied and set after '[' is, so both brackets stay and
        // the digits between them go. The result has the form of WritableField::Pattern.
        if (c == ']')
            inIndex = false;
        if (!inIndex)
            pattern += c;
        if (c == '[')
            inIndex = true;
    }
    const auto field = std::find_if(Fields().begin(), Fields().end(), [&](const WritableField& f) { return f.Pattern == pattern; });
    if (field == Fields().end() || field->WrittenAs.empty())
        return key;
    // Everything after the last dot is replaced, a final element index included, while the
    // record's index stays.
    return key.substr(0, dot + 1) + field->WrittenAs;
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
    // The walk starts at the root and goes one step down per name, and one more per index. On
    // failure, pattern and indices may be partly filled, so they are of use to the caller only
    // after success.
    const Json* node = &fields;
    while (true) {
        const std::size_t dot = path.find('.');
        const std::optional<Step> step = ParseStep(path.substr(0, dot));
        if (!step)
            return Fault{Failure::MalformedPath};
        const std::string name(step->Name);
        // The name is the user's text, which may be anything: it is quoted as the text is.
        if (!node->is_object() || !node->contains(name))
            return Named(Failure::UnknownField, Excerpt(name));
        node = &node->at(name);
        pattern += name;
        if (node->is_array()) {
            if (!step->Index)
                return Named(Failure::NeedsIndex, name, node->size() - 1);
            // An index too large to hold ends up here too, as ParseStep turned it into the largest
            // one.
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
    // A path that stops early, such as "Heroes[0]", names a whole record rather than one value.
    if (node->is_structured())
        return Fault{Failure::SeveralFields};
    return {};
}

// Malformed and OutOfRange are kept apart so that "abc" and a number too big for 64 bits are
// refused for different reasons.
enum class Number { Good, Malformed, OutOfRange };

// Why a value is refused: the values the field takes.
Fault OutOfRange(const WritableField& field)
{
    // ParseAssignment uses this for malformed numbers too and then replaces the code, so both
    // refusals carry the allowed values.
    Fault fault{Failure::OutOfRange};
    fault.Low = field.Min;
    fault.High = field.Max;
    fault.Also = field.AlsoAllowed;
    return fault;
}

// A decimal integer with an optional sign and nothing around it.
Number ParseNumber(std::string_view text, std::int64_t& value)
{
    // from_chars takes a minus but no plus, so one leading plus is removed. In "+-5" it stays, as
    // removing it would let the text pass as -5. "++5" and a lone "+" are refused as well.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // This test comes before the overflow test: from_chars reads past all the digits even when
    // they overflow, so an overlong number counts as out of range, but as malformed if anything
    // follows it.
    if (end != last)
        return Number::Malformed;
    if (error == std::errc::result_out_of_range)
        return Number::OutOfRange;
    // An empty text gets this far, as there is nothing left over, and is malformed through the
    // error code.
    return error == std::errc{} ? Number::Good : Number::Malformed;
}

} // namespace

std::span<const WritableField> WritableFields()
{
    return Fields();
}

ResultOf<Assignment> ParseAssignment(std::string_view text, const Json& fields)
{
    Assignment parsed;
    parsed.Text = std::string(text);
    // Faults in the path or the form name the whole assignment as their subject; refuse, further
    // down, names just the path.
    const auto fail = [text](Fault fault) {
        fault.Subject = Excerpt(text);
        return fault;
    };

    // The split is at the first equals sign; a second one becomes part of the value and makes it
    // malformed.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return fail(Fault{Failure::ExpectedAssignment});

    std::string pattern;
    if (const Result path = Resolve(text.substr(0, equals), fields, pattern, parsed.Indices); !path)
        return fail(path.Why());

    const auto field = std::find_if(Fields().begin(), Fields().end(), [&](const WritableField& f) { return f.Pattern == pattern; });
    // The path names a single value in the game's JSON, but no writable field has its pattern.
    if (field == Fields().end())
        return fail(Fault{Failure::ReadOnlyField});
    parsed.Field = &*field;
    // A copy, because an element's own rule may narrow or move the limits, and the table's entry
    // is shared by all assignments.
    WritableField limits = *field;
    if (field->ElementRule != nullptr) {
        // The last index is the element's, as a field with such a rule is a list whose index
        // closes the path.
        const NumberRule rule = field->ElementRule(parsed.Indices.back());
        limits.Min = rule.Low;
        limits.Max = rule.High;
    }

    // A value refused is the field's: the refusal names the path, as a command line names an
    // option whose argument it refuses.
    const auto refuse = [text, equals](Fault fault) {
        fault.Subject = Excerpt(text.substr(0, equals));
        return fault;
    };
    const std::string_view valueText = text.substr(equals + 1);
    std::int64_t value = 0;
    const Number number = ParseNumber(valueText, value);
    // An empty AlsoAllowed is unequal to every number, so then the range alone decides. With 0 to
    // 10 and 255 also allowed, 255 passes and 11 is refused. The state of the number is tested
    // first, since value means nothing when parsing failed.
    if (number != Number::Good || ((value < limits.Min || value > limits.Max) && value != limits.AlsoAllowed)) {
        Fault fault = OutOfRange(limits);
        fault.Code = number == Number::Malformed ? Failure::MalformedNumber : Failure::OutOfRange;
        fault.Name = Excerpt(valueText);
        return refuse(fault);
    }
    // The field's own check runs after the range test and may count on it. The file's kind is
    // taken from the JSON, so the parser needs no GameData.
    if (field->Check) {
        const auto kind = static_cast<FileKind>(fields.value("Kind", static_cast<int>(FileKind::None)));
        if (const Result fits = field->Check(kind, value); !fits)
            return refuse(fits.Why());
    }
    parsed.Value = value;
    return parsed;
}

ResultOf<std::vector<Assignment>> ParseAssignments(const GameData& game, std::span<const std::string> texts)
{
    // One snapshot serves all texts, so each is checked against the game as it was before any of
    // them is applied. The first bad text ends the run with its fault, and no list is returned
    // that could be applied in part.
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
    // Kept by hero position; the assignments change fields and do not add or remove heroes, so the
    // positions still match in the last loop.
    for (const HeroRecord& hero : game.Heroes())
        worn.push_back(hero.Artifacts);

    // Assignments run in the order given, so of two for the same field the later one wins.
    for (const Assignment& assignment : assignments)
        assignment.Field->Set(game, assignment.Indices, assignment.Value);

    for (std::size_t i = 0; i < worn.size(); ++i) {
        HeroRecord& hero = game.Heroes()[i];
        // The new artifacts are copied out before the old ones go back into the record.
        // SetArtifacts then sees the change from old to new as one step, however many slots were
        // assigned.
        const ArtifactSlots chosen = hero.Artifacts;
        hero.Artifacts = worn[i];
        SetArtifacts(hero, chosen, game.Kind());
    }
}

} // namespace kesh::cli
