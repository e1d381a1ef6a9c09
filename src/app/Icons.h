#pragma once

#include <QIcon>

namespace kesh {

// The program's own icons, drawn in code.
enum class IconKind { App, Open, Save, Options, About, Help, Exit };

QIcon DrawnIcon(IconKind kind);

} // namespace kesh
