// The translation files are whole: every text of the window has a finished translation that
// keeps the source's placeholders and its keyboard mnemonic, and no file holds a text the
// program no longer has or lacks one it has.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>
#include <vector>

namespace kesh {
namespace {

const char* const Languages[] = {"de", "fr", "pl", "ru", "cs"};

struct Entry {
    QString Context;
    QString Source;
    bool Numerus = false;
    QString Type; // "unfinished", "vanished", "obsolete" or empty
    QStringList Forms;
};

std::vector<Entry> ReadTs(const QString& path)
{
    std::vector<Entry> entries;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = {context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}, {}};
        } else if (name == QLatin1String("source")) {
            entry.Source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.Type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural's forms follow as elements of their own.
            if (!entry.Numerus)
                entry.Forms << xml.readElementText();
            entries.push_back(entry);
        } else if (name == QLatin1String("numerusform")) {
            entries.back().Forms << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

QString TsPath(const char* language)
{
    return QStringLiteral(KESH_SOURCE_DIR "/res/translations/kesh_%1.ts").arg(QLatin1String(language));
}

// The placeholders %1 to %99 and %n that a text holds, each once.
QSet<QString> Placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(L?n|L?\\d{1,2})"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found << match.captured(1).remove(QLatin1Char('L'));
    return found;
}

// How many keyboard mnemonics a text marks: an '&' before anything but another '&'.
int Mnemonics(const QString& text)
{
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&'))
            ++i;
        else if (!text[i + 1].isSpace())
            ++count;
    }
    return count;
}

class TranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFile, EveryEntryIsFinishedAndKeepsPlaceholdersAndMnemonics)
{
    const std::vector<Entry> entries = ReadTs(TsPath(GetParam()));
    ASSERT_FALSE(entries.empty());
    int same = 0;
    for (const Entry& entry : entries) {
        const std::string where = (entry.Context + QStringLiteral(": ") + entry.Source).toStdString();
        EXPECT_TRUE(entry.Type.isEmpty()) << entry.Type.toStdString() << " " << where;
        ASSERT_FALSE(entry.Forms.isEmpty()) << where;
        for (const QString& form : entry.Forms) {
            EXPECT_FALSE(form.trimmed().isEmpty()) << "empty: " << where;
            QSet<QString> wanted = Placeholders(entry.Source);
            // A plural form may leave the count to the words ("one hero").
            if (entry.Numerus)
                wanted.remove(QStringLiteral("n"));
            EXPECT_TRUE(Placeholders(form).contains(wanted)) << "placeholders of " << where << " in " << form.toStdString();
            EXPECT_EQ(Mnemonics(form), Mnemonics(entry.Source)) << "mnemonic of " << where << " in " << form.toStdString();
        }
        same += entry.Forms.front() == entry.Source ? 1 : 0;
    }
    // Names such as "Paladin" or "OK" may read the same; a file of copies is no translation.
    EXPECT_LT(same * 10, static_cast<int>(entries.size())) << same << " of " << entries.size() << " entries are the English text";
}

// lupdate over the sources gives the same texts as each file holds: none missing, none left over.
TEST_P(TranslationFile, HoldsExactlyTheTextsOfTheSources)
{
    QString lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
    if (lupdate.isEmpty())
        lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"), {QStringLiteral("/usr/lib/qt6/bin")});
    if (lupdate.isEmpty())
        GTEST_SKIP() << "lupdate (qt6-l10n-tools) is not installed";
    QTemporaryDir folder;
    const QString fresh = folder.filePath(QStringLiteral("fresh.ts"));
    QProcess run;
    run.setWorkingDirectory(QStringLiteral(KESH_SOURCE_DIR));
    run.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-tr-function-alias"),
                        QStringLiteral("QT_TRANSLATE_NOOP+=KESH_TR_NOOP"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                        QStringLiteral("src"), QStringLiteral("-ts"), fresh});
    ASSERT_TRUE(run.waitForFinished(120000)) << run.errorString().toStdString();
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    const auto keys = [](const std::vector<Entry>& entries) {
        std::map<QString, bool> keys;
        for (const Entry& entry : entries)
            keys[entry.Context + QLatin1Char('\x1f') + entry.Source] = entry.Numerus;
        return keys;
    };
    const std::map<QString, bool> wanted = keys(ReadTs(fresh));
    const std::map<QString, bool> held = keys(ReadTs(TsPath(GetParam())));
    for (const auto& [key, numerus] : wanted) {
        const auto found = held.find(key);
        EXPECT_TRUE(found != held.end()) << "missing: " << key.toStdString();
        if (found != held.end()) {
            EXPECT_EQ(found->second, numerus) << "plural forms: " << key.toStdString();
        }
    }
    for (const auto& [key, numerus] : held)
        EXPECT_TRUE(wanted.count(key) != 0) << "no longer in the sources: " << key.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace kesh
