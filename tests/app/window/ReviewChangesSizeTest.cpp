/*
 * Checks how large the review dialog opens and when that size is remembered. ChangeManyAmounts
 * fills it with lines, and Shown opens it through its action, reports its opening size and closes
 * it again. The tests compare such sizes between openings and between runs, with the settings file
 * carrying a chosen size from one run to the next.
 */
#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

#include "WindowFixture.h"
#include "app/window/ResourceFields.h"
#include "app/window/ReviewChangesDlg.h"

namespace kesh::testing {
namespace {

class ReviewChangesSizeTest : public WindowTest {
protected:
    // Every resource of the first three players changed: more lines than the dialog's least size shows.
    void ChangeManyAmounts()
    {
        auto* players = Child<QComboBox>("playerList");
        for (int player = 0; player < 3; ++player) {
            // Type fills the fields of the player shown, so the player is chosen first.
            players->setCurrentIndex(player);
            for (const ResourceRow& row : ResourceRows)
                Type(row.Kind, QStringLiteral("1234567%1").arg(player));
        }
    }

    // The dialog's size as it opened, after act ran on it.
    QSize Shown(const std::function<void(ReviewChangesDlg&)>& act = {})
    {
        QSize size;
        EXPECT_TRUE(WithDialog<ReviewChangesDlg>([this] { Action("reviewChanges")->trigger(); }, [&](ReviewChangesDlg& dialog) {
            // Taken before act runs: a resize in act shows only in the result of the next call.
            size = dialog.size();
            if (act)
                act(dialog);
            dialog.reject();
        }));
        return size;
    }
};

TEST_F(ReviewChangesSizeTest, OpensShowingEveryChangeAndKeepsTheSizeTheUserGaveIt)
{
    StartWithGame();
    ChangeManyAmounts();
    const QSize fitted = Shown([this](ReviewChangesDlg& dialog) {
        const auto* changes = dialog.findChild<QPlainTextEdit*>(QStringLiteral("changes"));
        ASSERT_NE(changes, nullptr);
        // Three players with seven resources each make 21 changed amounts.
        EXPECT_EQ(changes->toPlainText().count(QStringLiteral(" -> ")), 21);
        EXPECT_EQ(changes->verticalScrollBar()->maximum(), 0) << "every line shows";
        EXPECT_EQ(changes->horizontalScrollBar()->maximum(), 0) << "every line shows whole";
        // boundedTo takes the smaller width and height, so equality means the dialog fits the
        // screen both ways.
        EXPECT_TRUE(frame_->screen()->availableGeometry().size().boundedTo(dialog.size()) == dialog.size());
        EXPECT_TRUE(dialog.isSizeGripEnabled());
    });
    EXPECT_FALSE(ReadSettings().contains("ReviewChanges")) << "a size the user did not choose is not kept";

    // Wider but lower than the fitted size, so neither measure can match by falling back to the
    // fit.
    const QSize chosen(fitted.width() + 40, fitted.height() - 30);
    Shown([&chosen](ReviewChangesDlg& dialog) { dialog.resize(chosen); });
    EXPECT_TRUE(ReadSettings().contains("ReviewChangesWidth=" + QByteArray::number(chosen.width()))) << ReadSettings().toStdString();
    EXPECT_EQ(Shown(), chosen);
    Stop();
    StartWithGame();
    // No amounts are typed in this run, so the size comes from the settings and not from the
    // lines.
    EXPECT_EQ(Shown(), chosen) << "in the next run too";
}

TEST_F(ReviewChangesSizeTest, ASizeBelowNothingInTheSettingsFileIsNotTaken)
{
    StartWithGame();
    ChangeManyAmounts();
    const QSize fitted = Shown();
    Stop();
    // Only the width is negative, yet the valid height of 200 must not be taken alone either.
    WriteSettings("[Windows]\nReviewChangesWidth=-300\nReviewChangesHeight=200\n");
    StartWithGame();
    // The fitted size depends on the lines, so the same changes are typed again before comparing.
    ChangeManyAmounts();
    EXPECT_EQ(Shown(), fitted);
}

} // namespace
} // namespace kesh::testing
