// Copy Attributes and Paste Attributes in the player view's hero list and Edit Any's.

#include <functional>
#include <ostream>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QClipboard>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "SampleGame.h"
#include "WindowFixture.h"
#include "app/clipboard/HeroClipboard.h"
#include "app/clipboard/PasteAttributesDlg.h"
#include "app/editany/EditAnyDlg.h"
#include "app/window/View.h"
#include "dialogs/MessageBox.h"
#include "game/Artifact.h"
#include "overview/HeroJson.h"

namespace kesh::testing {
namespace {

using Values = std::vector<long long>;

// Flattens its arguments, left to right, into one list of long long, so that parts made of
// different field types can be compared with a single vector comparison. Of(h.ArmyTypes,
// h.ArmyCounts) gives the types followed by the counts.
template <class... Fields>
Values Of(const Fields&... fields)
{
    Values values;
    const auto add = [&values](const auto& field) {
        // Decided at compile time for each field type: a field with begin() adds its elements one
        // by one, and any other adds itself. The branch not taken is discarded, so a plain number
        // is never iterated and an array is never cast.
        if constexpr (requires { field.begin(); }) {
            for (const auto value : field)
                values.push_back(static_cast<long long>(value));
        } else {
            values.push_back(static_cast<long long>(field));
        }
    };
    (add(fields), ...);
    return values;
}

// A part's check box, and the fields it carries.
struct PartCase {
    // Must equal the box's accessible name in the dialog, since PasteBy matches on it. Without its
    // spaces it also becomes the test's name.
    const char* Box;
    // Reads the part's fields from a hero. Equal results for two heroes mean that the part is the
    // same in both, whatever their other fields hold.
    std::function<Values(const HeroRecord&)> Fields;
};

// One row for each check box of the dialog. PasteBy compares the two counts, so a part added to
// the dialog needs a row here as well.
const std::vector<PartCase> Parts = {
    {"Primary Skills", [](const HeroRecord& h) { return Of(h.Attack, h.Defense, h.SpellPower, h.Knowledge); }},
    {"Points and Experience", [](const HeroRecord& h) { return Of(h.SpellPoints, h.SeaMovement, h.LandMovement, h.Experience); }},
    {"Secondary Skills", [](const HeroRecord& h) { return Of(h.SkillLevels); }},
    {"Spells", [](const HeroRecord& h) { return Of(h.Spells); }},
    {"Artifacts", [](const HeroRecord& h) { return Of(h.Artifacts); }},
    {"Army", [](const HeroRecord& h) { return Of(h.ArmyTypes, h.ArmyCounts); }},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, and so shows the
// box's name in place of the struct's bytes.
void PrintTo(const PartCase& part, std::ostream* out)
{
    *out << part.Box;
}

QString Name(const HeroRecord& hero)
{
    return QString::fromLatin1(TextOf(hero.Name));
}

// The clipboard owns the returned data and may replace it at the next copy, so it is fetched again
// for each use and not kept.
const QMimeData* Clipboard()
{
    return QGuiApplication::clipboard()->mimeData();
}

// Stores two contrasting heroes in the game before a frame exists. A test then starts the frame,
// copies from one line and pastes onto another, and afterwards checks the records, title_ and
// source_.
class PasteAttributesTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The clipboard belongs to the application and outlives a test's window, so a hero copied
        // by an earlier test would still be there to paste.
        QGuiApplication::clipboard()->clear();
        // The first two heroes of player 1 differ in every part; their artifacts give no bonus,
        // so each part stays apart from the others.
        ChangeStored([](GameData& game) {
            const std::vector<std::size_t> heroes = game.Players()[0].HeroPositions();
            ASSERT_GE(heroes.size(), 2u);
            HeroRecord& source = game.Heroes()[heroes[0]];
            // The four values also differ from one another, so a paste that swapped two fields
            // would show as well as one that missed a field.
            source.Attack = 40, source.Defense = 30, source.SpellPower = 20, source.Knowledge = 10;
            source.SpellPoints = 77, source.SeaMovement = 1000, source.LandMovement = 1500, source.Experience = 12345;
            // Clearing first removes what the sample game gave the hero. The source then has
            // levels at 0 and 5 and the target at 2, so a paste that merged the two instead of
            // replacing would be noticed.
            source.SkillLevels.fill(0);
            source.SkillLevels[0] = 3;
            source.SkillLevels[5] = 2;
            source.Spells.fill(0);
            source.Spells[3] = 1;
            source.Artifacts.fill(NoArtifact);
            source.Artifacts[0] = 7;  // Golden Goose
            source.Artifacts[1] = 12; // Medal Of Valor
            // Types and counts are kept in step: a slot with EmptySlot has the count 0.
            source.ArmyTypes = {5, 6, EmptySlot, EmptySlot, EmptySlot};
            source.ArmyCounts = {44, 3, 0, 0, 0};
            HeroRecord& target = game.Heroes()[heroes[1]];
            target.Attack = 1, target.Defense = 2, target.SpellPower = 3, target.Knowledge = 4;
            target.SpellPoints = 5, target.SeaMovement = 600, target.LandMovement = 700, target.Experience = 100;
            target.SkillLevels.fill(0);
            target.SkillLevels[2] = 1;
            target.Spells.fill(0);
            target.Spells[10] = 1;
            target.Artifacts.fill(NoArtifact);
            target.ArmyTypes = {10, EmptySlot, EmptySlot, EmptySlot, EmptySlot};
            target.ArmyCounts = {7, 0, 0, 0, 0};
        });
    }

