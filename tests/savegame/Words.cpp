/*
 * Gives the words for a result or an optional fault through cli::FailureText, and an empty string
 * where there is no fault.
 */
#include "Words.h"

#include "cli/FailureText.h"

namespace kesh {

std::string Text(const Result& result)
{
    return result.Ok() ? std::string() : cli::FailureText(result.Why());
}

std::string WarningText(const std::optional<Fault>& warning)
{
    return warning ? cli::FailureText(*warning) : std::string();
}

std::string WarningText(const Result& result)
{
    return WarningText(result.Warning());
}

} // namespace kesh
