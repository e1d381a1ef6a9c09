/*
 * Checks how window rectangles survive the trip through the settings text and how a rectangle
 * becomes a place on a screen. The first tests parse a [Windows] section, write it back and
 * compare, including a write into text that changed in the meantime. The later ones need no window
 * or real screen: they pass screen rectangles to the placing functions and compare the results,
 * where std::nullopt means that nothing remembered can be used.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/settings/PlaceOnScreen.h"
#include "app/settings/SettingsText.h"

namespace kesh {
namespace {

// Review Changes has no Left or Top key here, so it reads back with 0, 0. The overview's negative
// Left is valid, as on a screen left of the main one.
const std::string Remembered = "[Windows]\n"
                               "ReviewChangesWidth=700\n"
                               "ReviewChangesHeight=500\n"
                               "OverviewLeft=-1200\n"
                               "OverviewTop=40\n"
                               "OverviewWidth=900\n"
                               "OverviewHeight=480\n";

TEST(WindowPlaces, ComeBackAsWrittenAndStayOutOfAFileThatHasNone)
{
    const StoredSettings read = ReadSettingsText(Remembered);
    EXPECT_EQ(read.Windows.ReviewChanges, (WindowRect{0, 0, 700, 500}));
    EXPECT_EQ(read.Windows.Overview, (WindowRect{-1200, 40, 900, 480}));

    StoredSettings none;
    const auto text = WriteSettingsText("", none);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("Windows"), std::string::npos) << *text;

    StoredSettings some = read;
    const auto written = WriteSettingsText("", some);
    ASSERT_TRUE(written);
    EXPECT_EQ(ReadSettingsText(*written).Windows, read.Windows);
    EXPECT_EQ(written->find("ReviewChangesLeft"), std::string::npos) << "Review Changes keeps its size alone";
}

// Another copy of Kesh may have moved the overview since: only what this copy changed is written.
TEST(WindowPlaces, OnlyTheKeysThatChangedAreWritten)
{
    StoredSettings known = ReadSettingsText(Remembered);
    StoredSettings now = known;
    now.Windows.ReviewChanges.Width = 640;
    const std::string other = "[Windows]\nReviewChangesWidth=700\nReviewChangesHeight=500\n"
                              "OverviewLeft=5\nOverviewTop=6\nOverviewWidth=700\nOverviewHeight=400\n";
    // The third argument is the state this copy last knew. Only the width differs from it, 700 to
    // 640, so the overview keeps the other text's 5, 6, 700, 400 and not the -1200 held in now.
    const auto written = WriteSettingsText(other, now, known);
    ASSERT_TRUE(written);
    const StoredSettings read = ReadSettingsText(*written);
    EXPECT_EQ(read.Windows.ReviewChanges, (WindowRect{0, 0, 640, 500}));
    EXPECT_EQ(read.Windows.Overview, (WindowRect{5, 6, 700, 400}));
}

TEST(WindowPlaces, AValueOutOfItsRangeLeavesTheWindowWithNone)
{
    // Each case spoils the overview's rectangle in one way; one bad or missing part is enough to
    // drop the whole rectangle.
    const struct {
        const char* Name;
        const char* Text;
    } cases[] = {
        {"negative width", "[Windows]\nOverviewLeft=1\nOverviewTop=1\nOverviewWidth=-900\nOverviewHeight=480\n"},
        {"zero height", "[Windows]\nOverviewLeft=1\nOverviewTop=1\nOverviewWidth=900\nOverviewHeight=0\n"},
        {"huge width", "[Windows]\nOverviewLeft=1\nOverviewTop=1\nOverviewWidth=99999999999\nOverviewHeight=480\n"},
        {"place far off", "[Windows]\nOverviewLeft=1\nOverviewTop=-40000\nOverviewWidth=900\nOverviewHeight=480\n"},
        {"no number", "[Windows]\nOverviewLeft=left\nOverviewTop=1\nOverviewWidth=900\nOverviewHeight=480\n"},
        {"no place", "[Windows]\nOverviewWidth=900\nOverviewHeight=480\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(ReadSettingsText(c.Text).Windows.Overview.Remembered());
    }
    EXPECT_FALSE(ReadSettingsText("[Windows]\nReviewChangesWidth=-5\nReviewChangesHeight=300\n").Windows.ReviewChanges.Remembered());
}

const QRect Screen(0, 0, 1920, 1040);

TEST(PlaceOnScreen, ARememberedPlaceIsTakenOnlyWhereItsTitleShows)
{
    // Starts where the first screen ends, so Left 2000 is accepted with both screens and refused
    // below with the first alone.
    const QRect second(1920, 0, 1280, 1000);
    EXPECT_EQ(RememberedPlace({100, 50, 900, 480}, {Screen}), QRect(100, 50, 900, 480));
    EXPECT_EQ(RememberedPlace({2000, 50, 900, 480}, {Screen, second}), QRect(2000, 50, 900, 480));
    EXPECT_EQ(RememberedPlace({100, 50, 4000, 3000}, {Screen}), QRect(100, 50, 1920, 1040)) << "no larger than its screen";
    // In order: right of the screen, ending at -950 + 900 = -50, only 10 pixels above the bottom
    // edge, top edge above the screen, and nothing remembered.
    const WindowRect off[] = {{2000, 50, 900, 480}, {-950, 50, 900, 480}, {100, 1030, 900, 480}, {100, -30, 900, 480}, {}};
    for (const WindowRect& place : off)
        EXPECT_EQ(RememberedPlace(place, {Screen}), std::nullopt) << place.Left << ", " << place.Top;
    EXPECT_EQ(RememberedSize({0, 0, 3000, 400}, Screen), QSize(1920, 400));
    EXPECT_EQ(RememberedSize({}, Screen), std::nullopt);
}

TEST(PlaceOnScreen, BesideTheMainWindowWhereTheScreenHasRoom)
{
    // The expected places leave a gap of 8: 100 + 500 + 8 = 608 on the right, 1300 - 8 - 900 = 392
    // on the left. The 300 passed below is the least width.
    const QSize size(900, 500);
    // Right of it, level with its top.
    EXPECT_EQ(PlaceBeside(QRect(100, 200, 500, 400), size, 300, Screen), QRect(608, 200, 900, 500));
    // Left of it when the right has no room.
    EXPECT_EQ(PlaceBeside(QRect(1300, 200, 500, 400), size, 300, Screen), QRect(392, 200, 900, 500));
    // Kept on the screen's height.
    EXPECT_EQ(PlaceBeside(QRect(100, 800, 500, 200), size, 300, Screen), QRect(608, 540, 900, 500));
    // Narrowed to the wider side's room, down to its least width.
    EXPECT_EQ(PlaceBeside(QRect(700, 200, 500, 400), size, 300, Screen), QRect(1208, 200, 712, 500));
    // At its least width against the wider side's edge, when no side has the room.
    EXPECT_EQ(PlaceBeside(QRect(300, 200, 1400, 400), size, 300, Screen), QRect(0, 200, 300, 500));
    // The left has 100 - 8 = 92 and the right 1920 - 1808 = 112, so the right wins and the window
    // starts at 1920 - 300 = 1620, overlapping the main one.
    EXPECT_EQ(PlaceBeside(QRect(100, 200, 1700, 400), size, 300, Screen), QRect(1620, 200, 300, 500));
}

} // namespace
} // namespace kesh