    // The line is a row of the hero list, taken to be in the order of HeroPositions(). at() throws
    // for a row past the player's heroes.
    std::size_t HeroAt(std::size_t line) const { return game_->Players()[0].HeroPositions().at(line); }
    // Refers to the live record, which a paste or an undo changes. A test that needs the earlier
    // state copies it into a HeroRecord first.
    HeroRecord& Hero(std::size_t line) const { return game_->Heroes()[HeroAt(line)]; }
    QListWidget* Heroes() const { return Child<QListWidget>("heroList"); }

    // Ctrl+Shift+key on the line of the player view's hero list.
    void Keys(int line, Qt::Key key) const
    {
        Heroes()->setCurrentRow(line);
        // The keys work as shortcuts, which need the focus in an active window, so the tests call
        // Activate() before they come here.
        Heroes()->setFocus();
        QTest::keyClick(Heroes(), key, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Pastes onto the hero on the line with only the named parts checked, and OK.
    void PasteOnto(int line, const QStringList& parts)
    {
        PasteBy([this, line] { Keys(line, Qt::Key_V); }, parts);
    }

    // Runs open, which has to bring up the paste dialog, and works on it while it is up: notes its
    // title and source line, checks just the named parts and presses OK. Taking the opening step
    // as a function lets Edit Any's list use it too.
    void PasteBy(const std::function<void()>& open, const QStringList& parts)
    {
        const bool shown = WithDialog<PasteAttributesDlg>(open, [this, &parts](PasteAttributesDlg& dialog) {
            title_ = dialog.windowTitle();
            const auto* source = dialog.findChild<QLabel*>(QStringLiteral("source"));
            // Without the label source_ becomes empty, so the caller's comparison fails instead of
            // a null pointer being used.
            source_ = source != nullptr ? source->text() : QString();
            const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
            EXPECT_EQ(boxes.size(), static_cast<qsizetype>(Parts.size()));
            for (QCheckBox* box : boxes) {
                // Has to come before the next line, which overwrites the state that the dialog
                // opened with.
                EXPECT_TRUE(box->isChecked()) << "every part starts chosen";
                // A name that matches no box checks nothing, and with no box checked OK is
                // disabled, so callers name at least one part exactly as in Parts.
                box->setChecked(parts.contains(AccessibleName(box)));
            }
            Press(&dialog, QStringLiteral("OK"));
        });
        // If the keys opened nothing, the checks above would not have run and title_ and source_
        // would still hold their former values.
        EXPECT_TRUE(shown);
    }

    // Kept here so that a test can check it after PasteBy has returned and the dialog is finished
    // with.
    QString title_;
    // The dialog's line naming the hero the attributes come from.
    QString source_;
};

class PastePartTest : public PasteAttributesTest, public ::testing::WithParamInterface<PartCase> {};

// Runs once for each row of Parts, with that row's box alone checked.
TEST_P(PastePartTest, CarriesThatPartAloneAndUndoTakesItBack)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    const HeroRecord source = Hero(0);
    // A copy, since Hero(1) is the record that the paste is about to change.
    const HeroRecord before = Hero(1);
    Keys(0, Qt::Key_C);
    ASSERT_TRUE(Clipboard()->hasFormat(QLatin1String(HeroMimeType)));
    EXPECT_EQ(StatusText(), QStringLiteral("Copied the attributes of %1 to the clipboard.").arg(Name(source)));

    PasteOnto(1, {QLatin1String(GetParam().Box)});

    EXPECT_EQ(title_, QStringLiteral("Paste Attributes onto %1").arg(Name(before)));
    EXPECT_EQ(source_, QStringLiteral("Attributes copied from %1:").arg(Name(source)));
    // Goes through the other parts as well as the pasted one. With "Army" pasted, the target's
    // counts must go from {7, 0, ...} to {44, 3, ...}, while its Attack must stay 1 and not become
    // 40.
    for (const PartCase& part : Parts) {
        SCOPED_TRACE(part.Box);
        // The two Box values are compared as pointers, not as text. The parameter is a copy of a
        // row of Parts and keeps that row's pointer, so exactly the row under test matches.
        EXPECT_EQ(part.Fields(Hero(1)), part.Fields(part.Box == GetParam().Box ? source : before));
    }
    // The name belongs to no part, so it must stay even though the rest of a hero can be replaced.
    EXPECT_EQ(TextOf(Hero(1).Name), TextOf(before.Name));
    EXPECT_EQ(Hero(0), source);
    EXPECT_TRUE(Action("save")->isEnabled());

    EXPECT_EQ(Action("undo")->text(), QStringLiteral("&Undo Paste Attributes onto %1").arg(Name(before)));
    Action("undo")->trigger();
    EXPECT_EQ(Hero(1), before);
    // Undo brings the game back to what is stored, so there is nothing left to save.
    EXPECT_FALSE(Action("save")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Parts, PastePartTest, ::testing::ValuesIn(Parts), [](const auto& info) {
    // A GoogleTest name may not contain spaces, so "Primary Skills" becomes "PrimarySkills".
    std::string name = info.param.Box;
    std::erase(name, ' ');
    return name;
});

TEST_F(PasteAttributesTest, EveryPartAtOnceIsOneStep)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    const HeroRecord source = Hero(0);
    const HeroRecord before = Hero(1);
    Keys(0, Qt::Key_C);

    QStringList all;
    for (const PartCase& part : Parts)
        all << QLatin1String(part.Box);
    PasteOnto(1, all);

    for (const PartCase& part : Parts)
        EXPECT_EQ(part.Fields(Hero(1)), part.Fields(source)) << part.Box;
    Action("undo")->trigger();
    EXPECT_EQ(Hero(1), before);
    // One undo used up the history. Had each part been a step of its own, the first undo would
    // have left others to take back.
    EXPECT_FALSE(Action("undo")->isEnabled());
}

TEST_F(PasteAttributesTest, CancelOrNoPartChosenChangesNothing)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    const HeroRecord before = Hero(1);
    Keys(0, Qt::Key_C);

