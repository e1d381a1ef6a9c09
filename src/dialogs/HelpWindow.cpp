#include "dialogs/HelpWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace kesh {

namespace {

struct Topic {
    const char* Keyword;
    const char* Page;
};

constexpr Topic TopicTable[] = {
    {"Program Operation", "program-operation.html"},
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
// The window's title, and the index page's.
const QString Title = QStringLiteral("Kesh Help");

QUrl PageUrl(const QString& page)
{
    return QUrl(QStringLiteral("qrc:/help/") + page);
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , browser_(new QTextBrowser)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(Title);

    auto* contents = new QPushButton(tr("&Contents"));
    auto* back = new QPushButton(tr("&Back"));
    auto* forward = new QPushButton(tr("&Forward"));
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { ShowTopic({}); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString page = browser_->documentTitle();
        setWindowTitle(page.isEmpty() || page == Title ? Title : tr("%1 - %2").arg(page, Title));
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(600, 520);

    // Escape closes it, as it closes the dialogs it is opened from.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::ShowTopic(const QString& keyword)
{
    const auto topic = std::find_if(std::begin(TopicTable), std::end(TopicTable),
                                    [&](const Topic& t) { return keyword == QLatin1String(t.Keyword); });
    browser_->setSource(PageUrl(topic != std::end(TopicTable) ? QLatin1String(topic->Page) : IndexPage));
}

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

} // namespace kesh
