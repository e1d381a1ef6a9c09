#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace kesh {

// An open saved game file. Every operation is checked; a failure returns the system's reason
// (empty string on success).
class SaveFile {
public:
    SaveFile() = default;
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    SaveFile(SaveFile&& other) noexcept;
    SaveFile& operator=(SaveFile&& other) noexcept;

    std::string Open(const std::string& path, bool writable);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    bool IsWritable() const { return writable_; }

    // The whole file, from its start to its end.
    std::string ReadAll(std::vector<std::uint8_t>& bytes);
    // Writes bytes at offset; never past the file's current end.
    std::string WriteAt(std::size_t offset, std::span<const std::uint8_t> bytes);
    // Pushes written bytes to the disk.
    std::string Flush();

    // Whether path still names the file that is open: false when it was deleted, or replaced
    // by another file (as programs that save through a new file and a rename do).
    bool IsStillAt(const std::string& path) const;

private:
    std::FILE* file_ = nullptr;
    bool writable_ = false;
};

// The C runtime's text for an error number.
std::string SystemReason(int error);

} // namespace kesh
