// A translated window words the game's things and their headings in its language wherever it
// lists them: Review Changes, the overview, an HTML export and the editors. English stays as it was, and so do
// the CSV and JSON that programs read.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <string_view>

#include "SampleGame.h"
#include "app/export/ExportGame.h"
#include "app/failure/FailureText.h"
#include "app/language/Language.h"
#include "app/overviewwindow/OverviewWindow.h"
#include "app/window/ReviewChangesDlg.h"
#include "dialogs/FileDialog.h"
#include "dialogs/MessageBox.h"
#include "hero/HeroDlg.h"
#include "savegame/EditorSettings.h"
#include "savegame/GameData.h"
#include "support/Modal.h"

namespace kesh::testing {
namespace {

// Runs the same checks in English, German and Russian, comparing what the windows, exports and
// messages show with the words kept in a WordsCase. The fixture switches the application to the
// case's language first, then parses a sample game and puts this creature into one hero's army, so
// the tests have a known word to look for. Translated cases also check that the English word is
// gone. The translators belong to the application and not to a test, so they are removed after
// each one.
constexpr std::uint8_t BlackDragon = 37;

// The words as each language's translation file gives them.
struct WordsCase {
    // The language code goes to SpeakLanguage, is expected in the exported page's lang attribute,
    // and names the test.
    const char* Language;
    // These texts are UTF-8 and are read with QString::fromUtf8. QLatin1String would garble the
    // Russian words and the umlauts.
    const char* ArmySlot0;
    const char* BlackDragon;
    const char* Heroes;
    const char* Attack;
    const char* Army;
    const char* StandardCampaign;
    // The export's status texts and its question before it replaces files.
    const char* Exporting;
    // The tests fill %1 with the full path here, and with the game's file name in Exporting.
    const char* ExportedTo;
    const char* FilesExist;
};

void PrintTo(const WordsCase& c, std::ostream* out) { *out << c.Language; }

// Serves twice: as the first case, and as the words that must be missing in the other languages.
const WordsCase English{"en", "Army Slot 0", "Black dragon", "Heroes", "Attack", "Army", "Standard Campaign",
                        "Exporting %1...", "Exported to %1", "These files exist already:"};

// Compared as a string_view, because comparing two const char pointers would compare addresses and
// not letters.
bool Translated(const WordsCase& words)
{
    return std::string_view(words.Language) != English.Language;
}

class GameWordsTest : public ::testing::TestWithParam<WordsCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // The recorded messages are shared by the whole program, and some tests here count them.
        MessageBox::clearHistory();
        SpeakLanguage(*qApp, QLatin1String(GetParam().Language));
        game_.PrepareFile("GAME.GM1");
        ASSERT_TRUE(game_.ParseImage(sample::MakeSampleGame(FileKind::StandardGame)).Ok());
        // The one change: the first named hero's first army slot holds a black dragon.
        for (HeroRecord& hero : game_.Heroes()) {
            // An empty name marks a record without a named hero, which is passed over.
            if (hero.Name[0] != '\0') {
                // If the slot held this creature already, nothing would change and Review Changes
                // would have no line to show.
                ASSERT_NE(hero.ArmyTypes[0], BlackDragon);
                hero.ArmyTypes[0] = BlackDragon;
                // Leaves SetUp after the first named hero, so the FAIL below is reached only when
                // there is none.
                return;
            }
        }
        FAIL() << "the sample game has no named hero";
    }

    void TearDown() override
    {
        // Without this the next case would still find the words of this one. findChildren returns
        // a finished list, so deleting the translators while walking it is no problem.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        MessageBox::clearHistory();
    }

