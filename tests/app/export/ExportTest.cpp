// File > Export...: the overview's tables of the open game as CSV, JSON or an HTML page.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>
#include <ostream>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <nlohmann/json.hpp>

#include "CsvReader.h"
#include "SampleGame.h"
#include "WindowFixture.h"
#include "app/export/ExportGame.h"
#include "dialogs/FileDialog.h"
#include "dialogs/GameText.h"
#include "dialogs/MessageBox.h"
#include "overview/OverviewTable.h"

namespace kesh::testing {
namespace {

using Json = nlohmann::json;

// Each value is the position of a filter in ExportFilters(), since Export() passes it to at(). The
// order here must therefore follow that list: CsvCastles is 4 and picks the fifth filter.
enum Filter { Html, JsonFile, CsvEach, CsvHeroes, CsvCastles, CsvPlayers, CsvEachWithoutMark };

// The three bytes that encode U+FEFF in UTF-8.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A file that cannot be opened reads as empty, so a missing export fails the check on its content
// rather than here.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The records of a CSV file that starts with a byte-order mark, as the window's CSV filters but
// the last write it for spreadsheets; none when the mark is missing or the text is not CSV.
std::optional<std::vector<std::vector<std::string>>> MarkedCsv(const QString& path)
{
    const std::string text = ReadAll(path).toStdString();
    if (!text.starts_with(ByteOrderMark))
        return std::nullopt;
    // The records own their strings, so they outlive the local text that the view points into.
    return test::ReadCsv(std::string_view(text).substr(ByteOrderMark.size()));
}

// ASSERT_TRUE returns from this helper alone, not from the calling test. The destructor closes the
// file, so its bytes are on disk when the call returns.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each test starts the window on a game in folder_, runs Export(), then reads the files back.
// Names() takes the expected rows from the same open game_, so no names are written out in the
// tests.
class ExportTest : public WindowTest {
protected:
    // Export with the file and filter answered ahead.
    void Export(const QString& name, Filter filter) const
    {
        // An empty name stands for a cancelled dialog and is passed on as it is, because joined to
        // the folder it would no longer be empty. The answer has to be set before the action is
        // triggered, as the action asks for it.
        fileDialog()->setNextFileName(name.isEmpty() ? name : folder_.filePath(name), ExportFilters().at(filter));
        Action("export")->trigger();
    }

