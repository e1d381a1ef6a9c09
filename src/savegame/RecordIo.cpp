/*
 * Moves player, hero and castle fields between records and the raw bytes of a saved game, and
 * lists the byte ranges that such writes cover. Each Visit function walks one record's fields and
 * hands them to a visitor: Loader copies in, Storer copies out, and the two collectors only note
 * where the fields lie. Positions start from the record's own FileOffset, which therefore has to
 * be set before a read or a write.
 */
#include "savegame/RecordIo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

namespace kesh {

namespace {

// One description per record of where its fields lie serves reading, writing and listing the
// pieces, so the three can never disagree. The visitor gets each field with its absolute offset.

template <class Player, class Visit>
void VisitPlayer(const SaveLayout& layout, Player& player, Visit&& visit)
{
    // FileOffset is only read here, never visited, so loading a record cannot move it. The record
    // type is a template parameter so that a const player can be stored and a mutable one loaded
    // by the same walk.
    const std::size_t block = player.FileOffset;
    const std::size_t resources = block + static_cast<std::size_t>(layout.PlayerResourcesAt);
    visit(block, player.Heroes);
    visit(block + static_cast<std::size_t>(layout.PlayerCastlesAt), player.Castles);
    // Each amount takes four bytes, so the resource with index 3 lies 12 bytes after the first.
    for (std::size_t i = 0; i < ResourceKinds; ++i)
        visit(resources + 4 * i, player.Resources[static_cast<Resource>(i)]);
}

template <class Hero, class Visit>
void VisitHero(const SaveLayout& layout, Hero& hero, Visit&& visit)
{
    const std::size_t block = hero.FileOffset;
    const auto at = [block](std::int32_t offset) { return block + static_cast<std::size_t>(offset); };
    visit(block, hero.SpellPoints);
    visit(at(layout.HeroNameAt), hero.Name);
    visit(at(layout.HeroSeaMovementAt), hero.SeaMovement);
    visit(at(layout.HeroLandMovementAt), hero.LandMovement);
    visit(at(layout.HeroExperienceAt), hero.Experience);
    visit(at(layout.HeroPrimarySkillsAt), hero.Attack);
    visit(at(layout.HeroPrimarySkillsAt) + 1, hero.Defense);
    visit(at(layout.HeroPrimarySkillsAt) + 2, hero.SpellPower);
    visit(at(layout.HeroPrimarySkillsAt) + 3, hero.Knowledge);
    // Army ids, army counts, skill levels, skill order and skill count form one run.
    visit(at(layout.HeroArmyAt), hero.ArmyTypes);
    // Each offset adds up the sizes before it: 5 bytes of ids, then 10 of counts put the levels at
    // 15; levels and order take 14 bytes each, which gives 29 and 43.
    visit(at(layout.HeroArmyAt) + 5, hero.ArmyCounts);
    visit(at(layout.HeroArmyAt) + 15, hero.SkillLevels);
    visit(at(layout.HeroArmyAt) + 29, hero.SkillOrder);
    visit(at(layout.HeroArmyAt) + 43, hero.SkillCount);
    visit(at(layout.HeroSpellsAt), hero.Spells);
    visit(at(layout.HeroArtifactsAt), hero.Artifacts);
}

template <class Castle, class Visit>
void VisitCastle(const SaveLayout& layout, Castle& castle, Visit&& visit)
{
    const std::size_t block = castle.FileOffset;
    const auto at = [block](std::int32_t offset) { return block + static_cast<std::size_t>(offset); };
    visit(block, castle.Type);
    visit(at(layout.CastleArmyAt), castle.ArmyTypes);
    visit(at(layout.CastleArmyAt) + 5, castle.ArmyCounts);
    visit(at(layout.CastleBuildingsAt), castle.Buildings);
    visit(at(layout.CastleMageGuildAt), castle.MageGuildLevel);
    visit(at(layout.CastleGuildSlotsAt), castle.GuildSlots);
    visit(at(layout.CastleNameAt), castle.Name);
}

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsByteArray : std::false_type {};
// Single bytes have no byte order, so such arrays can be copied whole on a machine of either
// order.
template <class T, std::size_t N>
struct IsByteArray<std::array<T, N>> : std::bool_constant<sizeof(T) == 1> {};

// Little-endian transfer of one integer or a fixed array of integers. Whole copies rather than
// byte by byte: a parse is then a few thousand copies.
template <class T>
void Load(std::span<const std::uint8_t> image, std::size_t offset, T& value)
{
    // The image has to reach at least offset + sizeof(T); the copies below do not check it.
    if constexpr (IsByteArray<T>::value || (IsArray<T>::value && std::endian::native == std::endian::little)) {
        // The file's order is the machine's: the whole list in one copy.
        std::memcpy(value.data(), image.data() + offset, sizeof(T));
    } else if constexpr (IsArray<T>::value) {
        // Elements are loaded one at a time so that the bytes are reversed within each; reversing
        // the whole array would also reverse the order of its elements.
        for (auto& element : value) {
            Load(image, offset, element);
            offset += sizeof(element);
        }
    } else {
        // Going through a byte buffer allows any alignment in the image and leaves room to swap:
        // the file's bytes 34 12 become 0x1234 on either kind of machine.
        std::array<std::uint8_t, sizeof(T)> bytes;
        std::memcpy(bytes.data(), image.data() + offset, sizeof(T));
        if constexpr (std::endian::native == std::endian::big)
            std::reverse(bytes.begin(), bytes.end());
        std::memcpy(&value, bytes.data(), sizeof(T));
    }
}

// The mirror of Load, with the same choice of branches; a change to one has to be made in the
// other, or a record would not read back as written.
template <class T>
void Store(std::span<std::uint8_t> image, std::size_t offset, const T& value)
{
    if constexpr (IsByteArray<T>::value || (IsArray<T>::value && std::endian::native == std::endian::little)) {
        std::memcpy(image.data() + offset, value.data(), sizeof(T));
    } else if constexpr (IsArray<T>::value) {
        for (const auto& element : value) {
            Store(image, offset, element);
            offset += sizeof(element);
        }
    } else {
        std::array<std::uint8_t, sizeof(T)> bytes;
        std::memcpy(bytes.data(), &value, sizeof(T));
        if constexpr (std::endian::native == std::endian::big)
            std::reverse(bytes.begin(), bytes.end());
        std::memcpy(image.data() + offset, bytes.data(), sizeof(T));
    }
}

struct Loader {
    std::span<const std::uint8_t> image;
    template <class T>
    void operator()(std::size_t offset, T& field) const { Load(image, offset, field); }
};

struct Storer {
    std::span<std::uint8_t> image;
    template <class T>
    void operator()(std::size_t offset, const T& field) const { Store(image, offset, field); }
};

// Collects the fields as pieces, joining fields that follow each other into one run.
struct PieceCollector {
    // Held by reference because the call operator is const and the result has to end up in the
    // caller's list.
    std::vector<Piece>& pieces;
    template <class T>
    void operator()(std::size_t offset, const T&) const
    {
        // Only the last piece is looked at, so joining depends on the visiting order. A 5-byte
        // field at 100 followed by a 10-byte one at 105 becomes a single piece of 15 bytes at 100.
        if (!pieces.empty() && pieces.back().Offset + pieces.back().Size == offset)
            pieces.back().Size += sizeof(T);
        else
            pieces.push_back({offset, sizeof(T)});
    }
};

// Collects every field as a piece of its own: each element of a list or table, and a text as a
// whole, since its characters mean nothing apart.
struct FieldCollector {
    std::vector<Piece>& pieces;
    template <class T>
    void operator()(std::size_t offset, const T&) const
    {
        // An array of 14 one-byte entries at offset 200 gives 14 pieces of size 1, at 200 to 213;
        // a NameField takes the other branch and stays whole.
        if constexpr (IsArray<T>::value && !std::is_same_v<T, NameField>) {
            for (std::size_t i = 0; i < std::tuple_size_v<T>; ++i)
                pieces.push_back({offset + i * sizeof(typename T::value_type), sizeof(typename T::value_type)});
        } else {
            pieces.push_back({offset, sizeof(T)});
        }
    }
};

template <class Collector>
void CollectPieces(const SaveLayout& layout, const Collector& collect)
{
    for (std::size_t i = 0; i < PlayerBlocks; ++i) {
        // A scratch record that supplies only FileOffset and the field types; the collectors never
        // look at its values.
        PlayerRecord player;
        player.FileOffset = static_cast<std::uint32_t>(layout.PlayerOffset(i));
        VisitPlayer(layout, player, collect);
    }
    for (std::size_t i = 0; i < HeroBlocks; ++i) {
        HeroRecord hero;
        hero.FileOffset = static_cast<std::uint32_t>(layout.HeroOffset(i));
        VisitHero(layout, hero, collect);
    }
    for (std::size_t i = 0; i < CastleBlocks; ++i) {
        CastleRecord castle;
        castle.FileOffset = static_cast<std::uint32_t>(layout.CastleOffset(i));
        VisitCastle(layout, castle, collect);
    }
}

// Looks at the whole list and does not stop at the first gap: the entries 3, EmptySlot, 7 count as
// 2.
template <class Field>
std::int32_t CountBelowEmpty(const Field& entries)
{
    std::int32_t count = 0;
    for (const std::uint8_t entry : entries)
        count += entry < EmptySlot ? 1 : 0;
    return count;
}

} // namespace

std::vector<Piece> WrittenPieces(const SaveLayout& layout)
{
    std::vector<Piece> pieces{{static_cast<std::size_t>(layout.PuzzleOffset), PuzzleSize}};
    // The collector starts with the puzzle's piece already in the list, so a field that began
    // right at its end would be joined to it.
    CollectPieces(layout, PieceCollector{pieces});
    return pieces;
}

std::vector<Piece> WrittenFields(const SaveLayout& layout)
{
    // Uncover Puzzle sets the puzzle as a whole.
    std::vector<Piece> fields{{static_cast<std::size_t>(layout.PuzzleOffset), PuzzleSize}};
    CollectPieces(layout, FieldCollector{fields});
    return fields;
}

const std::vector<Piece>& WrittenFieldsOf(FileKind kind)
{
    // A few thousand pieces per kind: made once rather than on every save.
    static const std::array<std::vector<Piece>, 4> fields = [] {
        std::array<std::vector<Piece>, 4> all;
        // The array index doubles as the FileKind value, so this relies on LayoutFor having a
        // layout for each of the values 0 to 3.
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = WrittenFields(*LayoutFor(static_cast<FileKind>(i)));
        return all;
    }();
    static const std::vector<Piece> none;
    const int index = static_cast<int>(kind);
    // A kind outside the table gets the empty list. Both lists are static, so the returned
    // reference stays valid after the call.
    return index >= 0 && index < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(index)] : none;
}

