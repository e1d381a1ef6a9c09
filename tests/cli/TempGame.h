#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kesh::test {

// A folder of its own below the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

// Stores the low size bytes of value at offset, least significant first, as the file does.
void PutNumber(std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t size, std::int64_t value);

// Stores text and a NUL at offset.
void PutText(std::vector<std::uint8_t>& bytes, std::size_t offset, const std::string& text);

} // namespace kesh::test
