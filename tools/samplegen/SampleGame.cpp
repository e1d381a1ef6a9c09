/*
 * Builds saved games in memory for tests and tools, and writes such bytes to disk. MakeSampleGame
 * covers the whole image with filler, then lays texts, players, heroes, castles and the puzzle
 * over it at the offsets of the kind's SaveLayout. Its choices come from one Dice, so the order of
 * the draws is part of the result: a draw added or moved changes what follows it for the same
 * seed. MakeRandomGame gives mere noise of a sufficient size.
 */
#include "SampleGame.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "savegame/RecordIo.h"
#include "savegame/Records.h"
#include "savegame/SaveLayout.h"

namespace kesh::sample {

namespace {

// Every name and text below is made up for these samples.
constexpr std::array<std::string_view, 8> ScenarioNames = {
    "Twin Rivers Accord", "The Salt Crown", "Embers of Vellmoor", "Four Banners",
    "The Quiet Marches", "Lanterns at Dusk", "Copper Hills", "A Crown of Reeds",
};

constexpr std::array<std::string_view, 4> ScenarioTexts = {
    "Four houses share a valley cut by two rivers. Hold every bridge and the valley is yours.",
    "The old crown lies somewhere under the salt flats. Whoever finds it first rules the coast.",
    "A quiet border turns loud when the mines run dry. Keep your castles fed and your roads open.",
    "Made-up sample scenario for the Kesh editor's tests. None of it comes from a real game.",
};

// Player name fields: the first word is what the editor shows.
constexpr std::array<std::string_view, 6> PlayerTexts = {
    "Blue Team", "Red Lords", "Green Wardens", "Orange Guild", "Purple Host", "Yellow Band",
};

// Half of the entries are empty, so about half of the heroes are drawn without a title.
constexpr std::array<std::string_view, 8> Titles = {"Lord", "Lady", "Sir", "Dame", "", "", "", ""};
constexpr std::array<std::string_view, 24> HeroStems = {
    "Bal", "Cor", "Dre", "Fen", "Gar", "Hal", "Ivo", "Jor", "Kel", "Lum", "Mor", "Nyr",
    "Oss", "Pel", "Quen", "Ras", "Sel", "Tor", "Ulv", "Vex", "Wyn", "Yor", "Zan", "Eld",
};
constexpr std::array<std::string_view, 12> HeroEndings = {
    "dric", "wen", "mir", "ath", "olin", "ara", "eth", "ius", "an", "orn", "ila", "ux",
};

constexpr std::array<std::string_view, 16> CastleStems = {
    "Ash", "Black", "Cold", "Deep", "Elm", "Frost", "Gold", "High",
    "Iron", "Long", "Mist", "North", "Red", "Salt", "Thorn", "West",
};
constexpr std::array<std::string_view, 10> CastleEndings = {
    "ford", "gate", "hold", "mere", "moor", "vale", "wick", "crag", "haven", "keep",
};

// GuildSlots by mage guild level (the castle editor's rule, without the Wizard's library).
constexpr std::array<std::array<std::uint8_t, 6>, 6> GuildSlotTable = {{
    {0, 0, 0, 0, 0, 2},
    {3, 0, 0, 0, 0, 2},
    {3, 3, 0, 0, 0, 3},
    {3, 3, 2, 0, 0, 4},
    {3, 3, 2, 2, 0, 5},
    {3, 3, 2, 2, 1, 5},
}};

// These numbers are compared with TypeNumber's result and match the rows of Upgrades in
// MakeBuildings.
constexpr std::uint8_t Wizard = 4;
constexpr std::uint8_t Necromancer = 5;

// The single source of chance for a sample game. Each draw advances the one engine, so the same
// seed and the same sequence of calls repeat the same choices with a given standard library;
// another library's distributions may map the engine's numbers differently.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    // Both ends are included. The distribution is made anew for each call, so no state but the
    // engine's carries over.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    // With percent 20 the draws 0 to 19 out of 0 to 99 count, so 0 never succeeds and 100 always
    // does.
    bool Chance(int percent) { return Between(0, 99) < percent; }
    // The container must not be empty: the upper bound would be -1, below the lower one.
    template <typename C> const auto& Pick(const C& items) { return items[static_cast<std::size_t>(Between(0, static_cast<int>(items.size()) - 1))]; }
    template <typename C> void Shuffle(C& items) { std::shuffle(items.begin(), items.end(), engine_); }
    std::mt19937& Engine() { return engine_; }

private:
    std::mt19937 engine_;
};

// Turns a kind without a layout into an exception, so that the makers below can use the layout
// without checking it.
SaveLayout RequireLayout(FileKind kind)
{
    const auto layout = LayoutFor(kind);
    if (!layout)
        throw std::invalid_argument("no saved game layout for this kind of file");
    return *layout;
}

// Writes text into a fixed-width field and fills the rest of the field with NULs; the text is
// cut so that at least one NUL ends it.
void PutText(std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t size, std::string_view text)
{
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), size, std::uint8_t{0});
    // The size must be at least 1, as 0 would wrap round here and lift the limit on the copy. The
    // field must also lie wholly inside bytes, which nothing here checks.
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(bytes.data() + offset, text.data(), n);
}

