#pragma once

#include <QList>
#include <QWidget>

#include "dialogs/HelpSearch.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace kesh {

// The help pages of the program, compiled in, in a window of their own with a contents button,
// back and forward, and a search over all pages. The pages are in the window's language where the
// program holds them in it, else in English; links lead to the pages of the same language.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& language = QStringLiteral("en"), QWidget* parent = nullptr);

    // The language code the pages are shown in ("en", "de", ...).
    QString Language() const { return language_; }

    // Shows the keyword's page, or the index of topics for an empty or unknown keyword.
    void ShowTopic(const QString& keyword);

    // Moves the window beside the owner's window where the screen has room, else centres it on it.
    void PlaceBy(const QWidget* owner);

    QTextBrowser* Browser() const { return browser_; }
    QLineEdit* SearchField() const { return search_; }
    // The pages found, by their titles; activating one shows it.
    QListWidget* SearchResults() const { return results_; }

    // The keywords that have a page, in the order the index lists them.
    static QStringList Topics();
    // The file names of the pages: the index, then each topic's in the order of Topics.
    static QStringList Pages();

private:
    // Lists the pages that hold the words typed, or nothing when none is typed.
    void search(const QString& query);
    // Shows the page found at row, at the first of the words searched for.
    void showFound(int row);

    QString language_;
    QString title_;
    QTextBrowser* browser_;
    QLineEdit* search_;
    QListWidget* results_;
    QLabel* nothingFound_;
    QList<HelpPage> pages_;
};

} // namespace kesh