    // Handles the dialog itself because PasteBy ends with OK, and this test needs to end with
    // Cancel.
    EXPECT_TRUE(WithDialog<PasteAttributesDlg>([this] { Keys(1, Qt::Key_V); }, [](PasteAttributesDlg& dialog) {
        QPushButton* ok = ButtonOf(&dialog, QStringLiteral("OK"));
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            box->setChecked(false);
        EXPECT_FALSE(ok->isEnabled());
        // OK is made available again before Cancel is pressed, so it is Cancel that prevents the
        // paste and not a disabled OK.
        Named<QCheckBox>(&dialog, QStringLiteral("Spells"))->setChecked(true);
        EXPECT_TRUE(ok->isEnabled());
        Press(&dialog, QStringLiteral("Cancel"));
    }));

    EXPECT_EQ(Hero(1), before);
    // Also shows that a cancelled paste leaves no empty step in the history.
    EXPECT_FALSE(Action("undo")->isEnabled());
    EXPECT_FALSE(Action("save")->isEnabled());
}

TEST_F(PasteAttributesTest, ASkillItsArtifactsCarryPastTheEditorsRangeIsPastedAsCarried)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    // A local copy: the game's own hero stays as it was, and the changed one reaches the paste
    // through the clipboard's text alone.
    HeroRecord copied = Hero(0);
    copied.Attack = 139;       // 127 typed, 12 from the sword
    copied.Artifacts[2] = 1;   // Ultimate Sword of Dominion
    QGuiApplication::clipboard()->setText(QString::fromStdString(CopiedHeroText(copied, game_->Kind())));