// The field starts as all NULs and its last byte is never written, so a text that is too long is
// cut and still ends in a NUL.
NameField NameOf(std::string_view text)
{
    NameField field{};
    std::memcpy(field.data(), text.data(), std::min(text.size(), field.size() - 1));
    return field;
}

// Draws until a name is new to used. Uniqueness counts the title, so "Lord Baldric" and "Sir
// Baldric" may both occur. The parts give 288 names without titles; a set that held every possible
// name would keep this loop running for ever.
std::string HeroName(Dice& dice, std::set<std::string>& used)
{
    for (;;) {
        std::string name = std::string(dice.Pick(HeroStems)) + std::string(dice.Pick(HeroEndings));
        const std::string_view title = dice.Pick(Titles);
        // The 1 is the space between title and name, and the strict comparison leaves room for the
        // closing NUL. A title that does not fit is dropped, not cut.
        if (!title.empty() && title.size() + 1 + name.size() < RecordNameSize)
            name = std::string(title) + " " + name;
        if (used.insert(name).second)
            return name;
    }
}

// Unlike a hero's title, nothing can be dropped here, so a name that is too long is drawn again.
// At most 160 combinations exist, and the number of castles to be named must stay within those
// that fit.
std::string CastleName(Dice& dice, std::set<std::string>& used)
{
    for (;;) {
        std::string name = std::string(dice.Pick(CastleStems)) + std::string(dice.Pick(CastleEndings));
        if (name.size() < RecordNameSize && used.insert(name).second)
            return name;
    }
}

void FillArmy(Dice& dice, std::array<std::uint8_t, ArmySlots>& types, std::array<std::int16_t, ArmySlots>& counts,
              int usedSlots)
{
    // The used slots come first. A free slot needs both EmptySlot and a count of 0, because type 0
    // is one that a used slot can hold.
    for (std::size_t s = 0; s < ArmySlots; ++s) {
        if (static_cast<int>(s) < usedSlots) {
            types[s] = static_cast<std::uint8_t>(dice.Between(0, 65));
            counts[s] = static_cast<std::int16_t>(dice.Between(1, 250));
        } else {
            types[s] = EmptySlot;
            counts[s] = 0;
        }
    }
    // Now and then a gap between used slots, as the game leaves after a split.
    if (usedSlots >= 3 && dice.Chance(20)) {
        // With three slots used, 0 and 2 stay filled, so the gap never empties an army.
        types[1] = EmptySlot;
        counts[1] = 0;
    }
}

