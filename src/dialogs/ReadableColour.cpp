/*
 * Weighs two colours' brightness against each other, and gives up the wanted colour for the
 * palette's text colour when the contrast is under 4.5.
 */
#include "dialogs/ReadableColour.h"

#include <algorithm>
#include <cmath>

#include <QPalette>

namespace kesh {

namespace {

// What the guidelines ask of normal text.
constexpr double ReadableContrast = 4.5;

double Linear(double channel)
{
    // Undoes the sRGB curve of a channel from 0 to 1, which is straight near black.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double first = Luminance(a);
    const double second = Luminance(b);
    // Lighter over darker, so the arguments' order does not matter: white and black give 1.05 /
    // 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor ReadableColour(const QColor& wanted, const QPalette& palette)
{
    if (ContrastRatio(wanted, palette.color(QPalette::Window)) >= ReadableContrast)
        return wanted;
    return palette.color(QPalette::WindowText);
}

} // namespace kesh
