// WriteNewFile on Windows: the new file is moved over the old one with MoveFileExW, which
// replaces it in one step and returns only when the move is on disk.

#include "savegame/NewFile.h"

#include <algorithm>
#include <cerrno>
#include <random>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "savegame/SaveFile.h"
#include "savegame/WinText.h"

namespace kesh {

namespace {

int LastErrno()
{
    const int error = win::ErrnoOf(GetLastError());
    return error != 0 ? error : EIO;
}

// A new file beside path for its next content.
HANDLE CreateBeside(const std::string& path, std::wstring& tempPath)
{
    static unsigned counter = 0;
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = win::Wide(path + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++) + "-"
                             + std::to_string(random() % 1000000) + ".tmp");
        const HANDLE file = CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS))
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

// Writes all bytes in the backup's chunks; 0 or the error number.
int WriteChunks(HANDLE file, int fd, const std::vector<std::uint8_t>& bytes)
{
    constexpr std::size_t chunk = 4096;
    if (const int error = ReserveSpace(fd, 0, static_cast<std::int64_t>(bytes.size())); error != 0)
        return error;
    for (std::size_t at = 0; at < bytes.size();) {
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + at, static_cast<DWORD>(std::min(chunk, bytes.size() - at)), &written, nullptr))
            return LastErrno();
        if (written == 0)
            return EIO;
        at += written;
    }
    return FlushFileBuffers(file) ? 0 : LastErrno();
}

// The system's refusal of a step on the file at path.
Fault Refused(FileStep step, const std::string& path, int error)
{
    return SystemFailure(error).During(step, path);
}

} // namespace

Result WriteNewFile(const std::string& path, const std::vector<std::uint8_t>& bytes, const std::string&)
{
    const std::wstring target = win::Wide(path);
    if (target.empty())
        return Refused(FileStep::Create, path, ENOENT);
    // A folder of that name is no file to replace. A file that the user made read-only is kept,
    // as writing it in place would have kept it.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Refused(FileStep::Create, path, EISDIR);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0
        && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return Refused(FileStep::Create, path, EACCES);

    std::wstring tempPath;
    const HANDLE file = CreateBeside(path, tempPath);
    if (file == INVALID_HANDLE_VALUE)
        return Refused(FileStep::Create, path, LastErrno());
    // The descriptor lets the space reserver reach the handle, as it does for a saved game.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(file);
        DeleteFileW(tempPath.c_str());
        return Refused(FileStep::Create, path, EMFILE);
    }
    int error = WriteChunks(file, fd, bytes);
    if (_close(fd) != 0 && error == 0)
        error = EIO;
    if (error != 0) {
        DeleteFileW(tempPath.c_str());
        return Refused(FileStep::Write, path, error);
    }
    if (!MoveFileExW(tempPath.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = LastErrno();
        DeleteFileW(tempPath.c_str());
        return Refused(FileStep::Create, path, error);
    }
    return {};
}

} // namespace kesh
