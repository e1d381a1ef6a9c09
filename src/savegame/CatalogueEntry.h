#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/NumberText.h"
#include "game/TranslationMark.h"

namespace kesh {

// One field of a player, hero or castle record as every listing of fields knows it: dump, diff,
// set, Review Changes, the editors' change check, the hero editor's fields, the overview, Set for
// Selected and Paste Attributes. A record kind's catalogue lists its fields in record order, which
// is the order dump, diff and Paste Attributes read them in.

// Which listings a field takes part in.
enum class FieldUse : std::uint8_t {
    // Where the record lies (FileOffset, Index) or what is counted from another field
    // (HeroCount): dumped and compared by the editors' change check; no field of its own in the
    // file.
    Place,
    // Who lists the record, or the player's name from the header: dumped only.
    Listing,
    // A field of the record's block: dumped, compared, and listed by diff and Review Changes.
    Stored,
    // Stored, but worked out by the castle editor from the guild level rather than chosen: the
    // change check leaves it out.
    StoredWorkedOut,
    // Not stored but worked out from the stored field WrittenAs (a hero's level from its
    // experience): dumped, and written only as that field, so diff, Review Changes and the change
    // check see that field's change alone.
    WorkedOut,
};

// What a field's values mean, which decides how they read in words and, for set, which of them
// a game can hold beyond the range.
enum class ValueWords : std::uint8_t {
    Numbers,
    // A creature of the catalogue, 255 an empty slot.
    Creatures,
    SkillLevels,
    // 1 for a spell in the book, 0 for one not in it.
    SpellFlags,
    // An artifact of the kind's catalogue, 255 an empty slot.
    Artifacts,
    CastleTypes,
    MageGuildLevels,
    // One bit per building.
    Buildings,
    // A position in the game's hero or castle list, 255 for none.
    ListEntries,
};

// What stands for %1 in the caption of a list's element.
enum class ElementNames : std::uint8_t {
    // Slot 1 for element 0.
    Slots,
    SecondarySkills,
    // The spell whose id the element is.
    Spells,
};

// How set and Set for Selected change the field: by itself, or as the editor that owns it
// changes it together with the fields that follow from it.
enum class SetRoute : std::uint8_t {
    Plain,
    // The skills' order numbers and count follow the levels.
    SkillArrangement,
    // Type, guild level and buildings change through the castle editor's building choice.
    BuildingChoice,
};

// The values set and the editors accept. A field without a rule is read only.
struct FieldRule {
    bool Writable = false;
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    // One more value beside Min to Max: the empty slot.
    std::optional<std::int64_t> AlsoAllowed = std::nullopt;
    // Where an element's rule differs from Min to Max (a castle's first garrison slot).
    NumberRule (*ElementRule)(std::size_t element) = nullptr;
    // The width the editors read a typed value in before they check the range.
    NumberKind Kind = NumberKind::Signed32;

    // The rule as the editors check a typed value: a range that fits in 32 bits.
    constexpr NumberRule Typed() const { return {Kind, static_cast<std::int32_t>(Min), static_cast<std::int32_t>(Max)}; }
};

constexpr FieldRule RangeRule(std::int64_t min, std::int64_t max)
{
    return {true, min, max};
}

constexpr FieldRule RangeRule(const NumberRule& rule)
{
    return {true, rule.Low, rule.High, std::nullopt, nullptr, rule.Kind};
}

template <class Record>
struct CatalogueEntry {
    // The field within its record as kesh-cli's paths and dump name it: "Attack", "ArmyCounts",
    // "Resources.Gold".
    std::string_view Path;
    // The words the editors and Review Changes show; %1 stands for a list's element.
    std::string_view Caption;
    FieldUse Use;
    // The list's length; 0 for a single value.
    std::size_t Count;
    // A number field's element (0 for a single value) as a number, or a text field's text up to
    // its terminating NUL; the other pair is null.
    std::int64_t (*Read)(const Record&, std::size_t element);
    void (*Write)(Record&, std::size_t element, std::int64_t value);
    std::string (*Text)(const Record&);
    void (*WriteText)(Record&, std::string_view text);
    FieldRule Rule{};
    ValueWords Words = ValueWords::Numbers;
    ElementNames Elements = ElementNames::Slots;
    SetRoute Route = SetRoute::Plain;
    // The shorter words the overview's columns and Set for Selected show, where they differ
    // from the caption: "Attack" beside "Attack Skill".
    std::string_view ShortCaption{};
    // For a field worked out from another: the path of the stored field that writing it changes.
    std::string_view WrittenAs{};

    constexpr std::string_view Heading() const { return ShortCaption.empty() ? Caption : ShortCaption; }

    constexpr CatalogueEntry Used(FieldUse use) const
    {
        CatalogueEntry entry = *this;
        entry.Use = use;
        return entry;
    }
    constexpr CatalogueEntry Through(SetRoute route) const
    {
        CatalogueEntry entry = *this;
        entry.Route = route;
        return entry;
    }
    constexpr CatalogueEntry Headed(std::string_view heading) const
    {
        CatalogueEntry entry = *this;
        entry.ShortCaption = heading;
        return entry;
    }

