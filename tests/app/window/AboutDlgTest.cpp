/*
 * Checks the wording AboutText builds from a release string, including the text used when that
 * string is null, then builds the real dialog and inspects it through its child widgets, ending
 * with a click on its one button.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "app/window/AboutDlg.h"

namespace kesh {
namespace {

TEST(About, TextIsTheTitleAndTheReleaseOnItsOwnLine)
{
    EXPECT_EQ(AboutText(QStringLiteral("Version 1.2.3")), "Kesh\nVersion 1.2.3");
    EXPECT_EQ(AboutText(QString()), "Kesh\nVersion Data Not Found!");
}

TEST(About, BoxShowsTheIconTheReleaseTextAndOk)
{
    AboutDlg box;
    EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint) << "no caption";
    EXPECT_TRUE(box.isModal());

    // Labels are found by object name, so renaming one in the dialog gives null here; ASSERT ends
    // the test before the pointer is used.
    auto* release = box.findChild<QLabel*>(QStringLiteral("releaseText"));
    ASSERT_NE(release, nullptr);
    const QStringList lines = release->text().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "Kesh");
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_NE(lines[1], "Version Data Not Found!") << "the build gives the release text";

    auto* about = box.findChild<QLabel*>(QStringLiteral("aboutText"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->text().contains("GNU General Public License, version 3 or later")) << about->text().toStdString();

    bool hasIcon = false;
    for (auto* label : box.findChildren<QLabel*>())
        hasIcon = hasIcon || !label->pixmap().isNull();
    EXPECT_TRUE(hasIcon);

    const auto buttons = box.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), "OK");
    EXPECT_TRUE(buttons[0]->isDefault());
    // Shown with show() and not exec(), so no nested event loop holds up the test and the click
    // can follow at once.
    box.show();
    buttons[0]->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

} // namespace
} // namespace kesh
