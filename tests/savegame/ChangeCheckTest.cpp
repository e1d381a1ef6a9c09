// The editors' change check sees every field that a save writes: a byte of a record's block
// changed in the file gives a record that differs from the one read before, whatever field it
// belongs to. Only the castle's guild slots, which the castle editor works out itself, and the
// bytes after a name's terminating zero are left out.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "savegame/RecordIo.h"
#include "savegame/Records.h"
#include "savegame/SaveLayout.h"

namespace kesh {
namespace {

struct RecordCase {
    const char* Name;
    // The block's first byte and the next block's, which ends it.
    std::function<std::size_t(const SaveLayout&, std::size_t)> BlockAt;
    // Whether the record read from the changed image differs from the one read from the original.
    std::function<bool(std::span<const std::uint8_t> original, std::span<const std::uint8_t> changed, const SaveLayout&,
                       std::size_t block)>
        Differs;
    // The piece that the check leaves out, as an offset within the block and a size; none when
    // every piece counts.
    std::function<std::pair<std::size_t, std::size_t>(const SaveLayout&)> LeftOut;
};

void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.Name;
}

template <class Record, class Read>
bool ReadDiffers(std::span<const std::uint8_t> original, std::span<const std::uint8_t> changed, const SaveLayout& layout,
                 std::size_t block, Read read, bool (*differ)(const Record&, const Record&))
{
    Record before;
    Record after;
    before.FileOffset = after.FileOffset = static_cast<std::uint32_t>(block);
    read(original, layout, before);
    read(changed, layout, after);
    return differ(after, before);
}

class ChangeCheckTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(ChangeCheckTest, EveryWrittenFieldOfTheBlockCounts)
{
    const FileKind kind = FileKind::ExpansionGame;
    const SaveLayout layout = *LayoutFor(kind);
    const std::vector<std::uint8_t> image = sample::MakeSampleGame(kind);
    const RecordCase& record = GetParam();
    const std::size_t block = record.BlockAt(layout, 2);
    const std::size_t end = record.BlockAt(layout, 3);
    const auto [leftOutAt, leftOutSize] = record.LeftOut ? record.LeftOut(layout) : std::pair<std::size_t, std::size_t>{0, 0};

    std::size_t seen = 0;
    for (const Piece& piece : WrittenFields(layout)) {
        if (piece.Offset < block || piece.Offset >= end)
            continue;
        ++seen;
        std::vector<std::uint8_t> changed = image;
        changed[piece.Offset] ^= 0x5A;
        const bool leftOut = piece.Offset >= block + leftOutAt && piece.Offset < block + leftOutAt + leftOutSize;
        EXPECT_EQ(record.Differs(image, changed, layout, block), !leftOut) << "byte " << piece.Offset - block << " of the block";
    }
    EXPECT_GT(seen, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Records, ChangeCheckTest,
    ::testing::Values(
        RecordCase{"Player", [](const SaveLayout& l, std::size_t i) { return l.PlayerOffset(i); },
                   [](std::span<const std::uint8_t> original, std::span<const std::uint8_t> changed, const SaveLayout& l, std::size_t block) {
                       const auto differ = +[](const PlayerRecord& a, const PlayerRecord& b) { return !a.SameAs(b); };
                       return ReadDiffers<PlayerRecord>(original, changed, l, block, ReadPlayer, differ);
                   },
                   nullptr},
        RecordCase{"Hero", [](const SaveLayout& l, std::size_t i) { return l.HeroOffset(i); },
                   [](std::span<const std::uint8_t> original, std::span<const std::uint8_t> changed, const SaveLayout& l, std::size_t block) {
                       return ReadDiffers<HeroRecord>(original, changed, l, block, ReadHero, HeroRecordsDiffer);
                   },
                   nullptr},
        RecordCase{"Castle", [](const SaveLayout& l, std::size_t i) { return l.CastleOffset(i); },
                   [](std::span<const std::uint8_t> original, std::span<const std::uint8_t> changed, const SaveLayout& l, std::size_t block) {
                       return ReadDiffers<CastleRecord>(original, changed, l, block, ReadCastle, CastleRecordsDiffer);
                   },
                   [](const SaveLayout& l) {
                       return std::pair<std::size_t, std::size_t>{static_cast<std::size_t>(l.CastleGuildSlotsAt), 6};
                   }}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh
