// The help pages in every language the window speaks: each English page has its translation,
// the translations keep the English pages' links, anchors and pictures, every link leads to a
// page of the same language (or the English one it lacks), and the help window opened in a
// language shows that language's pages; a translated page quotes the window's texts in its language.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>

#include <string>
#include <vector>

#include "app/language/Language.h"
#include "app/settings/SettingsText.h"
#include "dialogs/Help.h"
#include "dialogs/HelpFiles.h"
#include "dialogs/HelpWindow.h"

// The English pages live in a static library, whose resources are registered only when asked for.
static void RegisterHelpPages()
{
    Q_INIT_RESOURCE(help);
}

namespace kesh {
namespace {

// Every language the window speaks besides English.
std::vector<std::string> OtherLanguages()
{
    std::vector<std::string> languages;
    for (const char* code : WindowLanguages) {
        if (std::string(code) != "en")
            languages.push_back(code);
    }
    return languages;
}

QString Read(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

QString Translation(const QString& language, const QString& page)
{
    return QStringLiteral(":/help/") + language + QLatin1Char('/') + page;
}

// The values of one attribute of one kind of tag in a page's source, such as every <a href>.
QStringList Attributes(const QString& html, const QString& tag, const QString& attribute)
{
    QStringList values;
    const QRegularExpression tags(QStringLiteral("<%1\\b[^>]*>").arg(tag), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression value(QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(attribute), QRegularExpression::CaseInsensitiveOption);
    for (auto found = tags.globalMatch(html); found.hasNext();) {
        const auto match = value.match(found.next().captured(0));
        if (match.hasMatch())
            values << match.captured(1);
    }
    return values;
}

// The anchors a link can lead to: every id, and every <a name>.
QSet<QString> Anchors(const QString& html)
{
    QSet<QString> anchors;
    const QRegularExpression id(QStringLiteral("\\s(?:id|name)\\s*=\\s*\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    for (auto found = id.globalMatch(html); found.hasNext();)
        anchors.insert(found.next().captured(1));
    return anchors;
}

class HelpPages : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { RegisterHelpPages(); }
    static QString Language() { return QString::fromStdString(GetParam()); }
};

// How the team learns that a page still waits for its translation.
TEST_P(HelpPages, EveryEnglishPageIsTranslated)
{
    const QString language = Language();
    QStringList missing;
    for (const QString& page : HelpWindow::Pages()) {
        ASSERT_TRUE(QFile::exists(QStringLiteral(":/help/") + page)) << page.toStdString();
        if (!QFile::exists(Translation(language, page)))
            missing << page;
    }
    EXPECT_TRUE(missing.isEmpty()) << "help pages without a translation in " << language.toStdString() << ": "
                                   << missing.join(QStringLiteral(", ")).toStdString();
}

// A translation may reword everything but where its links lead, its anchors and its pictures.
TEST_P(HelpPages, TranslationsKeepTheLinksAnchorsAndPictures)
{
    const QString language = Language();
    for (const QString& page : HelpWindow::Pages()) {
        const QString translated = Read(Translation(language, page));
        if (translated.isEmpty())
            continue;
        SCOPED_TRACE((language + QLatin1Char('/') + page).toStdString());
        const QString english = Read(QStringLiteral(":/help/") + page);
        EXPECT_EQ(Attributes(translated, QStringLiteral("a"), QStringLiteral("href")),
                  Attributes(english, QStringLiteral("a"), QStringLiteral("href")));
        EXPECT_EQ(Anchors(translated), Anchors(english));
        EXPECT_EQ(Attributes(translated, QStringLiteral("img"), QStringLiteral("src")),
                  Attributes(english, QStringLiteral("img"), QStringLiteral("src")));
        EXPECT_EQ(Attributes(translated, QStringLiteral("link"), QStringLiteral("href")),
                  Attributes(english, QStringLiteral("link"), QStringLiteral("href")));
        EXPECT_TRUE(translated.contains(QRegularExpression(QStringLiteral("<title>[^<]+</title>")))) << "a title for the search";
    }
}

// Each link of a translated page, its pictures and its style sheet resolve within the
// language's pages, or the English ones where the language lacks a page.
TEST_P(HelpPages, LinksAndAnchorsResolveWithinTheLanguage)
{
    const QString language = Language();
    int translated = 0;
    for (const QString& page : HelpWindow::Pages()) {
        const QString html = Read(Translation(language, page));
        if (html.isEmpty())
            continue;
        ++translated;
        QStringList targets = Attributes(html, QStringLiteral("a"), QStringLiteral("href"));
        targets << Attributes(html, QStringLiteral("img"), QStringLiteral("src"))
                << Attributes(html, QStringLiteral("link"), QStringLiteral("href"));
        for (const QString& target : targets) {
            SCOPED_TRACE((language + QLatin1Char('/') + page + QStringLiteral(" -> ") + target).toStdString());
            if (target.contains(QLatin1Char(':')))
                continue; // another program's page, such as a web address
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            const QString anchor = target.section(QLatin1Char('#'), 1);
            const QString resolved = HelpFile(language, file.isEmpty() ? page : file);
            ASSERT_TRUE(QFile::exists(resolved)) << resolved.toStdString();
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(Anchors(Read(resolved)).contains(anchor)) << "no anchor in " << resolved.toStdString();
            }
        }
    }
    EXPECT_GT(translated, 0) << "no page in " << language.toStdString();
}

// The window's texts that a translation words otherwise, as the window shows them: without
// mnemonics or shortcut keys, and each placeholder standing for any words.
std::vector<QRegularExpression> TranslatedSources(const QString& language)
{
    const auto shown = [](QString text) {
        text = text.section(QLatin1Char('\t'), 0, 0);
        text.replace(QRegularExpression(QStringLiteral("&(?=[^&\\s])")), QString());
        return text.replace(QStringLiteral("&&"), QStringLiteral("&")).trimmed();
    };
    std::vector<QRegularExpression> sources;
    QFile file(QStringLiteral(KESH_SOURCE_DIR "/res/translations/kesh_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString source;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            source = shown(xml.readElementText());
        } else if ((name == QLatin1String("translation") && !numerus) || name == QLatin1String("numerusform")) {
            const QString translation = shown(xml.readElementText());
            // A text of one word may be a name the page keeps for the programs that read it, as
            // JSON's keys; a text of placeholders alone says nothing.
            QString literal = source;
            literal.remove(QRegularExpression(QStringLiteral("%L?(?:\\d+|n)")));
            const QStringList words = literal.split(QRegularExpression(QStringLiteral("\\P{L}+")), Qt::SkipEmptyParts);
            if (translation == source || words.size() < 2)
                continue;
            QString pattern = QRegularExpression::escape(source);
            pattern.replace(QRegularExpression(QStringLiteral("%L?(?:\\d+|n)")), QStringLiteral(".+"));
            sources.emplace_back(QStringLiteral("^") + pattern + QStringLiteral("(?:\\.\\.\\.)?$"));
        }
    }
    return sources;
}

// Each text a page quotes or sets in bold, a menu's path split into its items.
QStringList Quoted(const QString& html)
{
    QStringList texts;
    const QRegularExpression quoted(QStringLiteral("&quot;(.*?)&quot;|<b>(.*?)</b>"), QRegularExpression::DotMatchesEverythingOption);
    for (auto found = quoted.globalMatch(html); found.hasNext();) {
        const auto match = found.next();
        QTextDocument text;
        text.setHtml(match.captured(1) + match.captured(2));
        for (const QString& item : text.toPlainText().simplified().split(QStringLiteral(" > ")))
            texts << item.trimmed();
    }
    return texts;
}

// The pages were translated while part of the window was still English: none may quote the
// English text of a window that now shows it translated.
TEST_P(HelpPages, TranslationsQuoteTheWindowsTextsInTheirLanguage)
{
    const QString language = Language();
    const std::vector<QRegularExpression> sources = TranslatedSources(language);
    ASSERT_FALSE(sources.empty());
    for (const QString& page : HelpWindow::Pages()) {
        for (const QString& text : Quoted(Read(Translation(language, page)))) {
            for (const QRegularExpression& source : sources) {
                EXPECT_FALSE(source.match(text).hasMatch())
                    << (language + QLatin1Char('/') + page).toStdString() << " quotes the English \"" << text.toStdString()
                    << "\" (" << source.pattern().toStdString() << ")";
            }
        }
    }
}

HelpWindow* OpenHelpWindow()
{
    HelpWindow* found = nullptr;
    for (auto* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<HelpWindow*>(widget); window && window->isVisible())
            found = window;
    }
    return found;
}

// The title and the text the reader sees of a page as the program holds it.
std::pair<QString, QString> Shown(const QString& file)
{
    QTextDocument document;
    document.setHtml(Read(file));
    return {document.metaInformation(QTextDocument::DocumentTitle), document.toPlainText()};
}

class HelpInLanguage : public ::testing::TestWithParam<std::string> {
protected:
    static QString Language() { return QString::fromStdString(GetParam()); }
    void SetUp() override { SpeakLanguage(*qApp, Language()); }
    void TearDown() override
    {
        CloseHelp();
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        SpeakLanguage(*qApp, QStringLiteral("en"));
    }
};

TEST_P(HelpInLanguage, ShowsTheLanguagesPagesThroughLinksContentsAndSearch)
{
    const QString language = Language();
    ShowHelp(nullptr, QStringLiteral("Hero Editor"));
    HelpWindow* window = OpenHelpWindow();
    ASSERT_NE(window, nullptr) << "the help window opens";
    QTextBrowser* browser = window->Browser();

    const auto [title, text] = Shown(HelpFile(language, QStringLiteral("hero-editor.html")));
    EXPECT_TRUE(text != Shown(QStringLiteral(":/help/hero-editor.html")).second) << "the page is in English, not in " << language.toStdString();
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/help/%1/hero-editor.html").arg(language)));
    EXPECT_EQ(browser->documentTitle(), title);
    EXPECT_EQ(browser->toPlainText(), text);
    const auto [indexTitle, indexText] = Shown(HelpFile(language, QStringLiteral("index.html")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("%1 - %2").arg(title, indexTitle));

    // The Contents button shows the index in the language, and its links lead to the language's pages.
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    const auto contents = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->text() == QCoreApplication::translate("kesh::HelpWindow", "&Contents"); });
    ASSERT_NE(contents, buttons.end());
    QTest::mouseClick(*contents, Qt::LeftButton);
    EXPECT_EQ(browser->documentTitle(), indexTitle);
    EXPECT_EQ(browser->toPlainText(), indexText);
    QStringList linked;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor())
                linked << it.fragment().charFormat().anchorHref();
        }
    }
    ASSERT_TRUE(linked.contains(QStringLiteral("overview.html")));
    browser->setSource(browser->source().resolved(QUrl(QStringLiteral("overview.html"))));
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/help/%1/overview.html").arg(language)));
    EXPECT_EQ(browser->documentTitle(), Shown(HelpFile(language, QStringLiteral("overview.html"))).first);

    // The picture the pages share draws on the language's page too.
    QImage picture;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (!it.fragment().charFormat().isImageFormat())
                continue;
            const QVariant resource = browser->document()->resource(QTextDocument::ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name()));
            picture = resource.typeId() == QMetaType::QByteArray ? QImage::fromData(resource.toByteArray()) : resource.value<QImage>();
        }
    }
    EXPECT_GT(picture.width(), 400);

    // The search reads the language's pages: the first word of the page's title finds it. The
    // words are set whole, as an input method does: key clicks know only the ASCII keys.
    const QString word = title.section(QLatin1Char(' '), 0, 0);
    window->SearchField()->setText(word);
    QStringList found;
    for (int row = 0; row < window->SearchResults()->count(); ++row)
        found << window->SearchResults()->item(row)->text();
    EXPECT_TRUE(found.contains(title)) << found.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(found.contains(QStringLiteral("Hero Editor")));
    window->SearchResults()->setCurrentRow(static_cast<int>(found.indexOf(title)));
    QTest::keyClick(window->SearchResults(), Qt::Key_Return);
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/help/%1/hero-editor.html").arg(language)));
}

