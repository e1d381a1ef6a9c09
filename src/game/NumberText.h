#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kesh {

// How dialogs read numbers typed into edit fields: blanks around the number are allowed,
// anything else that is not a digit fails (nullopt).

// An optional minus sign and digits; more digits than fit in 32 bits give the nearest limit.
std::optional<std::int32_t> ReadSigned32(std::string_view text);
// As ReadSigned32, and the value must fit in 16 bits.
std::optional<std::int16_t> ReadSigned16(std::string_view text);
// Digits only, no larger than 255.
std::optional<std::uint8_t> ReadUnsigned8(std::string_view text);

// The width an edit field's number is read in before its range is checked.
enum class NumberKind { Signed32, Signed16, Unsigned8 };

struct NumberRule {
    NumberKind Kind;
    std::int32_t Low;
    std::int32_t High;
};

// A typed number that passed its rule, or the message that refuses it.
struct NumberReading {
    std::optional<std::int32_t> Value;
    std::string Message;
};

// Reads the text as the rule's kind ("Please enter an integer.", or "Please enter an integer
// between 0 and 255." for an unsigned byte, when it is not one), then checks the range ("Please
// enter an integer between LOW and HIGH.").
NumberReading ReadNumber(const NumberRule& rule, std::string_view text);

// "Please enter an integer between LOW and HIGH."
std::string RangeMessage(std::int32_t low, std::int32_t high);

} // namespace kesh
