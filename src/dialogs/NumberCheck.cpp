#include "dialogs/NumberCheck.h"

#include <QCoreApplication>

#include <limits>

#include "dialogs/Utf8.h"

namespace kesh {

NumberCheck CheckNumber(const NumberRule& rule, const QString& text)
{
    const std::string typed = ToUtf8(text);
    const NumberReading reading = ReadNumber(rule, typed);
    if (reading.Value)
        return {reading.Value, {}};
    // ReadNumber's refusal, which kesh-cli and the settings file keep in English, in the window's
    // language: a text that is no number of the kind at all, or a number out of the range.
    const NumberRule anyNumber{rule.Kind, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    const bool number = ReadNumber(anyNumber, typed).Value.has_value();
    if (!number && rule.Kind != NumberKind::Unsigned8)
        return {std::nullopt, QCoreApplication::translate("kesh::NumberCheck", "Please enter an integer.")};
    return {std::nullopt, QCoreApplication::translate("kesh::NumberCheck", "Please enter an integer between %1 and %2.")
                              .arg(number ? rule.Low : 0)
                              .arg(number ? rule.High : 255)};
}

} // namespace kesh
