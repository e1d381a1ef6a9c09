#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

namespace kesh {

// Every message box of the program goes through here, so that tests can answer a box before it
// is asked and read what it said.
class MessageBox {
public:
    using Button = QMessageBox::StandardButton;

    // A button's own caption in place of the standard one, such as Open's "Open as Standard Game".
    struct Caption {
        Button button;
        QString text;
    };

    static Button show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                       QMessageBox::StandardButtons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton,
                       const QList<Caption>& captions = {});

    // Tests: the next boxes are answered with these, in order, without being shown.
    static void setNextAnswer(Button answer);

    struct Shown {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QList<Caption> captions;
    };
    // Tests: the boxes asked for since the last clearHistory().
    static const QList<Shown>& history();
    static void clearHistory();
};

} // namespace kesh