    // The two parts go together, so the 12 points that come from the sword arrive along with the
    // sword.
    PasteOnto(1, {QStringLiteral("Primary Skills"), QStringLiteral("Artifacts")});

    // Neither cut to the 127 that can be typed nor raised to 151 by adding the sword's 12 a second
    // time.
    EXPECT_EQ(Hero(1).Attack, 139);
    EXPECT_EQ(Hero(1).Artifacts, copied.Artifacts);
}

// The name the clipboard's text gives the copied hero, as the paste dialog shows it: any text may
// be on the clipboard, so a name may be missing or far longer than a hero's.
struct SourceNameCase {
    const char* Name;
    // Alters the JSON of a hero copied in the normal way, before it goes onto the clipboard.
    std::function<void(Json&)> Change;
    QString Shown;
};

void PrintTo(const SourceNameCase& c, std::ostream* out)
{
    *out << c.Name;
}

// A missing name and one that is a number give the same general line, and 5000 letters are cut to
// 40 and an ellipsis. The accented name is UTF-8 in the JSON, where its é takes two bytes, and
// must come out as one character.
const std::vector<SourceNameCase> SourceNames = {
    {"Named", [](Json& json) { json["Name"] = "Ménestrel"; }, QStringLiteral("Attributes copied from M\u00e9nestrel:")},
    {"Unnamed", [](Json& json) { json.erase("Name"); }, QStringLiteral("Attributes of the copied hero:")},
    {"NameNotText", [](Json& json) { json["Name"] = 42; }, QStringLiteral("Attributes of the copied hero:")},
    {"LongerThanAnyHero", [](Json& json) { json["Name"] = std::string(5000, 'x'); },
     QStringLiteral("Attributes copied from %1\u2026:").arg(QString(40, QLatin1Char('x')))},
};

class PasteSourceNameTest : public PasteAttributesTest, public ::testing::WithParamInterface<SourceNameCase> {};

TEST_P(PasteSourceNameTest, TheDialogNamesTheCopiedHero)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    // Starting from the text of a real copy keeps the rest of the hero valid, so that the name is
    // the one thing that varies between the cases.
    Json copied = Json::parse(CopiedHeroText(Hero(0), game_->Kind()));
    GetParam().Change(copied);
    QGuiApplication::clipboard()->setText(QString::fromStdString(copied.dump()));

    PasteOnto(1, {QStringLiteral("Spells")});

    EXPECT_EQ(source_, GetParam().Shown);
    // A name that cannot be shown does not stop the paste: the attributes still arrive.
    EXPECT_EQ(Hero(1).Spells, Hero(0).Spells);
}

INSTANTIATE_TEST_SUITE_P(Names, PasteSourceNameTest, ::testing::ValuesIn(SourceNames),
                         [](const auto& info) { return std::string(info.param.Name); });

// A hero copied in a game of one kind and pasted in a game of another, as two copies of Kesh
// side by side, or one after opening the other game.
struct KindPair {
    // KindFromName derives the kind of game from this file name, and Write creates the file under
    // it. Source and Target lie in the same folder, so they must differ.
    const char* Source;
    const char* Target;
    // The expansion artifact that the target's kind lacks, if it does.
    bool LeftOut;
};

