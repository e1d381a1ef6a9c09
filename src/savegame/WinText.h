#pragma once

// Windows only: Kesh passes paths and texts around as UTF-8; the system's calls take UTF-16.

#include <string>
#include <string_view>

namespace kesh::win {

// Empty for text that is no valid UTF-8 (and for empty text).
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// The C library's error number nearest to a Windows error code, or 0 when none is near.
int ErrnoOf(unsigned long windowsError);
// Why a call failed, for messages: the C library's text where Windows' error has a counterpart
// (the same words as on Linux), otherwise Windows' own text.
std::string Reason(unsigned long windowsError);

} // namespace kesh::win
