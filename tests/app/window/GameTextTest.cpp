// The code page of the names ("Game text" in Options): a Russian edition's game shows its names
// in Cyrillic in the window and the overview once it is chosen, and a save writes its name bytes
// as read.

#include <QComboBox>
#include <QListWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>

#include "WindowFixture.h"
#include "app/overviewwindow/OverviewWindow.h"
#include "app/settings/OptionsDlg.h"

namespace kesh::testing {
namespace {

// "Иван" and "Киев" as the Russian edition writes them (Windows-1251).
const char HeroBytes[] = "\xC8\xE2\xE0\xED";
const char CastleBytes[] = "\xCA\xE8\xE5\xE2";
const QString HeroName = QString::fromUtf8("\u0418\u0432\u0430\u043D");
const QString CastleName = QString::fromUtf8("\u041A\u0438\u0435\u0432");

// Clears the whole field first, so no tail of a longer old name survives behind the new one. The
// terminating zero is not copied; the fill supplies it, and bytes must not be longer than the
// field.
void Name(NameField& field, const char* bytes)
{
    field.fill('\0');
    std::copy_n(bytes, std::char_traits<char>::length(bytes), field.begin());
}

class GameTextTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Names the first hero and the first castle of the first player, the ones that
        // FirstHeroLine and FirstCastleLine read back from the top of the lists.
        ChangeStored([](GameData& game) {
            Name(game.Heroes()[game.Players()[0].HeroPositions().front()].Name, HeroBytes);
            Name(game.Castles()[game.Players()[0].CastlePositions().front()].Name, CastleBytes);
        });
    }

    // Chooses the game text in Options, as a user does.
    void Choose(const QString& pageName)
    {
        // The first function opens the dialog and the second works in it while it is open, ending
        // it with accept so that the choice takes effect.
        ASSERT_TRUE(WithDialog<OptionsDlg>([this] { Action("settings")->trigger(); }, [&pageName](OptionsDlg& dialog) {
            auto* box = dialog.findChild<QComboBox*>(QStringLiteral("gameText"));
            ASSERT_NE(box, nullptr);
            // findText gives -1 when no entry has this name, which the next check reports with the
            // name looked for.
            const int index = box->findText(pageName);
            ASSERT_GE(index, 0) << pageName.toStdString();
            box->setCurrentIndex(index);
            dialog.accept();
        }));
    }

    QString FirstHeroLine() const { return Child<QListWidget>("heroList")->item(0)->text(); }
    // A castle's line holds several parts separated by tabs, and the name is the first of them.
    QString FirstCastleLine() const { return Child<QListWidget>("castleList")->item(0)->text().section(QLatin1Char('\t'), 0, 0); }
};

TEST_F(GameTextTest, CyrillicShowsTheNamesOfARussianGameEverywhere)
{
    StartWithGame();
    // Latin-1 turns the bytes C8 E2 E0 ED into "Èâàí", one character for each byte.
    EXPECT_EQ(FirstHeroLine(), QString::fromLatin1(HeroBytes)) << "Western reads each byte as Latin-1, as before";

    // Qt delivers a window's shortcuts only while that window is active.
    ASSERT_TRUE(Activate());
    // The overview is opened before the code page changes, so the checks below prove that an open
    // overview is refreshed too.
    QTest::keyClick(frame_.get(), Qt::Key_L, Qt::ControlModifier);
    auto* overview = frame_->findChild<OverviewWindow*>(QStringLiteral("overview"));
    ASSERT_NE(overview, nullptr);
    const auto holds = [overview](OverviewTable table, const QString& text) {
        const QAbstractItemModel* model = overview->Table(table)->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == text)
                return true;
        }
        return false;
    };

    Choose(QStringLiteral("Cyrillic"));
    EXPECT_EQ(FirstHeroLine(), HeroName);
    EXPECT_EQ(FirstCastleLine(), CastleName);
    EXPECT_TRUE(holds(OverviewTable::Heroes, HeroName));
    EXPECT_TRUE(holds(OverviewTable::Castles, CastleName));
    EXPECT_TRUE(ReadSettings().contains("GameText=cyrillic")) << ReadSettings().toStdString();

    // Going back must decode the names anew in both places, so the Cyrillic form has to vanish
    // from the overview as well.
    Choose(QStringLiteral("Western"));
    EXPECT_EQ(FirstHeroLine(), QString::fromLatin1(HeroBytes));
    EXPECT_FALSE(holds(OverviewTable::Heroes, HeroName));
}

TEST_F(GameTextTest, TheSettingIsReadAtStartAndASaveKeepsEveryNameByte)
{
    // The settings must be on disk before StartWithGame, as this test never opens Options.
    WriteSettings("[General]\nGameText=cyrillic\n");
    StartWithGame();
    EXPECT_EQ(FirstHeroLine(), HeroName);
    EXPECT_EQ(FirstCastleLine(), CastleName);

    Type(Resource::Gold, QStringLiteral("4242"));
    Action("save")->trigger();
    EXPECT_EQ(DiskResource(0, Resource::Gold), 4242);
    // Only the four gold bytes may differ. A name re-encoded on its way through the window would
    // show up in this comparison.
    std::vector<std::uint8_t> expected = original_;
    const std::size_t at = ResourceOffset(0, Resource::Gold);
    for (std::size_t byte = 0; byte < 4; ++byte)
        expected[at + byte] = static_cast<std::uint8_t>(4242 >> (8 * byte));
    EXPECT_EQ(Disk(), expected);
}

} // namespace
} // namespace kesh::testing
