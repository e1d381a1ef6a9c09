#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "savegame/FileKind.h"
#include "savegame/Records.h"
#include "savegame/Result.h"
#include "savegame/SaveFile.h"
#include "savegame/SaveLayout.h"

namespace kesh {

enum class OpenMode {
    ReadWrite,
    ReadOnly,
    // Read and write, holding the file's lock from the open to Close: another program of Kesh
    // that reads the file for an edit waits until this one has saved and closed it.
    ReadWriteLocked,
};

// How an open, a reload or a save treats the file, given by the caller from the user's settings.
struct FileHandling {
    // A copy of the file as read is kept beside it (MakeBackup).
    bool MakeBackups = false;
    // How long an open or a save waits for another program of Kesh that is saving the file.
    std::chrono::milliseconds LockPatience{5000};
};

// The one document: at most one open saved game and its records. The file stays open from
// OpenAndParse to Close.
class GameData {
public:
    GameData();
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // Takes a chosen path: Path, Kind, Title and the layout. A kind given here replaces the one
    // the name gives, and the content is then taken for that kind without a doubt.
    void PrepareFile(std::string path, FileKind kind = FileKind::None);

    // Opens the prepared file, backs it up when the handling says so, reads it once and parses
    // it. A failure names the file and the reason; a backup that could not be made is the
    // warning of a game that opened all the same. Content that fits another kind than the name
    // gives opens as read, with KindWarning set.
    Result OpenAndParse(OpenMode mode = OpenMode::ReadWrite, const FileHandling& handling = {});
    // PrepareFile + OpenAndParse for a path named on a command line.
    Result OpenPath(const std::string& path, OpenMode mode = OpenMode::ReadWrite, FileKind kind = FileKind::None,
                    const FileHandling& handling = {});

    // Parses the bytes of a saved game of the prepared kind, held in memory; no file is opened.
    // Fails with why the bytes are no saved game of that kind. The document keeps a copy, in the
    // storage of the game it held before when that is large enough.
    Result ParseImage(std::span<const std::uint8_t> image);
    // The bytes as read (or last saved), with the puzzle and every record written at its
    // place: what a save writes when no other program changed the file.
    std::vector<std::uint8_t> SavedImage() const;
    // The same into image, whose storage serves again when it is large enough.
    void SavedImageInto(std::vector<std::uint8_t>& image) const;
    // The bytes as read at open, or as last saved.
    const std::vector<std::uint8_t>& ReadImage() const { return image_; }

    void Close();

    // Held while an editor works on records of the game in place, by reference: the records must
    // not be replaced under it, so Close, TakeGame and Reload wait until no hold is left (the
    // window looks again once the editor closed).
    class RecordsHold {
    public:
        explicit RecordsHold(GameData& game)
            : game_(game)
        {
            ++game_.recordHolds_;
        }
        ~RecordsHold() { --game_.recordHolds_; }
        RecordsHold(const RecordsHold&) = delete;
        RecordsHold& operator=(const RecordsHold&) = delete;

    private:
        GameData& game_;
    };
    bool RecordsHeld() const { return recordHolds_ > 0; }

    // Takes over the game that another document opened, in place of this one's, which must be
    // closed: its file and records.
    void TakeGame(GameData&& opened);

    // Whether the file at Path is still the one open and holds exactly the bytes read at open or
    // last saved: false once another program wrote it, replaced it or removed it, or when it
    // cannot be read now.
    bool DiskMatches(const FileHandling& handling = {});
    // Reads the open game's file again as another program left it and takes it in place of the
    // records held, as an open does: the backup when the handling says so, the kind checked
    // again. A file put in place of the open one is opened anew. When the file cannot be
    // read, or is no saved game of the kind (half written, say), the game held stays as it was and
    // the failure says why.
    Result Reload(const FileHandling& handling = {});

    // Writes the puzzle and every record back in place and flushes to disk. Holds the file's
    // lock from the check for other programs' changes to the end of the write. Afterwards the
    // records hold what the file holds.
    // When another program changed the file since it was read, nothing is written and the
    // outcome is ChangedOnDisk: saving again with overwriteExternalChanges writes the fields
    // that the user changed anyway, and keeps the other program's bytes everywhere else.
    Result WriteAll(bool overwriteExternalChanges = false, const FileHandling& handling = {});

