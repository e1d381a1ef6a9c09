#pragma once

#include <optional>

#include "dialogs/NumberCheck.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace kesh {

// What a dialog does when its data exchange stops at a field: the message in a message box, then
// the focus on the field with its text selected, ready to be typed over.
void ShowInvalidField(QWidget* parent, const FieldFailure& failure);

// Tints the field's background while its text is not a value it takes; false gives back the
// style's own colours.
void MarkInvalid(QLineEdit* field, bool invalid);

// The mark of the one field at which a dialog's data exchange stopped: the field tinted and the
// message in a status line below the dialog's fields, both gone once an exchange goes through.
class InvalidMark {
public:
    // Makes the status line, a child of dialog for the dialog's layout to place.
    explicit InvalidMark(QWidget* dialog);

    QLabel* StatusLine() const { return statusLine_; }
    // Marks the failure's field, or none.
    void Show(const std::optional<FieldFailure>& failure);

private:
    QLabel* statusLine_;
    QLineEdit* marked_ = nullptr;
};

} // namespace kesh
