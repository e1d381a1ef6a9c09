// Copy Attributes and Paste Attributes in the player view's hero list, the overview and Edit Any.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "WindowFixture.h"
#include "app/EditAnyDlg.h"
#include "app/HeroClipboard.h"
#include "app/OverviewWindow.h"
#include "app/PasteAttributesDlg.h"
#include "dialogs/MessageBox.h"
#include "game/Artifact.h"
#include "overview/HeroJson.h"

namespace kesh::testing {
namespace {

// Drives Copy and Paste Attributes with real key presses and the system clipboard, so a test has
// to bring the window to the front with Activate() before it sends keys to the list. A line here
// is a row of the hero list of the first player, not an index into the game's heroes.
class PasteAttributesTest : public WindowTest {
protected:
    // Turns a list line into an index into Heroes() through the first player's hero positions.
    // at() throws when the line is beyond that list.
    std::size_t HeroAt(std::size_t line) const { return game_->Players()[0].HeroPositions().at(line); }
    // Gives the live record, not a copy: a test prepares the source hero through it and sees what
    // a paste wrote.
    HeroRecord& Hero(std::size_t line) const { return game_->Heroes()[HeroAt(line)]; }
    QListWidget* Heroes() const { return Child<QListWidget>("heroList"); }

    // The row and the focus are set before the key goes out, because the command works on the hero
    // of the current row.
    void Keys(int line, Qt::Key key) const
    {
        Heroes()->setCurrentRow(line);
        Heroes()->setFocus();
        QTest::keyClick(Heroes(), key, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Pastes onto the hero on the line with only the named parts checked, and OK.
    void PasteOnto(int line, const QStringList& parts)
    {
        // The first function opens the dialog and the second works it while it is open. The title
        // is stored from there, so that the caller can check it after the dialog has closed.
        const bool shown = WithDialog<PasteAttributesDlg>([this, line] { Keys(line, Qt::Key_V); },
                                                          [this, line, &parts](PasteAttributesDlg& dialog) {
            title_ = dialog.windowTitle();
            // Boxes that are not named are unchecked as well, so the result does not depend on how
            // the dialog sets them when it opens.
            for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
                box->setChecked(parts.contains(box->objectName()));
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        });
        EXPECT_TRUE(shown);
    }

    QString title_;
};

TEST_F(PasteAttributesTest, CopyOneHeroAndPasteTwoPartsOntoAnother)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    ASSERT_GE(Heroes()->count(), 2);
    HeroRecord& source = Hero(0);
    // The source gets values of its own both in the parts to be pasted and in Attack and
    // Experience, which are not. A paste that took too much would show in those two.
    source.Spells.fill(0);
    source.Spells[3] = 1;
    source.ArmyTypes = {5, 6, EmptySlot, EmptySlot, EmptySlot};
    source.ArmyCounts = {44, 3, 0, 0, 0};
    source.Attack = 50;
    source.Experience = 9999;
    // A copy, since a reference would change together with the paste and the checks below would
    // compare the hero with itself.
    const HeroRecord before = Hero(1);

    Keys(0, Qt::Key_C);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(QLatin1String(HeroMimeType)));
    // The copy also leaves readable JSON as plain text, where the first army count is the 44 set
    // above.
    EXPECT_EQ(Json::parse(data->text().toStdString())["ArmyCounts"][0], 44);

    PasteOnto(1, {QStringLiteral("spells"), QStringLiteral("army")});

