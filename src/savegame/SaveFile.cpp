#include "savegame/SaveFile.h"

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kesh {

namespace {

int SyncToDisk(std::FILE* file)
{
#ifdef _WIN32
    return _commit(_fileno(file));
#else
    return fsync(fileno(file));
#endif
}

// The error number of the failed call, or a generic I/O error when the runtime set none.
std::string LastReason()
{
    return SystemReason(errno != 0 ? errno : EIO);
}

} // namespace

std::string SystemReason(int error)
{
    return std::strerror(error);
}

SaveFile::~SaveFile()
{
    Close();
}

SaveFile::SaveFile(SaveFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr))
    , writable_(std::exchange(other.writable_, false))
{
}

SaveFile& SaveFile::operator=(SaveFile&& other) noexcept
{
    if (this != &other) {
        Close();
        file_ = std::exchange(other.file_, nullptr);
        writable_ = std::exchange(other.writable_, false);
    }
    return *this;
}

std::string SaveFile::Open(const std::string& path, bool writable)
{
    Close();
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return SystemReason(EISDIR);
    errno = 0;
    file_ = std::fopen(path.c_str(), writable ? "rb+" : "rb");
    if (file_ == nullptr)
        return LastReason();
    // Unbuffered, so that a failing write is seen by the write itself and no stale bytes wait
    // in a buffer to be written later.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    writable_ = writable;
    return {};
}

void SaveFile::Close()
{
    if (file_ != nullptr)
        std::fclose(file_);
    file_ = nullptr;
    writable_ = false;
}

std::string SaveFile::ReadAll(std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    errno = 0;
    if (std::fseek(file_, 0, SEEK_SET) != 0)
        return LastReason();
    // Read to the end rather than trust a size asked for beforehand: the file may change size
    // meanwhile, and what is not a regular file has no meaningful size.
    std::uint8_t chunk[65536];
    for (;;) {
        const std::size_t read = std::fread(chunk, 1, sizeof(chunk), file_);
        bytes.insert(bytes.end(), chunk, chunk + read);
        if (read < sizeof(chunk))
            break;
    }
    if (std::ferror(file_)) {
        std::clearerr(file_);
        return LastReason();
    }
    std::clearerr(file_);
    return {};
}

std::string SaveFile::WriteAt(std::size_t offset, std::span<const std::uint8_t> bytes)
{
    errno = 0;
    if (!writable_)
        return SystemReason(EBADF);
    if (std::fseek(file_, 0, SEEK_END) != 0)
        return LastReason();
    const long size = std::ftell(file_);
    if (size < 0)
        return LastReason();
    if (offset + bytes.size() > static_cast<std::size_t>(size))
        return "the file is shorter than when it was read";
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
        return LastReason();
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        std::clearerr(file_);
        return LastReason();
    }
    return {};
}

std::string SaveFile::Flush()
{
    errno = 0;
    if (std::fflush(file_) != 0 || SyncToDisk(file_) != 0) {
        std::clearerr(file_);
        return LastReason();
    }
    return {};
}

bool SaveFile::IsStillAt(const std::string& path) const
{
#ifdef _WIN32
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
#else
    struct stat named {};
    struct stat open {};
    return stat(path.c_str(), &named) == 0 && fstat(fileno(file_), &open) == 0
        && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
#endif
}

} // namespace kesh
