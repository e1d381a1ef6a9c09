#pragma once

#include <QFont>

namespace kesh {

// The bold face of the program's headings and figures that stand out: Arial at a pixel size.
QFont TitleFont(int pixelSize);

} // namespace kesh
