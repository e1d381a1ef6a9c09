// kesh-make-sample FOLDER: writes the four made-up sample games SAMPLE.GM1, SAMPLE.GMC,
// SAMPLE.GX1 and SAMPLE.GXC into FOLDER, creating it when needed.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "SampleGame.h"

namespace {

constexpr char Usage[] = "Usage: kesh-make-sample FOLDER\n"
                         "Writes the made-up sample games SAMPLE.GM1, SAMPLE.GMC, SAMPLE.GX1 and SAMPLE.GXC\n"
                         "into FOLDER, creating it when needed.\n"
                         "\n"
                         "  -h, --help     Print this help and end\n"
                         "  --version      Print the version and end\n";

} // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // "\n" stays "\n", as on Linux.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("kesh-make-sample " KESH_VERSION);
        return 0;
    }
    // Any other word starting with a dash is an option it does not know, not a folder to make.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        const std::pair<const char*, kesh::FileKind> files[] = {
            {"SAMPLE.GM1", kesh::FileKind::StandardGame},
            {"SAMPLE.GMC", kesh::FileKind::StandardCampaign},
            {"SAMPLE.GX1", kesh::FileKind::ExpansionGame},
            {"SAMPLE.GXC", kesh::FileKind::ExpansionCampaign},
        };
        for (const auto& [name, kind] : files)
            kesh::sample::WriteBytes(folder / name, kesh::sample::MakeSampleGame(kind, 1));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kesh-make-sample: %s\n", e.what());
        return 1;
    }
    return 0;
}
