// SaveFile on Windows: the same promises as on Linux through Windows' own file calls. The open
// file is kept as a C runtime descriptor that owns the Windows handle, so that the class and its
// seams stay the same on both systems.

#include "savegame/SaveFile.h"
#include "savegame/SaveFilePlatform.h"

#include <cerrno>
#include <cstring>

#include <thread>
#include <utility>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "savegame/WinText.h"

namespace kesh {

namespace {

// Windows' locks bar reading and writing the bytes they cover, from other handles too. Kesh
// locks one byte far past the end of any saved game, so that its lock binds only the programs
// that ask for it, as an advisory lock does on Linux: the game itself still reads the file.
constexpr DWORD LockOffsetHigh = 0x40000000;

HANDLE HandleOf(int fd)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

Fault LastFailure()
{
    const DWORD error = GetLastError();
    return SystemFault(win::Reason(error != 0 ? error : ERROR_GEN_FAILURE), win::ErrnoOf(error));
}

int LastErrno()
{
    const int error = win::ErrnoOf(GetLastError());
    return error != 0 ? error : EIO;
}

// Takes the disk space of the span before it is written. Where the span reaches past the end,
// the file is made that long first, as posix_fallocate does: a file holds its space up to its
// end, so a full disk fails here. Within the end only a sparse or compressed file may lack
// space; its allocation is raised where the file system allows that.
} // namespace

namespace platform {

int ReserveSpace(int fd, std::int64_t offset, std::int64_t length)
{
    const HANDLE file = HandleOf(fd);
    FILE_STANDARD_INFO standard {};
    if (!GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof(standard)))
        return LastErrno();
    if (standard.EndOfFile.QuadPart < offset + length) {
        FILE_END_OF_FILE_INFO end {};
        end.EndOfFile.QuadPart = offset + length;
        return SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof(end)) ? 0 : LastErrno();
    }
    if (standard.AllocationSize.QuadPart >= offset + length)
        return 0;
    FILE_ALLOCATION_INFO allocation {};
    allocation.AllocationSize.QuadPart = offset + length;
    if (SetFileInformationByHandle(file, FileAllocationInfo, &allocation, sizeof(allocation)))
        return 0;
    const int error = LastErrno();
    return error == ENOSPC ? ENOSPC : EOPNOTSUPP;
}

Result WriteSome(int fd, std::span<const std::uint8_t> bytes, std::uint64_t offset, std::size_t& written)
{
    OVERLAPPED at {};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD count = 0;
    if (!WriteFile(HandleOf(fd), bytes.data(), static_cast<DWORD>(bytes.size()), &count, &at))
        return LastFailure();
    if (count == 0)
        return SystemFailure(EIO);
    written = count;
    return {};
}

Result FileSize(int fd, std::uint64_t& size)
{
    LARGE_INTEGER length {};
    if (!GetFileSizeEx(HandleOf(fd), &length))
        return LastFailure();
    size = static_cast<std::uint64_t>(length.QuadPart);
    return {};
}

} // namespace platform

namespace {

// Fails when the open handle is no saved game: a pipe, a device or a console, or far too large.
Result Refusal(HANDLE file)
{
    if (GetFileType(file) != FILE_TYPE_DISK)
        return Fault{Failure::NotRegularFile};
    BY_HANDLE_FILE_INFORMATION info {};
    if (!GetFileInformationByHandle(file, &info))
        return LastFailure();
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return SystemFailure(EISDIR);
    const std::uint64_t size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > MaxGameFileSize)
        return platform::TooLarge(size);
    return {};
}

bool Identity(HANDLE file, BY_HANDLE_FILE_INFORMATION& info)
{
    return GetFileInformationByHandle(file, &info) != 0;
}

} // namespace

Result SaveFile::Open(const std::string& path, bool writable)
{
    Close();
    const std::wstring wide = win::Wide(path);
    if (wide.empty())
        return SystemFailure(ENOENT);
    // A folder cannot be opened as a file at all; say what it is rather than "access denied".
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return SystemFailure(EISDIR);
    // The read-only attribute bars writing for everyone, administrators too; Wine running as
    // root would let the open through.
    if (writable && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return SystemFailure(EACCES);
    // Other programs may go on reading, writing, renaming and deleting the file, as on Linux.
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ | (writable ? GENERIC_WRITE : 0),
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return LastFailure();
    // Nothing is read before the handle is known to be a file of a saved game's size.
    if (Result refusal = Refusal(file); !refusal) {
        CloseHandle(file);
        return refusal;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), writable ? _O_RDWR | _O_BINARY : _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(file);
        return SystemFailure(EMFILE);
    }
    fd_ = fd;
    writable_ = writable;
    return {};
}

void SaveFile::Close()
{
    if (fd_ >= 0)
        _close(fd_); // closes the handle, which releases the lock
    fd_ = -1;
    writable_ = false;
    lock_ = Unlocked;
}

Result SaveFile::Lock(std::chrono::milliseconds patience, LockKind kind)
{
    if (lock_ == static_cast<int>(kind) || lock_ == static_cast<int>(LockKind::Exclusive))
        return {};
    // Windows cannot turn a shared lock into an exclusive one: the shared one goes first, as
    // flock's conversion lets it go on Linux.
    Unlock();
    const DWORD flags = (kind == LockKind::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0) | LOCKFILE_FAIL_IMMEDIATELY;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        OVERLAPPED at {};
        at.OffsetHigh = LockOffsetHigh;
        if (LockFileEx(HandleOf(fd_), flags, 0, 1, 0, &at)) {
            lock_ = static_cast<int>(kind);
            return {};
        }
        if (const DWORD error = GetLastError(); error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING)
            return SystemFault(win::Reason(error), win::ErrnoOf(error));
        if (std::chrono::steady_clock::now() >= deadline)
            return Fault{Failure::AnotherSaving};
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void SaveFile::Unlock()
{
    if (lock_ != Unlocked) {
        OVERLAPPED at {};
        at.OffsetHigh = LockOffsetHigh;
        UnlockFileEx(HandleOf(fd_), 0, 1, 0, &at);
    }
    lock_ = Unlocked;
}

Result SaveFile::ReadAll(std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    // Read to the end rather than trust a size asked for beforehand: the file may change size
    // meanwhile. One byte past the limit tells a file that grew too large.
    std::uint8_t chunk[65536];
    for (;;) {
        OVERLAPPED at {};
        at.Offset = static_cast<DWORD>(bytes.size());
        at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(bytes.size()) >> 32);
        DWORD read = 0;
        if (!ReadFile(HandleOf(fd_), chunk, sizeof(chunk), &read, &at)) {
            if (GetLastError() == ERROR_HANDLE_EOF)
                return {};
            return LastFailure();
        }
        if (read == 0)
            return {};
        bytes.insert(bytes.end(), chunk, chunk + read);
        if (bytes.size() > MaxGameFileSize) {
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
    if (!FlushFileBuffers(HandleOf(fd_)))
        return LastFailure();
    return {};
}

bool SaveFile::IsStillAt(const std::string& path) const
{
    // A file that another program deleted may keep its name until Kesh closes it.
    FILE_STANDARD_INFO standard {};
    if (!GetFileInformationByHandleEx(HandleOf(fd_), FileStandardInfo, &standard, sizeof(standard)) || standard.DeletePending)
        return false;
    const HANDLE named = CreateFileW(win::Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION a {};
    BY_HANDLE_FILE_INFORMATION b {};
    const bool same = Identity(named, a) && Identity(HandleOf(fd_), b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber
        && a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
    CloseHandle(named);
    return same;
}

} // namespace kesh
