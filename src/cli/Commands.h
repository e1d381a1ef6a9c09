#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <optional>
#include <string>
#include <vector>

#include "cli/Output.h"
#include "overview/ExportWriters.h"

#include "game/CodePage.h"
#include "savegame/FileKind.h"
#include "savegame/GameData.h"

namespace kesh::cli {

// The program's exit statuses. Trouble is wrong usage, output that could not be written, or (for
// diff, as for diff(1)) a game that could not be compared.
inline constexpr int ExitOk = 0;
inline constexpr int ExitRefused = 1;
inline constexpr int ExitTrouble = 2;

// Each command reports its errors on err as one line, "kesh-cli: <message>", and returns an
// exit status. A command that prints checks that all of its output was written and flushed: when
// not, it says why and returns ExitTrouble, whatever it found.

// Flushes out and returns status, or, when out failed, says why and returns ExitTrouble.
int Delivered(Output& out, std::ostream& err, int status);

// Every command takes the kind of game from the file's name unless kind names one. When the
// content fits another kind clearly better than the one its name gives, dump warns and the
// commands that save refuse, writing nothing.

// Opens the file for writing (backing it up first when asked), lets edit change the document,
// and saves. The file stays locked from the read to the end of the write, so that edits of
// programs running at the same time apply one after the other. A failed backup stops before
// anything is changed: the user asked for a copy of the file as it was, and did not get one.
// When a program that takes no lock (the game) wrote the file meanwhile, nothing is written and
// the message says that running the command again is safe.
int Edit(const std::string& path, FileKind kind, bool backup, std::ostream& err, const std::function<void(GameData&)>& edit);

// Prints the game as JSON, its names read in the code page given; opens the file read-only and
// changes nothing.
int Dump(const std::string& path, FileKind kind, std::ostream& out, std::ostream& err, CodePage page = CodePage::Western);

// Applies every assignment and saves, or writes nothing when one of them is bad.
int Set(const std::string& path, FileKind kind, bool backup, std::span<const std::string> texts, std::ostream& err);

// Takes the assignments of a patch file (see AssignmentsFromPatch) and then the texts, and
// applies them as one batch as Set does.
int SetFromPatch(const std::string& path, FileKind kind, bool backup, const std::string& patchPath, std::span<const std::string> texts,
                 std::ostream& err);

// What export writes and where: Table picks one table; ByteOrderMark starts CSV with one; a
// folder in OutputFolder takes CSV of every table, a file per table and game.
struct ExportOptions {
    ExportFormat Format = ExportFormat::Json;
    std::optional<OverviewTable> Table;
    bool ByteOrderMark = false;
    std::string OutputFolder;
    // The code page the games' names are read in.
    CodePage Text = CodePage::Western;
};

// Writes the overview's tables of each saved game to out; with several files, each row starts
// with its file's path. A file that cannot be read is reported on err and left out; the others
// are written all the same, and the status is ExitRefused. CSV holds one table, so it needs one,
// or an output folder, where each game's tables go to GAME-heroes.csv, GAME-castles.csv and
// GAME-players.csv, named after the game's file without its extension. Output that cannot be
// written is ExitTrouble, apart from a bad file's ExitRefused.
int Export(std::span<const std::string> paths, FileKind kind, const ExportOptions& options, std::ostream& out,
           std::ostream& err);

// Marks every puzzle piece uncovered and saves.
int UncoverPuzzle(const std::string& path, FileKind kind, bool backup, std::ostream& err);

// Prints the fields that differ between two saved games of the same kind, one line each with the
// record's name ("Heroes[41] (Lord Zanux).Attack: 3 -> 5") and the fields worked out from an edit
// indented under it, or as a JSON array of {path, name, old, new}. Returns as diff(1)
// does: ExitOk when they are equal, ExitRefused when they differ, ExitTrouble on trouble.
int Diff(const std::string& oldPath, const std::string& newPath, FileKind kind, bool json, std::ostream& out,
         std::ostream& err, CodePage page = CodePage::Western);

// The kind that --kind names: gm, gmc, gx or gxc, in either case; FileKind::None otherwise.
FileKind KindFromOption(const std::string& text);

} // namespace kesh::cli
