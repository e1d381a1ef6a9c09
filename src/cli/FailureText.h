#pragma once

#include <string>

#include "savegame/Result.h"

namespace kesh::cli {

// What kesh-cli says of a failure, in plain English: one line, without the program's name.
std::string FailureText(const Fault& fault);

// "cannot create [path]: reason": a file of kesh-cli's own output that could not be written.
std::string OutputFailureText(const Fault& fault);

} // namespace kesh::cli
