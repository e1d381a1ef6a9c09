#pragma once

// Helpers of the saved-game tests: temporary folders, whole-file reads and writes, and the
// layout numbers of the file format typed out again, so that the tests do not take the code's
// own table as the truth.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "SampleGame.h"
#include "savegame/FileKind.h"
#include "savegame/SaveFile.h"

namespace kesh::test {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

#ifdef _WIN32
inline constexpr bool OnWindows = true;
inline int ProcessId() { return ::_getpid(); }
// Wine, unlike Windows, differs from Windows where a test says so.
inline bool UnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}
#else
inline constexpr bool OnWindows = false;
inline int ProcessId() { return ::getpid(); }
inline bool UnderWine() { return false; }
#endif

// Skips the rest of a test on Windows, which lacks what it builds on.
#define KESH_SKIP_ON_WINDOWS(reason) \
    if (::kesh::test::OnWindows) \
    GTEST_SKIP() << (reason)

// A fresh folder below the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir()
    {
        static std::atomic<unsigned> counter{0};
        std::random_device device;
        const std::string name = "kesh-test-" + std::to_string(ProcessId()) + "-" + std::to_string(counter++) + "-"
            + std::to_string(device());
        path_ = fs::temp_directory_path() / name;
        fs::create_directories(path_);
    }
    ~TempDir()
    {
        std::error_code error;
        // Make everything writable again first, so that a test that took rights away still
        // leaves nothing behind.
        for (auto it = fs::recursive_directory_iterator(path_, error); !error && it != fs::recursive_directory_iterator();
             it.increment(error)) {
            std::error_code ignored;
            if (!it->is_symlink(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(path_, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& Path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

inline Bytes ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const fs::path& path, const Bytes& bytes)
{
    sample::WriteBytes(path, bytes);
}

// Overwrites bytes of an existing file in place, as another program would.
inline void PatchFile(const fs::path& path, std::size_t offset, const Bytes& bytes)
{
    std::fstream io(path, std::ios::binary | std::ios::in | std::ios::out);
    ASSERT_TRUE(io.good()) << "cannot open " << path;
    io.seekp(static_cast<std::streamoff>(offset));
    io.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(io.good());
}

// Little-endian numbers and fixed text fields, written and read independently of RecordIo.
inline void PutLe(Bytes& bytes, std::size_t offset, std::uint64_t value, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

inline std::uint64_t GetLe(const Bytes& bytes, std::size_t offset, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(bytes.at(offset + i)) << (8 * i);
    return value;
}

inline void PutField(Bytes& bytes, std::size_t offset, std::size_t size, std::string_view text, std::uint8_t pad = 0)
{
    for (std::size_t i = 0; i < size; ++i)
        bytes.at(offset + i) = i < text.size() ? static_cast<std::uint8_t>(text[i]) : pad;
}

// The layout table of the file format, one entry per kind 0 to 3.
struct KnownColumn {
    std::size_t ScenarioName;
    std::size_t ScenarioText;
    std::size_t PlayerNames;
    std::size_t Puzzle;
    std::size_t PlayerBase;
    std::size_t HeroBase;
    std::size_t HeroStride;
    std::size_t CastleBase;
};

inline constexpr std::array<KnownColumn, 4> KnownColumns = {{
    {66, 126, 500, 23693, 709, 1948, 236, 14749},
    {66, 126, 500, 24020, 1036, 2275, 236, 15076},
    {70, 130, 504, 24475, 714, 1953, 250, 15510},
    {70, 130, 504, 24554, 793, 2032, 250, 15589},
}};

inline constexpr std::array<FileKind, 4> AllKinds = {
    FileKind::StandardGame, FileKind::StandardCampaign, FileKind::ExpansionGame, FileKind::ExpansionCampaign};

inline const KnownColumn& KnownOf(FileKind kind) { return KnownColumns.at(static_cast<std::size_t>(kind)); }

// "StandardGame" and so on, for parameterised test names.
inline std::string KindParamName(FileKind kind)
{
    std::string name(KindName(kind));
    std::erase(name, ' ');
    return name;
}

// A file name that gives the kind.
inline std::string NameFor(FileKind kind, const std::string& base = "SAVE")
{
    switch (kind) {
    case FileKind::StandardGame: return base + ".GM1";
    case FileKind::StandardCampaign: return base + ".GMC";
    case FileKind::ExpansionGame: return base + ".GX1";
    case FileKind::ExpansionCampaign: return base + ".GXC";
    default: return base + ".TXT";
    }
}

inline constexpr std::size_t PlayerStride = 207;
inline constexpr std::size_t CastleStride = 100;

inline std::size_t PlayerAt(FileKind kind, std::size_t i) { return KnownOf(kind).PlayerBase + i * PlayerStride; }
inline std::size_t HeroAt(FileKind kind, std::size_t i) { return KnownOf(kind).HeroBase + i * KnownOf(kind).HeroStride; }
inline std::size_t CastleAt(FileKind kind, std::size_t i) { return KnownOf(kind).CastleBase + i * CastleStride; }
inline std::size_t NameFieldAt(FileKind kind, std::size_t i) { return KnownOf(kind).PlayerNames + i * 21; }

// The pieces a save writes, as (offset inside the block, size).
struct SpecPiece {
    std::size_t At;
    std::size_t Size;
};
inline constexpr std::array<SpecPiece, 3> PlayerPieces = {{{0, 8}, {67, 72}, {139, 28}}};
inline constexpr std::array<SpecPiece, 9> HeroPieces = {
    {{0, 2}, {10, 13}, {49, 2}, {53, 2}, {57, 4}, {63, 4}, {101, 44}, {148, 65}, {213, 14}}};
inline constexpr std::array<SpecPiece, 6> CastlePieces = {{{0, 1}, {5, 15}, {21, 4}, {25, 1}, {77, 6}, {84, 13}}};

// Which bytes of a file of the kind a save may write, from the file format.
inline std::vector<bool> SpecWrittenMask(FileKind kind, std::size_t fileSize)
{
    std::vector<bool> mask(fileSize, false);
    const auto mark = [&](std::size_t offset, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            mask.at(offset + i) = true;
    };
    mark(KnownOf(kind).Puzzle, 48);
    for (std::size_t p = 0; p < 6; ++p)
        for (const auto& piece : PlayerPieces)
            mark(PlayerAt(kind, p) + piece.At, piece.Size);
    for (std::size_t h = 0; h < 54; ++h)
        for (const auto& piece : HeroPieces)
            mark(HeroAt(kind, h) + piece.At, piece.Size);
    for (std::size_t c = 0; c < 72; ++c)
        for (const auto& piece : CastlePieces)
            mark(CastleAt(kind, c) + piece.At, piece.Size);
    return mask;
}

#ifdef _WIN32
// Windows has no file size limit that makes a write fail part-way; the tests that need one
// skip before they take it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t) {}
    void Lift() {}
    bool Active() const { return false; }
};
#else
// Lowers the process's file size limit for the time of a test: a write at or beyond the limit
// fails with EFBIG, for root as for anyone, and SIGXFSZ is ignored so that it only fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = limit;
        active_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() { Lift(); }
    void Lift()
    {
        if (active_)
            ::setrlimit(RLIMIT_FSIZE, &previous_);
        active_ = false;
        if (previousHandler_ != SIG_ERR) {
            std::signal(SIGXFSZ, previousHandler_);
            previousHandler_ = SIG_ERR;
        }
    }
    bool Active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_ERR;
    bool active_ = false;
};
#endif

// Writes of a save stop at a limit for the time of a test, as a file size limit stops them on
// Linux: a write that reaches the limit writes up to it, and the next one fails with EFBIG.
class WriteLimit {
public:
    explicit WriteLimit(std::uint64_t limit)
    {
        limit_ = limit;
        system_ = SetBlockWriter(LimitedWrite);
    }
    ~WriteLimit() { SetBlockWriter(system_); }
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

private:
    static Result LimitedWrite(int fd, std::span<const std::uint8_t> bytes, std::uint64_t offset, std::size_t& written)
    {
        if (offset >= limit_)
            return SystemFailure(EFBIG);
        return system_(fd, bytes.first(static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), limit_ - offset))), offset,
                       written);
    }

    inline static std::uint64_t limit_ = 0;
    inline static BlockWriter system_ = nullptr;
};

