#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "game/NumberText.h"

class QLineEdit;

namespace kesh {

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

// The field's text read by the rule, as ReadNumber does.
NumberCheck CheckNumber(const NumberRule& rule, const QString& text);

} // namespace kesh