    constexpr bool IsText() const { return Text != nullptr; }
    constexpr bool IsList() const { return Count != 0; }
    constexpr std::size_t Length() const { return Count == 0 ? 1 : Count; }
    constexpr bool InFile() const { return Use == FieldUse::Stored || Use == FieldUse::StoredWorkedOut; }
    constexpr bool Checked() const { return Use == FieldUse::Place || Use == FieldUse::Stored; }
};

namespace catalogue {

template <class T>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
    using Record = R;
    using Type = T;
};

template <auto Member>
using RecordOf = typename MemberOf<decltype(Member)>::Record;

template <auto Member>
std::int64_t ReadValue(const RecordOf<Member>& record, std::size_t)
{
    return static_cast<std::int64_t>(record.*Member);
}

template <auto Member>
void WriteValue(RecordOf<Member>& record, std::size_t, std::int64_t value)
{
    using Field = typename MemberOf<decltype(Member)>::Type;
    record.*Member = static_cast<Field>(value);
}

template <auto Member>
std::int64_t ReadElement(const RecordOf<Member>& record, std::size_t element)
{
    return static_cast<std::int64_t>((record.*Member)[element]);
}

template <auto Member>
void WriteElement(RecordOf<Member>& record, std::size_t element, std::int64_t value)
{
    using Element = typename MemberOf<decltype(Member)>::Type::value_type;
    (record.*Member)[element] = static_cast<Element>(value);
}

// A fixed-width text field: its bytes up to the first NUL, or a plain string.
template <auto Member>
std::string ReadText(const RecordOf<Member>& record)
{
    const auto& field = record.*Member;
    return std::string(field.begin(), std::find(field.begin(), field.end(), '\0'));
}

template <auto Member>
void WriteText(RecordOf<Member>& record, std::string_view text)
{
    auto& field = record.*Member;
    using Field = typename MemberOf<decltype(Member)>::Type;
    if constexpr (std::is_same_v<Field, std::string>) {
        field = std::string(text);
    } else {
        field = {};
        std::copy_n(text.begin(), std::min(text.size(), field.size() - 1), field.begin());
    }
}

} // namespace catalogue

// The rows of a catalogue: a number, a list of numbers, a text.
template <auto Member>
constexpr CatalogueEntry<catalogue::RecordOf<Member>> NumberEntry(std::string_view path, std::string_view caption, FieldUse use,
                                                                 FieldRule rule = {}, ValueWords words = ValueWords::Numbers)
{
    return {path, caption, use, 0, &catalogue::ReadValue<Member>, &catalogue::WriteValue<Member>, nullptr, nullptr, rule, words};
}

template <auto Member>
constexpr CatalogueEntry<catalogue::RecordOf<Member>> ListEntry(std::string_view path, std::string_view caption, FieldRule rule,
                                                               ValueWords words = ValueWords::Numbers,
                                                               ElementNames elements = ElementNames::Slots)
{
    using List = typename catalogue::MemberOf<decltype(Member)>::Type;
    return {path,    caption, FieldUse::Stored, std::tuple_size_v<List>, &catalogue::ReadElement<Member>, &catalogue::WriteElement<Member>,
            nullptr, nullptr, rule, words, elements};
}

// A number worked out from the stored field at the path writtenAs, which write changes to give
// the value.
template <class Record>
constexpr CatalogueEntry<Record> WorkedOutEntry(std::string_view path, std::string_view caption, std::string_view writtenAs,
                                                std::int64_t (*read)(const Record&, std::size_t),
                                                void (*write)(Record&, std::size_t, std::int64_t), FieldRule rule)
{
    CatalogueEntry<Record> entry{path, caption, FieldUse::WorkedOut, 0, read, write, nullptr, nullptr, rule};
    entry.WrittenAs = writtenAs;
    return entry;
}

template <auto Member>
constexpr CatalogueEntry<catalogue::RecordOf<Member>> TextEntry(std::string_view path, std::string_view caption, FieldUse use)
{
    return {path, caption, use, 0, nullptr, nullptr, &catalogue::ReadText<Member>, &catalogue::WriteText<Member>};
}

// The entry of this path; a path the catalogue lacks does not compile where it is looked up
// while compiling.
template <class Catalogue>
constexpr const typename Catalogue::value_type& EntryOf(const Catalogue& entries, std::string_view path)
{
    for (const auto& entry : entries) {
        if (entry.Path == path)
            return entry;
    }
    throw "no such field";
}

// Whether the two records differ in a field that the editors' change check compares.
template <class Catalogue, class Record>
bool DifferInChecked(const Catalogue& entries, const Record& a, const Record& b)
{
    for (const auto& entry : entries) {
        if (!entry.Checked())
            continue;
        if (entry.IsText()) {
            if (entry.Text(a) != entry.Text(b))
                return true;
            continue;
        }
        for (std::size_t i = 0; i < entry.Length(); ++i) {
            if (entry.Read(a, i) != entry.Read(b, i))
                return true;
        }
    }
    return false;
}

} // namespace kesh