    // Folders are listed along with files, so a folder that blocks a write counts too. QDir sorts
    // by name, which makes two lists comparable whatever order the files were made in.
    QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    // The names that head the table's rows: those of the named records, in the game's order.
    QStringList Names(OverviewTable table) const
    {
        QStringList names;
        // A record with an empty name gets no row in the export, so it is skipped here as well.
        // Otherwise every row count below would be too high.
        const auto add = [&names](const std::string& name) {
            if (!name.empty())
                names << GameText(name);
        };
        switch (table) {
        case OverviewTable::Heroes:
            for (const HeroRecord& hero : game_->Heroes())
                add(TextOf(hero.Name));
            break;
        case OverviewTable::Castles:
            for (const CastleRecord& castle : game_->Castles())
                add(TextOf(castle.Name));
            break;
        case OverviewTable::Players:
            for (const PlayerRecord& player : game_->Players())
                add(player.Name);
            break;
        }
        return names;
    }
};

// Each table as the export names it: the file's suffix, the JSON key, its columns and the first one's heading.
struct TableNames {
    OverviewTable Table;
    const char* Word;
    const char* Title;
    std::size_t Columns;
    const char* FirstHeading;
};

// The order matters: the first test joins the file names in this order and compares them with the
// status bar, as in "out-heroes.csv, out-castles.csv, out-players.csv". A column added to a table
// needs its count raised here.
constexpr TableNames Tables[] = {
    {OverviewTable::Heroes, "heroes", "Heroes", 12, "Name"},
    {OverviewTable::Castles, "castles", "Castles", 6, "Name"},
    {OverviewTable::Players, "players", "Players", 8, "Player"},
};

// File is the name the sample is saved under, and its suffix has to suit Kind, because the test
// asserts that the opened game is of that kind.
struct KindCase {
    FileKind Kind;
    const char* File;
};

// GoogleTest finds this by argument-dependent lookup and prints the file name for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const KindCase& kind, std::ostream* out)
{
    *out << kind.File;
}

class ExportKindsTest : public ExportTest, public ::testing::WithParamInterface<KindCase> {
protected:
    // The base set-up comes first, then the path and bytes are replaced by those of the
    // parameter's kind. The file must be written before StartWithGame() opens it, and original_ is
    // what Disk() is compared with at the end.
    void SetUp() override
    {
        ExportTest::SetUp();
        gamePath_ = folder_.filePath(QLatin1String(GetParam().File));
        original_ = sample::MakeSampleGame(GetParam().Kind);
        sample::WriteBytes(gamePath_.toStdString(), original_);
    }
};

TEST_P(ExportKindsTest, EachFormatReadsBackWithEveryRow)
{
    StartWithGame();
    ASSERT_EQ(game_->Kind(), GetParam().Kind);
    // With no named hero the comparison of hero rows would hold for an export without any, so the
    // sample must have at least one.
    ASSERT_FALSE(Names(OverviewTable::Heroes).isEmpty());

    // The chosen name is only a pattern here: out.csv becomes out-heroes.csv, out-castles.csv and
    // out-players.csv, and out.csv itself must not appear.
    Export(QStringLiteral("out.csv"), CsvEach);
    QStringList written;
    for (const TableNames& table : Tables) {
        const QString file = QStringLiteral("out-%1.csv").arg(QLatin1String(table.Word));
        written << file;
        SCOPED_TRACE(file.toStdString());
        const auto records = MarkedCsv(folder_.filePath(file));
        ASSERT_TRUE(records);
        ASSERT_FALSE(records->empty());
        EXPECT_EQ(records->front().size(), table.Columns);
        EXPECT_EQ(records->front().front(), table.FirstHeading);
        QStringList names;
        // Record 0 holds the headings, so the names start at record 1.
        for (std::size_t i = 1; i < records->size(); ++i)
            names << QString::fromStdString((*records)[i].front());
        EXPECT_EQ(names, Names(table.Table));
    }
    EXPECT_FALSE(QFile::exists(folder_.filePath(QStringLiteral("out.csv"))));
    // The status bar names each file written.
    EXPECT_EQ(StatusText(), QStringLiteral("Exported %1 to %2").arg(written.join(QStringLiteral(", ")), QDir::toNativeSeparators(folder_.path())));

    // The name has no suffix, and the export is expected to add .json.
    Export(QStringLiteral("out"), JsonFile);
    // The last argument turns exceptions off, so bad or missing JSON comes back as a discarded
    // value that the next line can report.
    const Json json = Json::parse(ReadAll(folder_.filePath(QStringLiteral("out.json"))).toStdString(), nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    EXPECT_EQ(json["Games"][0]["File"], GetParam().File);
    for (const TableNames& table : Tables) {
        const Json& rows = json[table.Title];
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(Names(table.Table).size())) << table.Title;
        // A table without named records is an empty list, which has no first row to look at.
        if (!rows.empty()) {
            EXPECT_EQ(QString::fromStdString(rows[0][table.FirstHeading].get<std::string>()), Names(table.Table).front());
        }
    }

    Export(QStringLiteral("page.html"), Html);
    // The page is read as XML, so it must be well formed: an unclosed tag that a browser would
    // forgive fails the test.
    QXmlStreamReader page(ReadAll(folder_.filePath(QStringLiteral("page.html"))));
    int rows = 0;
    QString heading;
    while (!page.atEnd()) {
        if (page.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (page.name() == QLatin1String("tr"))
            ++rows;
        else if (page.name() == QLatin1String("h1"))
            heading = page.readElementText();
    }
    // atEnd() is also true after an error, so the loop ends quietly on a broken or empty page, and
    // this check tells the two apart.
    EXPECT_FALSE(page.hasError()) << page.errorString().toStdString();
    EXPECT_EQ(heading, QLatin1String(GetParam().File));
    // A heading row per table, then its rows.
    qsizetype expected = 0;
    for (const TableNames& table : Tables)
        expected += 1 + Names(table.Table).size();
    EXPECT_EQ(rows, expected);

    // Exporting three times must leave the saved game byte for byte as it was.
    EXPECT_EQ(Disk(), original_);
    EXPECT_TRUE(MessageBox::history().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExportKindsTest,
                         ::testing::Values(KindCase{FileKind::StandardGame, "GAME.GM1"}, KindCase{FileKind::StandardCampaign, "GAME.GMC"},
                                           KindCase{FileKind::ExpansionGame, "GAME.GX1"},
                                           KindCase{FileKind::ExpansionCampaign, "GAME.GXC"}),
                         [](const auto& info) { return std::string(info.param.File).substr(5); });

// A filter for a single table writes to exactly the chosen name, without the -castles or -heroes
// that the filter for every table adds.
TEST_F(ExportTest, OneTableGoesToTheFileChosen)
{
    StartWithGame();
    Export(QStringLiteral("towns.csv"), CsvCastles);

    const auto records = MarkedCsv(folder_.filePath(QStringLiteral("towns.csv")));
    ASSERT_TRUE(records);
    EXPECT_EQ(records->front().front(), "Name");
    EXPECT_EQ(records->front()[2], "Type");
    EXPECT_EQ(records->size(), static_cast<std::size_t>(1 + Names(OverviewTable::Castles).size()));
    EXPECT_FALSE(Files().contains(QStringLiteral("towns-heroes.csv")));
    EXPECT_FALSE(Files().contains(QStringLiteral("towns-castles.csv")));
}

TEST_F(ExportTest, CsvForOtherProgramsHasNoByteOrderMark)
{
    StartWithGame();
    Export(QStringLiteral("marked.csv"), CsvEach);
    Export(QStringLiteral("plain.csv"), CsvEachWithoutMark);

    for (const TableNames& table : Tables) {
        const QString suffix = QStringLiteral("-%1.csv").arg(QLatin1String(table.Word));
        const QByteArray plain = ReadAll(folder_.filePath(QStringLiteral("plain") + suffix));
        // The heading must be the very first bytes. A file that was not written reads as empty and
        // fails here too.
        EXPECT_TRUE(plain.startsWith(table.FirstHeading)) << table.Word;
        EXPECT_EQ(ReadAll(folder_.filePath(QStringLiteral("marked") + suffix)), QByteArray(ByteOrderMark.data(), ByteOrderMark.size()) + plain);
    }
    EXPECT_TRUE(MessageBox::history().isEmpty());
}

// The typed amount must reach the export without the test asking for a save, and the field must
// still show it afterwards.
TEST_F(ExportTest, AnAmountTypedIsExportedAsShown)
{
    StartWithGame();
    Type(Resource::Gold, QStringLiteral("12345"));

    Export(QStringLiteral("out.json"), JsonFile);

    const Json json = Json::parse(ReadAll(folder_.filePath(QStringLiteral("out.json"))).toStdString());
    EXPECT_EQ(json["Players"][0]["Gold"], 12345);
    EXPECT_EQ(Field(Resource::Gold)->text(), QStringLiteral("12345"));
}

// What stands in the way of a write, and the file the message names.
struct Blocked {
    // Name becomes part of the test's name. Chosen and Named are relative to the test folder, and
    // they differ when the export derives the blocked file from the chosen one.
    const char* Name;
    std::function<void(const QString& folder)> Block;
    const char* Chosen;
    Filter Format;
    const char* Named;
};

void PrintTo(const Blocked& blocked, std::ostream* out)
{
    *out << blocked.Name;
}

class ExportFailureTest : public ExportTest, public ::testing::WithParamInterface<Blocked> {};

TEST_P(ExportFailureTest, SaysWhichFileCannotBeWrittenAndLeavesNoneOfTheSet)
{
    // The obstacle is put in place before the list of files is taken, so it belongs to the state
    // that the failed export must leave behind.
    GetParam().Block(folder_.path());
    StartWithGame();
    const QStringList before = Files();
    MessageBox::clearHistory();
    MessageBox::setNextAnswer(QMessageBox::Ok);

    Export(QLatin1String(GetParam().Chosen), GetParam().Format);

    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first().icon, QMessageBox::Critical);
    // Only the start is compared, because the reason after the colon comes from the system and can
    // vary.
    EXPECT_TRUE(MessageBox::history().first().text.startsWith(
        QStringLiteral("Cannot write %1: ").arg(QDir::toNativeSeparators(folder_.filePath(QLatin1String(GetParam().Named))))))
        << MessageBox::history().first().text.toStdString();
    // When out-castles.csv is blocked, an out-heroes.csv already written must be gone again: a set
    // is exported whole or not at all.
    EXPECT_EQ(Files(), before);
    EXPECT_TRUE(StatusText().isEmpty()) << StatusText().toStdString();
    EXPECT_EQ(Disk(), original_);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, ExportFailureTest,
    ::testing::Values(
        // A path through a regular file cannot be written, not even by root.
        Blocked{"FolderIsAFile", [](const QString& folder) { WriteFile(folder + QStringLiteral("/notes.txt"), "notes"); },
                "notes.txt/out.json", JsonFile, "notes.txt/out.json"},
        Blocked{"OneTableIsAFolder", [](const QString& folder) { QDir(folder).mkdir(QStringLiteral("out-castles.csv")); },
                "out.csv", CsvEach, "out-castles.csv"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The chosen name already has a suffix, so it must not turn into GAME.GM1.json. It names the open
// game itself, and the export has to refuse it instead of asking whether to replace it.
TEST_F(ExportTest, NeverWritesOverTheOpenSave)
{
    StartWithGame();
    MessageBox::clearHistory();
    MessageBox::setNextAnswer(QMessageBox::Ok);

    Export(QStringLiteral("GAME.GM1"), JsonFile);

    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first().text,
              QStringLiteral("%1 is the saved game that is open. Choose another file to export to.").arg(QDir::toNativeSeparators(gamePath_)));
    EXPECT_EQ(Disk(), original_);
}

// The user chose out.csv, which does not exist, yet the export would replace out-castles.csv. The
// question must therefore name that derived file.
TEST_F(ExportTest, AnotherTablesFileIsReplacedOnlyWhenTheUserSaysSo)
{
    StartWithGame();
    const QString castles = folder_.filePath(QStringLiteral("out-castles.csv"));
    WriteFile(castles, "mine");
    MessageBox::clearHistory();

    MessageBox::setNextAnswer(QMessageBox::No);
    Export(QStringLiteral("out.csv"), CsvEach);
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_TRUE(MessageBox::history().first().text.contains(QDir::toNativeSeparators(castles)));
    EXPECT_EQ(ReadAll(castles), "mine");
    // No stops the whole set, including the heroes file that nothing stood in the way of.
    EXPECT_FALSE(QFile::exists(folder_.filePath(QStringLiteral("out-heroes.csv"))));

    MessageBox::setNextAnswer(QMessageBox::Yes);
    Export(QStringLiteral("out.csv"), CsvEach);
    EXPECT_TRUE(ReadAll(castles).startsWith(QByteArray(ByteOrderMark.data(), ByteOrderMark.size()) + "Name,Owner,Type,"));
    EXPECT_TRUE(QFile::exists(folder_.filePath(QStringLiteral("out-heroes.csv"))));
}

TEST_F(ExportTest, NeedsAnOpenGameAndCancelWritesNothing)
{
    Start(QString());
    EXPECT_FALSE(Action("export")->isEnabled());
    // The window without a game is closed before a second start, this time with one.
    Stop();

    StartWithGame();
    EXPECT_TRUE(Action("export")->isEnabled());
    const QStringList before = Files();
    // The empty name plays the part of a cancelled file dialog.
    Export(QString(), Html);
    EXPECT_EQ(Files(), before);
    EXPECT_TRUE(MessageBox::history().isEmpty());
}

} // namespace
} // namespace kesh::testing