// Another language: the window opens again in it rather than keep the pages of the first.
TEST_P(HelpInLanguage, AnOpenWindowFollowsTheLanguage)
{
    SpeakLanguage(*qApp, QStringLiteral("en"));
    ShowHelp(nullptr, QStringLiteral("Edit Any"));
    ASSERT_NE(OpenHelpWindow(), nullptr);
    EXPECT_EQ(OpenHelpWindow()->Browser()->documentTitle(), QStringLiteral("Edit Any"));
    SpeakLanguage(*qApp, Language());
    ShowHelp(nullptr, QStringLiteral("Edit Any"));
    ASSERT_NE(OpenHelpWindow(), nullptr);
    EXPECT_EQ(OpenHelpWindow()->Browser()->source(), QUrl(QStringLiteral("qrc:/help/%1/edit-any.html").arg(Language())));
    EXPECT_EQ(OpenHelpWindow()->Browser()->documentTitle(), Shown(HelpFile(Language(), QStringLiteral("edit-any.html"))).first);
}

std::string LanguageName(const ::testing::TestParamInfo<std::string>& info)
{
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpPages, ::testing::ValuesIn(OtherLanguages()), LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, HelpInLanguage, ::testing::ValuesIn(OtherLanguages()), LanguageName);

} // namespace
} // namespace kesh
