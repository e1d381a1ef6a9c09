#pragma once

// What the fuzz targets of kesh-cli's input share: a sample game to check against, and the
// properties of what they read.

#include <cstddef>
#include <string>

#include "cli/Assignment.h"
#include "overview/GameJson.h"
#include "savegame/GameData.h"

namespace kesh::fuzz {

struct CliTarget {
    GameData Game;
    Json Fields;
};

// A standard sample game and its fields as dump shows them, made once.
CliTarget& SampleTarget();

// Aborts unless the refusal is one line that a person reads: a few hundred bytes, however long
// the text refused.
void CheckRefusal(const std::string& message);

// Aborts unless the assignment names a writable field and holds a value that the field takes.
void CheckInRange(const cli::Assignment& assignment);

} // namespace kesh::fuzz
