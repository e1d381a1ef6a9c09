#include "dialogs/HelpWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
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
};

const QString IndexPage = QStringLiteral("index.html");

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
    setWindowTitle(tr("Kesh Help"));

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
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(tr("Kesh Help - %1").arg(browser_->documentTitle())); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(600, 520);
}

void HelpWindow::ShowTopic(const QString& keyword)
{
    const auto topic = std::find_if(std::begin(TopicTable), std::end(TopicTable),
                                    [&](const Topic& t) { return keyword == QLatin1String(t.Keyword); });
    browser_->setSource(PageUrl(topic != std::end(TopicTable) ? QLatin1String(topic->Page) : IndexPage));
}

QStringList HelpWindow::Topics()
{
    QStringList keywords;
    for (const Topic& topic : TopicTable)
        keywords << QLatin1String(topic.Keyword);
    return keywords;
}

} // namespace kesh
