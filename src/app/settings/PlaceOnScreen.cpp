/*
 * Works out window sizes and places by rectangle arithmetic alone, from the screen areas the
 * caller passes in. SizeWithin is the cap that the other placing functions share. QRect's right()
 * and bottom() are the last pixel inside, one less than left plus width or top plus height, which
 * explains the ones added below.
 */
#include "app/settings/PlaceOnScreen.h"

#include <algorithm>

namespace kesh {

namespace {

// The strip along a window's top that must show for the user to reach its title bar, and how
// much of its width.
constexpr int TitleStrip = 24;
constexpr int TitleReach = 64;

// The room between the windows beside each other.
constexpr int Gap = 8;

} // namespace

QSize SizeWithin(QSize size, const QRect& available)
{
    return size.boundedTo(available.size());
}

std::optional<QSize> RememberedSize(const WindowRect& remembered, const QRect& available)
{
    if (!remembered.Remembered())
        return std::nullopt;
    return SizeWithin(QSize(remembered.Width, remembered.Height), available);
}

std::optional<QRect> RememberedPlace(const WindowRect& remembered, const QList<QRect>& screens)
{
    if (!remembered.Remembered())
        return std::nullopt;
    const QRect title(remembered.Left, remembered.Top, remembered.Width, std::min(TitleStrip, remembered.Height));
    for (const QRect& screen : screens) {
        const QRect shown = title.intersected(screen);
        // On a screen 1920 wide starting at 0, a window 800 wide with its left at 1850 shows 70
        // pixels and is kept; at 1860 it shows 60, under TitleReach, and is refused.
        if (shown.width() >= std::min(TitleReach, remembered.Width) && shown.height() >= title.height())
            return QRect(QPoint(remembered.Left, remembered.Top), SizeWithin(QSize(remembered.Width, remembered.Height), screen));
    }
    return std::nullopt;
}

QRect PlaceBeside(const QRect& main, QSize size, int leastWidth, const QRect& available)
{
    // Capped first, because std::clamp below needs an upper limit that is not under the lower one.
    size = SizeWithin(size, available);
    const int top = std::clamp(main.top(), available.top(), available.bottom() + 1 - size.height());
    const int rightRoom = available.right() - main.right() - Gap;
    const int leftRoom = main.left() - Gap - available.left();
    // With the screen from 0 to 1919 and the main window from 200 to 1199, the right has 712 and
    // the left 192. A width of 800 fits neither, so the right is taken and the window spans 1208
    // to 1919.
    const bool right = rightRoom >= size.width() || (leftRoom < size.width() && rightRoom >= leftRoom);
    const int room = right ? rightRoom : leftRoom;
    // The room is negative when the main window reaches the screen's edge, and that case ends here
    // too.
    if (room < leastWidth) {
        const int width = std::min(leastWidth, available.width());
        return QRect(right ? available.right() + 1 - width : available.left(), top, width, size.height());
    }
    const int width = std::min(size.width(), room);
    return QRect(right ? main.right() + 1 + Gap : main.left() - Gap - width, top, width, size.height());
}

WindowRect ToWindowRect(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

} // namespace kesh
