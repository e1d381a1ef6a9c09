#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

#include "savegame/FileKind.h"

namespace kesh::sample {

// A plausible saved game of the given kind, made up by us: a scenario, named players that own
// heroes and castles, armies, skills, spells, artifacts and resources. The same seed gives the
// same bytes. The file is longer than the last byte the editor touches, as a real one is.
std::vector<std::uint8_t> MakeSampleGame(FileKind kind, std::uint32_t seed = 1);

// A file of the kind's size whose every byte is random: for tests of the byte promise.
std::vector<std::uint8_t> MakeRandomGame(FileKind kind, std::mt19937& rng);

// Writes bytes to a new file; throws std::runtime_error when it cannot.
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace kesh::sample
