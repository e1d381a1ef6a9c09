// kesh-cli's PATH=VALUE parser, against the fields of a sample game: any text is either refused
// with one short line that starts by quoting it (whole when it is short), or names a writable
// field with a value that the field holds, which can then be stored.

#include <algorithm>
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

// A refusal is one line that a person reads: a few hundred bytes, however long the text.
constexpr std::size_t MaxMessage = 1024;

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
        const std::string& message = parsed.Message();
        const std::string quoted = kesh::cli::Excerpt(text);
        const bool plainAndShort = text.size() <= 80 && std::all_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
        });
        if (message.compare(0, quoted.size() + 2, quoted + ": ") != 0 || (plainAndShort && quoted != text)
            || message.size() > MaxMessage || message.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    const kesh::cli::Assignment& assignment = parsed.Value();
    const bool inRange = assignment.Field != nullptr
        && ((assignment.Value >= assignment.Field->Min && assignment.Value <= assignment.Field->Max)
            || assignment.Value == assignment.Field->AlsoAllowed);
    if (!inRange)
        std::abort();
    kesh::cli::ApplyAssignments(target.Game, std::span(&assignment, 1));
    return 0;
}
