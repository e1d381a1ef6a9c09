#include "app/settings/WindowPlace.h"

#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace kesh {

namespace {

// More copies than this start again at the first place.
constexpr int Places = 8;

// Opens the place's file and takes it for this copy alone, or returns -1 while another copy holds
// it. Nothing is written or flushed to disk: a place only decides where a window opens, and
// waiting for the disk would slow down every start.
int TakePlace(const std::filesystem::path& file)
{
#ifdef _WIN32
    int fd = -1;
    // Denied to every other opener until closed, which the system does for a crashed program too.
    return _wsopen_s(&fd, file.c_str(), _O_RDWR | _O_CREAT | _O_BINARY | _O_NOINHERIT, _SH_DENYRW, _S_IREAD | _S_IWRITE) == 0 ? fd : -1;
#else
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    // The lock belongs to this opening of the file, so a second place taken in the same program is
    // refused as well.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return fd;
    ::close(fd);
    return -1;
#endif
}

} // namespace

WindowPlace::WindowPlace(const std::filesystem::path& settingsFile)
{
    for (int number = 0; number < Places; ++number) {
        std::filesystem::path file = settingsFile;
        file += ".window" + std::to_string(number) + ".lock";
        file_ = TakePlace(file);
        if (file_ >= 0) {
            number_ = number;
            return;
        }
    }
}

WindowPlace::~WindowPlace()
{
    if (file_ < 0)
        return;
#ifdef _WIN32
    _close(file_);
#else
    ::close(file_);
#endif
}

} // namespace kesh
