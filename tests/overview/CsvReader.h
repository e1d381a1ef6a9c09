#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kesh::test {

// Reads RFC 4180 text: records end in CRLF, a quoted field may hold commas, CRLF and doubled
// quotes. None when the text breaks the rules (a stray quote, a bare line feed, no final CRLF).
std::optional<std::vector<std::vector<std::string>>> ReadCsv(std::string_view text);

} // namespace kesh::test
