#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "WindowFixture.h"
#include "app/window/PlayerForm.h"
#include "castle/CastleDlg.h"
#include "hero/HeroDlg.h"

namespace kesh::testing {
namespace {

using KeyboardTest = WindowTest;

// Return on a list's line or on a focused button of the player view opens the editor it names.
TEST_F(KeyboardTest, ReturnOnAListOrItsButtonOpensTheEditor)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    struct Case {
        const char* Control;
        bool Hero;
    };
    for (const Case& c : {Case{"heroList", true}, Case{"editHero", true}, Case{"castleList", false}, Case{"editCastle", false}}) {
        SCOPED_TRACE(c.Control);
        ASSERT_TRUE(Activate());
        auto* control = Child<QWidget>(c.Control);
        control->setFocus();
        const auto press = [control] { QTest::keyClick(control, Qt::Key_Return); };
        const bool opened = c.Hero ? WithDialog<HeroDlg>(press, [](HeroDlg&) {}) : WithDialog<CastleDlg>(press, [](CastleDlg&) {});
        EXPECT_TRUE(opened);
    }
}

// The M buttons say what their next press sets, and Return presses them.
TEST_F(KeyboardTest, MaxButtonsSayWhatTheySetAndReturnPressesThem)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    const struct {
        const char* Button;
        const char* Name;
    } names[] = {{"goldMax", "Gold"}, {"woodMax", "Wood"}, {"mercuryMax", "Mercury"}, {"oreMax", "Ore"},
                 {"sulfurMax", "Sulfur"}, {"crystalMax", "Crystal"}, {"gemsMax", "Gems"}};
    for (const auto& [button, name] : names) {
        const QString expected = QStringLiteral("Set %1 to its maximum").arg(QLatin1String(name));
        EXPECT_EQ(Child<QPushButton>(button)->accessibleName(), expected);
        EXPECT_EQ(Child<QPushButton>(button)->toolTip(), expected);
    }

    auto* gold = Child<QPushButton>("goldMax");
    gold->setFocus();
    QTest::keyClick(gold, Qt::Key_Return);
    EXPECT_EQ(Field(Resource::Gold)->text(), QString::number(user_->Editor.MaxResource));
    EXPECT_EQ(gold->toolTip(), QStringLiteral("Set Gold to its minimum"));
    EXPECT_EQ(gold->accessibleName(), QStringLiteral("Set Gold to its minimum"));
    QTest::keyClick(gold, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Field(Resource::Gold)->text(), QString::number(user_->Editor.MinResource));
    EXPECT_EQ(gold->toolTip(), QStringLiteral("Set Gold to its maximum"));
}

// The form's mnemonics win over the menu bar's, so a menu that shares a letter with a field
// could never be opened by its key: every letter names one control or one menu.
TEST_F(KeyboardTest, NoMnemonicOfTheFormOrTheMenusIsUsedTwice)
{
    StartWithGame();
    QMap<QString, QStringList> owners; // letter -> texts that use it
    const auto add = [&owners](const QString& text) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        if (!mnemonic.isEmpty())
            owners[mnemonic.toString()] << text;
    };
    // The labels that name a control; the others show the game's own texts.
    for (const QLabel* label : frame_->form()->findChildren<QLabel*>()) {
        if (label->buddy() != nullptr)
            add(label->text());
    }
    for (const QAbstractButton* button : frame_->form()->findChildren<QAbstractButton*>())
        add(button->text());
    for (const QAction* menu : frame_->menuBar()->actions())
        add(menu->text());
    ASSERT_GE(owners.size(), 15); // the form's ten and the five menus'
    for (auto letter = owners.cbegin(); letter != owners.cend(); ++letter)
        EXPECT_EQ(letter.value().size(), 1) << letter.key().toStdString() << ": " << letter.value().join(QStringLiteral(", ")).toStdString();
}

} // namespace
} // namespace kesh::testing
