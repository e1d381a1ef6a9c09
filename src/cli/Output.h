#pragma once

#include <ostream>
#include <string_view>

#include "savegame/Result.h"

namespace kesh::cli {

// The standard output of a command that prints. Once a write failed nothing more is written, and
// Flush tells of that first failure, so that a command never reports success for output that a
// full disk or a closed pipe lost.
class Output {
public:
    explicit Output(std::ostream& out);

    void Put(std::string_view text);
    // Flushes what was put; fails with why the first write or the flush failed.
    Result Flush();

private:
    std::ostream& out_;
    Result failed_;
};

} // namespace kesh::cli
