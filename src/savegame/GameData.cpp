#include "savegame/GameData.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <filesystem>

#include "game/CastleType.h"
#include "savegame/Backup.h"
#include "savegame/KindCheck.h"
#include "savegame/PathRules.h"
#include "savegame/RecordIo.h"

namespace kesh {

namespace {

// A player's name is the first word of its field.
std::string FirstWord(const std::string& field)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t start = 0;
    while (start < field.size() && isBlank(field[start]))
        ++start;
    std::size_t end = start;
    while (end < field.size() && !isBlank(field[end]))
        ++end;
    return field.substr(start, end - start);
}

// The first position from at on where a and b differ, or their size; both have the same size.
// Equal stretches, which are most of a file, are passed over in blocks rather than byte by byte.
std::size_t NextDifference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b, std::size_t at)
{
    constexpr std::size_t Block = 64;
    while (at + Block <= a.size() && std::memcmp(a.data() + at, b.data() + at, Block) == 0)
        at += Block;
    while (at < a.size() && a[at] == b[at])
        ++at;
    return at;
}

// The runs of bytes where after differs from before; both have the same size.
std::vector<Piece> DifferingRuns(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after)
{
    std::vector<Piece> runs;
    for (std::size_t at = NextDifference(before, after, 0); at < before.size(); at = NextDifference(before, after, at)) {
        const std::size_t start = at;
        while (at < before.size() && before[at] != after[at])
            ++at;
        runs.push_back({start, at - start});
    }
    return runs;
}

} // namespace

GameData::GameData() = default;

GameData::~GameData() = default;

void GameData::PrepareFile(std::string path, FileKind kind)
{
    path_ = std::move(path);
    kindGiven_ = kind != FileKind::None;
    kind_ = kindGiven_ ? kind : KindFromName(path_);
    layout_ = LayoutFor(kind_);
    title_ = TitleOf(path_);
    fittingKind_ = FileKind::None;
}

Result GameData::OpenPath(const std::string& path, OpenMode mode, FileKind kind, const FileHandling& handling)
{
    if (IsOpen())
        return Fault{Failure::AnotherGameOpen}.During(FileStep::Open, path);
    PrepareFile(path, kind);
    return OpenAndParse(mode, handling);
}

Result GameData::OpenAndParse(OpenMode mode, const FileHandling& handling)
{
    const auto cannot = [this](FileStep step, const Result& failed) { return Fault(failed.Why()).During(step, path_); };
    if (IsOpen())
        return Fault{Failure::AnotherGameOpen}.During(FileStep::Open, path_);
    if (!layout_)
        return cannot(FileStep::Open, checkSize(0));
    if (const Result opened = file_.Open(path_, mode != OpenMode::ReadOnly); !opened)
        return cannot(FileStep::Open, opened);
    // A reader waits for a program of Kesh that is half-way through a save, so that neither the
    // document nor its backup holds half old, half new bytes.
    const bool keepLocked = mode == OpenMode::ReadWriteLocked;
    {
        Result locked = file_.Lock(handling.LockPatience, keepLocked ? SaveFile::LockKind::Exclusive : SaveFile::LockKind::Shared);
        // Locked only now: the file may have been replaced while this waited.
        if (keepLocked && locked && !file_.IsStillAt(path_))
            locked = Fault{Failure::ReplacedWhileOpening};
        if (!locked) {
            file_.Close();
            return cannot(FileStep::Open, locked);
        }
    }
    // Read into the storage of the game closed before, if any.
    std::vector<std::uint8_t> image = std::move(spareImage_);
    const Result read = file_.ReadAll(image);
    if (!keepLocked)
        file_.Unlock();
    if (!read) {
        file_.Close();
        return cannot(FileStep::Read, read);
    }
    if (const Result fits = checkSize(image.size()); !fits) {
        file_.Close();
        fittingKind_ = KindOfSize(image, kind_);
        Fault tooShort = fits.Why();
        tooShort.OtherKind = fittingKind_;
        return std::move(tooShort).During(FileStep::Open, path_);
    }
    return takeIn(std::move(image), handling);
}

