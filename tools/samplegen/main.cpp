// kesh-make-sample FOLDER: writes the four made-up sample games SAMPLE.GM1, SAMPLE.GMC,
// SAMPLE.GX1 and SAMPLE.GXC into FOLDER, creating it when needed.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <utility>

#include "SampleGame.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argc > 0 ? argv[0] : "kesh-make-sample");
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
