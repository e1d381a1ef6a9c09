/*
 * Opens Edit Any from the main window, works it with keys, mouse and tabs, and compares what it
 * shows with the records of the open game. One list serves both tabs, heroes first and named
 * castles second, and each line keeps its record's position in the game under Qt::UserRole. The
 * lines are sorted, so the tests go from a line to its record through that position. Editors open
 * while Edit Any is still up, which is why the steps are nested callbacks; WithDialog reports
 * whether the expected dialog came.
 */
#include <algorithm>
#include <set>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QTest>

#include "WindowFixture.h"
#include "app/editany/EditAnyDlg.h"
#include "castle/CastleDlg.h"
#include "dialogs/GameText.h"
#include "dialogs/Help.h"
#include "dialogs/HelpWindow.h"
#include "game/CastleType.h"
#include "hero/HeroDlg.h"
#include "support/Widgets.h"

namespace kesh::testing {
namespace {

// Searches the dialog's children at any depth, and both the object name and the type must fit.
// Without a match it adds a failure that gives the name, and returns null.
template <class T>
T* Part(QWidget& dialog, const char* name)
{
    T* child = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// In the order of the list, and including lines that the filter has hidden.
QStringList Lines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// An index into the game's Heroes() or Castles(), depending on the tab that is chosen.
std::size_t PositionOf(const QListWidgetItem* item)
{
    return static_cast<std::size_t>(item->data(Qt::UserRole).toULongLong());
}

// Compares each line with the one before it, ignoring case. Equal neighbours are allowed, and a
// list of one line or none counts as sorted.
bool Alphabetical(const QStringList& lines)
{
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i - 1].compare(lines[i], Qt::CaseInsensitive) > 0)
            return false;
    }
    return true;
}

class EditAnyTest : public WindowTest {
protected:
    // The act runs while the dialog is up. The result tells whether the dialog came at all,
    // without which the checks inside act would pass unrun.
    bool EditAny(const std::function<void(EditAnyDlg&)>& act)
    {
        return WithDialog<EditAnyDlg>([this] { Action("editAny")->trigger(); }, act);
    }

    // Chooses the line and presses "&Edit"; acts on the castle editor that opens.
    static bool EditLine(EditAnyDlg& dialog, int line, const std::function<void(CastleDlg&)>& act)
    {
        // The Castles tab has to be chosen beforehand: heroes use the same list and button, and
        // there a HeroDlg would open instead of the CastleDlg awaited here.
        auto* list = Part<QListWidget>(dialog, "list");
        list->setCurrentRow(line);
        return WithDialog<CastleDlg>([&] { QTest::mouseClick(Part<QPushButton>(dialog, "edit"), Qt::LeftButton); }, act);
    }
};

