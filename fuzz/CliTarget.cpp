/*
 * Builds the sample game that the fuzz targets share, and turns a broken property into an abort,
 * which the fuzzer records as a crash.
 */
#include "CliTarget.h"

#include <cstdlib>
#include <memory>

#include "SampleGame.h"

namespace kesh::fuzz {

CliTarget& SampleTarget()
{
    // Made on the first call and kept between inputs: assignments stored in Game stay there, while
    // Fields is not made again.
    static const std::unique_ptr<CliTarget> target = [] {
        auto made = std::make_unique<CliTarget>();
        made->Game.PrepareFile("SAMPLE.GM1");
        if (!made->Game.ParseImage(sample::MakeSampleGame(FileKind::StandardGame)))
            std::abort();
        made->Fields = GameToJson(made->Game);
        return made;
    }();
    return *target;
}

void CheckRefusal(const std::string& message)
{
    constexpr std::size_t MaxMessage = 1024;
    if (message.empty() || message.size() > MaxMessage || message.find('\n') != std::string::npos)
        std::abort();
}

void CheckInRange(const cli::Assignment& assignment)
{
    const cli::WritableField* field = assignment.Field;
    // The null test comes first because the rest reads through field; AlsoAllowed admits one value
    // that may lie outside Min to Max.
    const bool inRange = field != nullptr
        && ((assignment.Value >= field->Min && assignment.Value <= field->Max) || assignment.Value == field->AlsoAllowed);
    if (!inRange)
        std::abort();
}

} // namespace kesh::fuzz
