/*
 * Checks that a combo box given to FindByAnyPart selects the first entry that holds the typed
 * letters anywhere, whatever their case, both closed and with its list open. Letters typed in
 * quick succession add up to one search text, and a pause longer than the keyboard input interval
 * starts a new one. The last test covers the order of calls: the popup's view may exist before
 * FindByAnyPart or be made later.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "dialogs/FindAsTyped.h"

namespace kesh {
namespace {

class FindAsTypedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: two entries hold Sword, and the search must stop at the one in row 1.
        list_.addItems({QStringLiteral(" - Not in Use - "), QStringLiteral("Dragon Sword of Dominion"),
                        QStringLiteral("Spiked Shield"), QStringLiteral("Ultimate Sword of Dominion"),
                        QStringLiteral("Arm of the Martyr")});
        FindByAnyPart(&list_);
        list_.show();
        list_.setFocus();
    }

    // The 50 ms on top of the interval make sure that it has run out.
    static void Pause() { QTest::qWait(QApplication::keyboardInputInterval() + 50); }

    QComboBox list_;
};

TEST_F(FindAsTypedTest, TypedLettersFindTheFirstEntryHoldingThemAnywhere)
{
    const std::pair<const char*, const char*> cases[] = {
        {"shield", "Spiked Shield"},
        {"SWORD", "Dragon Sword of Dominion"},
        {"ultimate s", "Ultimate Sword of Dominion"},
        {"martyr", "Arm of the Martyr"},
    };
    for (const auto& [typed, found] : cases) {
        SCOPED_TRACE(typed);
        QTest::keyClicks(&list_, QLatin1String(typed));
        EXPECT_EQ(list_.currentText(), QLatin1String(found));
        Pause();
    }
}

TEST_F(FindAsTypedTest, NothingFoundKeepsTheEntryAndAPauseStartsAnew)
{
    list_.setCurrentIndex(2);
    QTest::keyClicks(&list_, QStringLiteral("zz"));
    EXPECT_EQ(list_.currentText(), "Spiked Shield");
    // Without this wait the letters would add up to zzarm, which no entry holds.
    Pause();
    QTest::keyClicks(&list_, QStringLiteral("arm"));
    EXPECT_EQ(list_.currentText(), "Arm of the Martyr");
}

TEST_F(FindAsTypedTest, TheOpenListFindsTooAndEnterTakesIt)
{
    list_.showPopup();
    QAbstractItemView* view = list_.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    QTest::keyClicks(view, QStringLiteral("spiked"));
    // While the list is open, typing moves its highlight; Return then makes that row the box's
    // entry.
    EXPECT_EQ(view->currentIndex().row(), 2);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(list_.currentText(), "Spiked Shield");
}

// The popup is made when the list first opens, not when the list learns to find: a dialog of
// several lists opens without making their popups. A popup made before finds as well.
TEST(FindAsTypedPopup, IsMadeOnlyWhenAskedForAndFindsWhenMadeBefore)
{
    QComboBox unopened;
    FindByAnyPart(&unopened);
    EXPECT_EQ(unopened.findChild<QAbstractItemView*>(), nullptr);

    QComboBox list;
    list.addItems({QStringLiteral("Peasant"), QStringLiteral("Archer"), QStringLiteral("Ranger")});
    // Asking for the view makes the popup at once, so FindByAnyPart meets one that already exists.
    QAbstractItemView* view = list.view();
    FindByAnyPart(&list);
    list.show();
    list.showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // These letters stand inside Ranger and start no entry, so a search by first letters would
    // miss it.
    QTest::keyClicks(view, QStringLiteral("nger"));
    EXPECT_EQ(view->currentIndex().row(), 2);
}

} // namespace
} // namespace kesh
