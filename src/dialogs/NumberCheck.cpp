#include "dialogs/NumberCheck.h"

#include "dialogs/Utf8.h"

namespace kesh {

NumberCheck CheckNumber(const NumberRule& rule, const QString& text)
{
    NumberReading reading = ReadNumber(rule, ToUtf8(text));
    return {reading.Value, FromUtf8(reading.Message)};
}

} // namespace kesh