void PrintTo(const KindPair& pair, std::ostream* out)
{
    *out << pair.Source << " to " << pair.Target;
}

class PasteBetweenKindsTest : public PasteAttributesTest, public ::testing::WithParamInterface<KindPair> {
protected:
    // Makes a sample game of the kind that the name stands for, applies the change through a
    // GameData of its own and writes it back. It has to run before the frame opens the file.
    QString Write(const char* name, const std::function<void(GameData&)>& change) const
    {
        const QString path = folder_.filePath(QLatin1String(name));
        sample::WriteBytes(path.toStdString(), sample::MakeSampleGame(KindFromName(name)));
        GameData edit;
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros need a function that returns
        // void.
        EXPECT_TRUE(edit.OpenPath(path.toStdString()));
        change(edit);
        EXPECT_EQ(edit.WriteAll().What(), Result::Outcome::Done);
        return path;
    }
};

TEST_P(PasteBetweenKindsTest, AnArtifactTheTargetKindLacksIsLeftOutAndNamed)
{
    const QString source = Write(GetParam().Source, [](GameData& game) {
        HeroRecord& hero = game.Heroes()[game.Players()[0].HeroPositions().front()];
        // Leaves just the two artifacts set below, so the message can have no other artifact to
        // name.
        hero.Artifacts.fill(NoArtifact);
        hero.Artifacts[0] = 23; // Dragon Sword of Dominion, in every kind
        hero.Artifacts[1] = 88; // Breastplate of Anduran, expansion only
    });
    const QString target = Write(GetParam().Target, [](GameData&) {});
    Start(source);
    ASSERT_TRUE(Activate());
    Keys(0, Qt::Key_C);

    // The same frame moves on to the second game, and the hero copied from the first stays on the
    // clipboard.
    frame_->view()->OpenFile(target);
    ASSERT_EQ(game_->Kind(), KindFromName(GetParam().Target));
    MessageBox::clearHistory();
    // The answer is set before the paste, since the message comes up in the course of it.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    PasteOnto(1, {QStringLiteral("Artifacts")});

    EXPECT_EQ(Hero(1).Artifacts[0], 23);
    // The artifact that does not fit leaves its slot empty and is named to the user, while the one
    // in slot 0 is pasted in either case.
    if (GetParam().LeftOut) {
        EXPECT_EQ(Hero(1).Artifacts[1], NoArtifact);
        ASSERT_EQ(MessageBox::history().size(), 1);
        EXPECT_EQ(MessageBox::history().first().text,
                  QStringLiteral("This kind of game does not have these artifacts, so they were left out: Breastplate of Anduran."));
    } else {
        EXPECT_EQ(Hero(1).Artifacts[1], 88);
        EXPECT_TRUE(MessageBox::history().isEmpty());
    }
    EXPECT_TRUE(Action("save")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Kinds, PasteBetweenKindsTest,
                         ::testing::Values(KindPair{"A.GX1", "B.GM1", true}, KindPair{"A.GXC", "B.GMC", true},
                                           KindPair{"A.GM1", "B.GX1", false}, KindPair{"A.GMC", "B.GXC", false}),
                         [](const auto& info) {
                             // Drops the "A." and "B." in front, so the first pair is named
                             // GX1_to_GM1.
                             return std::string(info.param.Source).substr(2) + "_to_" + std::string(info.param.Target).substr(2);
                         });

TEST_F(PasteAttributesTest, JsonTextFromAnotherProgramPastes)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    HeroRecord dumped = Hero(0);
    // Differs from the army that the stored hero has, {5, 6, ...}, so these types can have come
    // only from the text.
    dumped.ArmyTypes = {20, 21, 22, EmptySlot, EmptySlot};
    dumped.ArmyCounts = {1, 2, 3, 0, 0};
    // The dump form as a script or another program leaves it: text only, without the game's kind.
    QGuiApplication::clipboard()->setText(QString::fromStdString(HeroToJson(dumped, FileKind::StandardGame).dump(2)));

    PasteOnto(1, {QStringLiteral("Army")});

    EXPECT_EQ(Hero(1).ArmyTypes, dumped.ArmyTypes);
    EXPECT_EQ(Hero(1).ArmyCounts, dumped.ArmyCounts);
}