TEST_F(EditAnyTest, CtrlAOutsideATextFieldOpensItOnEveryHeroInAlphabeticalOrder)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    auto* castles = Child<QListWidget>("castleList");
    // In a text field Ctrl+A selects the text, so the focus is put on a list first.
    castles->setFocus();
    const bool shown = WithDialog<EditAnyDlg>(
        [&] { QTest::keyClick(castles, Qt::Key_A, Qt::ControlModifier); },
        [this](EditAnyDlg& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit Any Hero/Castle"));
            auto* tabs = Part<QTabBar>(dialog, "tabs");
            ASSERT_EQ(tabs->count(), 2);
            EXPECT_EQ(tabs->tabText(0), QStringLiteral("Heroes"));
            EXPECT_EQ(tabs->tabText(1), QStringLiteral("Castles"));
            EXPECT_EQ(tabs->currentIndex(), 0);
            EXPECT_EQ(Part<QLabel>(dialog, "leftHeading")->text(), QStringLiteral("Hero Name"));
            EXPECT_EQ(Part<QLabel>(dialog, "rightHeading")->text(), QStringLiteral("Player Color"));

            auto* list = Part<QListWidget>(dialog, "list");
            ASSERT_EQ(list->count(), static_cast<int>(game_->Heroes().size()));
            EXPECT_TRUE(Alphabetical(Lines(list)));
            // The count alone would not notice one hero listed twice and another left out. As many
            // different positions as there are heroes rules that out.
            std::set<std::size_t> positions;
            bool ownerless = false;
            for (int i = 0; i < list->count(); ++i) {
                const std::size_t position = PositionOf(list->item(i));
                // Has to stop the callback here, since the position is used as an index just
                // below.
                ASSERT_LT(position, game_->Heroes().size());
                positions.insert(position);
                const HeroRecord& hero = game_->Heroes()[position];
                EXPECT_EQ(list->item(i)->text(), GameText(TextOf(hero.Name)) + QLatin1Char('\t') + GameText(hero.Owner));
                ownerless = ownerless || hero.Owner.empty();
            }
            EXPECT_EQ(positions.size(), game_->Heroes().size()); // every hero once
            EXPECT_TRUE(ownerless);                              // the sample leaves heroes to no player

            // The list's accessible name follows the left heading, and so changes with the tab.
            EXPECT_EQ(AccessibleName(list), QStringLiteral("Hero Name"));
        });
    EXPECT_TRUE(shown);
}

TEST_F(EditAnyTest, CastlesTabListsNamedCastlesOnly)
{
    std::size_t unnamed = 0;
    // Done before the frame starts, because the frame reads the file when it opens the game.
    ChangeStored([&unnamed](GameData& game) {
        // One castle of a player loses its name as well: it is left out whoever owns it.
        unnamed = game.Players()[1].CastlePositions().front();
        game.Castles()[unnamed].Name.fill('\0');
    });
    StartWithGame();
    EditAny([&](EditAnyDlg& dialog) {
        Part<QTabBar>(dialog, "tabs")->setCurrentIndex(1);
        EXPECT_EQ(Part<QLabel>(dialog, "leftHeading")->text(), QStringLiteral("Castle Name"));
        EXPECT_EQ(Part<QLabel>(dialog, "rightHeading")->text(), QStringLiteral("Castle Type"));
        auto* list = Part<QListWidget>(dialog, "list");
        EXPECT_TRUE(Alphabetical(Lines(list)));
        QStringList expected;
        for (const CastleRecord& castle : game_->Castles()) {
            if (!TextOf(castle.Name).empty())
                expected << GameText(TextOf(castle.Name)) + QLatin1Char('\t') + GameText(std::string(CastleTypeName(castle.Type)));
        }
        // Makes sure that the game has unnamed castles; otherwise their absence from the list
        // would prove nothing.
        ASSERT_LT(expected.size(), static_cast<qsizetype>(game_->Castles().size()));
        QStringList shown = Lines(list);
        // Both sides are sorted the same way because only the contents are compared here. The
        // order in the list, which ignores case, has been checked above.
        std::sort(expected.begin(), expected.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, expected);
        for (int i = 0; i < list->count(); ++i)
            EXPECT_NE(PositionOf(list->item(i)), unnamed);

        EXPECT_EQ(AccessibleName(list), QStringLiteral("Castle Name"));
        // Going back to the first tab must fill the list with the heroes again.
        Part<QTabBar>(dialog, "tabs")->setCurrentIndex(0);
        EXPECT_EQ(list->count(), static_cast<int>(game_->Heroes().size()));
    });
}

