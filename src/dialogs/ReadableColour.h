#pragma once

#include <QColor>

class QPalette;

namespace kesh {

// How far apart two colours are to the eye, from 1 (the same) to 21 (black on white), as the
// contrast ratio of the Web Content Accessibility Guidelines measures it.
double ContrastRatio(const QColor& a, const QColor& b);

// wanted, when it reads well on the palette's window background; otherwise the palette's own
// text colour (a dark theme's light text), which its theme made to read there.
QColor ReadableColour(const QColor& wanted, const QPalette& palette);

} // namespace kesh
