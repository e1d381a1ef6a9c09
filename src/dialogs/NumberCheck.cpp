#include "dialogs/NumberCheck.h"

#include "dialogs/DataExchange.h"

namespace kesh {

namespace {

std::optional<std::int32_t> Read(NumberKind kind, const std::string& text)
{
    switch (kind) {
    case NumberKind::Signed32:
        return ReadSigned32(text);
    case NumberKind::Signed16:
        return ReadSigned16(text);
    case NumberKind::Unsigned8:
        return ReadUnsigned8(text);
    }
    return std::nullopt;
}

QString RangeMessage(std::int32_t low, std::int32_t high)
{
    return QStringLiteral("Please enter an integer between %1 and %2.").arg(low).arg(high);
}

} // namespace

NumberCheck CheckNumber(const NumberRule& rule, const QString& text)
{
    const auto value = Read(rule.Kind, text.toStdString());
    if (!value) {
        return {std::nullopt, rule.Kind == NumberKind::Unsigned8 ? RangeMessage(0, 255)
                                                                 : QStringLiteral("Please enter an integer.")};
    }
    if (*value < rule.Low || *value > rule.High)
        return {std::nullopt, RangeMessage(rule.Low, rule.High)};
    return {value, {}};
}

} // namespace kesh