TEST_F(EditAnyTest, EditingAHeroLineEditsThatHero)
{
    StartWithGame();
    EditAny([this](EditAnyDlg& dialog) {
        auto* list = Part<QListWidget>(dialog, "list");
        ASSERT_EQ(list->count(), static_cast<int>(game_->Heroes().size()));
        const int line = list->count() / 2;
        const std::size_t position = PositionOf(list->item(line));
        // If the two were equal, an editor opened by line number instead of by position would pass
        // unnoticed.
        ASSERT_NE(position, static_cast<std::size_t>(line));
        const QString name = GameText(TextOf(game_->Heroes()[position].Name));
        list->setCurrentRow(line);
        QString title;
        const bool shown = WithDialog<HeroDlg>([&] { QTest::mouseClick(Part<QPushButton>(dialog, "edit"), Qt::LeftButton); },
                                               [&title](HeroDlg& editor) { title = editor.windowTitle(); });
        ASSERT_TRUE(shown);
        // Just the end of the title is compared, which leaves open what stands before " Hero ".
        EXPECT_TRUE(title.endsWith(QStringLiteral(" Hero ") + name)) << title.toStdString();
        EXPECT_EQ(list->currentRow(), line); // the list is not filled again
    });
}

TEST_F(EditAnyTest, EnterInTheListEditsTheLineAndKeepsTheDialogOpen)
{
    StartWithGame();
    EditAny([this](EditAnyDlg& dialog) {
        auto* list = Part<QListWidget>(dialog, "list");
        const int line = 3;
        const QString name = GameText(TextOf(game_->Heroes()[PositionOf(list->item(line))].Name));
        list->setCurrentRow(line);
        list->setFocus();
        // Return is the main key and Enter the one on the keypad, and Qt reports them as different
        // keys.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QString title;
            const bool shown = WithDialog<HeroDlg>([&] { QTest::keyClick(list, key); },
                                                   [&title](HeroDlg& editor) { title = editor.windowTitle(); });
            ASSERT_TRUE(shown) << "Enter opened no hero editor";
            EXPECT_TRUE(title.endsWith(QStringLiteral(" Hero ") + name)) << title.toStdString();
            // In a QDialog an Enter that the list does not take presses the default button, which
            // could close the dialog.
            EXPECT_TRUE(dialog.isVisible()) << "Enter closed Edit Any";
        }
    });
}

// The line's own castle is edited, not the castle at that line number of the game's list; its
// line shows a new type at once; Cancel in Edit Any keeps what the editor did.
TEST_F(EditAnyTest, EditingALineEditsItsCastleAndShowsItsNewType)
{
    StartWithGame();
    std::size_t edited = 0;
    CastleType newType{};
    QString name;
    EditAny([&](EditAnyDlg& dialog) {
        Part<QTabBar>(dialog, "tabs")->setCurrentIndex(1);
        auto* list = Part<QListWidget>(dialog, "list");
        ASSERT_GE(list->count(), 3);
        const int line = list->count() / 2;
        edited = PositionOf(list->item(line));
        ASSERT_NE(edited, static_cast<std::size_t>(line));
        // The next type, with the last one wrapping round to 0, so that it differs from the
        // present type whichever castle is in the middle of the list.
        newType = static_cast<CastleType>((TypeNumber(game_->Castles()[edited].Type) + 1) % CastleTypeCount);
        name = GameText(TextOf(game_->Castles()[edited].Name));

        const bool shown = EditLine(dialog, line, [&](CastleDlg& editor) {
            EXPECT_EQ(editor.windowTitle(), QStringLiteral("Editing Castle - ") + name);
            editor.findChild<QComboBox*>(QStringLiteral("castleType"))->setCurrentIndex(TypeNumber(newType));
            editor.accept();
        });
        ASSERT_TRUE(shown);
        // Checked while Edit Any is still open, so the line must have changed without the dialog
        // being opened again.
        EXPECT_TRUE(Lines(list).contains(name + QLatin1Char('\t') + GameText(std::string(CastleTypeName(newType)))));
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_EQ(PositionOf(list->currentItem()), edited); // still the chosen line

        // A double-click edits the line clicked.
        QListWidgetItem* last = list->item(list->count() - 1);
        const QString lastName = GameText(TextOf(game_->Castles()[PositionOf(last)].Name));
        QString title;
        EXPECT_TRUE(WithDialog<CastleDlg>(
            [&] {
                // visualItemRect gives coordinates within the viewport, so the clicks are sent to
                // the viewport and not to the list itself.
                const QPoint at = list->visualItemRect(last).center();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            },
            [&title](CastleDlg& editor) { title = editor.windowTitle(); }));
        EXPECT_EQ(title, QStringLiteral("Editing Castle - ") + lastName);
        // Leaves Edit Any by Cancel, after which the castle must still have the type that its
        // editor accepted.
        dialog.reject();
    });
    EXPECT_EQ(game_->Castles()[edited].Type, newType);
    EXPECT_TRUE(Action("save")->isEnabled());
    Action("save")->trigger();
    // The new type reaches the file as well: after saving, its bytes are no longer those it
    // started with.
    EXPECT_NE(Disk(), original_);
}

