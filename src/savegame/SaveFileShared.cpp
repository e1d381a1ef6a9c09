// What SaveFile does alike on every system, on the calls of SaveFilePlatform.h.

#include <cerrno>
#include <cstring>
#include <utility>

#include "savegame/SaveFile.h"
#include "savegame/SaveFilePlatform.h"

namespace kesh {

namespace {

// Process-wide, not per SaveFile: a replacement holds for every open file until the caller sets
// the returned function back.
SpaceReserver Reserver = platform::ReserveSpace;
BlockWriter Writer = platform::WriteSome;

} // namespace

std::string SystemReason(int error)
{
    return std::strerror(error);
}

Fault SystemFailure(int error)
{
    return SystemFault(SystemReason(error), error);
}

namespace platform {

Fault TooLarge(std::uint64_t size)
{
    // The fault carries both the size found and the limit, so that a message can name the two.
    Fault fault{Failure::TooLarge};
    fault.Size = size;
    fault.Limit = MaxGameFileSize;
    return fault;
}

Fault GrewTooLarge()
{
    Fault fault{Failure::GrewTooLarge};
    fault.Limit = MaxGameFileSize;
    return fault;
}

} // namespace platform

SpaceReserver SetSpaceReserver(SpaceReserver reserver)
{
    return std::exchange(Reserver, reserver);
}

// Both SaveFile::Reserve and direct callers pass through here, so a replaced Reserver reaches them
// all.
int ReserveSpace(int fd, std::int64_t offset, std::int64_t length)
{
    const int error = Reserver(fd, offset, length);
    // A file system that cannot reserve space gets the bytes written as before.
    return error == EOPNOTSUPP || error == ENOSYS ? 0 : error;
}

BlockWriter SetBlockWriter(BlockWriter writer)
{
    return std::exchange(Writer, writer);
}

SaveFile::~SaveFile()
{
    Close();
}

// The source is left closed, unlocked and not writable, so its destructor finds no descriptor and
// cannot close the one that moved here.
SaveFile::SaveFile(SaveFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1))
    , writable_(std::exchange(other.writable_, false))
    , lock_(std::exchange(other.lock_, Unlocked))
{
}

SaveFile& SaveFile::operator=(SaveFile&& other) noexcept
{
    // Moving onto itself must do nothing: Close would give up the very file that is to be kept.
    if (this != &other) {
        // The file held so far is closed first, which also drops its lock; otherwise its
        // descriptor would be lost.
        Close();
        fd_ = std::exchange(other.fd_, -1);
        writable_ = std::exchange(other.writable_, false);
        lock_ = std::exchange(other.lock_, Unlocked);
    }
    return *this;
}

Result SaveFile::WriteAt(std::size_t offset, std::span<const std::uint8_t> bytes)
{
    // A closed file is never writable, so this answers for it too, before fd_ is used.
    if (!writable_)
        return SystemFailure(EBADF);
    std::uint64_t size = 0;
    if (Result known = platform::FileSize(fd_, size); !known)
        return known;
    // The size is asked anew on each call, as another program may have cut the file. With 1000
    // bytes, 10 bytes at 990 pass and 11 are refused before anything is written.
    if (offset + bytes.size() > size)
        return Fault{Failure::ShorterThanRead};
    // A writer may take only part: of 100 bytes at 40, taking 60 leaves 40 bytes for offset 100.
    // It must report at least one byte, or this loop would not end. A failure leaves the earlier
    // parts in the file.
    while (!bytes.empty()) {
        std::size_t written = 0;
        if (Result wrote = Writer(fd_, bytes, offset, written); !wrote)
            return wrote;
        bytes = bytes.subspan(written);
        offset += written;
    }
    return {};
}

} // namespace kesh