    // The file that File > Export... writes with the filter of this position.
    QString Exported(int filter, const QString& name) const
    {
        const QString path = folder_.filePath(name);
        // The answer for the file dialog must be ready before ExportGame asks for a name. The
        // filter chosen decides the format: the tests use 0 for HTML, 1 for JSON and 2 for CSV.
        fileDialog()->setNextFileName(path, ExportFilters().at(filter));
        ExportGame(game_, nullptr, {[](const QString&) {}, [](const QString&) {}});
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // A file that could not be opened gives an empty text, so the checks for words in it fail
        // as well.
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir folder_;
    GameData game_;
};

TEST_P(GameWordsTest, ReviewChangesNamesTheFieldAndTheCreatureInTheWindowsLanguage)
{
    const WordsCase& words = GetParam();
    QString text;
    EXPECT_TRUE(WithDialog<ReviewChangesDlg>(
        [this] {
            ReviewChangesDlg dialog(game_);
            // exec() returns only when the dialog is closed, so the handler below has to end with
            // reject().
            dialog.exec();
        },
        [&text](ReviewChangesDlg& dialog) {
            text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("changes"))->toPlainText();
            dialog.reject();
        }));
    // The space after the label shows that a value follows it.
    EXPECT_TRUE(text.contains(QString::fromUtf8(words.ArmySlot0) + QLatin1Char(' '))) << text.toStdString();
    // The arrow stands before the new value, so this finds the creature put in by SetUp and not
    // the one it replaced.
    EXPECT_TRUE(text.contains(QStringLiteral(" -> ") + QString::fromUtf8(words.BlackDragon))) << text.toStdString();
    // In English these are the very words expected above, so only a translated case can require
    // them to be absent.
    if (Translated(words)) {
        EXPECT_FALSE(text.contains(QLatin1String(English.ArmySlot0))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String(English.BlackDragon))) << text.toStdString();
    }
}

TEST_P(GameWordsTest, OverviewHeadsItsTablesAndNamesTheCreaturesInTheWindowsLanguage)
{
    const WordsCase& words = GetParam();
    OverviewWindow window(game_, EditorSettings{});
    const auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), QString::fromUtf8(words.Heroes));
    const QAbstractItemModel* heroes = window.Table(OverviewTable::Heroes)->model();
    QStringList headings;
    for (int column = 0; column < heroes->columnCount(); ++column)
        headings << heroes->headerData(column, Qt::Horizontal).toString();
    EXPECT_TRUE(headings.contains(QString::fromUtf8(words.Attack))) << headings.join(QLatin1Char('|')).toStdString();
    // The column is found by its heading, so the test does not depend on the order of columns. A
    // missing heading gives -1, and the ASSERT stops before that is used as an index.
    const int army = static_cast<int>(headings.indexOf(QString::fromUtf8(words.Army)));
    ASSERT_GE(army, 0) << headings.join(QLatin1Char('|')).toStdString();
    QStringList armies;
    for (int row = 0; row < heroes->rowCount(); ++row)
        armies << heroes->index(row, army).data().toString();
    const QString shown = armies.join(QLatin1Char('|'));
    EXPECT_TRUE(shown.contains(QString::fromUtf8(words.BlackDragon))) << shown.toStdString();
    if (Translated(words)) {
        // On the list, contains() compares whole headings; on the joined text below it finds a
        // part of a cell.
        EXPECT_FALSE(headings.contains(QLatin1String(English.Attack))) << headings.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(shown.contains(QLatin1String(English.BlackDragon))) << shown.toStdString();
    }
}

// The editors list the same words as the overview.
TEST_P(GameWordsTest, HeroEditorListsTheCreatureInTheWindowsLanguage)
{
    const WordsCase& words = GetParam();
    // SetUp put the creature into one hero's first slot, so there is a match to find.
    const auto hero = std::find_if(game_.Heroes().begin(), game_.Heroes().end(), [](const HeroRecord& h) { return h.ArmyTypes[0] == BlackDragon; });
    ASSERT_NE(hero, game_.Heroes().end());
    HeroDlg dialog(*hero, EditorSettings{}, FileKind::StandardGame);
    // The editor's names count from one, so armyType1 shows ArmyTypes[0].
    const auto* slot = dialog.findChild<QComboBox*>(QStringLiteral("armyType1"));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->currentText(), QString::fromUtf8(words.BlackDragon));
}