// A disk without free blocks, for the time of a test: every reservation of room fails.
class FullDisk {
public:
    FullDisk()
        : previous_(SetSpaceReserver([](int, std::int64_t, std::int64_t) { return ENOSPC; }))
    {
    }
    ~FullDisk() { SetSpaceReserver(previous_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    SpaceReserver previous_;
};

#ifdef _WIN32
// Windows' read-only attribute binds administrators too, so body runs as it is.
inline std::string AsUnprivileged(const std::vector<fs::path>&, const std::function<std::string()>& body)
{
    return body();
}
#else
// Runs body in a child process that file permissions bind: as root, the child first hands the
// given files over to the user nobody and becomes nobody; as anyone else it stays who it is.
// Returns what body returned; a child that could not drop root's rights fails the test.
inline std::string AsUnprivileged(const std::vector<fs::path>& handOver, const std::function<std::string()>& body)
{
    int channel[2];
    if (::pipe(channel) != 0) {
        ADD_FAILURE() << "cannot make a pipe";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        constexpr uid_t nobody = 65534;
        bool dropped = true;
        if (::geteuid() == 0) {
            for (const fs::path& path : handOver)
                dropped = dropped && ::lchown(path.c_str(), nobody, nobody) == 0;
            dropped = dropped && ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0
                && ::geteuid() == nobody;
        }
        const std::string result = dropped ? body() : std::string();
        const bool sent = static_cast<std::size_t>(::write(channel[1], result.data(), result.size())) == result.size();
        ::_exit(dropped && sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof(buffer))) > 0;)
        result.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child without root's rights did not run";
    return result;
}
#endif

// The first byte that differs, for readable failure messages; npos when equal.
inline std::size_t FirstDifference(const Bytes& a, const Bytes& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return i;
    return a.size() == b.size() ? std::string::npos : n;
}

} // namespace kesh::test

namespace kesh {

// Test output names a kind ("where GetParam() = StandardGame") rather than dumping its bytes.
inline void PrintTo(FileKind kind, std::ostream* out)
{
    *out << test::KindParamName(kind);
}

} // namespace kesh