// Both editors open over Edit Any, so that no window manager puts one behind it.
TEST_F(EditAnyTest, BothEditorsOpenOverEditAny)
{
    StartWithGame();
    const bool shown = EditAny([](EditAnyDlg& dialog) {
        // Noted while the editor is up and compared afterwards as an address.
        const QWidget* heroParent = nullptr;
        // Edit is pressed without choosing a line, so Edit Any must open with a hero's line
        // already current.
        EXPECT_TRUE(WithDialog<HeroDlg>([&] { QTest::mouseClick(Part<QPushButton>(dialog, "edit"), Qt::LeftButton); },
                                        [&heroParent](HeroDlg& editor) { heroParent = editor.parentWidget(); }));
        EXPECT_EQ(heroParent, &dialog);

        Part<QTabBar>(dialog, "tabs")->setCurrentIndex(1);
        const QWidget* castleParent = nullptr;
        EXPECT_TRUE(EditLine(dialog, 0, [&castleParent](CastleDlg& editor) { castleParent = editor.parentWidget(); }));
        EXPECT_EQ(castleParent, &dialog);
    });
    EXPECT_TRUE(shown);
}

// Help is a top-level window of its own, so it is looked for among the application's windows.
// Hidden ones are passed over, and with none visible the result is empty, which matches no topic.
QString ShownHelpTopic()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<HelpWindow*>(widget); window && window->isVisible())
            return window->Browser()->documentTitle();
    }
    return {};
}

TEST_F(EditAnyTest, HelpOpensTheTopicOfEachDialog)
{
    StartWithGame();
    EditAny([](EditAnyDlg& dialog) {
        Press(&dialog, QStringLiteral("&Help"));
        EXPECT_EQ(ShownHelpTopic(), QStringLiteral("Edit Any"));
        Part<QTabBar>(dialog, "tabs")->setCurrentIndex(1);
        // The castle editor is opened while help still shows "Edit Any", so its own Help button
        // has to change the topic.
        EditLine(dialog, 0, [](CastleDlg& editor) {
            Press(&editor, QStringLiteral("&Help"));
            EXPECT_EQ(ShownHelpTopic(), QStringLiteral("Castle Editor"));
        });
    });
    // The help window does not belong to the dialogs closed above, and left open it could be found
    // by a later test.
    CloseHelp();
}

