#pragma once

#include <QString>

namespace kesh {

// Writes an answer of the program (its help, its version) where whoever started it reads it:
// standard output, as UTF-8 with "\n" line ends, as kesh-cli writes.
void WriteAnswer(const QString& text);

} // namespace kesh