struct BadClipboard {
    const char* Name;
    // A function, so that the clipboard is filled while the test runs and not when the table of
    // cases is built.
    std::function<void()> Fill;
    const char* Message;
};

void PrintTo(const BadClipboard& clipboard, std::ostream* out)
{
    *out << clipboard.Name;
}

class BadClipboardTest : public PasteAttributesTest, public ::testing::WithParamInterface<BadClipboard> {};

// The reason must come as a warning in place of the paste dialog, with the hero, the history and
// the saved state left as they were.
TEST_P(BadClipboardTest, SaysWhyWithoutADialogAndChangesNothing)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    GetParam().Fill();
    MessageBox::clearHistory();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    const HeroRecord before = Hero(1);

    ExpectNoDialog([this] { Keys(1, Qt::Key_V); });

    EXPECT_EQ(Hero(1), before);
    EXPECT_FALSE(Action("undo")->isEnabled());
    EXPECT_FALSE(Action("save")->isEnabled());
    // ASSERT, because first() must not be called on an empty history.
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first().icon, QMessageBox::Warning);
    EXPECT_EQ(MessageBox::history().first().text, QLatin1String(GetParam().Message));
}

void SetText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

// Turns a zero-initialised hero into JSON and then sets one key, replacing it or adding it. The
// value bypasses the record, so it can be one that its field would not hold, such as 300 for
// Attack.
std::string DumpWith(const char* key, long long value)
{
    HeroRecord hero{};
    Json json = HeroToJson(hero, FileKind::StandardGame);
    json[key] = value;
    return json.dump();
}

// The two Attack rows meet different limits: 300 is already past the 255 of the first check, while
// 128 passes that one and fails at the 127 of the second. The message names the limit that was
// broken.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadClipboardTest,
    ::testing::Values(
        BadClipboard{"Empty", [] { QGuiApplication::clipboard()->clear(); },
                     "The clipboard holds no hero's attributes. Copy a hero's attributes first."},
        BadClipboard{"PlainText", [] { SetText(QStringLiteral("Pikeman x 10")); },
                     "The clipboard does not hold a hero's attributes that can be pasted: the text is not a hero's attributes in JSON."},
        BadClipboard{"OtherJson", [] { SetText(QStringLiteral("{\"Name\": \"Lord Kilburn\"}")); },
                     "The clipboard does not hold a hero's attributes that can be pasted: the hero has no SpellPoints."},
        BadClipboard{"OutOfRange", [] { SetText(QString::fromStdString(DumpWith("Attack", 300))); },
                     "The clipboard does not hold a hero's attributes that can be pasted: Attack must be a whole number from 0 to 255."},
        BadClipboard{"PastTheEditorsRange", [] { SetText(QString::fromStdString(DumpWith("Attack", 128))); },
                     "The clipboard does not hold a hero's attributes that can be pasted: Attack must be a whole number from 0 to 127."},
        BadClipboard{"UnknownKind", [] { SetText(QString::fromStdString(DumpWith("Kind", 7))); },
                     "The clipboard does not hold a hero's attributes that can be pasted: Kind must be a whole number from 0 to 3."}),
    [](const auto& info) { return std::string(info.param.Name); });

// Joins each action's text and shortcut with a space and skips separators. toString() gives the
// portable form of the keys, so the expected text does not depend on the platform.
QStringList TextsAndKeys(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions) {
        if (!action->isSeparator())
            texts << action->text() + QLatin1Char(' ') + action->shortcut().toString();
    }
    return texts;
}