TEST_F(EditAnyTest, WithoutAGameItListsNothingAndEditsNothing)
{
    // An empty name cancels the open dialog, so the frame comes up without a game.
    Start(QString());
    const bool shown = EditAny([](EditAnyDlg& dialog) {
        auto* list = Part<QListWidget>(dialog, "list");
        EXPECT_EQ(list->count(), 0);
        // With no line to edit, the button must do nothing on this tab and on the next.
        ExpectNoDialog([&] { QTest::mouseClick(Part<QPushButton>(dialog, "edit"), Qt::LeftButton); });
        Part<QTabBar>(dialog, "tabs")->setCurrentIndex(1);
        EXPECT_EQ(list->count(), 0);
        ExpectNoDialog([&] { QTest::mouseClick(Part<QPushButton>(dialog, "edit"), Qt::LeftButton); });
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Action("save")->isEnabled());
}

// Typing in the filter narrows either tab's lines to those that hold the text, whatever its case;
// Return there edits the first line left.
TEST_F(EditAnyTest, TheFilterNarrowsTheListAsYouType)
{
    StartWithGame();
    EditAny([this](EditAnyDlg& dialog) {
        auto* filter = Named<QLineEdit>(&dialog, QStringLiteral("Filter"));
        ASSERT_NE(filter, nullptr);
        auto* list = Part<QListWidget>(dialog, "list");
        // Collects the lines still visible. The filter hides lines and does not remove them, so
        // count() and the row numbers stay the same while it is in use.
        const auto shown = [list] {
            QStringList lines;
            for (int i = 0; i < list->count(); ++i) {
                if (!list->item(i)->isHidden())
                    lines << list->item(i)->text();
            }
            return lines;
        };
        const QString name = GameText(TextOf(game_->Heroes()[PositionOf(list->item(5))].Name));
        // Lower case on purpose, so that a match has to ignore case: a name such as "Lord Kilburn"
        // would be typed as "lor".
        const QString part = name.left(3).toLower();
        filter->setFocus();
        QTest::keyClicks(filter, part);
        const QStringList left = shown();
        // At least one line must go; a filter that did nothing would pass the checks below it only
        // by chance.
        EXPECT_LT(left.size(), list->count());
        EXPECT_TRUE(left.contains(list->item(5)->text()));
        for (const QString& line : left)
            EXPECT_TRUE(line.contains(part, Qt::CaseInsensitive)) << line.toStdString();

        QString title;
        ASSERT_TRUE(WithDialog<HeroDlg>([&] { QTest::keyClick(filter, Qt::Key_Return); },
                                        [&title](HeroDlg& editor) { title = editor.windowTitle(); }));
        // The part of the line before the tab is the name, which the title of the editor must end
        // with.
        EXPECT_TRUE(title.endsWith(QStringLiteral(" Hero ") + left.first().section(QLatin1Char('\t'), 0, 0))) << title.toStdString();
        EXPECT_TRUE(dialog.isVisible());

        filter->clear();
        // Typed on the Heroes tab and then checked on the Castles tab, so the filter must stay in
        // force when the tab changes.
        QTest::keyClicks(filter, QStringLiteral("NECROMANCER"));
        Part<QTabBar>(dialog, "tabs")->setCurrentIndex(1);
        // An empty result would let the loop below pass without checking a line.
        ASSERT_FALSE(shown().isEmpty()) << "the sample has a necromancer's castle";
        // The tab in front makes sure that the match is the castle's type and not a part of its
        // name.
        for (const QString& line : shown())
            EXPECT_TRUE(line.endsWith(QStringLiteral("\tNecromancer"))) << line.toStdString();
        filter->clear();
        EXPECT_EQ(shown().size(), list->count());
    });
}

// It opens showing many lines, each whole, rather than a handful.
TEST_F(EditAnyTest, OpensAtASizeThatShowsItsLists)
{
    StartWithGame();
    EditAny([](EditAnyDlg& dialog) {
        auto* list = Part<QListWidget>(dialog, "list");
        // With fewer lines the height would say nothing about how much of a long list can be seen.
        ASSERT_GT(list->count(), 16);
        // Measured in the height of a real row, so it holds for any font: rows of 20 pixels would
        // need 320.
        EXPECT_GE(list->viewport()->height(), 16 * list->sizeHintForRow(0));
        // The sample text is measured in the list's own font and stands for a long name beside a
        // long castle type.
        const int widest = list->fontMetrics().horizontalAdvance(QStringLiteral("nnnnnnnnnnnn Necromancer"));
        EXPECT_GE(list->viewport()->width(), widest);
    });
}

} // namespace
} // namespace kesh::testing
