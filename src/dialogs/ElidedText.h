#pragma once

#include <QString>

class QLabel;

namespace kesh {

// Shows text in a label of fixed size. Text that does not fit is cut at the end with "…" (on its
// last line that fits, for a label that wraps its words) and the whole text becomes the label's
// tooltip; text that fits has no tooltip.
void ShowElided(QLabel* label, const QString& text);

} // namespace kesh
