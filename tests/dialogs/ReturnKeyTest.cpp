#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogs/DialogButtons.h"

namespace kesh {
namespace {

// Return on the focused Cancel or Help presses that button, never the default OK: a user who
// tabbed to Cancel must not have the dialog's values taken.
TEST(ReturnKey, PressesTheFocusedButtonRatherThanTheDefault)
{
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "Help");
        QDialog dialog;
        const DialogButtons buttons = MakeDialogButtons(&dialog, QStringLiteral("Topic"));
        // Help is watched rather than shown: the help viewer stays shut.
        QObject::disconnect(buttons.Box, &QDialogButtonBox::helpRequested, nullptr, nullptr);
        QSignalSpy help(buttons.Box, &QDialogButtonBox::helpRequested);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        dialog.show();
        QPushButton* focused = cancel ? buttons.Cancel : buttons.Help;
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Return);
        EXPECT_EQ(accepted.count(), 0);
        EXPECT_EQ(rejected.count(), cancel ? 1 : 0);
        EXPECT_EQ(help.count(), cancel ? 0 : 1);
    }
}

} // namespace
} // namespace kesh
