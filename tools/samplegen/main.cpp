// kesh-make-sample FOLDER: writes the four made-up sample games SAMPLE.GM1, SAMPLE.GMC,
// SAMPLE.GX1 and SAMPLE.GXC into FOLDER, creating it when needed.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "SampleGame.h"
#include "savegame/ProgramWords.h"

namespace {

const std::string Usage = std::string("Usage: kesh-make-sample FOLDER\n"
                                       "Writes the made-up sample games SAMPLE.GM1, SAMPLE.GMC, SAMPLE.GX1 and SAMPLE.GXC\n"
                                       "into FOLDER, creating it when needed.\n"
                                       "\n"
                                       "  -h, --help     ")
    + kesh::words::HelpOption + "\n  -v, --version  " + kesh::words::VersionOption + "\n";

bool Is(const char* argument, const char* shortName, const char* longName)
{
    return std::strcmp(argument, shortName) == 0 || std::strcmp(argument, longName) == 0;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // "\n" stays "\n", as on Linux.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    if (argc == 2 && Is(argv[1], "-h", "--help")) {
        std::fputs(Usage.c_str(), stdout);
        return 0;
    }
    if (argc == 2 && Is(argv[1], "-v", "--version")) {
        std::puts("kesh-make-sample " KESH_VERSION);
        return 0;
    }
    // Any other word starting with a dash is an option it does not know, not a folder to make.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(Usage.c_str(), stderr);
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