    void UncoverPuzzle();
    void SetPuzzle(const std::array<std::uint8_t, PuzzleSize>& puzzle) { puzzle_ = puzzle; }

    bool IsOpen() const { return file_.IsOpen(); }
    bool IsParsed() const { return parsed_; }
    // Why the open game must not be saved under its name: its content fits another kind than
    // the name gives (Failure::KindMismatch); the game is shown as read, and a save is refused.
    // None when it may be saved.
    const std::optional<Fault>& KindWarning() const { return kindWarning_; }
    // The kind that the content fits, with KindWarning, or whose size it has when the open was
    // refused for a size too short for the named kind; FileKind::None otherwise.
    FileKind FittingKind() const { return fittingKind_; }

    FileKind Kind() const { return kind_; }
    const std::string& Path() const { return path_; }
    const std::string& Title() const { return title_; }
    const std::string& ScenarioName() const { return scenarioName_; }
    const std::string& ScenarioText() const { return scenarioText_; }
    const std::array<std::string, PlayerBlocks>& PlayerNames() const { return playerNames_; }
    std::int32_t NamedPlayerCount() const { return namedPlayerCount_; }
    const std::array<std::uint8_t, PuzzleSize>& Puzzle() const { return puzzle_; }
    const SaveLayout* Layout() const { return layout_ ? &*layout_ : nullptr; }

    // The record lists; empty while no file is parsed. Position equals Index.
    std::vector<PlayerRecord>& Players() { return players_; }
    std::vector<HeroRecord>& Heroes() { return heroes_; }
    std::vector<CastleRecord>& Castles() { return castles_; }
    const std::vector<PlayerRecord>& Players() const { return players_; }
    const std::vector<HeroRecord>& Heroes() const { return heroes_; }
    const std::vector<CastleRecord>& Castles() const { return castles_; }

private:
    GameData& operator=(GameData&&) = default;
    // Fails with why a file of this size is no saved game of the prepared kind.
    Result checkSize(std::size_t size) const;
    // The bytes just read from the file, of a size checked already, become the game: the kind
    // check, the backup and the parse. Fails only as a warning, when the backup failed.
    Result takeIn(std::vector<std::uint8_t> image, const FileHandling& handling);
    // The records and texts of the bytes held, which are of a checked size.
    void parseHeld();
    Result writeLocked(bool overwriteExternalChanges, std::chrono::milliseconds patience);
    void adoptOwnPartialWrite(const std::vector<std::uint8_t>& attempted);
    // The puzzle and every record, each written at its place in image.
    void writeRecords(std::span<std::uint8_t> image) const;
    void readHeader();
    void parse();

    std::string path_;
    std::string title_;
    FileKind kind_ = FileKind::None;
    bool kindGiven_ = false;
    std::optional<Fault> kindWarning_;
    FileKind fittingKind_ = FileKind::None;
    std::optional<SaveLayout> layout_;

    int recordHolds_ = 0;
    SaveFile file_;
    // The file as read at open, or as last saved: what a save compares the disk with.
    std::vector<std::uint8_t> image_;
    // Storage for the next read of the file, kept from the last save or the game closed.
    std::vector<std::uint8_t> spareImage_;
    bool parsed_ = false;

    std::string scenarioName_;
    std::string scenarioText_;
    std::array<std::string, PlayerBlocks> playerNames_;
    std::int32_t namedPlayerCount_ = 0;
    std::array<std::uint8_t, PuzzleSize> puzzle_{};

    std::vector<PlayerRecord> players_;
    std::vector<HeroRecord> heroes_;
    std::vector<CastleRecord> castles_;
    // The records of the game closed last, for the next parse to fill in place.
    std::vector<PlayerRecord> sparePlayers_;
    std::vector<HeroRecord> spareHeroes_;
    std::vector<CastleRecord> spareCastles_;
};

} // namespace kesh
