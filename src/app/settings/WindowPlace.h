#pragma once

#include <filesystem>

namespace kesh {

// The copies of Kesh that share a settings file each hold a numbered place beside it, the first
// one free, so that a second copy opens offset from the first rather than on top of it. A place
// is free again once its copy ended, even by a crash.
class WindowPlace {
public:
    explicit WindowPlace(const std::filesystem::path& settingsFile);
    ~WindowPlace();
    WindowPlace(const WindowPlace&) = delete;
    WindowPlace& operator=(const WindowPlace&) = delete;

    // 0 for the first copy, 1 for the second and so on.
    int Number() const { return number_; }

private:
    // The open place file, whose lock the system lets go of when the program ends; -1 for none.
    int file_ = -1;
    int number_ = 0;
};

} // namespace kesh
