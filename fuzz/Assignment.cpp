// kesh-cli's PATH=VALUE parser, against the fields of a sample game: any text is either refused
// with a reason that quotes it, or names a writable field with a value that the field holds,
// which can then be stored.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "SampleGame.h"
#include "cli/Assignment.h"
#include "cli/GameJson.h"
#include "savegame/GameData.h"

namespace {

struct Target {
    kesh::GameData Game{std::string()};
    kesh::cli::Json Fields;
};

Target& SampleTarget()
{
    static const std::unique_ptr<Target> target = [] {
        auto made = std::make_unique<Target>();
        made->Game.PrepareFile("SAMPLE.GM1");
        if (!made->Game.ParseImage(kesh::sample::MakeSampleGame(kesh::FileKind::StandardGame)))
            std::abort();
        made->Fields = kesh::cli::GameToJson(made->Game);
        return made;
    }();
    return *target;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Target& target = SampleTarget();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kesh::ResultOf<kesh::cli::Assignment> parsed = kesh::cli::ParseAssignment(text, target.Fields);
    if (!parsed) {
        if (parsed.Message().compare(0, text.size() + 2, std::string(text) + ": ") != 0)
            std::abort();
        return 0;
    }
    const kesh::cli::Assignment& assignment = parsed.Value();
    if (assignment.Field == nullptr || assignment.Value < assignment.Field->Min || assignment.Value > assignment.Field->Max)
        std::abort();
    kesh::cli::ApplyAssignments(target.Game, std::span(&assignment, 1));
    return 0;
}
