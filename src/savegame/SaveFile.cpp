// SaveFile on Linux and other POSIX systems.

#include "savegame/SaveFile.h"
#include "savegame/SaveFilePlatform.h"

#include <cerrno>
#include <cstring>

#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kesh {

namespace {

// The error number of the failed call, or a generic I/O error when the system set none.
std::string LastReason()
{
    return SystemReason(errno != 0 ? errno : EIO);
}

// Why a file of this kind and size is no saved game; empty when it may be one.
std::string Refusal(const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        return SystemReason(EISDIR);
    if (!S_ISREG(status.st_mode))
        return "it is not a regular file (a pipe, a device or the like), so it is no saved game";
    if (static_cast<std::uint64_t>(status.st_size) > MaxGameFileSize)
        return "it is " + std::to_string(status.st_size) + " bytes long; Kesh opens files of at most "
            + std::to_string(MaxGameFileSize) + " bytes (16 MiB), more than any saved game holds";
    return {};
}

} // namespace

namespace platform {

int ReserveSpace(int fd, std::int64_t offset, std::int64_t length)
{
    return posix_fallocate(fd, static_cast<off_t>(offset), static_cast<off_t>(length));
}

std::string WriteSome(int fd, std::span<const std::uint8_t> bytes, std::uint64_t offset, std::size_t& written)
{
    for (;;) {
        errno = 0;
        const ssize_t count = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return LastReason();
        written = static_cast<std::size_t>(count);
        return {};
    }
}

std::string FileSize(int fd, std::uint64_t& size)
{
    struct stat status {};
    errno = 0;
    if (::fstat(fd, &status) != 0)
        return LastReason();
    size = static_cast<std::uint64_t>(status.st_size);
    return {};
}

} // namespace platform

std::string SaveFile::Open(const std::string& path, bool writable)
{
    Close();
    // Looked at before the open, which may block (a pipe) or act (a device) ...
    struct stat status {};
    errno = 0;
    if (::stat(path.c_str(), &status) != 0)
        return LastReason();
    if (std::string refusal = Refusal(status); !refusal.empty())
        return refusal;
    // ... and again after it, in case the name was given to something else meanwhile.
    const int fd = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return LastReason();
    std::string refusal;
    if (::fstat(fd, &status) != 0)
        refusal = LastReason();
    else
        refusal = Refusal(status);
    if (refusal.empty() && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        refusal = LastReason();
    if (!refusal.empty()) {
        ::close(fd);
        return refusal;
    }
    fd_ = fd;
    writable_ = writable;
    return {};
}

void SaveFile::Close()
{
    if (fd_ >= 0)
        ::close(fd_); // also releases the lock
    fd_ = -1;
    writable_ = false;
    lock_ = Unlocked;
}

std::string SaveFile::Lock(std::chrono::milliseconds patience, LockKind kind)
{
    if (lock_ == static_cast<int>(kind) || lock_ == static_cast<int>(LockKind::Exclusive))
        return {};
    const int operation = kind == LockKind::Exclusive ? LOCK_EX : LOCK_SH;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        errno = 0;
        if (::flock(fd_, operation | LOCK_NB) == 0) {
            lock_ = static_cast<int>(kind);
            return {};
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return LastReason();
        if (std::chrono::steady_clock::now() >= deadline)
            return "another program is saving it; try again when it is done";
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void SaveFile::Unlock()
{
    if (lock_ != Unlocked)
        ::flock(fd_, LOCK_UN);
    lock_ = Unlocked;
}

std::string SaveFile::ReadAll(std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    // Read to the end rather than trust a size asked for beforehand: the file may change size
    // meanwhile. One byte past the limit tells a file that grew too large.
    std::uint8_t chunk[65536];
    for (;;) {
        errno = 0;
        const ssize_t read = ::pread(fd_, chunk, sizeof(chunk), static_cast<off_t>(bytes.size()));
        if (read < 0) {
            if (errno == EINTR)
                continue;
            return LastReason();
        }
        if (read == 0)
            return {};
        bytes.insert(bytes.end(), chunk, chunk + read);
        if (bytes.size() > MaxGameFileSize) {
            bytes.clear();
            return "it has grown beyond " + std::to_string(MaxGameFileSize) + " bytes (16 MiB), more than any saved game holds";
        }
    }
}

std::string SaveFile::Reserve(std::size_t offset, std::size_t size)
{
    if (const int error = ReserveSpace(fd_, static_cast<std::int64_t>(offset), static_cast<std::int64_t>(size)); error != 0)
        return SystemReason(error);
    return {};
}

std::string SaveFile::Flush()
{
    errno = 0;
    if (::fsync(fd_) != 0)
        return LastReason();
    return {};
}

bool SaveFile::IsStillAt(const std::string& path) const
{
    struct stat named {};
    struct stat open {};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(fd_, &open) == 0 && named.st_dev == open.st_dev
        && named.st_ino == open.st_ino;
}

} // namespace kesh
