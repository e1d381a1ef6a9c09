/*
 * Shows the compiled-in help pages in a browser and searches them. The constructor reads the pages
 * of the window's language into pages_ once, and each change of the search field runs over that
 * copy and fills the result list. Topics, results and the Contents button all lead to the
 * browser's setSource with an address from PageUrl; the browser then loads the page, and its
 * signals update the window title and the Back and Forward buttons. One table of keywords and file
 * names feeds the topic lookup, Topics and Pages.
 */
#include "dialogs/HelpWindow.h"

#include "dialogs/HelpFiles.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace kesh {

namespace {

struct Topic {
    const char* Keyword;
    const char* Page;
};

// Keywords are compared exactly, case included, and are not translated. The order here is the
// order of Topics, of Pages after the index, and so of the search results.
constexpr Topic TopicTable[] = {
    {"Program Operation", "program-operation.html"},
    {"Undo and Review Changes", "undo-review.html"},
    {"Export", "export.html"},
    {"Copy and Paste Attributes", "copy-paste.html"},
    {"Recent Files", "recent-files.html"},
    {"Reload When the File Changes", "reload.html"},
    {"Options", "options.html"},
    {"Edit Any", "edit-any.html"},
    {"Hero Editor", "hero-editor.html"},
    {"Hero Secondary Skills", "hero-secondary-skills.html"},
    {"Hero Spells", "hero-spells.html"},
    {"Hero Artifacts", "hero-artifacts.html"},
    {"Castle Editor", "castle-editor.html"},
    {"Overview", "overview.html"},
};

const QString IndexPage = QStringLiteral("index.html");

// A page's address in a language: its folder is the language's, so that the pages' links stay
// in it; what the language lacks is read from the English pages (HelpBrowser::loadResource).
QUrl PageUrl(const QString& language, const QString& page)
{
    // "options.html" becomes qrc:/help/de/options.html for "de" and qrc:/help/options.html for
    // "en". A relative link in a page resolves against this address, which is what keeps the
    // reader in the language's folder.
    return QUrl(QStringLiteral("qrc:/help/") + (language == QLatin1String("en") ? QString() : language + QLatin1Char('/')) + page);
}

// Reads a page, its style sheet and its pictures in the language of the page's folder, or in
// English where that language lacks them.
class HelpBrowser : public QTextBrowser {
public:
    QVariant loadResource(int type, const QUrl& name) override
    {
        // Three parts mean a language folder: "/help/de/options.html" splits into "help", "de" and
        // "options.html", and HelpFile picks the file to read. English addresses have two parts
        // and go to the base class, as does a file that does not open.
        const QStringList path = name.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (name.scheme() == QLatin1String("qrc") && path.size() == 3 && path[0] == QLatin1String("help")) {
            QFile in(HelpFile(path[1], path[2]));
            if (in.open(QIODevice::ReadOnly))
                return in.readAll();
        }
        return QTextBrowser::loadResource(type, name);
    }
};

// The index and every topic's page in the language, read once for the search.
QList<HelpPage> ReadPages(const QString& language)
{
    QList<HelpPage> pages;
    for (const QString& file : HelpWindow::Pages()) {
        QFile in(HelpFile(language, file));
        // A page that cannot be read is left out, so positions in this list may differ from those
        // in Pages; each entry therefore carries its own file name.
        if (!in.open(QIODevice::ReadOnly))
            continue;
        QTextDocument document;
        document.setHtml(QString::fromUtf8(in.readAll()));
        // Going through a QTextDocument leaves the plain text, so a search word cannot match a tag
        // or an attribute.
        pages.append({file, document.metaInformation(QTextDocument::DocumentTitle), document.toPlainText()});
    }
    return pages;
}

} // namespace

