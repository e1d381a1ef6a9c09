/*
 * Turns typed text into a number in two stages, first by width and then by range. ReadNumber picks
 * a reader by the rule's kind, and the readers trim blanks and share DigitsValue for the digits.
 * Text that the reader refuses and a number outside the rule's range get separate messages.
 */
#include "game/NumberText.h"

#include <limits>

namespace kesh {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The magnitude of a run of digits, stopping once it passes `limit` (the caller only needs to
// know that it is too large); nullopt when the text is empty or holds anything but digits.
std::optional<std::uint64_t> DigitsValue(std::string_view digits, std::uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (!IsDigit(c))
            return std::nullopt;
        // Past the limit the value stops growing, so a long run of digits cannot wrap round, yet
        // the loop goes on to refuse a later non-digit. With limit 255, "2567" goes 2, 25, 256 and
        // stays at 256.
        if (value <= limit)
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

} // namespace

std::optional<std::int32_t> ReadSigned32(std::string_view text)
{
    text = Trimmed(text);
    const bool negative = !text.empty() && text.front() == '-';
    // Blanks behind the sign are not trimmed, so "- 5" fails, and so does "-" alone, which leaves
    // no digits.
    if (negative)
        text.remove_prefix(1);

    constexpr std::uint64_t largest = std::numeric_limits<std::int32_t>::max();
    const auto magnitude = DigitsValue(text, largest + 1);
    if (!magnitude)
        return std::nullopt;
    // The clamp comes before the negation, for 2147483648 does not fit the signed type:
    // "-2147483648" and "-9999999999" both give the minimum.
    if (negative)
        return *magnitude > largest ? std::numeric_limits<std::int32_t>::min()
                                    : -static_cast<std::int32_t>(*magnitude);
    return *magnitude > largest ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(*magnitude);
}

std::optional<std::int16_t> ReadSigned16(std::string_view text)
{
    const auto value = ReadSigned32(text);
    // A clamped value still lies outside 16 bits, so 40000 and 99999999999 both fail here.
    if (!value || *value < std::numeric_limits<std::int16_t>::min() || *value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

std::optional<std::uint8_t> ReadUnsigned8(std::string_view text)
{
    constexpr std::uint64_t largest = std::numeric_limits<std::uint8_t>::max();
    const auto value = DigitsValue(Trimmed(text), largest);
    if (!value || *value > largest)
        return std::nullopt;
    return static_cast<std::uint8_t>(*value);
}

namespace {

std::optional<std::int32_t> ReadAs(NumberKind kind, std::string_view text)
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

} // namespace

std::string RangeMessage(std::int32_t low, std::int32_t high)
{
    std::string message = "Please enter an integer between ";
    message += std::to_string(low);
    message += " and ";
    message += std::to_string(high);
    message += '.';
    return message;
}

NumberReading ReadNumber(const NumberRule& rule, std::string_view text)
{
    const auto value = ReadAs(rule.Kind, text);
    // The byte reader refuses 256 as well as "abc", hence a message with the byte's own range; 200
    // under a rule of 0 to 127 passes here and gets the rule's range below.
    if (!value)
        return {std::nullopt, rule.Kind == NumberKind::Unsigned8 ? RangeMessage(0, 255) : "Please enter an integer."};
    if (*value < rule.Low || *value > rule.High)
        return {std::nullopt, RangeMessage(rule.Low, rule.High)};
    return {value, {}};
}

} // namespace kesh
