#pragma once

#include <QDialogButtonBox>
#include <QString>

class QDialog;
class QPushButton;

namespace kesh {

// The three buttons that end an editing dialog, in a button box that orders them as the platform
// does. Each dialog places the box in its own layout.
struct DialogButtons {
    QDialogButtonBox* Box;
    QPushButton* Help;
    QPushButton* Cancel;
    QPushButton* Ok;
};

// OK is the default button and accepts the dialog (its own accept() when it overrides it),
// Cancel rejects it, Help shows the help at helpTopic. Only OK answers Enter: the others are
// never made default by focus. A vertical box stands in a column of buttons.
DialogButtons MakeDialogButtons(QDialog* dialog, const QString& helpTopic,
                                const QString& okText = QStringLiteral("OK"),
                                const QString& cancelText = QStringLiteral("Cancel"),
                                Qt::Orientation orientation = Qt::Horizontal);

} // namespace kesh
