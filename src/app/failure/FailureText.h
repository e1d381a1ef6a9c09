#pragma once

#include <QString>

#include "savegame/Result.h"

namespace kesh {

// What the window says of a failure, translated.
QString FailureText(const Fault& fault);

} // namespace kesh
