#pragma once

#include <QString>

class QDialog;
class QPushButton;

namespace kesh {

// The three buttons that end an editing dialog. Each dialog places them in its own layout.
struct DialogButtons {
    QPushButton* Help;
    QPushButton* Cancel;
    QPushButton* Ok;
};

// OK is the default button and accepts the dialog (its own accept() when it overrides it),
// Cancel rejects it, Help shows the help at helpTopic. Only OK answers Enter: the others are
// never made default by focus.
DialogButtons MakeDialogButtons(QDialog* dialog, const QString& helpTopic,
                                const QString& okText = QStringLiteral("OK"),
                                const QString& cancelText = QStringLiteral("Cancel"));

} // namespace kesh
