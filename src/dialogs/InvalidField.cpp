#include "dialogs/InvalidField.h"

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
        field->setPalette(QPalette());
        return;
    }
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, QColor(255, 210, 210));
    field->setPalette(palette);
}

} // namespace kesh
