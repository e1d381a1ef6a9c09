#pragma once

// What the user reads of a result: kesh-cli's words, the plain English that the window's
// translation starts from.

#include <optional>
#include <string>

#include "savegame/Result.h"

namespace kesh {

// Why it failed; empty on success.
std::string Text(const Result& result);

// What went wrong beside a success, or what the game warns of; empty when nothing did.
std::string WarningText(const std::optional<Fault>& warning);
std::string WarningText(const Result& result);

} // namespace kesh
