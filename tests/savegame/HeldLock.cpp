/*
 * Holds and probes locks on a saved game, through SaveFile on Windows and through flock on a
 * separately opened descriptor elsewhere. Each attempt is made without waiting, so a conflicting
 * lock shows as a failed expectation or a false answer, not as a hang.
 */
#include "HeldLock.h"

#include <gtest/gtest.h>

#include <chrono>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace kesh::test {

#ifdef _WIN32
HeldLock::HeldLock(const std::filesystem::path& path, SaveFile::LockKind kind)
{
    EXPECT_TRUE(file_.Open(path.string(), false).Ok()) << "cannot open " << path;
    EXPECT_TRUE(file_.Lock(std::chrono::milliseconds(0), kind).Ok()) << "cannot lock " << path;
}

HeldLock::~HeldLock() = default;

void HeldLock::Release()
{
    file_.Close();
}

bool IsLockFree(const std::filesystem::path& path)
{
    SaveFile file;
    return file.Open(path.string(), false).Ok() && file.Lock(std::chrono::milliseconds(0)).Ok();
}
#else
HeldLock::HeldLock(const std::filesystem::path& path, SaveFile::LockKind kind)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
{
    EXPECT_EQ(::flock(fd_, (kind == SaveFile::LockKind::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB), 0)
        << "cannot lock " << path;
}

HeldLock::~HeldLock()
{
    Release();
}

void HeldLock::Release()
{
    if (fd_ >= 0)
        ::close(fd_);
    // Resetting to -1 lets the destructor run Release again without closing a descriptor number
    // that may by then belong to another file.
    fd_ = -1;
}

bool IsLockFree(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}
#endif

} // namespace kesh::test
