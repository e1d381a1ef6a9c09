#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "savegame/EditorSettings.h"
#include "savegame/FileKind.h"
#include "savegame/Records.h"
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

struct OpenResult {
    bool Opened = false;
    // Why the file was refused (names the file and the reason); empty when opened.
    std::string Error;
    // The backup could not be made; the file was opened all the same. Empty otherwise.
    std::string BackupError;
    // The content fits another kind than the name gives (KindMismatchMessage): the game is
    // shown as read, and a save is refused. Empty otherwise.
    std::string KindWarning;
};

enum class SaveStatus {
    Saved,
    // Another program changed the file since it was read; nothing was written. Saving again
    // with overwriteExternalChanges writes the fields that the user changed anyway, and keeps
    // the other program's bytes everywhere else.
    ChangedOnDisk,
    Failed,
};

struct SaveResult {
    SaveStatus Status = SaveStatus::Failed;
    std::string Message; // empty when saved
};

// The one document: at most one open saved game, its records, the changed state and the
// user's settings. The file stays open from OpenAndParse to Close.
class GameData {
public:
    // The game folder starts at FindGameFolder()'s answer.
    GameData();
    explicit GameData(std::string gameFolder);
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    EditorSettings Settings;
    // How long an open or a save waits for another program of Kesh that is saving the file.
    std::chrono::milliseconds LockPatience{5000};

    const std::string& GameFolder() const { return gameFolder_; }
    void SetGameFolder(std::string folder) { gameFolder_ = std::move(folder); }

    // Takes a chosen path: Path, Kind, Title and the layout. Used after the open dialog, which
    // also moves GameFolder to the file's folder (ChooseFile). A kind given here replaces the
    // one the name gives, and the content is then taken for that kind without a doubt.
    void PrepareFile(std::string path, FileKind kind = FileKind::None);
    void ChooseFile(std::string path);

    // Opens the prepared file, backs it up when MakeBackups is set, reads it once and parses it.
    OpenResult OpenAndParse(OpenMode mode = OpenMode::ReadWrite);
    // PrepareFile + OpenAndParse for a path named on a command line.
    OpenResult OpenPath(const std::string& path, OpenMode mode = OpenMode::ReadWrite, FileKind kind = FileKind::None);

    // Parses the bytes of a saved game of the prepared kind, held in memory; no file is opened.
    // Returns why the bytes are no saved game of that kind, or an empty string when parsed.
    std::string ParseImage(std::vector<std::uint8_t> image);
    // The bytes as read (or last saved), with the puzzle and every record written at its
    // place: what a save writes when no other program changed the file.
    std::vector<std::uint8_t> SavedImage() const;

    void Close();

    // Writes the puzzle and every record back in place and flushes to disk; clears Dirty only
    // on success. Holds the file's lock from the check for other programs' changes to the end
    // of the write. Afterwards the records hold what the file holds.
    SaveResult WriteAll(bool overwriteExternalChanges = false);

    void UncoverPuzzle();

    bool Dirty() const { return dirty_; }
    void SetDirty() { dirty_ = true; }
    bool IsOpen() const { return file_.IsOpen(); }
    bool IsParsed() const { return parsed_; }
    // Why the open game must not be saved under its name: its content fits another kind (see
    // OpenResult::KindWarning). Empty when it may be saved.
    const std::string& KindWarning() const { return kindWarning_; }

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

    // The player shown in the view, and a copy of it that notices changed resource amounts.
    void SelectPlayer(std::size_t position);
    PlayerRecord* CurrentPlayer() { return currentPlayer_; }
    const PlayerRecord* CurrentPlayer() const { return currentPlayer_; }
    const PlayerRecord* PlayerScratch() const { return scratch_.get(); }

    // Save's availability check: the view's amounts go into the scratch copy, and Dirty is set
    // when they differ from the current player's. Returns Dirty.
    bool CheckResources(const ResourceSet& shown);
    // Save's first step: the view's amounts become the current player's.
    void CommitResources(const ResourceSet& shown);

    // Display helpers of the view: the i-th hero or castle of a player's list.
    std::string HeroName(const PlayerRecord& player, std::size_t i) const;
    std::string CastleName(const PlayerRecord& player, std::size_t i) const;
    std::string CastleTypeName(const PlayerRecord& player, std::size_t i) const;

private:
    // Why a file of this size is no saved game of the prepared kind; empty when it may be one.
    std::string imageRefusal(std::size_t size) const;
    // Copies the file as read to its backup; the reason it could not, or an empty string.
    std::string makeBackup(const std::vector<std::uint8_t>& bytes) const;
    SaveResult writeLocked(bool overwriteExternalChanges);
    void adoptOwnPartialWrite(const std::vector<std::uint8_t>& attempted);
    void readHeader();
    void parse();

    std::string gameFolder_;
    std::string path_;
    std::string title_;
    FileKind kind_ = FileKind::None;
    bool kindGiven_ = false;
    std::string kindWarning_;
    std::optional<SaveLayout> layout_;

    SaveFile file_;
    // The file as read at open, or as last saved: what a save compares the disk with.
    std::vector<std::uint8_t> image_;
    bool parsed_ = false;
    bool dirty_ = false;

    std::string scenarioName_;
    std::string scenarioText_;
    std::array<std::string, PlayerBlocks> playerNames_;
    std::int32_t namedPlayerCount_ = 0;
    std::array<std::uint8_t, PuzzleSize> puzzle_{};

    std::vector<PlayerRecord> players_;
    std::vector<HeroRecord> heroes_;
    std::vector<CastleRecord> castles_;

    PlayerRecord* currentPlayer_ = nullptr;
    std::unique_ptr<PlayerRecord> scratch_;
};

} // namespace kesh
