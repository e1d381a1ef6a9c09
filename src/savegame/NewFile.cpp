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

// A new file beside path for its next content, readable and writable by its owner only until it
// has been given the model file's permissions.
int CreateBeside(const std::string& path, std::string& tempPath)
{
    static unsigned counter = 0;
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-"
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

// Gives the new file the model's owner, group and permission bits, where the system lets this
// user give them. A user who may not give the owner keeps the rights to read and write the file,
// so that the next one can replace it; where the group cannot be given either, the user's own
// group gets no more than everyone else. Where the permissions cannot be set at all (a file
// system without them), the file stays readable by its owner only, as it was created.
void TakeOwnerAndMode(int fd, const struct stat& model)
{
    mode_t mode = model.st_mode & 0777;
    if (::fchown(fd, model.st_uid, model.st_gid) != 0) {
        mode |= S_IRUSR | S_IWUSR;
        if (::fchown(fd, static_cast<uid_t>(-1), model.st_gid) != 0)
            mode = (mode & ~static_cast<mode_t>(S_IRWXG)) | ((mode & S_IRWXO) << 3);
    }
    (void)::fchmod(fd, mode);
}

// The system's refusal of a step on the file at path.
Fault Refused(FileStep step, const std::string& path, int error)
{
    return SystemFailure(error).During(step, path);
}

} // namespace

Result WriteNewFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                            const std::string& modelPath)
{
    // A file that the user made read-only is kept, as writing it in place would have kept it.
    // A symbolic link is replaced itself; the file it points to is never written.
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)
        && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return Refused(FileStep::Create, path, errno);
    struct stat model {};
    if (::stat(modelPath.c_str(), &model) != 0)
        return Refused(FileStep::Create, path, errno);

    std::string tempPath;
    errno = 0;
    const int fd = CreateBeside(path, tempPath);
    if (fd < 0)
        return Refused(FileStep::Create, path, errno);
    int error = WriteChunks(fd, bytes);
    if (error == 0)
        TakeOwnerAndMode(fd, model);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(tempPath.c_str());
        return Refused(FileStep::Write, path, error);
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        error = errno;
        ::unlink(tempPath.c_str());
        return Refused(FileStep::Create, path, error);
    }
    return {};
}

} // namespace kesh
