/*
 * Checks that a line edit set up by AcceptDigitsOnly drops everything but digits from typed and
 * pasted text, while text set by the program stays as it is. Each test starts with -1 in the
 * field, the cursor at its end and a mixed text on the clipboard, then enters text by keyboard,
 * shortcut or context menu.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "dialogs/DigitsOnly.h"

namespace kesh {
namespace {

class DigitsOnlyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AcceptDigitsOnly(&field_);
        field_.setText(QStringLiteral("-1"));
        field_.show();
        field_.setFocus();
        field_.end(false);
        // Of this text the digits 1, 2 and 3 remain, so a paste after -1 gives -1123.
        QApplication::clipboard()->setText(QStringLiteral(" 1,2a3-\n"));
    }

    QLineEdit field_;
};

TEST_F(DigitsOnlyTest, TypedTextKeepsItsDigits)
{
    QTest::keyClicks(&field_, QStringLiteral("4x5-"));
    EXPECT_EQ(field_.text(), "-145") << "the program's own -1 stays";
}

TEST_F(DigitsOnlyTest, PastedTextKeepsItsDigits)
{
    QTest::keyClick(&field_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field_.text(), "-1123");
}

TEST_F(DigitsOnlyTest, TheContextMenusPasteKeepsTheDigits)
{
    bool shown = false;
    // Queued before the event is sent, so that it runs when events are next processed, with the
    // menu up.
    QTimer::singleShot(0, [&] {
        for (QMenu* menu : field_.findChildren<QMenu*>()) {
            QAction* paste = nullptr;
            for (QAction* action : menu->actions())
                if (action->text().startsWith(QLatin1String("&Paste")))
                    paste = action;
            if (paste != nullptr && menu->isVisible()) {
                shown = true;
                paste->trigger();
                menu->close();
            }
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), field_.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&field_, &event);
    QTest::qWait(50);
    ASSERT_TRUE(shown) << "no context menu with Paste came up";
    EXPECT_EQ(field_.text(), "-1123");
}

} // namespace
} // namespace kesh
