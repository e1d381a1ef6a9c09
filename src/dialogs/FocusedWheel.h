#pragma once

class QComboBox;

namespace kesh {

// A drop-down list that the mouse wheel changes only while it has the focus: a wheel turned over
// the dialog to look at it, or to scroll past the list, picks nothing. The wheel no longer
// gives the list the focus either; a click or Tab does.
void WheelOnlyWhenFocused(QComboBox* list);

} // namespace kesh