// The page is for people, in their language; JSON is for programs, in English whatever the window speaks.
TEST_P(GameWordsTest, HtmlExportSpeaksTheWindowsLanguageAndJsonStaysEnglish)
{
    const WordsCase& words = GetParam();
    const QString page = Exported(0, QStringLiteral("page.html"));
    EXPECT_TRUE(page.contains(QStringLiteral("lang=\"%1\"").arg(QLatin1String(words.Language))));
    EXPECT_TRUE(page.contains(QStringLiteral("<h2>%1</h2>").arg(QString::fromUtf8(words.Heroes)))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<th scope=\"col\">%1</th>").arg(QString::fromUtf8(words.Attack)))) << page.toStdString();
    EXPECT_TRUE(page.contains(QString::fromUtf8(words.BlackDragon)));
    if (Translated(words)) {
        EXPECT_FALSE(page.contains(QStringLiteral("<h2>Heroes</h2>")));
        EXPECT_FALSE(page.contains(QLatin1String(English.BlackDragon)));
    }

    const QString json = Exported(1, QStringLiteral("game.json"));
    EXPECT_TRUE(json.contains(QStringLiteral("\"Creature\":\"Black dragon\""))) << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral("\"Heroes\":")));
    if (Translated(words)) {
        EXPECT_FALSE(json.contains(QString::fromUtf8(words.BlackDragon)));
    }
    // Both names were new in a fresh folder, so the export had nothing to ask about.
    EXPECT_TRUE(MessageBox::history().isEmpty());
}

// The status bar's news of an export and its question before it replaces files, which were once left out of the translation.
TEST_P(GameWordsTest, ExportSaysWhatItDoesInTheWindowsLanguage)
{
    const WordsCase& words = GetParam();
    QStringList progress;
    QStringList done;
    const ExportStatus status{[&progress](const QString& text) { progress << text; }, [&done](const QString& text) { done << text; }};
    const QString json = folder_.filePath(QStringLiteral("game.json"));
    fileDialog()->setNextFileName(json, ExportFilters().at(1));
    ExportGame(game_, nullptr, status);
    // Joining the texts also counts them: a second one would bring in a "|" and break the
    // equality. In German the expected text is "GAME.GM1 wird exportiert...".
    EXPECT_EQ(progress.join(QLatin1Char('|')).toStdString(), QString::fromUtf8(words.Exporting).arg(QStringLiteral("GAME.GM1")).toStdString());
    EXPECT_EQ(done.join(QLatin1Char('|')).toStdString(), QString::fromUtf8(words.ExportedTo).arg(QDir::toNativeSeparators(json)).toStdString());

    // An empty file is enough. The name chosen below is out.csv, which does not exist, so the
    // question shows that the export looks at the names it derives from it.
    QFile castles(folder_.filePath(QStringLiteral("out-castles.csv")));
    ASSERT_TRUE(castles.open(QIODevice::WriteOnly));
    castles.close();
    MessageBox::setNextAnswer(QMessageBox::No);
    fileDialog()->setNextFileName(folder_.filePath(QStringLiteral("out.csv")), ExportFilters().at(2));
    ExportGame(game_, nullptr, status);
    // The JSON export above asked nothing, so this is the only message. The ASSERT also guards
    // first(), which needs a list that is not empty.
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_TRUE(MessageBox::history().first().text.startsWith(QString::fromUtf8(words.FilesExist))) << MessageBox::history().first().text.toStdString();
}

// The kinds of saved game, which the status bar and the messages name.
TEST_P(GameWordsTest, MessagesNameTheKindOfSavedGameInTheWindowsLanguage)
{
    const WordsCase& words = GetParam();
    Fault fault(Failure::TooShort);
    fault.Kind = FileKind::StandardCampaign;
    // 10 is below the limit of 20, which fits a failure of the kind TooShort.
    fault.Size = 10;
    fault.Limit = 20;
    const QString text = FailureText(fault);
    EXPECT_TRUE(text.contains(QString::fromUtf8(words.StandardCampaign))) << text.toStdString();
    if (Translated(words)) {
        EXPECT_FALSE(text.contains(QLatin1String(English.StandardCampaign))) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GameWordsTest,
                         ::testing::Values(English,
                                           WordsCase{"de", "Armeeplatz 0", "Schwarzer Drache", "Helden", "Angriff", "Armee", "Standardkampagne",
                                                     "%1 wird exportiert...", "Exportiert nach %1", "Diese Dateien gibt es schon:"},
                                           WordsCase{"ru", "Ячейка армии 0", "Чёрный дракон", "Герои", "Атака", "Армия", "Стандартная кампания",
                                                     "Экспорт %1...", "Экспортировано в %1", "Эти файлы уже существуют:"}),
                         [](const ::testing::TestParamInfo<WordsCase>& info) { return std::string(info.param.Language); });

} // namespace
} // namespace kesh::testing