TEST_F(PasteAttributesTest, ThePlayerViewOffersBothInItsListsContextMenuAndTheEditMenu)
{
    StartWithGame();
    const QStringList both = {QStringLiteral("Copy Attributes Ctrl+Shift+C"), QStringLiteral("Paste Attributes... Ctrl+Shift+V")};
    // With this policy Qt builds the context menu from the list's own actions, so checking those
    // checks the menu without opening it.
    EXPECT_EQ(Heroes()->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(TextsAndKeys(Heroes()->actions()), both);
    QMenu* edit = nullptr;
    for (QAction* menu : frame_->menuBar()->actions()) {
        if (menu->text() == QStringLiteral("E&dit"))
            edit = menu->menu();
    }
    ASSERT_NE(edit, nullptr);
    // Paste has to be the last entry of the Edit menu, while Copy may stand anywhere in it.
    EXPECT_TRUE(TextsAndKeys(edit->actions()).endsWith(both[1]));
    EXPECT_TRUE(TextsAndKeys(edit->actions()).contains(both[0]));

    // The context menu's Copy takes the chosen line's hero.
    Heroes()->setCurrentRow(1);
    // The first action is Copy, as the comparison of the order above has established.
    Heroes()->actions().constFirst()->trigger();
    ASSERT_TRUE(Clipboard()->hasFormat(QLatin1String(HeroMimeType)));
    EXPECT_EQ(Json::parse(Clipboard()->text().toStdString())["Index"], Hero(1).Index);
    // The hero's own format and the plain text hold the same bytes, so a program that reads either
    // gets the same hero.
    EXPECT_EQ(Clipboard()->data(QLatin1String(HeroMimeType)), Clipboard()->text().toUtf8());

    // Ctrl+C stays Close.
    ASSERT_TRUE(Activate());
    Heroes()->setFocus();
    // Sent to the list on purpose: a Qt item view has a copy of its own on Ctrl+C, and the key
    // must close the game all the same.
    QTest::keyClick(Heroes(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(game_->IsOpen());
    EXPECT_FALSE(Action("copyAttributes")->isEnabled());
    EXPECT_FALSE(Action("pasteAttributes")->isEnabled());
}

TEST_F(PasteAttributesTest, EditAnyCopiesAndPastesByKeysOnItsHeroesTabOnly)
{
    StartWithGame();
    const HeroRecord source = Hero(0);
    const HeroRecord before = Hero(1);
    // Edit Any sorts its lines, so a hero's row has to be looked up by the position stored with
    // each line. Gives -1 if the hero is not listed.
    const auto lineOf = [](QListWidget* list, std::size_t position) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->data(Qt::UserRole).toULongLong() == position)
                return i;
        }
        return -1;
    };

    EXPECT_TRUE(WithDialog<EditAnyDlg>([this] { Action("editAny")->trigger(); }, [&](EditAnyDlg& dialog) {
        auto* list = Named<QListWidget>(&dialog, QStringLiteral("Hero Name"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->contextMenuPolicy(), Qt::ActionsContextMenu);
        EXPECT_EQ(TextsAndKeys(list->actions()).size(), 2);
        // Here the dialog, not the frame, must be the active window for the shortcuts to reach its
        // list.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        list->setFocus();
        list->setCurrentRow(lineOf(list, HeroAt(0)));
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Json::parse(Clipboard()->text().toStdString())["Index"], source.Index);

        list->setCurrentRow(lineOf(list, HeroAt(1)));
        // The paste dialog opens while Edit Any is still up, and the keys go to Edit Any's list
        // and not to the player view's.
        PasteBy([list] { QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); }, {QStringLiteral("Army")});
        EXPECT_EQ(title_, QStringLiteral("Paste Attributes onto %1").arg(Name(before)));
        EXPECT_EQ(Hero(1).ArmyTypes, source.ArmyTypes);

        // The same list now shows castles, which have no hero attributes, so both of its actions
        // must be off.
        dialog.findChild<QTabBar*>()->setCurrentIndex(1);
        for (QAction* action : list->actions())
            EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    }));

    // The paste is a step of the window's history.
    Action("undo")->trigger();
    EXPECT_EQ(Hero(1), before);
}

} // namespace
} // namespace kesh::testing