Result GameData::takeIn(std::vector<std::uint8_t> image, const FileHandling& handling)
{
    std::optional<Fault> kindWarning;
    const FileKind better = kindGiven_ ? FileKind::None : BetterFittingKind(image, kind_);
    if (better != FileKind::None) {
        kindWarning = Fault{Failure::KindMismatch};
        kindWarning->Path = path_;
        kindWarning->Kind = kind_;
        kindWarning->OtherKind = better;
    }
    Result backup;
    if (handling.MakeBackups)
        backup = MakeBackup(path_, image);
    image_ = std::move(image);
    parseHeld();
    kindWarning_ = std::move(kindWarning);
    fittingKind_ = better;
    return backup ? Result() : Result::DoneWithWarning(backup.Why());
}

Result GameData::ParseImage(std::span<const std::uint8_t> image)
{
    if (Result fits = checkSize(image.size()); !fits)
        return fits;
    image_.assign(image.begin(), image.end());
    parseHeld();
    return {};
}

void GameData::parseHeld()
{
    readHeader();
    parse();
}

Result GameData::checkSize(std::size_t size) const
{
    if (!layout_)
        return Fault{Failure::UnknownName};
    if (size < layout_->RequiredSize()) {
        Fault fault{Failure::TooShort};
        fault.Size = size;
        fault.Limit = layout_->RequiredSize();
        fault.Kind = kind_;
        return fault;
    }
    return {};
}

std::vector<std::uint8_t> GameData::SavedImage() const
{
    std::vector<std::uint8_t> image;
    SavedImageInto(image);
    return image;
}

void GameData::SavedImageInto(std::vector<std::uint8_t>& image) const
{
    image.assign(image_.begin(), image_.end());
    if (parsed_)
        writeRecords(image);
}

void GameData::writeRecords(std::span<std::uint8_t> image) const
{
    const SaveLayout& layout = *layout_;
    std::copy(puzzle_.begin(), puzzle_.end(), image.begin() + layout.PuzzleOffset);
    for (const PlayerRecord& player : players_)
        WritePlayer(image, layout, player);
    for (const HeroRecord& hero : heroes_)
        WriteHero(image, layout, hero);
    for (const CastleRecord& castle : castles_)
        WriteCastle(image, layout, castle);
}

void GameData::readHeader()
{
    const auto text = [this](std::int32_t offset, std::size_t size) {
        return TextOf(reinterpret_cast<const char*>(image_.data()) + offset, size);
    };
    // The last byte of each field is its terminator, even where the file holds another there.
    scenarioName_ = text(layout_->ScenarioNameOffset, ScenarioNameSize - 1);
    scenarioText_ = text(layout_->ScenarioTextOffset, ScenarioTextSize - 1);
    namedPlayerCount_ = 0;
    for (std::size_t i = 0; i < PlayerBlocks; ++i) {
        playerNames_[i] = FirstWord(text(layout_->PlayerNamesOffset + static_cast<std::int32_t>(i * PlayerNameSize), PlayerNameSize));
        namedPlayerCount_ += playerNames_[i].empty() ? 0 : 1;
    }
}

void GameData::parse()
{
    const SaveLayout& layout = *layout_;
    std::copy_n(image_.begin() + layout.PuzzleOffset, PuzzleSize, puzzle_.begin());

    // A record of the game parsed or closed before is overwritten in place: each Read* sets
    // every field but those set here.
    if (players_.empty())
        players_.swap(sparePlayers_);
    if (heroes_.empty())
        heroes_.swap(spareHeroes_);
    if (castles_.empty())
        castles_.swap(spareCastles_);
    players_.resize(PlayerBlocks);
    for (std::size_t i = 0; i < PlayerBlocks; ++i) {
        PlayerRecord& player = players_[i];
        player.Index = static_cast<std::uint32_t>(i);
        player.FileOffset = static_cast<std::uint32_t>(layout.PlayerOffset(i));
        ReadPlayer(image_, layout, player);
        player.Name = playerNames_[i];
    }
    heroes_.resize(HeroBlocks);
    for (std::size_t i = 0; i < HeroBlocks; ++i) {
        HeroRecord& hero = heroes_[i];
        hero.Index = static_cast<std::uint32_t>(i);
        hero.FileOffset = static_cast<std::uint32_t>(layout.HeroOffset(i));
        hero.Owner.clear();
        ReadHero(image_, layout, hero);
    }
    castles_.resize(CastleBlocks);
    for (std::size_t i = 0; i < CastleBlocks; ++i) {
        CastleRecord& castle = castles_[i];
        castle.Index = static_cast<std::uint32_t>(i);
        castle.FileOffset = static_cast<std::uint32_t>(layout.CastleOffset(i));
        castle.Owner.clear();
        ReadCastle(image_, layout, castle);
    }

    // Only offered players own anything; the count of names, not their positions, decides. The
    // entries are taken as HeroPositions and CastlePositions give them, without making the lists.
    for (std::size_t p = 0; p < static_cast<std::size_t>(namedPlayerCount_); ++p) {
        const PlayerRecord& player = players_[p];
        for (const std::uint8_t hero : player.Heroes) {
            if (hero < HeroBlocks)
                heroes_[hero].Owner = player.Name;
        }
        for (const std::uint8_t castle : player.Castles) {
            if (castle < CastleBlocks)
                castles_[castle].Owner = player.Name;
        }
    }
    parsed_ = true;
}

