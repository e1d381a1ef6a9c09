/*
 * Drives the program's help through ShowHelp, CloseHelp and SetHelpLanguage and checks its window,
 * pages and search as a user meets them. ShowHelp opens a HelpWindow or reuses the open one, and
 * OpenHelpWindow fetches it back from the application's top-level widgets. Links and Sentences
 * then read the page from its text browser. Window and language outlive a single call, so the
 * fixture resets both after each test. The last tests cover where the window opens and how it
 * stays usable while a modal dialog runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWindow>

#include <memory>

#include "dialogs/Help.h"
#include "dialogs/HelpFiles.h"
#include "dialogs/HelpWindow.h"

namespace kesh {
namespace {

// Gives null when no help window exists, which the tests also use to see that CloseHelp has
// worked. The search goes on after the first find so that a second window is noticed.
HelpWindow* OpenHelpWindow()
{
    HelpWindow* found = nullptr;
    for (auto* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<HelpWindow*>(widget)) {
            EXPECT_EQ(found, nullptr) << "one help window only";
            found = window;
        }
    }
    return found;
}

// The links of a page: their texts and where they lead.
QList<std::pair<QString, QUrl>> Links(const QTextBrowser& browser)
{
    QList<std::pair<QString, QUrl>> links;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // An anchor without an address is a jump target, not a link. Addresses are resolved
            // against the page's own, so a bare file name becomes a full qrc address that
            // setSource can take from anywhere.
            if (fragment.charFormat().isAnchor() && !fragment.charFormat().anchorHref().isEmpty())
                links.append({fragment.text(), browser.source().resolved(QUrl(fragment.charFormat().anchorHref()))});
        }
    }
    return links;
}

class Help : public ::testing::Test {
protected:
    // A window left open would be reused by the next test with its page and position, and a
    // language left set would change which pages that test reads.
    void TearDown() override
    {
        CloseHelp();
        SetHelpLanguage(QStringLiteral("en"));
    }
};

// Each keyword is also the title its page must carry.
const char* const Keywords[] = {"Program Operation",         "Undo and Review Changes", "Export",
                                "Copy and Paste Attributes", "Recent Files",            "Reload When the File Changes",
                                "Hero Editor",               "Hero Secondary Skills",   "Hero Spells",
                                "Hero Artifacts",            "Castle Editor",           "Options",
                                "Edit Any",                  "Overview"};

TEST_F(Help, EachKeywordOpensItsTopicInOneWindow)
{
    for (const char* keyword : Keywords) {
        SCOPED_TRACE(keyword);
        ShowHelp(nullptr, QString::fromLatin1(keyword));
        HelpWindow* window = OpenHelpWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->Browser()->documentTitle(), keyword);
        EXPECT_GT(window->Browser()->toPlainText().size(), 400) << "the page says something";
    }
    // With the loop above this catches a topic that was added to the program but not to the list
    // here.
    EXPECT_EQ(HelpWindow::Topics().size(), static_cast<qsizetype>(std::size(Keywords)));
}

// The titles of the pages found, in the list's order.
QStringList Found(const HelpWindow& window)
{
    QStringList titles;
    for (int row = 0; row < window.SearchResults()->count(); ++row)
        titles << window.SearchResults()->item(row)->text();
    return titles;
}

// Typing into the search field lists the pages that hold every word, and Enter shows the first
// at the word.
TEST_F(Help, SearchFindsThePagesThatHoldTheWords)
{
    ShowHelp(nullptr, QStringLiteral("Options"));
    HelpWindow* window = OpenHelpWindow();
    ASSERT_NE(window, nullptr);
    QLineEdit* field = window->SearchField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->accessibleName(), QStringLiteral("Search"));
    EXPECT_EQ(window->SearchResults()->accessibleName(), QStringLiteral("Pages found"));
    // isHidden() tells whether the widget itself was hidden, whether or not the window around it
    // is on screen.
    EXPECT_TRUE(window->SearchResults()->isHidden());

    // A word that only the export page has, typed in another case.
    QTest::keyClicks(field, QStringLiteral("APOSTROPHE"));
    EXPECT_EQ(Found(*window), QStringList{QStringLiteral("Export")});
    EXPECT_FALSE(window->SearchResults()->isHidden());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("Export"));
    // Opening a result selects the word found. The page's own spelling is selected, not the
    // capitals typed, hence the lower case.
    EXPECT_EQ(window->Browser()->textCursor().selectedText().toLower(), QStringLiteral("apostrophe"));

    // Every word, wherever it stands on the page.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("zanux undo"));
    EXPECT_EQ(Found(*window), (QStringList{QStringLiteral("Program Operation"), QStringLiteral("Undo and Review Changes")}));
    window->SearchResults()->setFocus();
    // The second row is chosen so that Return in the list can be told from Return in the field,
    // which opens the first.
    window->SearchResults()->setCurrentRow(1);
    QTest::keyClick(window->SearchResults(), Qt::Key_Return);
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("Undo and Review Changes"));

    field->clear();
    // The searches above found each of these words, but on different pages. With no page holding
    // both, the list gives way to the label that says so.
    QTest::keyClicks(field, QStringLiteral("apostrophe zanux"));
    EXPECT_TRUE(Found(*window).isEmpty());
    EXPECT_TRUE(window->SearchResults()->isHidden());
    EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("helpNothingFound"))->isHidden());

    // An empty field is no failed search, so neither the list nor the label shows.
    field->clear();
    EXPECT_TRUE(window->SearchResults()->isHidden());
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("helpNothingFound"))->isHidden());
}

TEST_F(Help, EscapeClosesTheWindow)
{
    ShowHelp(nullptr, QStringLiteral("Options"));
    HelpWindow* window = OpenHelpWindow();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The key goes to the browser, where the focus is while reading, and must still close the
    // window around it.
    window->Browser()->setFocus();
    QTest::keyClick(window->Browser(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Help, IndexLinksEveryTopic)
{
    ShowHelp(nullptr);
    HelpWindow* window = OpenHelpWindow();
    ASSERT_NE(window, nullptr);
    QTextBrowser* browser = window->Browser();
    EXPECT_EQ(browser->documentTitle(), "Kesh Help");

    // Read once, before the loop leaves the index. The list holds copies of texts and addresses,
    // so it stays valid when setSource replaces the document.
    const auto links = Links(*browser);
    for (const QString& topic : HelpWindow::Topics()) {
        SCOPED_TRACE(topic.toStdString());
        const auto link = std::find_if(links.begin(), links.end(), [&](const auto& l) { return l.first == topic; });
        ASSERT_NE(link, links.end());
        browser->setSource(link->second);
        EXPECT_EQ(browser->documentTitle(), topic);
        // Back to the index, so that each topic is reached from there.
        browser->backward();
    }

    // A keyword that names no topic leads to the index, as no keyword does.
    ShowHelp(nullptr, QStringLiteral("No Such Topic"));
    EXPECT_EQ(browser->documentTitle(), "Kesh Help");
}

TEST_F(Help, LinksBetweenPagesLeadToPages)
{
    ShowHelp(nullptr);
    QTextBrowser* browser = OpenHelpWindow()->Browser();
    for (const QString& topic : HelpWindow::Topics()) {
        ShowHelp(nullptr, topic);
        // The links are copied out before the loop begins, so following one does not disturb the
        // walk over the rest.
        for (const auto& [text, url] : Links(*browser)) {
            SCOPED_TRACE((topic + " -> " + text).toStdString());
            // Links that leave the program's resources are not followed.
            if (url.scheme() != QLatin1String("qrc"))
                continue;
            browser->setSource(url);
            // A page that could not be loaded would have no title.
            EXPECT_FALSE(browser->documentTitle().isEmpty());
            browser->backward();
        }
    }
}

// Every picture of every page is in the program and can be drawn.
TEST_F(Help, PicturesOfThePagesLoad)
{
    int pictures = 0;
    for (const QString& topic : HelpWindow::Topics()) {
        ShowHelp(nullptr, topic);
        QTextBrowser* browser = OpenHelpWindow()->Browser();
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // In a text document a picture is a fragment of its own, whose format carries the
                // address as its name.
                if (!format.isImageFormat())
                    continue;
                const QUrl source(format.toImageFormat().name());
                SCOPED_TRACE((topic + " -> " + source.toString()).toStdString());
                const QVariant resource = browser->document()->resource(QTextDocument::ImageResource, source);
                // The document may hand out a picture as the file's raw bytes or already decoded.
                // If the bytes are missing or unreadable the image is null, with width and height
                // 0, and fails the size checks below.
                const QImage image = resource.typeId() == QMetaType::QByteArray ? QImage::fromData(resource.toByteArray())
                                                                                 : resource.value<QImage>();
                EXPECT_GT(image.width(), 400);
                EXPECT_GT(image.height(), 200);
                ++pictures;
            }
        }
    }
    // The Overview page shows the window.
    EXPECT_GE(pictures, 1);
}

// A page is read in the help's language where the program holds it, else in English; the style
// sheet and the pictures are the English pages' for all.
TEST_F(Help, PageFilesAreTheLanguagesOwnElseTheEnglishOnes)
{
    EXPECT_EQ(HelpFile(QStringLiteral("de"), QStringLiteral("options.html")), QStringLiteral(":/help/de/options.html"));
    EXPECT_EQ(HelpFile(QStringLiteral("de"), QStringLiteral("help.css")), QStringLiteral(":/help/help.css"));
    EXPECT_EQ(HelpFile(QStringLiteral("de"), QStringLiteral("overview.png")), QStringLiteral(":/help/overview.png"));
    // No pages exist for xx, so the name falls back to the English file.
    EXPECT_EQ(HelpFile(QStringLiteral("xx"), QStringLiteral("options.html")), QStringLiteral(":/help/options.html"));
    EXPECT_EQ(HelpFile(QStringLiteral("en"), QStringLiteral("options.html")), QStringLiteral(":/help/options.html"));
}

// A language without a page shows the English one, and its links stay in the language, so that
// a page it has is shown in it.
TEST_F(Help, PagesALanguageLacksAreShownInEnglish)
{
    SetHelpLanguage(QStringLiteral("xx"));
    ShowHelp(nullptr, QStringLiteral("Hero Editor"));
    HelpWindow* window = OpenHelpWindow();
    ASSERT_NE(window, nullptr);
    QTextBrowser* browser = window->Browser();
    // The address keeps the language asked for although the text shown is English. Links on the
    // page are resolved against it, which is what keeps them in that language.
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/help/xx/hero-editor.html")));
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Hero Editor"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hero Editor - Kesh Help"));
    const auto links = Links(*browser);
    // Found by file name, which is the same in every language's folder, rather than by the link's
    // text.
    const auto spells = std::find_if(links.begin(), links.end(), [](const auto& l) { return l.second.fileName() == QLatin1String("hero-spells.html"); });
    ASSERT_NE(spells, links.end());
    browser->setSource(spells->second);
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/help/xx/hero-spells.html")));
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Hero Spells"));
}

// The sentences of every page, as the reader sees them.
QStringList Sentences(const QString& keyword)
{
    ShowHelp(nullptr, keyword);
    // Line breaks become single spaces first, so a sentence that runs over several lines stays in
    // one piece.
    const QString text = OpenHelpWindow()->Browser()->toPlainText().simplified();
    // The look-behind splits at the space after a full stop, exclamation or question mark and
    // leaves the mark in place: "Save it. Really?" gives "Save it." and "Really?".
    return text.split(QRegularExpression(QStringLiteral("(?<=[.!?])\\s+")), Qt::SkipEmptyParts);
}

// The close box and Alt+F4 close a changed game with the same question as Exit: the page on
// closing says so, and no page may tell the user that they drop changes without one.
TEST_F(Help, WhatThePagesSayOfTheCloseBoxIsWhatItDoes)
{
    QStringList keywords = HelpWindow::Topics();
    // The empty keyword brings in the index page, which is not among the topics.
    keywords << QString();
    QStringList closingPage;
    for (const QString& keyword : keywords) {
        for (const QString& sentence : Sentences(keyword)) {
            if (sentence.contains(QLatin1String("close box")) || sentence.contains(QLatin1String("Alt+F4"))) {
                // The word must stand in the same sentence. A page that names the close box in one
                // sentence and the question in the next fails here.
                EXPECT_TRUE(sentence.contains(QLatin1String("asks"))) << sentence.toStdString();
                if (keyword == QLatin1String("Program Operation"))
                    closingPage << sentence;
            }
        }
    }
    // Without this the loop would pass just as well if no page mentioned the close box.
    ASSERT_FALSE(closingPage.isEmpty()) << "the page on closing a game mentions the close box";
    EXPECT_TRUE(closingPage.join(QLatin1Char(' ')).contains(QLatin1String("Alt+F4")));
}

TEST_F(Help, TheTitleNamesThePageOnce)
{
    ShowHelp(nullptr);
    EXPECT_EQ(OpenHelpWindow()->windowTitle(), QStringLiteral("Kesh Help"));
    ShowHelp(nullptr, QStringLiteral("Options"));
    EXPECT_EQ(OpenHelpWindow()->windowTitle(), QStringLiteral("Options - Kesh Help"));
}

// The help opens beside the window that asked for it where the screen has room, else centred on
// it; a help window that is open stays where it is.
TEST_F(Help, OpensBesideOrCentredOnTheAskingWindow)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget small;
    // An eighth of the screen's width leaves seven eighths beside it. The ASSERT_LE below makes
    // sure that the help window fits there.
    small.setGeometry(QRect(screen.topLeft(), QSize(screen.width() / 8, screen.height() / 4)));
    small.show();
    ShowHelp(&small, QStringLiteral("Options"));
    HelpWindow* window = OpenHelpWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_LE(window->frameGeometry().width(), screen.width() - small.frameGeometry().width()) << "room beside";
    // QRect::right() is the last column inside the rectangle: a frame at 0 that is 100 wide has
    // right() 99, and its neighbour starts at 100.
    EXPECT_EQ(window->frameGeometry().left(), small.frameGeometry().right() + 1);
    EXPECT_EQ(window->frameGeometry().top(), small.frameGeometry().top());

    // Moved off the place that ShowHelp chose, so that placing the window anew would show as a
    // change.
    window->move(window->pos() + QPoint(5, 5));
    const QPoint moved = window->pos();
    ShowHelp(&small, QStringLiteral("Edit Any"));
    EXPECT_EQ(window->pos(), moved);
    // An open window keeps its place, so it has to be closed before the next call can choose one
    // again.
    CloseHelp();

    QWidget large;
    // A sixteenth of the screen is left free on each side, too little for the help window.
    large.setGeometry(screen.adjusted(screen.width() / 16, screen.height() / 16, -screen.width() / 16, -screen.height() / 16));
    large.show();
    ShowHelp(&large, QStringLiteral("Options"));
    window = OpenHelpWindow();
    ASSERT_NE(window, nullptr);
    // Centres are whole pixels, so halving an odd size may put each axis off by one.
    EXPECT_LE((window->frameGeometry().center() - large.frameGeometry().center()).manhattanLength(), 2);
}

// Whether the window system lets the user reach a window while a modal dialog runs.
class BlockWatch : public QObject {
public:
    bool blocked = false;

protected:
    // Qt sends these events to a window when a modal dialog starts or stops blocking it. Returning
    // false lets them go on to the window.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            blocked = true;
        else if (event->type() == QEvent::WindowUnblocked)
            blocked = false;
        return false;
    }
};

TEST_F(Help, ModalDialogCanUseTheHelpItAskedForWhichOutlivesIt)
{
    // Opened without an asking window, so the help does not belong to the dialog made below and is
    // blocked by it at first.
    ShowHelp(nullptr, QStringLiteral("Program Operation"));
    HelpWindow* window = OpenHelpWindow();
    ASSERT_NE(window, nullptr);
    BlockWatch watch;
    window->installEventFilter(&watch);

    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    EXPECT_TRUE(watch.blocked) << "a modal dialog blocks windows it does not own";
    // Asking from within the dialog ties the open window to it, which lifts the block without
    // making a second window.
    ShowHelp(dialog.get(), QStringLiteral("Options"));
    EXPECT_FALSE(watch.blocked);
    EXPECT_EQ(OpenHelpWindow(), window) << "reused";
    EXPECT_EQ(window->Browser()->documentTitle(), "Options");

    // A widget deletes its children when it is destroyed, so the help window must have been let go
    // by then to survive.
    dialog.reset();
    ASSERT_EQ(OpenHelpWindow(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(watch.blocked);

    CloseHelp();
    // The window has to be gone from the top-level widgets as soon as CloseHelp returns, with no
    // events processed in between.
    EXPECT_EQ(OpenHelpWindow(), nullptr);
    // Closing with nothing open does nothing; TearDown relies on this as well.
    CloseHelp();
}

TEST_F(Help, NewWindowIsNotBlockedByTheModalDialogThatAsked)
{
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ShowHelp(&dialog, QStringLiteral("Edit Any"));
    HelpWindow* window = OpenHelpWindow();
    ASSERT_NE(window, nullptr);
    // The native window, and with it the transient parent, exists once the widget has been shown.
    ASSERT_NE(window->windowHandle(), nullptr);
    // Qt lets input through to windows whose transient parent is the modal dialog, so this link is
    // what keeps a new help window usable.
    EXPECT_EQ(window->windowHandle()->transientParent(), dialog.windowHandle());
}

} // namespace
} // namespace kesh
