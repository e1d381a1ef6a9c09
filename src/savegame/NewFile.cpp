#include "savegame/NewFile.h"

#include <algorithm>
#include <cerrno>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "savegame/SaveFile.h"

namespace kesh {

namespace {

// A new file beside path for its next content. Created with the usual permissions, as the file
// itself would be.
int CreateBeside(const std::string& path, std::string& tempPath)
{
    static unsigned counter = 0;
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-"
            + std::to_string(random() % 1000000) + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes all bytes in the backup's chunks; 0 or the error number.
int WriteChunks(int fd, const std::vector<std::uint8_t>& bytes)
{
    constexpr std::size_t chunk = 4096;
    if (const int error = ReserveSpace(fd, 0, static_cast<std::int64_t>(bytes.size())); error != 0)
        return error;
    for (std::size_t at = 0; at < bytes.size();) {
        errno = 0;
        const ssize_t written = ::write(fd, bytes.data() + at, std::min(chunk, bytes.size() - at));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return errno != 0 ? errno : EIO;
        at += static_cast<std::size_t>(written);
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

} // namespace

NewFileFailure WriteNewFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // A file that the user made read-only is kept, as writing it in place would have kept it.
    // A symbolic link is replaced itself; the file it points to is never written.
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)
        && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return {"create", errno};

    std::string tempPath;
    errno = 0;
    const int fd = CreateBeside(path, tempPath);
    if (fd < 0)
        return {"create", errno};
    int error = WriteChunks(fd, bytes);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(tempPath.c_str());
        return {"write", error};
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        error = errno;
        ::unlink(tempPath.c_str());
        return {"create", error};
    }
    return {};
}

} // namespace kesh