void ReadPlayer(std::span<const std::uint8_t> image, const SaveLayout& layout, PlayerRecord& player)
{
    VisitPlayer(layout, player, Loader{image});
    // The counts are not among the visited fields; they are worked out from the lists, which
    // therefore have to be loaded first.
    player.HeroCount = CountBelowEmpty(player.Heroes);
    player.CastleCount = CountBelowEmpty(player.Castles);
}

void ReadHero(std::span<const std::uint8_t> image, const SaveLayout& layout, HeroRecord& hero)
{
    VisitHero(layout, hero, Loader{image});
}

void ReadCastle(std::span<const std::uint8_t> image, const SaveLayout& layout, CastleRecord& castle)
{
    VisitCastle(layout, castle, Loader{image});
}

// Stores the two lists and the resources only; a changed HeroCount or CastleCount does not reach
// the image.
void WritePlayer(std::span<std::uint8_t> image, const SaveLayout& layout, const PlayerRecord& player)
{
    VisitPlayer(layout, player, Storer{image});
}

void WriteHero(std::span<std::uint8_t> image, const SaveLayout& layout, const HeroRecord& hero)
{
    VisitHero(layout, hero, Storer{image});
}

// Bytes of the block that VisitCastle does not name keep what the image held, so the image should
// already contain the saved game.
void WriteCastle(std::span<std::uint8_t> image, const SaveLayout& layout, const CastleRecord& castle)
{
    VisitCastle(layout, castle, Storer{image});
}

} // namespace kesh