HeroRecord MakeHero(Dice& dice, const SaveLayout& layout, std::size_t index, std::set<std::string>& names,
                    FileKind kind)
{
    HeroRecord hero;
    hero.Index = static_cast<std::uint32_t>(index);
    hero.FileOffset = static_cast<std::uint32_t>(layout.HeroOffset(index));
    hero.Name = NameOf(HeroName(dice, names));
    hero.SpellPoints = static_cast<std::int16_t>(dice.Between(0, 60));
    hero.SeaMovement = static_cast<std::int16_t>(dice.Between(0, 1500));
    hero.LandMovement = static_cast<std::int16_t>(dice.Between(0, 2000));
    hero.Experience = dice.Between(0, 25000);
    hero.Attack = static_cast<std::uint8_t>(dice.Between(0, 8));
    hero.Defense = static_cast<std::uint8_t>(dice.Between(0, 8));
    hero.SpellPower = static_cast<std::uint8_t>(dice.Between(0, 8));
    hero.Knowledge = static_cast<std::uint8_t>(dice.Between(0, 8));
    FillArmy(dice, hero.ArmyTypes, hero.ArmyCounts, dice.Between(1, 5));

    // Up to eight secondary skills, numbered in ascending id order as the skills dialog does.
    std::array<std::uint8_t, 14> ids{};
    std::iota(ids.begin(), ids.end(), std::uint8_t{0});
    // Taking the first few of the shuffled ids gives distinct skills without drawing again.
    dice.Shuffle(ids);
    const int skills = dice.Between(0, 8);
    for (int i = 0; i < skills; ++i)
        hero.SkillLevels[ids[static_cast<std::size_t>(i)]] = static_cast<std::uint8_t>(dice.Between(1, 3));
    std::uint8_t order = 0;
    // Skills with the ids 9, 2 and 5 get the order numbers 3, 1 and 2, whatever order they were
    // drawn in, and SkillCount becomes 3. Ids without a level get 0.
    for (std::size_t id = 0; id < hero.SkillLevels.size(); ++id)
        hero.SkillOrder[id] = hero.SkillLevels[id] != 0 ? ++order : 0;
    hero.SkillCount = order;

    for (auto& spell : hero.Spells)
        spell = dice.Chance(15) ? 1 : 0;

    // Artifacts in the front slots; ids valid for the kind (the expansion adds 86 to 102).
    const bool expansion = kind == FileKind::ExpansionGame || kind == FileKind::ExpansionCampaign;
    // Id 0 can be drawn below, so zero cannot mark a free slot.
    hero.Artifacts.fill(EmptySlot);
    const int artifacts = dice.Between(0, 5);
    for (int i = 0; i < artifacts; ++i) {
        // The expansion's draw is kept free of gaps and then shifted: 81 stays 81, 82 becomes 86
        // and 98 becomes 102, so 82 to 85 never occur. The same artifact may be drawn twice.
        int id = dice.Between(0, expansion ? 98 : 81);
        if (id > 81)
            id += 4;
        hero.Artifacts[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(id);
    }
    return hero;
}

// Buildings that the castle editor would write back unchanged: the guild bit follows the guild
// level, the bits it always clears are clear, and at most one box of each dwelling group is set.
std::uint32_t MakeBuildings(Dice& dice, std::uint8_t type, std::uint8_t guildLevel, FileKind kind)
{
    // The four bytes of the building word, the lowest first; they are joined at the end.
    std::array<std::uint8_t, 4> b{};
    if (guildLevel > 0)
        b[0] |= 1;
    // Bit 32 is left out here, and bit 64 in the list for the next byte, so both stay clear.
    for (const std::uint8_t bit : {2, 4, 8, 16, 64, 128})
        if (dice.Chance(45))
            b[0] |= bit;
    const bool standard = kind == FileKind::StandardGame || kind == FileKind::StandardCampaign;
    // Cleared after the draws, so that the number of draws above does not depend on the type or
    // the kind.
    if (type == Necromancer && standard)
        b[0] &= static_cast<std::uint8_t>(~4u);
    for (const std::uint8_t bit : {1, 2, 4, 8, 16, 32, 128})
        if (dice.Chance(40))
            b[1] |= bit;

    // Shown upgrade boxes per type (byte 3 bits 1 to 6), as the building catalogue lists them.
    static constexpr std::array<std::uint8_t, 6> Upgrades = {
        2 | 4 | 8 | 16 | 32,  // Knight
        2 | 8 | 16,           // Barbarian
        2 | 4 | 8,            // Sorceress
        8 | 32 | 64,          // Warlock
        4 | 16 | 32,          // Wizard
        2 | 4 | 8 | 16,       // Necromancer
    };
    // The type must be 0 to 5, one for each row.
    const std::uint8_t shown = Upgrades[type];
    // Dwellings 1 to 5 in byte 2, their upgrades in byte 3; dwelling 6 is byte 3 bit 0 with its
    // upgrades 32 and 64.
    for (int d = 1; d <= 5; ++d) {
        if (!dice.Chance(60))
            continue;
        // Dwelling 1 has no upgrade; 2 to 5 have the bits 2, 4, 8 and 16. Dwelling 3 thus sets
        // either 4 in byte 3 or 32 in byte 2, never both. For the Barbarian, whose row lacks 4, it
        // is always the latter.
        const auto upgrade = static_cast<std::uint8_t>(d == 1 ? 0 : 1u << (d - 1));
        if (upgrade != 0 && (shown & upgrade) != 0 && dice.Chance(40))
            b[3] |= upgrade;
        else
            b[2] |= static_cast<std::uint8_t>(8u << (d - 1));
    }
    // The upgrades are tried from 64 down, and a type that lacks one makes no draw for it. A
    // Warlock's sixth dwelling is 64 in 30 percent of cases, 32 in 28 and the plain one in 42.
    if (dice.Chance(35)) {
        if ((shown & 64) != 0 && dice.Chance(30))
            b[3] |= 64;
        else if ((shown & 32) != 0 && dice.Chance(40))
            b[3] |= 32;
        else
            b[3] |= 1;
    }
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

CastleRecord MakeCastle(Dice& dice, const SaveLayout& layout, std::size_t index, bool named,
                        std::set<std::string>& names, FileKind kind)
{
    CastleRecord castle;
    castle.Index = static_cast<std::uint32_t>(index);
    castle.FileOffset = static_cast<std::uint32_t>(layout.CastleOffset(index));
    // The range has to match the six rows of Upgrades.
    castle.Type = static_cast<CastleType>(dice.Between(0, 5));
    FillArmy(dice, castle.ArmyTypes, castle.ArmyCounts, dice.Between(0, 5));
    // Drawn before the buildings and the guild slots, which both follow from it.
    castle.MageGuildLevel = static_cast<std::uint8_t>(dice.Between(0, 5));
    castle.Buildings = MakeBuildings(dice, TypeNumber(castle.Type), castle.MageGuildLevel, kind);
    castle.GuildSlots = GuildSlotTable[castle.MageGuildLevel];
    // Bit 32 of byte 1 is 0x2000 in the joined word, and the shift binds tighter than the mask.
    const bool library = (castle.Buildings >> 8 & 32u) != 0;
    // The library adds one to the first five entries and leaves the sixth alone: level 3 turns
    // from 3, 3, 2, 0, 0, 4 into 4, 4, 3, 1, 1, 4.
    if (TypeNumber(castle.Type) == Wizard && library)
        for (std::size_t i = 0; i < 5; ++i)
            ++castle.GuildSlots[i];
    // An unnamed castle keeps the record's initial name and takes no draws for one.
    if (named)
        castle.Name = NameOf(CastleName(dice, names));
    return castle;
}

} // namespace

// The same kind and seed give the same bytes. The filler goes in first, since everything after it
// overwrites its own part of the image. Throws std::invalid_argument for a kind without a layout.
std::vector<std::uint8_t> MakeSampleGame(FileKind kind, std::uint32_t seed)
{
    const SaveLayout layout = RequireLayout(kind);
    // The kind is mixed in so that one seed gives different games for different kinds. The
    // arithmetic is unsigned and may wrap.
    Dice dice(seed * 2654435761u + static_cast<std::uint32_t>(kind) + 1u);

    // Deterministic filler for every byte the editor never looks at, and a few KB past its last
    // byte, as a real saved game goes on after the puzzle.
    std::vector<std::uint8_t> bytes(layout.RequiredSize() + 3000 + static_cast<std::size_t>(dice.Between(0, 1000)));
    // The filler has a generator of its own, fed by the seed alone, so the length of the image
    // does not shift the draws from dice.
    std::uint32_t state = seed ^ 0x9E3779B9u;
    for (auto& b : bytes) {
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat after short
        // cycles.
        b = static_cast<std::uint8_t>(state >> 24);
    }

    // Header texts.
    PutText(bytes, static_cast<std::size_t>(layout.ScenarioNameOffset), ScenarioNameSize, dice.Pick(ScenarioNames));
    PutText(bytes, static_cast<std::size_t>(layout.ScenarioTextOffset), ScenarioTextSize, dice.Pick(ScenarioTexts));

    // Six name fields: four named players, then one field of blanks and one of NULs, so that
    // NamedPlayerCount is 4.
    constexpr std::size_t named = 4;
    std::array<std::size_t, PlayerTexts.size()> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The first four of the shuffled texts are used, so no two players share a name.
    dice.Shuffle(order);
    for (std::size_t p = 0; p < PlayerBlocks; ++p) {
        const std::size_t at = static_cast<std::size_t>(layout.PlayerNamesOffset) + p * PlayerNameSize;
        if (p < named)
            PutText(bytes, at, PlayerNameSize, PlayerTexts[order[p]]);
        else if (p == named)
            PutText(bytes, at, PlayerNameSize, "          ");
        else
            PutText(bytes, at, PlayerNameSize, "");
    }

    // Deal heroes and castles to the named players, packed at the front of their lists.
    std::array<std::uint8_t, HeroBlocks> heroPositions{};
    // Shuffled positions are handed out one after another, so no hero or castle gets two owners.
    // Four players take at most 16 heroes and 20 castles; HeroBlocks and CastleBlocks must not be
    // smaller, or the counters below would run past the arrays.
    std::iota(heroPositions.begin(), heroPositions.end(), std::uint8_t{0});
    dice.Shuffle(heroPositions);
    std::array<std::uint8_t, CastleBlocks> castlePositions{};
    std::iota(castlePositions.begin(), castlePositions.end(), std::uint8_t{0});
    dice.Shuffle(castlePositions);
    std::array<bool, CastleBlocks> castleOwned{};

    std::size_t nextHero = 0;
    std::size_t nextCastle = 0;
    for (std::size_t p = 0; p < PlayerBlocks; ++p) {
        PlayerRecord player;
        player.Index = static_cast<std::uint32_t>(p);
        player.FileOffset = static_cast<std::uint32_t>(layout.PlayerOffset(p));
        // Position 0 is a real hero or castle, so unused entries need EmptySlot.
        player.Heroes.fill(EmptySlot);
        player.Castles.fill(EmptySlot);
        if (p < named) {
            const int heroes = dice.Between(1, 4);
            for (int i = 0; i < heroes; ++i)
                player.Heroes[static_cast<std::size_t>(i)] = heroPositions[nextHero++];
            const int castles = dice.Between(1, 5);
            for (int i = 0; i < castles; ++i) {
                const std::uint8_t position = castlePositions[nextCastle++];
                player.Castles[static_cast<std::size_t>(i)] = position;
                // Remembered for the castle loop below, which must give this castle a name.
                castleOwned[position] = true;
            }
            player.Resources.Wood = dice.Between(0, 60);
            player.Resources.Mercury = dice.Between(0, 25);
            player.Resources.Ore = dice.Between(0, 60);
            player.Resources.Sulfur = dice.Between(0, 25);
            player.Resources.Crystal = dice.Between(0, 25);
            player.Resources.Gems = dice.Between(0, 25);
            // Gold comes in hundreds, up to 30000.
            player.Resources.Gold = dice.Between(0, 300) * 100;
        }
        // Players without a name are written too, so that their lists hold EmptySlot and not
        // filler.
        WritePlayer(bytes, layout, player);
    }

    // One set serves all heroes, whether a player owns them or not, so names are unique across the
    // whole game.
    std::set<std::string> heroNames;
    for (std::size_t h = 0; h < HeroBlocks; ++h)
        WriteHero(bytes, layout, MakeHero(dice, layout, h, heroNames, kind));

    // Owned castles always have names; of the others about half have none (towns not yet built).
    std::set<std::string> castleNames;
    for (std::size_t c = 0; c < CastleBlocks; ++c) {
        const bool withName = castleOwned[c] || dice.Chance(50);
        WriteCastle(bytes, layout, MakeCastle(dice, layout, c, withName, castleNames, kind));
    }

    // Puzzle: about a fifth of the pieces uncovered.
    for (std::size_t i = 0; i < PuzzleSize; ++i)
        bytes[static_cast<std::size_t>(layout.PuzzleOffset) + i] = dice.Chance(20) ? 1 : 0;
    return bytes;
}

// The bytes are noise, but there are enough of them for the kind's layout. The draws come from the
// caller's engine, so a second call with it goes on where the first one stopped.
std::vector<std::uint8_t> MakeRandomGame(FileKind kind, std::mt19937& rng)
{
    const SaveLayout layout = RequireLayout(kind);
    const std::size_t extra = std::uniform_int_distribution<std::size_t>(0, 2000)(rng);
    std::vector<std::uint8_t> bytes(layout.RequiredSize() + extra);
    // The distribution works on int because the standard does not allow it for byte-sized types.
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(byte(rng));
    return bytes;
}

// Replaces a file that exists; the folder must exist already. Throws std::runtime_error when the
// file cannot be created or written in full.
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot create " + path.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed by hand before the check, because buffered bytes may fail to reach the file only now,
    // and the destructor would not report it.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace kesh::sample
