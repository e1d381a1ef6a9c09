#pragma once

#include <ostream>
#include <span>
#include <string>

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

// Marks every puzzle piece uncovered and saves.
int UncoverPuzzle(const std::string& path, bool backup, std::ostream& err);

} // namespace kesh::cli
