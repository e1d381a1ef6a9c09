#pragma once

#include <QWidget>

class QTextBrowser;

namespace kesh {

// The help pages of the program, compiled in, in a window of their own with a contents button
// and back and forward.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the keyword's page, or the index of topics for an empty or unknown keyword.
    void ShowTopic(const QString& keyword);

    // Moves the window beside the owner's window where the screen has room, else centres it on it.
    void PlaceBy(const QWidget* owner);

    QTextBrowser* Browser() const { return browser_; }

    // The keywords that have a page, in the order the index lists them.
    static QStringList Topics();

private:
    QTextBrowser* browser_;
};

} // namespace kesh
