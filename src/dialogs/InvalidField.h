#pragma once

#include "dialogs/NumberCheck.h"

class QLineEdit;
class QWidget;

namespace kesh {

// What a dialog does when its data exchange stops at a field: the message in a message box, then
// the focus on the field with its text selected, ready to be typed over.
void ShowInvalidField(QWidget* parent, const FieldFailure& failure);

// Tints the field's background while its text is not a value it takes; false gives back the
// style's own colours.
void MarkInvalid(QLineEdit* field, bool invalid);

} // namespace kesh
