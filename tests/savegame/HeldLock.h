#pragma once

#include <filesystem>

#include "savegame/SaveFile.h"

namespace kesh::test {

// A lock on a saved game held through a handle of its own, the way another program of Kesh holds
// it while it reads (shared) or saves (exclusive) the file.
class HeldLock {
public:
    explicit HeldLock(const std::filesystem::path& path, SaveFile::LockKind kind = SaveFile::LockKind::Exclusive);
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    void Release();

private:
#ifdef _WIN32
    // On Windows the lock is Kesh's own agreement, so another program takes it through the
    // same class.
    SaveFile file_;
#else
    int fd_ = -1;
#endif
};

// Whether another program could take the exclusive lock at once.
bool IsLockFree(const std::filesystem::path& path);

} // namespace kesh::test
