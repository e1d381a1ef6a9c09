/*
 * Builds the Help, Cancel and OK buttons in one box and ties the box's signals to the dialog.
 */
#include "dialogs/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "dialogs/Help.h"
#include "dialogs/ReturnKey.h"

namespace kesh {

DialogButtons MakeDialogButtons(QDialog* dialog, const QString& helpTopic, const QString& okText, const QString& cancelText,
                                Qt::Orientation orientation)
{
    auto* box = new QDialogButtonBox(orientation, dialog);
    // Braces evaluate left to right, so the order here must match the struct's members.
    const DialogButtons buttons{box, box->addButton(QDialog::tr("&Help"), QDialogButtonBox::HelpRole),
                                box->addButton(cancelText, QDialogButtonBox::RejectRole),
                                box->addButton(okText, QDialogButtonBox::AcceptRole)};
    // Push buttons in a dialog are auto-default unless told otherwise, and would take the default
    // from OK on focus.
    buttons.Help->setAutoDefault(false);
    buttons.Cancel->setAutoDefault(false);
    PressOnReturn(buttons.Help);
    PressOnReturn(buttons.Cancel);
    buttons.Ok->setDefault(true);
    // The topic is copied, as the caller's string may be gone by the time of the click.
    QObject::connect(box, &QDialogButtonBox::helpRequested, dialog, [dialog, helpTopic] { ShowHelp(dialog, helpTopic); });
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    return buttons;
}

} // namespace kesh
