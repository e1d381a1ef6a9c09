/*
 * Builds a bold Arial sized in pixels rather than points.
 */
#include "dialogs/TitleFont.h"

namespace kesh {

QFont TitleFont(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

} // namespace kesh
