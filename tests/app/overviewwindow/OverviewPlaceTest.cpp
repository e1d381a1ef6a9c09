// Where the overview opens, what it remembers, and room for the names in its columns.

#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include "WindowFixture.h"
#include "app/overviewwindow/OverviewWindow.h"
#include "dialogs/GameText.h"
#include "game/CastleBuildings.h"
#include "game/CastleType.h"
#include "overview/OverviewTable.h"

namespace kesh::testing {
namespace {

class OverviewPlaceTest : public WindowTest {
protected:
    OverviewWindow* Open()
    {
        EXPECT_TRUE(Activate());
        QTest::keyClick(frame_.get(), Qt::Key_L, Qt::ControlModifier);
        auto* window = frame_->findChild<OverviewWindow*>(QStringLiteral("overview"));
        EXPECT_TRUE(window != nullptr && window->isVisible());
        return window;
    }
};

// The test screen is too narrow for both windows side by side: the overview stands on the
// screen, at the side with more room, covering as little of the main window as it can.
TEST_F(OverviewPlaceTest, OpensOnTheScreenCoveringTheMainWindowAsLittleAsItCan)
{
    StartWithGame();
    const QRect screen = frame_->screen()->availableGeometry();
    frame_->move(screen.topLeft());
    OverviewWindow* overview = Open();
    ASSERT_NE(overview, nullptr);
    const QRect main = frame_->frameGeometry();
    const QRect shown = overview->frameGeometry();
    EXPECT_TRUE(screen.contains(shown));
    EXPECT_EQ(shown.right(), screen.right()) << "at the side with more room";
    EXPECT_LT(shown.intersected(main).width(), main.width() / 2);
}

// The place and size the user left it at come back in the next run; a place off every screen or
// a size below nothing in the settings file is not taken.
TEST_F(OverviewPlaceTest, ComesBackWhereTheUserLeftItButNotOffTheScreen)
{
    StartWithGame();
    OverviewWindow* overview = Open();
    ASSERT_NE(overview, nullptr);
    const QRect left(30, 40, 420, 300);
    overview->setGeometry(left);
    overview->close();
    EXPECT_TRUE(ReadSettings().contains("OverviewWidth=420")) << ReadSettings().toStdString();
    Stop();

    StartWithGame();
    overview = Open();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->geometry(), left);
    overview->setGeometry(left.translated(10, 10));
    Stop(); // closing the main window keeps where the overview stood
    EXPECT_TRUE(ReadSettings().contains("OverviewLeft=40")) << ReadSettings().toStdString();

    for (const char* bad : {"[Windows]\nOverviewLeft=5000\nOverviewTop=40\nOverviewWidth=420\nOverviewHeight=300\n",
                            "[Windows]\nOverviewLeft=30\nOverviewTop=40\nOverviewWidth=-420\nOverviewHeight=300\n"}) {
        SCOPED_TRACE(bad);
        WriteSettings(bad);
        StartWithGame();
        overview = Open();
        ASSERT_NE(overview, nullptr);
        EXPECT_TRUE(frame_->screen()->availableGeometry().intersects(overview->geometry()));
        EXPECT_GT(overview->width(), 0);
        EXPECT_NE(overview->geometry(), QRect(30, 40, 420, 300));
        Stop();
    }
}

// The castle type and mage guild columns hold the widest name of the game's tables.
TEST_F(OverviewPlaceTest, NamedColumnsHoldTheirWidestName)
{
    StartWithGame();
    OverviewWindow* overview = Open();
    ASSERT_NE(overview, nullptr);
    QTableView* castles = overview->Table(OverviewTable::Castles);
    const int margins = 2 * (castles->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, castles) + 1);
    const auto holds = [&](CastleColumn column, std::string_view name) {
        const int width = castles->horizontalHeader()->sectionSize(static_cast<int>(column));
        EXPECT_GE(width, castles->fontMetrics().horizontalAdvance(GameText(name)) + margins) << name;
    };
    for (const std::string_view type : CastleTypeNames)
        holds(CastleColumn::Type, type);
    for (const std::string_view level : MageGuildLevelNames)
        holds(CastleColumn::MageGuild, level);
}

} // namespace
} // namespace kesh::testing