void GameData::Close()
{
    assert(!RecordsHeld());
    file_.Close();
    // The records and bytes keep their storage for the next game: a parse then fills them in
    // place rather than making every record anew.
    sparePlayers_ = std::move(players_);
    spareHeroes_ = std::move(heroes_);
    spareCastles_ = std::move(castles_);
    spareImage_ = std::move(image_);
    players_.clear();
    heroes_.clear();
    castles_.clear();
    layout_.reset();
    image_.clear();
    scenarioName_.clear();
    scenarioText_.clear();
    playerNames_ = {};
    namedPlayerCount_ = 0;
    puzzle_ = {};
    parsed_ = false;
    kind_ = FileKind::None;
    kindGiven_ = false;
    kindWarning_.reset();
    fittingKind_ = FileKind::None;
}

void GameData::TakeGame(GameData&& opened)
{
    assert(!RecordsHeld());
    *this = std::move(opened);
    opened.Close();
}

bool GameData::DiskMatches(const FileHandling& handling)
{
    if (!parsed_ || !IsOpen() || !file_.IsStillAt(path_))
        return false;
    const bool held = file_.IsLocked();
    if (!held && !file_.Lock(handling.LockPatience, SaveFile::LockKind::Shared))
        return false;
    std::vector<std::uint8_t> disk;
    const bool read = file_.ReadAll(disk).Ok();
    if (!held)
        file_.Unlock();
    return read && disk == image_;
}

Result GameData::Reload(const FileHandling& handling)
{
    assert(!RecordsHeld());
    const auto cannot = [this](const Result& failed) { return Fault(failed.Why()).During(FileStep::Reload, path_); };
    if (!parsed_ || !IsOpen())
        return Fault{Failure::NoGameOpen};
    // A file that another program put in the open one's place is the one to read, and from now
    // on the one to save into; the lock held on the old one is taken on it as well.
    const bool held = file_.IsLocked();
    const bool replaced = !file_.IsStillAt(path_);
    SaveFile fresh;
    SaveFile& source = replaced ? fresh : file_;
    if (replaced) {
        if (const Result opened = fresh.Open(path_, file_.IsWritable()); !opened)
            return cannot(opened);
    }
    if (!held || replaced) {
        const auto kind = held ? SaveFile::LockKind::Exclusive : SaveFile::LockKind::Shared;
        if (const Result locked = source.Lock(handling.LockPatience, kind); !locked)
            return cannot(locked);
    }
    std::vector<std::uint8_t> image;
    const Result read = source.ReadAll(image);
    if (!held)
        source.Unlock();
    if (!read)
        return cannot(read);
    if (const Result fits = checkSize(image.size()); !fits)
        return cannot(fits);

    if (replaced)
        file_ = std::move(fresh);
    return takeIn(std::move(image), handling);
}

Result GameData::WriteAll(bool overwriteExternalChanges, const FileHandling& handling)
{
    if (!parsed_ || !IsOpen())
        return Fault{Failure::NoGameOpen};
    if (!file_.IsWritable())
        return Fault{Failure::OpenedReadOnly}.During(FileStep::Save, path_);
    if (kindWarning_) {
        Fault refusal = *kindWarning_;
        refusal.Code = Failure::WrongKindName;
        return refusal;
    }
    const bool heldAlready = file_.IsLocked();
    Result result = writeLocked(overwriteExternalChanges, handling.LockPatience);
    if (!heldAlready)
        file_.Unlock();
    return result;
}

