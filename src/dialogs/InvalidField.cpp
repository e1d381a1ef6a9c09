/*
 * Reports a field whose text was refused, either at once with a message box or as a lasting mark
 * in the dialog. InvalidMark remembers the field it tinted, so that each call of Show can move or
 * remove the tint, and it hides the status line when there is no failure.
 */
#include "dialogs/InvalidField.h"

#include <QLabel>
#include <QLineEdit>

#include "dialogs/MessageBox.h"

namespace kesh {

void ShowInvalidField(QWidget* parent, const FieldFailure& failure)
{
    MessageBox::show(parent, QMessageBox::Warning, QStringLiteral("Kesh"), failure.Message);
    failure.Field->setFocus();
    failure.Field->selectAll();
}

void MarkInvalid(QLineEdit* field, bool invalid)
{
    if (!invalid) {
        // A default palette sets no colours of its own, so the field takes the inherited ones
        // again.
        field->setPalette(QPalette());
        return;
    }
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, QColor(255, 210, 210));
    field->setPalette(palette);
}

InvalidMark::InvalidMark(QWidget* dialog)
    : statusLine_(new QLabel(dialog))
{
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    // Shown only while it has something to say, with its place kept so that the dialog keeps its size.
    QSizePolicy keepPlace = statusLine_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    statusLine_->setSizePolicy(keepPlace);
    statusLine_->hide();
}

void InvalidMark::Show(const std::optional<FieldFailure>& failure)
{
    QLineEdit* invalid = failure ? failure->Field : nullptr;
    statusLine_->setText(failure ? failure->Message : QString());
    statusLine_->setVisible(failure.has_value());
    // The same field may fail with another message, so the text is set before this return; the
    // tint is already right.
    if (invalid == marked_)
        return;
    if (marked_ != nullptr)
        MarkInvalid(marked_, false);
    if (invalid != nullptr)
        MarkInvalid(invalid, true);
    marked_ = invalid;
}

} // namespace kesh
