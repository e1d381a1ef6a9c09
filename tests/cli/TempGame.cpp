/*
 * Gives tests a scratch folder that lives as long as its TempFolder object, and lets them read a
 * file whole and patch numbers and texts into its bytes by offset. PutNumber and PutText write
 * through at(), so an offset past the end throws std::out_of_range rather than growing the buffer.
 */
#include "TempGame.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace kesh::test {

TempFolder::TempFolder()
{
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = temp / ("kesh-cli-" + std::to_string(random()));
        // A folder that did not exist yet is this test's alone.
        if (std::filesystem::create_directory(path_))
            return;
    }
    throw std::runtime_error("cannot create a temporary folder in " + temp.string());
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which would end the program from a
    // destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void PutNumber(std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t size, std::int64_t value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    // A value of -2 with size 2 stores FE FF. The size may be 8 at most, as a shift by 64 bits is
    // undefined.
    for (std::size_t i = 0; i < size; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(bits >> (8 * i));
}

void PutText(std::vector<std::uint8_t>& bytes, std::size_t offset, const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(text[i]);
    bytes.at(offset + text.size()) = 0;
}

} // namespace kesh::test
