#pragma once

class QLineEdit;

namespace kesh {

// Makes a field refuse, as they are typed, characters other than the digits 0 to 9. Text the
// program sets itself (a stored -1, say) is shown as it is and can still be edited; pasted text
// is left for the dialog's check on OK, which names what is wrong with it.
void AcceptDigitsOnly(QLineEdit* field);

} // namespace kesh
