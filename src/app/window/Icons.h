#pragma once

#include <QIcon>

namespace kesh {

// The program's own icons, drawn in code.
enum class IconKind { App, Open, Save, Options, About, Help, Exit, Undo, Redo };

QIcon DrawnIcon(IconKind kind);

// The desktop theme's icon of this name where the theme has one, else the drawn one.
QIcon ThemeIcon(const char* name, IconKind fallback);

} // namespace kesh
