/*
 * Gates closing with OK on the subclass's field exchange, so that values are stored only after all
 * of them passed.
 */
#include "dialogs/EditorDlg.h"

namespace kesh {

EditorDlg::EditorDlg(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , invalidMark_(this)
{
}

bool EditorDlg::takeFieldsIn()
{
    const std::optional<FieldFailure> failure = exchangeFromControls();
    // Also called on success, with an empty failure.
    invalidMark_.Show(failure);
    if (failure)
        ShowInvalidField(this, *failure);
    return !failure;
}

void EditorDlg::accept()
{
    if (!takeFieldsIn())
        return;
    store();
    QDialog::accept();
}

} // namespace kesh