HelpWindow::HelpWindow(const QString& language, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , language_(language)
    , browser_(new HelpBrowser)
{
    setObjectName(QStringLiteral("helpWindow"));
    // Must come before the title, which is taken from the first page read. That page is the index
    // only if the index could be read, hence the check of its name.
    pages_ = ReadPages(language_);
    // The index page's title names the help in its language; the index page shows it alone.
    title_ = !pages_.isEmpty() && pages_.front().Page == IndexPage && !pages_.front().Title.isEmpty() ? pages_.front().Title
                                                                                                      : tr("Kesh Help");
    setWindowTitle(title_);

    auto* contents = new QPushButton(tr("&Contents"));
    auto* back = new QPushButton(tr("&Back"));
    auto* forward = new QPushButton(tr("&Forward"));
    // There is no history yet; the browser's availability signals switch both buttons from here
    // on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { ShowTopic({}); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString page = browser_->documentTitle();
        // With the title "Kesh Help", a page titled "Options" gives "Options - Kesh Help", while
        // the index or an untitled page gives "Kesh Help" alone.
        setWindowTitle(page.isEmpty() || page == title_ ? title_ : tr("%1 - %2").arg(page, title_));
    });

    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("helpSearch"));
    search_->setAccessibleName(tr("Search"));
    search_->setPlaceholderText(tr("Words to find in all pages"));
    search_->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(tr("&Search:"));
    searchLabel->setBuddy(search_);
    results_ = new QListWidget;
    results_->setObjectName(QStringLiteral("helpSearchResults"));
    results_->setAccessibleName(tr("Pages found"));
    results_->setMaximumHeight(fontMetrics().height() * 7);
    // The list and the label below start hidden; search shows at most one of them at a time.
    results_->hide();
    nothingFound_ = new QLabel(tr("No page holds these words."));
    nothingFound_->setObjectName(QStringLiteral("helpNothingFound"));
    nothingFound_->hide();
    connect(search_, &QLineEdit::textChanged, this, &HelpWindow::search);
    // Enter shows the first page found.
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        if (results_->count() > 0)
            showFound(0);
    });
    connect(results_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { showFound(results_->row(item)); });
    // Where the style activates items on a single click, one click raises both signals and
    // showFound runs twice, which it allows for.
    connect(results_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { showFound(results_->row(item)); });
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        search_->setFocus();
        // Selecting the old query lets the next typing replace it.
        search_->selectAll();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    buttons->addWidget(searchLabel);
    buttons->addWidget(search_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(results_);
    layout->addWidget(nothingFound_);
    layout->addWidget(browser_);
    resize(600, 520);

    // Escape closes it, as it closes the dialogs it is opened from.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Closing only hides the window, so ShowHelp can bring the same one back with its page and
    // history.
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::ShowTopic(const QString& keyword)
{
    const auto topic = std::find_if(std::begin(TopicTable), std::end(TopicTable),
                                    [&](const Topic& t) { return keyword == QLatin1String(t.Keyword); });
    browser_->setSource(PageUrl(language_, topic != std::end(TopicTable) ? QLatin1String(topic->Page) : IndexPage));
}

// Runs at every change of the search field, so the list always matches the words now in it.
void HelpWindow::search(const QString& query)
{
    results_->clear();
    const QList<qsizetype> found = PagesHolding(pages_, query);
    for (const qsizetype page : found) {
        // Giving the list as parent appends the item, so the rows keep the order of the pages
        // found.
        auto* item = new QListWidgetItem(pages_[page].Title, results_);
        // The file name travels with the item because showFound needs an address, which the title
        // does not give.
        item->setData(Qt::UserRole, pages_[page].Page);
    }
    // A blank query and a query without a match both find nothing; only the second may show the
    // label.
    const bool searched = !query.trimmed().isEmpty();
    results_->setVisible(searched && !found.isEmpty());
    nothingFound_->setVisible(searched && found.isEmpty());
}

void HelpWindow::showFound(int row)
{
    const QListWidgetItem* item = results_->item(row);
    if (item == nullptr)
        return;
    results_->setCurrentRow(row);
    // A click that also activates the item shows the page once, in the history too.
    const QUrl page = PageUrl(language_, item->data(Qt::UserRole).toString());
    if (browser_->source() != page)
        browser_->setSource(page);
    // Blanks are evened out first, so "  gold   mine" gives "gold" rather than an empty first
    // section.
    const QString first = search_->text().simplified().section(QLatin1Char(' '), 0, 0);
    // find searches onward from the cursor, so without this a page that is already open could miss
    // matches above it. A word that stands only in the title is not found, and the page stays at
    // its top.
    browser_->moveCursor(QTextCursor::Start);
    browser_->find(first);
}

// Tries the right side, then the left, then the centre. On a screen from 0 to 1919 with a window
// 600 wide, an owner ending at 1199 puts it at 1200, as 1199 + 600 fits. An owner from 700 to 1400
// leaves no room on the right, so the window takes 100 to 699.
void HelpWindow::PlaceBy(const QWidget* owner)
{
    const QWidget* beside = owner->window();
    const QRect ownerFrame = beside->frameGeometry();
    const QRect room = beside->screen()->availableGeometry();
    // Before the window is first shown, its frame is not known yet and counts as nothing.
    QRect placed(QPoint(), frameGeometry().size());
    if (ownerFrame.right() + placed.width() <= room.right())
        placed.moveTopLeft(QPoint(ownerFrame.right() + 1, ownerFrame.top()));
    else if (ownerFrame.left() - placed.width() >= room.left())
        placed.moveTopRight(QPoint(ownerFrame.left() - 1, ownerFrame.top()));
    else
        placed.moveCenter(ownerFrame.center());
    // Kept on the screen, its title bar first.
    placed.moveLeft(qMax(room.left(), qMin(placed.left(), room.right() - placed.width() + 1)));
    // QRect's bottom is the last row inside, hence the + 1: with a bottom of 1079 and a height of
    // 520 the lowest top is 560. The outer qMax wins when the window is taller than the screen, so
    // its top stays in view.
    placed.moveTop(qMax(room.top(), qMin(placed.top(), room.bottom() - placed.height() + 1)));
    move(placed.topLeft());
}

QStringList HelpWindow::Topics()
{
    QStringList keywords;
    for (const Topic& topic : TopicTable)
        keywords << QLatin1String(topic.Keyword);
    return keywords;
}

// The index must stay first: the window's title is taken from the first page read.
QStringList HelpWindow::Pages()
{
    QStringList files{IndexPage};
    for (const Topic& topic : TopicTable)
        files << QLatin1String(topic.Page);
    return files;
}

} // namespace kesh
