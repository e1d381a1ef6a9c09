#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "savegame/Result.h"

namespace kesh {

// No saved game comes near this size; a larger "file" is something else (or endless).
inline constexpr std::size_t MaxGameFileSize = 16 * 1024 * 1024;

// An open saved game file. Every operation is checked; a failure says why, not yet which file
// nor what was being done to it.
class SaveFile {
public:
    SaveFile() = default;
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    SaveFile(SaveFile&& other) noexcept;
    SaveFile& operator=(SaveFile&& other) noexcept;

    // Opens only a regular file of at most MaxGameFileSize bytes: a pipe or a device is refused
    // before anything is read from it, so that it can neither block nor fill the memory.
    Result Open(const std::string& path, bool writable);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    bool IsWritable() const { return writable_; }

    // The advisory lock of Kesh's programs on a saved game: exclusive while they read it for a
    // save and write it, shared while they only read it, so that no reader sees half a save.
    // Waits while another program holds a lock that excludes it, up to patience. An exclusive
    // lock asked for while a shared one is held replaces it.
    enum class LockKind { Shared, Exclusive };
    Result Lock(std::chrono::milliseconds patience, LockKind kind = LockKind::Exclusive);
    void Unlock();
    bool IsLocked() const { return lock_ != Unlocked; }

    // The whole file, from its start to its end.
    Result ReadAll(std::vector<std::uint8_t>& bytes);
    // Makes sure the disk holds room for the span, so that writing it cannot run out of space
    // half-way (a file with holes needs new blocks even where it is not extended).
    Result Reserve(std::size_t offset, std::size_t size);
    // Writes bytes at offset; never past the file's current end.
    Result WriteAt(std::size_t offset, std::span<const std::uint8_t> bytes);
    // Pushes written bytes to the disk.
    Result Flush();

    // Whether path still names the file that is open: false when it was deleted, or replaced
    // by another file (as programs that save through a new file and a rename do).
    bool IsStillAt(const std::string& path) const;

private:
    int fd_ = -1;
    bool writable_ = false;
    static constexpr int Unlocked = -1;
    // The LockKind held, or Unlocked.
    int lock_ = Unlocked;
};

// The system's text for an error number.
std::string SystemReason(int error);
// The failure of a call that set this error number, in the system's words.
Fault SystemFailure(int error);

// Writes some of bytes at offset of an open file, at least one, as pwrite does, and sets written.
// Replaceable so that tests can make a save stop part-way on every system; returns the one
// replaced.
using BlockWriter = Result (*)(int fd, std::span<const std::uint8_t> bytes, std::uint64_t offset, std::size_t& written);
BlockWriter SetBlockWriter(BlockWriter writer);

// Reserves disk space for a span of an open file, as posix_fallocate does: 0 or an error
// number. Replaceable so that tests can stand in for a full disk; returns the one replaced.
using SpaceReserver = int (*)(int fd, std::int64_t offset, std::int64_t length);
SpaceReserver SetSpaceReserver(SpaceReserver reserver);
int ReserveSpace(int fd, std::int64_t offset, std::int64_t length);

} // namespace kesh
