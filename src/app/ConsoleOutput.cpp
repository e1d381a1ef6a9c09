/*
 * Passes the text to fputs, which adds no newline itself.
 */
#include "app/ConsoleOutput.h"

#include <cstdio>

#include "dialogs/Utf8.h"

namespace kesh {

void WriteAnswer(const QString& text)
{
    std::fputs(ToUtf8(text).c_str(), stdout);
}

} // namespace kesh
