// Games whose folder or file name holds letters outside Latin-1 (and outside Windows' ANSI code
// page) open, save with a backup, export and are remembered under their own names.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include "WindowFixture.h"
#include "app/export/ExportGame.h"
#include "dialogs/FileDialog.h"
#include "app/window/View.h"

namespace kesh::testing {
namespace {

// Name becomes part of the test's name, so it stays plain ASCII; the other two are decoded with
// fromUtf8.
struct NameCase {
    const char* Name;
    const char* Folder; // UTF-8
    const char* File;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.Name; }

class LettersInNames : public WindowTest, public ::testing::WithParamInterface<NameCase> {
protected:
    // Moves the generated game under the case's name; false where the file system refuses it.
    bool Rename()
    {
        const QString folder = folder_.filePath(QString::fromUtf8(GetParam().Folder));
        const QString path = folder + QLatin1Char('/') + QString::fromUtf8(GetParam().File);
        // The folder has to exist before the file can move into it. On failure gamePath_ still
        // names the file at its old place.
        if (!QDir().mkpath(folder) || !QFile::rename(gamePath_, path))
            return false;
        gamePath_ = path;
        return true;
    }
};

TEST_P(LettersInNames, AGameOpensSavesAndIsRememberedUnderItsName)
{
    if (!Rename())
        GTEST_SKIP() << "the file system takes no such name";
    // Written before the start, so that the run begins with backups switched on.
    WriteSettings("[General]\nMakeBackups=1\n");
    StartWithGame();
    ASSERT_TRUE(game_->IsParsed());
    EXPECT_EQ(Child<QLabel>("gameField")->text().section(QStringLiteral(", "), 0, 0), QFileInfo(gamePath_).fileName());

    // Position 1 in the list is the player whose amount DiskResource(1, ...) reads back below.
    Child<QComboBox>("playerList")->setCurrentIndex(1);
    Type(Resource::Gold, QStringLiteral("4242"));
    Action("save")->trigger();
    EXPECT_EQ(StatusText(), QStringLiteral("%1 successfully saved").arg(gamePath_));
    EXPECT_EQ(DiskResource(1, Resource::Gold), 4242);
    const QFileInfo game(gamePath_);
    // completeBaseName drops only the last suffix, so GAME.GM1 has its backup in GAME.bak beside
    // it.
    QFile backup(game.dir().filePath(game.completeBaseName() + QStringLiteral(".bak")));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly)) << backup.fileName().toStdString();
    // The backup must hold the bytes from before the save, without the 4242.
    EXPECT_EQ(backup.readAll(), QByteArray(reinterpret_cast<const char*>(original_.data()), static_cast<qsizetype>(original_.size())));

    const QString page = game.dir().filePath(game.completeBaseName() + QStringLiteral(".html"));
    // The answer is set before the trigger, because the export asks for its file name while the
    // action runs.
    fileDialog()->setNextFileName(page, ExportFilters().at(0));
    Action("export")->trigger();
    QFile exported(page);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly)) << page.toStdString();
    EXPECT_TRUE(exported.readAll().contains("<html"));

    // The settings are read once the window has stopped, and the path must stand in them as plain
    // UTF-8, not escaped.
    Stop();
    EXPECT_TRUE(ReadSettings().contains(gamePath_.toUtf8())) << ReadSettings().toStdString();
}

// The last case is a single character of four UTF-8 bytes, which a QString holds as two UTF-16
// units.
INSTANTIATE_TEST_SUITE_P(Names, LettersInNames,
                         ::testing::Values(NameCase{"Cyrillic", "Сохранения", "ИГРА.GM1"}, NameCase{"Chinese", "存档", "游戏.GM1"},
                                           NameCase{"Japanese", "セーブ", "ゲーム.GM1"},
                                           NameCase{"OutsideTheBasicPlane", "\xF0\x9D\x84\x9E", "GAME.GM1"}),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh::testing