Result GameData::writeLocked(bool overwriteExternalChanges, std::chrono::milliseconds patience)
{
    const auto cannotSave = [this](Fault fault) { return std::move(fault).During(FileStep::Save, path_); };
    if (const Result locked = file_.Lock(patience); !locked)
        return cannotSave(locked.Why());

    // Writing through the open handle would miss a file that was deleted or put in its place.
    if (!file_.IsStillAt(path_)) {
        std::error_code error;
        if (!std::filesystem::exists(path_, error))
            return cannotSave(Fault{Failure::NoLongerThere});
        if (!overwriteExternalChanges)
            return cannotSave(Fault{Failure::ReplacedOnDisk});
        SaveFile replacement;
        if (const Result opened = replacement.Open(path_, true); !opened)
            return cannotSave(opened.Why());
        if (const Result locked = replacement.Lock(patience); !locked)
            return cannotSave(locked.Why());
        file_ = std::move(replacement);
    }

    // What is on disk now is the base of the new content: bytes outside the records stay as
    // they are there, and a change by another program is noticed before anything is written.
    // The one read serves both; it goes into the storage of the bytes that the last save replaced.
    std::vector<std::uint8_t>& disk = spareImage_;
    if (const Result read = file_.ReadAll(disk); !read)
        return cannotSave(read.Why());
    if (disk.size() < layout_->RequiredSize()) {
        Fault shorter{Failure::NowShorter};
        shorter.Size = disk.size();
        return cannotSave(std::move(shorter));
    }
    const bool changedOnDisk = disk != image_;
    if (!overwriteExternalChanges && changedOnDisk)
        return cannotSave(Fault{Failure::ChangedOnDisk});

    // Only the fields that the user changed since the file was read go onto the disk's bytes;
    // when no other program wrote, that gives exactly the records as they are in memory, written
    // over the bytes just read, which are those held.
    std::vector<std::uint8_t> merged;
    if (changedOnDisk) {
        const std::vector<std::uint8_t> saved = SavedImage();
        merged = disk;
        for (const Piece& field : WrittenFieldsOf(kind_)) {
            const auto from = static_cast<std::ptrdiff_t>(field.Offset);
            const auto to = from + static_cast<std::ptrdiff_t>(field.Size);
            if (!std::equal(saved.begin() + from, saved.begin() + to, image_.begin() + from))
                std::copy(saved.begin() + from, saved.begin() + to, merged.begin() + from);
        }
    } else {
        writeRecords(disk);
    }
    const std::vector<std::uint8_t>& next = changedOnDisk ? merged : disk;
    const std::vector<std::uint8_t>& onDisk = changedOnDisk ? disk : image_;

    // Only the runs of bytes that differ from the disk are written: a program that writes the
    // file without the lock (the game itself) keeps whatever it wrote elsewhere meanwhile. Their
    // room on the disk is taken first, so that a full disk stops the save before any byte is
    // written.
    const std::vector<Piece> runs = DifferingRuns(onDisk, next);
    for (const Piece& run : runs) {
        if (const Result reserved = file_.Reserve(run.Offset, run.Size); !reserved)
            return cannotSave(reserved.Why());
    }
    Result written;
    for (const Piece& run : runs) {
        written = file_.WriteAt(run.Offset, std::span<const std::uint8_t>(next.data() + run.Offset, run.Size));
        if (!written)
            break;
    }
    if (written && !runs.empty())
        written = file_.Flush();
    if (!written) {
        adoptOwnPartialWrite(next);
        return cannotSave(written.Why());
    }

    // The records take in what another program wrote, so that the next save keeps it too. The
    // bytes held before keep their storage for the next save's read.
    if (changedOnDisk) {
        image_ = std::move(merged);
        readHeader();
        parse();
    } else {
        image_.swap(disk);
    }
    return {};
}

void GameData::adoptOwnPartialWrite(const std::vector<std::uint8_t>& attempted)
{
    // A write that failed half-way leaves some of Kesh's own bytes on disk. Those are no change
    // by another program: take them into what the next save compares with.
    std::vector<std::uint8_t> disk;
    if (!file_.ReadAll(disk) || disk.size() != image_.size())
        return;
    for (std::size_t i = 0; i < disk.size(); ++i) {
        if (disk[i] != image_[i] && disk[i] != attempted[i])
            return;
    }
    image_ = std::move(disk);
}

void GameData::UncoverPuzzle()
{
    if (!parsed_)
        return;
    puzzle_.fill(PieceUncovered);
}

} // namespace kesh
