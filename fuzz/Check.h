#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the run as a finding when a property does not hold, and says which, for the finding's log.
inline void Check(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "failed: %s\n", property);
    std::abort();
}
