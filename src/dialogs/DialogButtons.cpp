#include "dialogs/DialogButtons.h"

#include <QDialog>
#include <QPushButton>

#include "dialogs/Help.h"

namespace kesh {

DialogButtons MakeDialogButtons(QDialog* dialog, const QString& helpTopic, const QString& okText, const QString& cancelText)
{
    const DialogButtons buttons{new QPushButton(QDialog::tr("&Help")), new QPushButton(cancelText),
                                new QPushButton(okText)};
    buttons.Help->setAutoDefault(false);
    buttons.Cancel->setAutoDefault(false);
    buttons.Ok->setDefault(true);
    QObject::connect(buttons.Help, &QPushButton::clicked, dialog, [dialog, helpTopic] { ShowHelp(dialog, helpTopic); });
    QObject::connect(buttons.Cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(buttons.Ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return buttons;
}

} // namespace kesh
