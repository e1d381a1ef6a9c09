/*
 * Follows typed amounts from the resource fields to what the fields show later: after a save, on
 * return to the window and after a dialog closes. Amounts outside the 32-bit range come back as
 * the nearest limit, and text that is no integer stays as typed. The last test follows the status
 * bar through saving, closing and opening.
 */
#include <QAccessible>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <string_view>

#include "SampleGame.h"
#include "WindowFixture.h"
#include "app/settings/OptionsDlg.h"
#include "app/window/View.h"
#include "dialogs/FileDialog.h"
#include "dialogs/ListLines.h"
#include "dialogs/MessageBox.h"

namespace kesh::testing {
namespace {

using ViewFieldsTest = WindowTest;

// The lowest 32-bit amount, shown for an entry below the range.
const QString Widest = QStringLiteral("-2147483648");

TEST_F(ViewFieldsTest, AfterSaveTheFieldsShowTheStoredAmounts)
{
    StartWithGame();
    Type(Resource::Gold, QStringLiteral("99999999999"));
    Type(Resource::Wood, QStringLiteral("  -99999999999 "));
    Action("save")->trigger();
    EXPECT_EQ(DiskResource(0, Resource::Gold), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // have type int.
    EXPECT_EQ(DiskResource(0, Resource::Wood), -2147483647 - 1);
    EXPECT_EQ(Field(Resource::Gold)->text(), QStringLiteral("2147483647"));
    EXPECT_EQ(Field(Resource::Wood)->text(), Widest);
    EXPECT_FALSE(Action("save")->isEnabled());
}

TEST_F(ViewFieldsTest, ReturningToTheWindowShowsTheStoredAmountsAndKeepsWhatIsNoNumber)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    Type(Resource::Gold, QStringLiteral("99999999999"));
    Type(Resource::Ore, QStringLiteral("007"));
    // One entry too large, one with leading zeros and one that is no integer: each takes a
    // different course on return.
    Type(Resource::Gems, QStringLiteral("12x"));

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    // The main window must really have lost activation, or the Activate below would bring no
    // return to it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    EXPECT_EQ(Field(Resource::Gold)->text(), QStringLiteral("99999999999")) << "nothing changes while the user is away";
    ASSERT_TRUE(Activate());

    EXPECT_EQ(Field(Resource::Gold)->text(), QStringLiteral("2147483647"));
    EXPECT_EQ(Field(Resource::Ore)->text(), QStringLiteral("7"));
    EXPECT_EQ(Field(Resource::Gems)->text(), QStringLiteral("12x"));
    // The entry left in Gems is reported in the status bar, without holding up Gold and Ore.
    EXPECT_EQ(StatusText(), QStringLiteral("Please enter an integer."));
}

TEST_F(ViewFieldsTest, ADialogClosingShowsTheStoredAmounts)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    Type(Resource::Gold, QStringLiteral("99999999999"));
    // The dialog is rejected, so the fields must refresh even when no options are accepted.
    WithDialog<OptionsDlg>([this] { Action("settings")->trigger(); }, [](OptionsDlg& dialog) { dialog.reject(); });
    ASSERT_TRUE(Activate());
    EXPECT_EQ(Field(Resource::Gold)->text(), QStringLiteral("2147483647"));
}

TEST_F(ViewFieldsTest, TheStatusBarGoesBackToItsIdleTextWhenTheGameIsClosedOrAnotherOpened)
{
    StartWithGame();
    Type(Resource::Gold, QStringLiteral("1"));
    Action("save")->trigger();
    ASSERT_EQ(StatusText(), QStringLiteral("%1 successfully saved").arg(gamePath_));
    Action("close")->trigger();
    EXPECT_TRUE(StatusText().isEmpty());

    fileDialog()->setNextFileName(gamePath_);
    Action("open")->trigger();
    ASSERT_TRUE(game_->IsParsed());
    // Differs from the 1 saved before, so there is a change to save and a new message to clear.
    Type(Resource::Gold, QStringLiteral("2"));
    Action("save")->trigger();
    // Without a message here, the empty text after the next opening would prove nothing.
    ASSERT_FALSE(StatusText().isEmpty());
    fileDialog()->setNextFileName(gamePath_);
    Action("open")->trigger();
    EXPECT_TRUE(StatusText().isEmpty());
}

} // namespace
} // namespace kesh::testing