    const HeroRecord& target = Hero(1);
    EXPECT_EQ(title_, QStringLiteral("Paste Attributes onto %1").arg(QString::fromStdString(TextOf(before.Name))));
    EXPECT_EQ(target.Spells, source.Spells);
    EXPECT_EQ(target.ArmyTypes, source.ArmyTypes);
    EXPECT_EQ(target.ArmyCounts, source.ArmyCounts);
    EXPECT_EQ(target.Attack, before.Attack);
    EXPECT_EQ(target.Experience, before.Experience);
    EXPECT_EQ(TextOf(target.Name), TextOf(before.Name));
    EXPECT_TRUE(game_->Dirty());
}

TEST_F(PasteAttributesTest, AnExpansionArtifactIsLeftOutOfAStandardGameAndNamed)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    HeroRecord copied = Hero(0);
    // All slots are emptied first, so that the two artifacts set next are the whole content of the
    // paste.
    copied.Artifacts.fill(NoArtifact);
    copied.Artifacts[0] = 23; // Dragon Sword of Dominion
    copied.Artifacts[1] = 88; // Breastplate of Anduran, expansion only
    // As another copy of Kesh, running on an expansion game, leaves it: text only.
    QGuiApplication::clipboard()->setText(QString::fromStdString(CopiedHeroText(copied, FileKind::ExpansionGame)));
    MessageBox::clearHistory();
    // The answer is queued before the paste because the message comes up while PasteOnto is still
    // running.
    MessageBox::setNextAnswer(QMessageBox::Ok);

    PasteOnto(1, {QStringLiteral("artifacts")});

    EXPECT_EQ(Hero(1).Artifacts[0], 23);
    // The artifact that does not fit leaves its slot empty, while the 23 in slot 0 still arrives:
    // one unfit item does not stop the rest of the paste.
    EXPECT_EQ(Hero(1).Artifacts[1], NoArtifact);
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first().text,
              QStringLiteral("This kind of game does not have these artifacts, so they were left out: "
                             "Breastplate of Anduran."));
}

TEST_F(PasteAttributesTest, TextThatIsNoHeroIsRefusedWithoutADialog)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
    MessageBox::clearHistory();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    const HeroRecord before = Hero(1);

    // The refusal comes as a message box, found in the history below, and the paste dialog never
    // opens.
    ExpectNoDialog([this] { Keys(1, Qt::Key_V); });

    // Compares the whole record, so a change to any compared field of the hero would be noticed.
    EXPECT_EQ(Hero(1), before);
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_TRUE(MessageBox::history().first().text.startsWith(QStringLiteral("The clipboard does not hold")));
}

TEST_F(PasteAttributesTest, TheOverviewAndEditAnyOfferBothInTheirContextMenus)
{
    StartWithGame();
    Action("overview")->trigger();
    auto* overview = frame_->findChild<OverviewWindow*>(QStringLiteral("overview"));
    ASSERT_NE(overview, nullptr);
    QTableView* table = overview->Table(OverviewTable::Heroes);
    // With this policy Qt builds the context menu from the widget's own actions, so checking
    // actions() checks the menu, its order included.
    EXPECT_EQ(table->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList texts;
    for (QAction* action : table->actions())
        texts << action->text() + QLatin1Char(' ') + action->shortcut().toString();
    EXPECT_EQ(texts, QStringList({QStringLiteral("Copy Attributes Ctrl+Shift+C"),
                                  QStringLiteral("Paste Attributes... Ctrl+Shift+V")}));

    // Copy in the overview takes the hero of the current row.
    table->setCurrentIndex(table->model()->index(0, 0));
    // The window itself translates the row into a position in Heroes(), so the test need not know
    // how the table is sorted.
    const std::size_t position = *overview->CurrentHero();
    table->findChild<QAction*>(QStringLiteral("copyAttributes"))->trigger();
    EXPECT_EQ(Json::parse(QGuiApplication::clipboard()->text().toStdString())["Index"], game_->Heroes()[position].Index);

    // The clipboard still holds the hero copied from the overview when this dialog opens.
    EXPECT_TRUE(WithDialog<EditAnyDlg>([this] { Action("editAny")->trigger(); }, [](EditAnyDlg& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("list"));
        EXPECT_EQ(list->contextMenuPolicy(), Qt::ActionsContextMenu);
        EXPECT_EQ(list->actions().size(), 2);
        EXPECT_TRUE(list->findChild<QAction*>(QStringLiteral("pasteAttributes"))->isEnabled());
    }));
}

} // namespace
} // namespace kesh::testing
