#pragma once

#include <cstdint>
#include <string_view>

namespace kesh {

// A number as the settings file is read: leading blanks, an optional sign, then digits up to
// the first character that is not one. No digits give 0; a number beyond 32 bits gives the
// nearest 32-bit limit.
std::int32_t ReadProfileNumber(std::string_view text);

} // namespace kesh
