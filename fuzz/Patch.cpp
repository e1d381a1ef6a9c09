// kesh-cli's patch reader (set --from), against the fields of a sample game: any text is either
// refused with one short line, or gives assignments that are each checked as set checks them and
// then stored. Nesting, duplicate keys and huge values must neither crash nor slip through.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "CliTarget.h"
#include "cli/FailureText.h"
#include "cli/Patch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kesh::fuzz::CliTarget& target = kesh::fuzz::SampleTarget();
    const std::string_view patch(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> texts;
    if (const kesh::Result read = kesh::cli::AssignmentsFromPatch(patch, texts); !read) {
        kesh::fuzz::CheckRefusal(kesh::cli::FailureText(read.Why()));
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
            kesh::fuzz::CheckRefusal(kesh::cli::FailureText(parsed.Why()));
            return 0;
        }
        kesh::fuzz::CheckInRange(parsed.Value());
        assignments.push_back(parsed.Value());
    }
    kesh::cli::ApplyAssignments(target.Game, assignments);
    return 0;
}
