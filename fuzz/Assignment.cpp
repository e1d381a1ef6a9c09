// kesh-cli's PATH=VALUE parser, against the fields of a sample game: any text is either refused
// with one short line that starts by quoting it, or its path when the value is what is refused
// (whole when it is short), or names a writable field with a value that the field holds, which
// can then be stored.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "CliTarget.h"
#include "cli/FailureText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kesh::fuzz::CliTarget& target = kesh::fuzz::SampleTarget();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kesh::ResultOf<kesh::cli::Assignment> parsed = kesh::cli::ParseAssignment(text, target.Fields);
    if (!parsed) {
        const std::string& message = kesh::cli::FailureText(parsed.Why());
        kesh::fuzz::CheckRefusal(message);
        const bool plainAndShort = text.size() <= 80 && std::all_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
        });
        const std::string_view path = text.substr(0, text.find('='));
        const auto startsWith = [&message, plainAndShort](std::string_view part) {
            const std::string quoted = kesh::cli::Excerpt(part);
            return message.compare(0, quoted.size() + 2, quoted + ": ") == 0 && (!plainAndShort || quoted == part);
        };
        if (!startsWith(text) && !startsWith(path))
            std::abort();
        return 0;
    }
    kesh::fuzz::CheckInRange(parsed.Value());
    kesh::cli::ApplyAssignments(target.Game, std::span(&parsed.Value(), 1));
    return 0;
}
