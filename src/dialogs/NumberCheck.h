#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QLineEdit;

namespace kesh {

// The width an edit field's number is read in before its range is checked.
enum class NumberKind { Signed32, Signed16, Unsigned8 };

struct NumberRule {
    NumberKind Kind;
    std::int32_t Low;
    std::int32_t High;
};

// A typed number that passed its rule, or the message that refuses it.
struct NumberCheck {
    std::optional<std::int32_t> Value;
    QString Message;
};

// The first field of a dialog's data exchange that failed its rule, and the message saying why.
struct FieldFailure {
    QLineEdit* Field = nullptr;
    QString Message;
};

// Reads the text as the rule's kind ("Please enter an integer.", or "Please enter an integer
// between 0 and 255." for an unsigned byte, when it is not one), then checks the range ("Please
// enter an integer between %1 and %2.").
NumberCheck CheckNumber(const NumberRule& rule, const QString& text);

} // namespace kesh
