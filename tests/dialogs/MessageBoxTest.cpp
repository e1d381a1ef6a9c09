/*
 * Checks which button a message box reports, first with a real box closed by a key press and then
 * with answers queued ahead of the calls. Queued answers and history belong to MessageBox itself
 * rather than to one box, so both paths clear the history before they start.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "dialogs/MessageBox.h"
#include "support/Modal.h"

namespace kesh {
namespace {

// Runs the box for real and dismisses it with a key from a queued callback.
MessageBox::Button DismissWith(Qt::Key key, QMessageBox::StandardButtons buttons)
{
    MessageBox::clearHistory();
    MessageBox::Button answer = QMessageBox::NoButton;
    testing::WithDialog<QMessageBox>(
        [&] { answer = MessageBox::show(nullptr, QMessageBox::Critical, "Save Game File", "Save?", buttons, QMessageBox::Yes); },
        [key](QMessageBox& box) {
            QTest::keyClick(&box, key);
            EXPECT_FALSE(box.isVisible()) << "the key answers the box";
        });
    return answer;
}

TEST(MessageBox, EscapeOnAYesNoQuestionIsNoAnswer)
{
    // Escape gives Cancel although only Yes and No are offered, so a caller must not take "not No"
    // to mean Yes.
    EXPECT_EQ(DismissWith(Qt::Key_Escape, QMessageBox::Yes | QMessageBox::No), QMessageBox::Cancel);
    EXPECT_EQ(DismissWith(Qt::Key_Return, QMessageBox::Yes | QMessageBox::No), QMessageBox::Yes);
    EXPECT_EQ(DismissWith(Qt::Key_Escape, QMessageBox::Ok), QMessageBox::Ok);
}

TEST(MessageBox, AnswersGivenAheadAreUsedInOrderAndRecorded)
{
    MessageBox::clearHistory();
    MessageBox::setNextAnswer(QMessageBox::No);
    MessageBox::setNextAnswer(QMessageBox::Yes);
    EXPECT_EQ(MessageBox::show(nullptr, QMessageBox::Critical, "A", "first", QMessageBox::Yes | QMessageBox::No), QMessageBox::No);
    EXPECT_EQ(MessageBox::show(nullptr, QMessageBox::Warning, "B", "second", QMessageBox::Yes | QMessageBox::No), QMessageBox::Yes);
    // Stops the test here if an entry is absent, before index 1 is read.
    ASSERT_EQ(MessageBox::history().size(), 2);
    EXPECT_EQ(MessageBox::history()[1].title, "B");
    EXPECT_EQ(MessageBox::history()[1].text, "second");
}

} // namespace
} // namespace kesh
