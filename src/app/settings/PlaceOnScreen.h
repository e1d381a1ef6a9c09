#pragma once

#include <optional>

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "app/settings/SettingsText.h"

namespace kesh {

// The size within the screen's available room.
QSize SizeWithin(QSize size, const QRect& available);

// A remembered size that is not bigger than the screen's room, none when there is none; a
// settings file may hold a size from a larger screen, or one typed by hand.
std::optional<QSize> RememberedSize(const WindowRect& remembered, const QRect& available);

// A remembered place and size, when its title strip lies on one of the screens (the file may
// name a screen since unplugged), its size within that screen's room; none otherwise.
std::optional<QRect> RememberedPlace(const WindowRect& remembered, const QList<QRect>& screens);

// Where a window of this size stands beside the main window without covering it: to its right,
// else to its left, level with its top as far as the screen allows. When neither side holds its
// width, it narrows to the wider side's room down to leastWidth; when that side is narrower
// still, it stands at least width against that side's screen edge, covering what it must.
QRect PlaceBeside(const QRect& main, QSize size, int leastWidth, const QRect& available);

// The window's rect as the settings file keeps it.
WindowRect ToWindowRect(const QRect& rect);

} // namespace kesh
