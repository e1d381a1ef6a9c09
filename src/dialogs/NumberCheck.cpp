#include "dialogs/NumberCheck.h"

namespace kesh {

NumberCheck CheckNumber(const NumberRule& rule, const QString& text)
{
    NumberReading reading = ReadNumber(rule, text.toStdString());
    return {reading.Value, QString::fromStdString(reading.Message)};
}

} // namespace kesh
