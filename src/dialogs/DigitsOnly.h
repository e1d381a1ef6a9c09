#pragma once

class QLineEdit;

namespace kesh {

// Makes a field refuse, as they are typed, characters other than the digits 0 to 9; pasted text
// (Ctrl+V, the context menu, the middle button) gives its digits alone. Text the program sets
// itself (a stored -1, say) is shown as it is and can still be edited.
void AcceptDigitsOnly(QLineEdit* field);

} // namespace kesh
