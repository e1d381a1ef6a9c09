// kesh-cli's patch reader (set --from), against the fields of a sample game: any text is either
// refused with one short line, or gives assignments that are each checked as set checks them and
// then stored. Nesting, duplicate keys and huge values must neither crash nor slip through.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SampleGame.h"
#include "cli/Assignment.h"
#include "cli/GameJson.h"
#include "cli/Patch.h"
#include "savegame/GameData.h"

namespace {

// A refusal is one line that a person reads: a few hundred bytes, however long the patch.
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

void CheckMessage(const std::string& message)
{
    if (message.empty() || message.size() > MaxMessage || message.find('\n') != std::string::npos)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Target& target = SampleTarget();
    const std::string_view patch(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> texts;
    if (const std::string error = kesh::cli::AssignmentsFromPatch(patch, texts); !error.empty()) {
        CheckMessage(error);
        return 0;
    }
    // No field twice, in whatever way its path is written.
    std::vector<std::string> keys;
    std::vector<kesh::cli::Assignment> assignments;
    for (const std::string& text : texts) {
        const std::string key = kesh::cli::PathKey(std::string_view(text).substr(0, text.rfind('=')));
        for (const std::string& earlier : keys) {
            if (earlier == key)
                std::abort();
        }
        keys.push_back(key);
        kesh::ResultOf<kesh::cli::Assignment> parsed = kesh::cli::ParseAssignment(text, target.Fields);
        if (!parsed) {
            CheckMessage(parsed.Message());
            return 0;
        }
        const kesh::cli::Assignment& assignment = parsed.Value();
        const bool inRange = assignment.Field != nullptr
            && ((assignment.Value >= assignment.Field->Min && assignment.Value <= assignment.Field->Max)
                || assignment.Value == assignment.Field->AlsoAllowed);
        if (!inRange)
            std::abort();
        assignments.push_back(assignment);
    }
    kesh::cli::ApplyAssignments(target.Game, assignments);
    return 0;
}
