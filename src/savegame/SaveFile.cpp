// SaveFile on Linux and other POSIX systems.

#include "savegame/SaveFile.h"
#include "savegame/SaveFilePlatform.h"

#include <algorithm>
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
Fault LastFailure()
{
    return SystemFailure(errno != 0 ? errno : EIO);
}

// Fails when a file of this kind and size is no saved game.
Result Refusal(const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        return SystemFailure(EISDIR);
    if (!S_ISREG(status.st_mode))
        return Fault{Failure::NotRegularFile};
    if (static_cast<std::uint64_t>(status.st_size) > MaxGameFileSize)
        return platform::TooLarge(static_cast<std::uint64_t>(status.st_size));
    return {};
}

} // namespace

namespace platform {

int ReserveSpace(int fd, std::int64_t offset, std::int64_t length)
{
    return posix_fallocate(fd, static_cast<off_t>(offset), static_cast<off_t>(length));
}

Result WriteSome(int fd, std::span<const std::uint8_t> bytes, std::uint64_t offset, std::size_t& written)
{
    for (;;) {
        errno = 0;
        const ssize_t count = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return LastFailure();
        written = static_cast<std::size_t>(count);
        return {};
    }
}

Result FileSize(int fd, std::uint64_t& size)
{
    struct stat status {};
    errno = 0;
    if (::fstat(fd, &status) != 0)
        return LastFailure();
    size = static_cast<std::uint64_t>(status.st_size);
    return {};
}

} // namespace platform

Result SaveFile::Open(const std::string& path, bool writable)
{
    Close();
    // Looked at before the open, which may block (a pipe) or act (a device) ...
    struct stat status {};
    errno = 0;
    if (::stat(path.c_str(), &status) != 0)
        return LastFailure();
    if (Result refusal = Refusal(status); !refusal)
        return refusal;
    // ... and again after it, in case the name was given to something else meanwhile.
    const int flags = (writable ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0)
        return LastFailure();
    Result refusal;
    if (::fstat(fd, &status) != 0)
        refusal = LastFailure();
    else
        refusal = Refusal(status);
    // F_SETFL changes only the status flags and leaves the access mode: the flags of the open
    // without O_NONBLOCK are those to keep, with no call to ask for them.
    if (refusal && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        refusal = LastFailure();
    if (!refusal) {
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

Result SaveFile::Lock(std::chrono::milliseconds patience, LockKind kind)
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
            return LastFailure();
        if (std::chrono::steady_clock::now() >= deadline)
            return Fault{Failure::AnotherSaving};
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void SaveFile::Unlock()
{
    if (lock_ != Unlocked)
        ::flock(fd_, LOCK_UN);
    lock_ = Unlocked;
}

Result SaveFile::ReadAll(std::vector<std::uint8_t>& bytes)
{
    // Read to the end rather than trust a size asked for beforehand: the file may change size
    // meanwhile. One byte past the limit tells a file that grew too large. The bytes go straight
    // into the vector, whose size as given (the file as read last time, say) is the first guess.
    std::size_t size = 0;
    bytes.resize(bytes.empty() ? std::size_t{65536} : bytes.size() + 1);
    for (;;) {
        if (size == bytes.size())
            bytes.resize(std::min(2 * size, MaxGameFileSize + 1));
        errno = 0;
        const ssize_t read = ::pread(fd_, bytes.data() + size, bytes.size() - size, static_cast<off_t>(size));
        if (read < 0) {
            if (errno == EINTR)
                continue;
            bytes.resize(size);
            return LastFailure();
        }
        if (read == 0) {
            bytes.resize(size);
            return {};
        }
        size += static_cast<std::size_t>(read);
        if (size > MaxGameFileSize) {
            bytes.clear();
            return platform::GrewTooLarge();
        }
    }
}

Result SaveFile::Reserve(std::size_t offset, std::size_t size)
{
    if (const int error = ReserveSpace(fd_, static_cast<std::int64_t>(offset), static_cast<std::int64_t>(size)); error != 0)
        return SystemFailure(error);
    return {};
}

Result SaveFile::Flush()
{
    errno = 0;
    if (::fsync(fd_) != 0)
        return LastFailure();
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
