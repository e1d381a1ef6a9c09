#pragma once

#include <ostream>
#include <span>
#include <optional>
#include <string>
#include <vector>

#include "overview/ExportWriters.h"

namespace kesh::cli {

// The program's exit statuses.
inline constexpr int ExitOk = 0;
inline constexpr int ExitRefused = 1;
inline constexpr int ExitUsage = 2;

// Each command reports its errors on err as one line, "kesh-cli: <message>", and returns an
// exit status.

// Prints the game as JSON; opens the file read-only and changes nothing.
int Dump(const std::string& path, std::ostream& out, std::ostream& err);

// Applies every assignment and saves, or writes nothing when one of them is bad.
int Set(const std::string& path, bool backup, std::span<const std::string> texts, std::ostream& err);

// Takes the assignments of a patch file (see AssignmentsFromPatch) and then the texts, and
// applies them as one batch as Set does.
int SetFromPatch(const std::string& path, bool backup, const std::string& patchPath, std::span<const std::string> texts,
                 std::ostream& err);

// Writes the overview's tables of each saved game to out; with several files, each row starts
// with its file's path. A file that cannot be read is reported on err and left out; the others
// are written all the same, and the status is ExitRefused. CSV holds one table, so it needs one.
int Export(std::span<const std::string> paths, ExportFormat format, std::optional<OverviewTable> table,
           std::ostream& out, std::ostream& err);

// Marks every puzzle piece uncovered and saves.
int UncoverPuzzle(const std::string& path, bool backup, std::ostream& err);

} // namespace kesh::cli
