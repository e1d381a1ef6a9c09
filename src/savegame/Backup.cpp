#include "savegame/Backup.h"

#include <algorithm>
#include <cerrno>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "savegame/PathRules.h"
#include "savegame/SaveFile.h"

namespace kesh {

namespace {

// A new file beside the backup for its next content, readable and writable by its owner only
// until it has been given the game file's permissions.
int CreateBeside(const std::string& backupPath, std::string& tempPath)
{
    static unsigned counter = 0;
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = backupPath + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-"
            + std::to_string(random() % 1000000) + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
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

// Gives the backup the game file's owner, group and permission bits, where the system lets this
// user give them. A user who may not give the owner keeps the rights to read and write the
// backup, so that the next backup can replace it; where the group cannot be given either, the
// user's own group gets no more than everyone else. Where the permissions cannot be set at all
// (a file system without them), the backup stays readable by its owner only, as it was created.
void TakeOwnerAndMode(int fd, const struct stat& game)
{
    mode_t mode = game.st_mode & 0777;
    if (::fchown(fd, game.st_uid, game.st_gid) != 0) {
        mode |= S_IRUSR | S_IWUSR;
        if (::fchown(fd, static_cast<uid_t>(-1), game.st_gid) != 0)
            mode = (mode & ~static_cast<mode_t>(S_IRWXG)) | ((mode & S_IRWXO) << 3);
    }
    (void)::fchmod(fd, mode);
}

} // namespace

Result MakeBackup(const std::string& gamePath, const std::vector<std::uint8_t>& bytes)
{
    const std::string backupPath = BackupPathOf(gamePath);
    const auto failure = [&backupPath](const char* what, int error) {
        // The number alone tells the user nothing: the system's reason follows it.
        return Result::Failure("Error [" + std::to_string(error) + "]: Cannot " + what + " [" + backupPath
                               + "] for backup: " + SystemReason(error));
    };
    // A backup that the user made read-only is kept, as writing it in place would have kept it.
    // A symbolic link is replaced itself; the file it points to is never written.
    struct stat status {};
    if (::lstat(backupPath.c_str(), &status) == 0 && S_ISREG(status.st_mode)
        && ::faccessat(AT_FDCWD, backupPath.c_str(), W_OK, AT_EACCESS) != 0)
        return failure("create", errno);
    struct stat game {};
    if (::stat(gamePath.c_str(), &game) != 0)
        return failure("create", errno);

    // The new backup is complete on disk before it takes the old one's place, so a failure
    // half-way leaves the previous backup as it was.
    std::string tempPath;
    errno = 0;
    const int fd = CreateBeside(backupPath, tempPath);
    if (fd < 0)
        return failure("create", errno);
    int error = WriteChunks(fd, bytes);
    if (error == 0)
        TakeOwnerAndMode(fd, game);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(tempPath.c_str());
        return failure("write", error);
    }
    if (::rename(tempPath.c_str(), backupPath.c_str()) != 0) {
        error = errno;
        ::unlink(tempPath.c_str());
        return failure("create", error);
    }
    return {};
}

} // namespace kesh
