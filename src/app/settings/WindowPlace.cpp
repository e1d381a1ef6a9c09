#include "app/settings/WindowPlace.h"

#include <QFile>
#include <QLockFile>

#include "dialogs/Utf8.h"

namespace kesh {

namespace {
// More copies than this start again at the first place.
constexpr int Places = 8;
} // namespace

WindowPlace::WindowPlace(const std::filesystem::path& settingsFile)
{
    const QString base = FromPath(settingsFile);
    for (int number = 0; number < Places; ++number) {
        auto lock = std::make_unique<QLockFile>(base + QStringLiteral(".window%1.lock").arg(number));
        // Held without end: another copy never takes a place while its holder runs.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            number_ = number;
            return;
        }
    }
}

WindowPlace::~WindowPlace() = default;

} // namespace kesh
