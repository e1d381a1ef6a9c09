// What SaveFile does alike on every system, on the calls of SaveFilePlatform.h.

#include <cerrno>
#include <cstring>
#include <utility>

#include "savegame/SaveFile.h"
#include "savegame/SaveFilePlatform.h"

namespace kesh {

namespace {

SpaceReserver Reserver = platform::ReserveSpace;
BlockWriter Writer = platform::WriteSome;

} // namespace

std::string SystemReason(int error)
{
    return std::strerror(error);
}

SpaceReserver SetSpaceReserver(SpaceReserver reserver)
{
    return std::exchange(Reserver, reserver);
}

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

SaveFile::SaveFile(SaveFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1))
    , writable_(std::exchange(other.writable_, false))
    , lock_(std::exchange(other.lock_, Unlocked))
{
}

SaveFile& SaveFile::operator=(SaveFile&& other) noexcept
{
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        writable_ = std::exchange(other.writable_, false);
        lock_ = std::exchange(other.lock_, Unlocked);
    }
    return *this;
}

std::string SaveFile::WriteAt(std::size_t offset, std::span<const std::uint8_t> bytes)
{
    if (!writable_)
        return SystemReason(EBADF);
    std::uint64_t size = 0;
    if (std::string reason = platform::FileSize(fd_, size); !reason.empty())
        return reason;
    if (offset + bytes.size() > size)
        return "the file is shorter than when it was read";
    while (!bytes.empty()) {
        std::size_t written = 0;
        if (std::string reason = Writer(fd_, bytes, offset, written); !reason.empty())
            return reason;
        bytes = bytes.subspan(written);
        offset += written;
    }
    return {};
}

} // namespace kesh
