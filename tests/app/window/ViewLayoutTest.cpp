/*
 * Checks that text stays readable in the main window and the options dialog under several font
 * sizes and with names of the greatest length, and that controls carry names for assistive
 * technology. The font suite changes the application font in SetUp, before a test body starts the
 * window, and puts the old font back in TearDown. The long-text suite patches names into the saved
 * game's bytes, which must happen before StartWithGame loads that file. The helpers take geometry
 * from Qt's style and from the list delegate's own layout, so the tests compare text widths with
 * rectangles and read no pixels.
 */
#include <QApplication>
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
#include <memory>
#include <string>

#include "SampleGame.h"
#include "WindowFixture.h"
#include "app/settings/OptionsDlg.h"
#include "app/window/PlayerForm.h"
#include "app/window/View.h"
#include "dialogs/GameText.h"
#include "dialogs/ListLines.h"
#include "game/CastleType.h"
#include "support/Widgets.h"

namespace kesh::testing {
namespace {

// Reaches the line edit's own style option and the list's item option, as they paint with them.
struct LineEditProbe : QLineEdit {
    // initStyleOption is protected in QLineEdit. Naming it through the derived probe satisfies
    // access control, while the resulting member pointer still belongs to the base class, so it
    // can be applied to a plain QLineEdit without a cast.
    static void Option(const QLineEdit* field, QStyleOptionFrame* option) { (field->*(&LineEditProbe::initStyleOption))(option); }
};
struct ListProbe : QListWidget {
    // The same member pointer technique as above. The call still dispatches virtually, so an
    // override in the list's real class would be the one that runs.
    static void Option(const QListWidget* list, QStyleOptionViewItem* option) { (list->*(&ListProbe::initViewItemOption))(option); }
};

// Whether the field shows text without scrolling it: the room that the field paints its text in,
// as it computes it, holds the text, the cursor and the font's overhangs.
bool ShowsWhole(const QLineEdit* field, const QString& text)
{
    QStyleOptionFrame panel;
    // The option has to be filled before the style is asked for a rectangle, because the style
    // works from the frame width and size stored in it.
    LineEditProbe::Option(field, &panel);
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &panel, field).marginsRemoved(field->textMargins());
    const int room = contents.width() - 2 * 2; // the field's own margin on either side
    const QFontMetricsF metrics(field->font());
    // A negative bearing means that a glyph reaches past its advance width. Each side counts only
    // when negative: bearings of -1.2 and 0.5 give 1.2 + 0, rounded up to 2 pixels.
    const int overhang = static_cast<int>(std::ceil(qMax(0.0, -metrics.minLeftBearing()) + qMax(0.0, -metrics.minRightBearing())));
    // The 1 is the cursor's width. An advance of 96.4 with an overhang of 2 needs 96 + 1 + 2 = 99
    // pixels of room, so the contents rectangle must be at least 103 wide once the two margins of
    // 2 are added.
    return qRound(metrics.horizontalAdvance(text)) + 1 + overhang <= room;
}

// One run of the font suite. Name becomes the suffix of the test's name, so it must be unique
// among the cases and made of letters and digits.
struct FontCase {
    const char* Name;
    int PixelSize; // 0: the desktop's own font
};

const FontCase FontCases[] = {{"DesktopFont", 0}, {"LargeFont", 21}, {"HugeFont", 34}};

// The window and the dialogs built under a desktop font of the case's size.
class FontSizeTest : public WindowTest, public ::testing::WithParamInterface<FontCase> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The application font is global to the process. It is saved here before any change, as
        // the tests that follow in the same run would otherwise inherit the case's size.
        desktopFont_ = QApplication::font();
        // QFont::setPixelSize accepts positive sizes, so 0 is handled by leaving the font alone
        // and is never passed on.
        if (GetParam().PixelSize != 0) {
            QFont font = desktopFont_;
            font.setPixelSize(GetParam().PixelSize);
            QApplication::setFont(font);
        }
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the fixture's own teardown runs while the case's
        // font is still set, and the font is restored last.
        WindowTest::TearDown();
        QApplication::setFont(desktopFont_);
    }

private:
    // Filled for every case, even the one that changes nothing, so that TearDown can restore it
    // without a condition.
    QFont desktopFont_;
};

TEST_P(FontSizeTest, EveryResourceFieldShowsItsWidestAmountWhole)
{
    StartWithGame();
    for (const ResourceRow& row : ResourceRows) {
        SCOPED_TRACE(row.Name);
        QLineEdit* field = Field(row.Kind);
        // The lowest 32-bit integer is wider than the highest: 11 characters with its minus sign,
        // against 10 for 2147483647. This check is computed from metrics; the steps below confirm
        // it on the live field.
        EXPECT_TRUE(ShowsWhole(field, QStringLiteral("-2147483648")));
        Type(row.Kind, QStringLiteral("-2147483648"));
        // End moves the cursor behind the last digit. A field too narrow for the text would scroll
        // to follow it and push the start out of view.
        QTest::keyClick(field, Qt::Key_End);
        // Asks which cursor position lies nearest to a point just inside the left edge. Position 0
        // is the one before the minus sign; a scrolled field would answer with a higher number.
        EXPECT_EQ(field->cursorPositionAt(QPoint(field->contentsRect().left() + 4, field->height() / 2)), 0) << "the minus sign is in view";
    }
}

TEST_P(FontSizeTest, EveryOptionsFieldShowsItsWidestValueWhole)
{
    const EditorSettings settings{};
    OptionsDlg dialog(settings);
    // The layout gives the fields their real sizes when the dialog is shown. Measured earlier,
    // ShowsWhole would judge default geometry.
    dialog.show();
    // Each value is the widest text of its range, not the largest number: -32768 takes six
    // characters where 32767 takes five. The minimum and maximum fields of a row are held to the
    // same text.
    const std::pair<const char*, QString> fields[] = {
        {"SkillsMinimum", QStringLiteral("255")},          {"SkillsMaximum", QStringLiteral("255")},
        {"AttributesMinimum", QStringLiteral("-32768")},   {"AttributesMaximum", QStringLiteral("-32768")},
        {"ArmiesMinimum", QStringLiteral("-32768")},       {"ArmiesMaximum", QStringLiteral("-32768")},
        {"ResourcesMinimum", QStringLiteral("-2147483648")}, {"ResourcesMaximum", QStringLiteral("-2147483648")},
    };
    for (const auto& [name, widest] : fields) {
        auto* field = dialog.findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(field, nullptr) << name;
        EXPECT_TRUE(ShowsWhole(field, widest)) << name;
    }
}

// A 12-character castle name and the widest type beside it: the type stays whole and in view.
TEST_P(FontSizeTest, ACastlesTypeStaysInViewBesideALongName)
{
    StartWithGame();
    auto* list = Child<QListWidget>("castleList");
    ASSERT_GT(list->count(), 0);
    // The tab divides the castle's name from its type in the item's text. This changes the list
    // item and not the game record, so a name of any width can be tried.
    list->item(0)->setText(QStringLiteral("WWWWWWWWWWWW\tNecromancer"));
    auto* lines = qobject_cast<ListLineDelegate*>(list->itemDelegate());
    ASSERT_NE(lines, nullptr);
    QStyleOptionViewItem option;
    ListProbe::Option(list, &option);
    // The option from the probe describes the list in general. The row's own rectangle has to be
    // added before Layout can place the two parts in it.
    option.rect = list->visualItemRect(list->item(0));
    const ListLineDelegate::Parts parts = lines->Layout(option, list->model()->index(0, 0));
    EXPECT_EQ(parts.Type, QStringLiteral("Necromancer"));
    EXPECT_TRUE(list->viewport()->rect().contains(parts.TypeRect));
    EXPECT_LE(option.fontMetrics.horizontalAdvance(parts.Type), parts.TypeRect.width());
    // Measured from the left edge of the name to the left edge of the type, so a name that passes
    // cannot run into the type.
    EXPECT_LE(option.fontMetrics.horizontalAdvance(parts.Name), parts.TypeRect.left() - parts.NameRect.left());
    // With the type proven whole above, the shortening must have fallen on the name. Twelve
    // capital W's are expected to be too wide even in the desktop's font.
    EXPECT_TRUE(parts.Cut);
}

// A castle's name of a record's twelve letters shows whole beside every type's name.
TEST_P(FontSizeTest, ALongCastleNameShowsWholeBesideEveryType)
{
    StartWithGame();
    auto* list = Child<QListWidget>("castleList");
    ASSERT_GT(list->count(), 0);
    auto* lines = qobject_cast<ListLineDelegate*>(list->itemDelegate());
    ASSERT_NE(lines, nullptr);
    // The upper bound is included, so the loop takes one value more than the count: a count of 6
    // would give the seven values 0 to 6.
    for (std::size_t type = 0; type <= CastleTypeCount; ++type) {
        // The name has twelve characters, counting the space: 7 + 1 + 4. The escape for the
        // accented letter keeps it independent of the source file's encoding.
        const QString line = QStringLiteral("Ch\u00e2teau Ulme\t") + GameText(CastleTypeName(static_cast<CastleType>(type)));
        SCOPED_TRACE(line.toStdString());
        // Set before the row's rectangle is read, since the list may size its rows by their text
        // and each round brings another type.
        list->item(0)->setText(line);
        QStyleOptionViewItem option;
        ListProbe::Option(list, &option);
        option.rect = list->visualItemRect(list->item(0));
        const ListLineDelegate::Parts parts = lines->Layout(option, list->model()->index(0, 0));
        EXPECT_FALSE(parts.Cut) << parts.Name.toStdString() << " / " << parts.Type.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontSizeTest, ::testing::ValuesIn(FontCases),
                         [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.Name); });

// GoogleTest finds this function by argument-dependent lookup and prints the case's name in
// messages, where it would otherwise dump the struct's bytes.
void PrintTo(const FontCase& c, std::ostream* out)
{
    *out << c.Name;
}

// A saved game whose texts are as long as their fields allow, in wide letters.
class LongTextsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Opened just to learn which hero and castle records belong to the first player. The
        // positions are copied out before Close, as the player reference points into this object.
        GameData peek;
        ASSERT_TRUE(peek.OpenPath(gamePath_.toStdString()));
        const PlayerRecord& player = peek.Players()[0];
        // front() on an empty sequence is undefined, so a sample without heroes or castles has to
        // stop the setup here. A fatal failure in SetUp also keeps the test body from running.
        ASSERT_FALSE(player.HeroPositions().empty());
        ASSERT_FALSE(player.CastlePositions().empty());
        const std::size_t hero = player.HeroPositions().front();
        const std::size_t castle = player.CastlePositions().front();
        peek.Close();

        // The patches go into a copy, which leaves original_ as the untouched reference.
        std::vector<std::uint8_t> bytes = original_;
        Put(bytes, static_cast<std::size_t>(layout_.ScenarioNameOffset), ScenarioName);
        Put(bytes, static_cast<std::size_t>(layout_.ScenarioTextOffset), ScenarioText);
        // A record's start plus the name's place inside the record gives the absolute position in
        // the file.
        Put(bytes, layout_.HeroOffset(hero) + static_cast<std::size_t>(layout_.HeroNameAt), Name);
        Put(bytes, layout_.CastleOffset(castle) + static_cast<std::size_t>(layout_.CastleNameAt), Name);
        Put(bytes, static_cast<std::size_t>(layout_.PlayerNamesOffset), PlayerName);
        sample::WriteBytes(gamePath_.toStdString(), bytes);
    }

    // Overwrites text in place and ends it with a zero byte. The vector is not grown and no bound
    // is checked, so the caller must leave room for the text plus one byte. Latin-1 yields one
    // byte per character, which makes the character count the byte count.
    static void Put(std::vector<std::uint8_t>& bytes, std::size_t at, const QString& text)
    {
        const QByteArray latin1 = text.toLatin1();
        std::copy(latin1.begin(), latin1.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        bytes[at + static_cast<std::size_t>(latin1.size())] = 0;
    }

    // Returns exactly length characters, for a length of at least 1. The phrase has 18 characters,
    // so a length of 20 repeats it twice to 36, cuts it to 19 and appends a W: "Wandering Mummies
    // WW". The final W also keeps the text from ending in a space.
    static QString Words(qsizetype length)
    {
        QString text;
        while (text.size() < length)
            text += QStringLiteral("Wandering Mummies ");
        return text.left(length - 1) + QLatin1Char('W');
    }

    // One less than each field's size, because Put adds the closing zero. These constants are
    // initialized with the fixture object and so are ready when SetUp uses them.
    const QString ScenarioName = Words(ScenarioNameSize - 1);
    const QString ScenarioText = Words(ScenarioTextSize - 1);
    const QString Name = QString(RecordNameSize - 1, QLatin1Char('W'));
    const QString PlayerName = QString(PlayerNameSize - 1, QLatin1Char('W'));
};

TEST_F(LongTextsTest, TextsThatDoNotFitAreCutWithAnEllipsisAndShownWholeAsTooltips)
{
    StartWithGame();
    for (const auto& [name, whole] : {std::pair{"scenarioNameText", ScenarioName}, std::pair{"scenarioText", ScenarioText}}) {
        SCOPED_TRACE(name);
        auto* label = Child<QLabel>(name);
        const QFontMetrics metrics(label->font());
        // The measurement has to wrap as the label does; without the flag a wrapping label's text
        // would be measured as a single long line.
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        // Measures the text that the label holds after cutting. The uncut text is looked for in
        // the tooltip below.
        const QRect needed = metrics.boundingRect(label->contentsRect(), flags, label->text());
        EXPECT_LE(needed.width(), label->contentsRect().width());
        EXPECT_LE(needed.height(), label->contentsRect().height());
        EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
        EXPECT_EQ(label->toolTip(), whole);
    }
    EXPECT_TRUE(Child<QLabel>("titleText")->toolTip().isEmpty()) << "a text that fits has no tooltip";

    auto* players = Child<QComboBox>("playerList");
    const QString entry = QStringLiteral("Player 1 - ") + PlayerName;
    ASSERT_EQ(players->currentText(), entry);
    EXPECT_EQ(players->toolTip(), entry);
    // The pop-up list may be wider than the closed box, so it must offer the full entry even where
    // the box itself cannot.
    EXPECT_GE(players->view()->minimumWidth(), players->view()->fontMetrics().horizontalAdvance(entry));
    // The tooltip belongs to the current entry, so choosing another player has to clear it as well
    // as set it.
    players->setCurrentIndex(1);
    EXPECT_TRUE(players->toolTip().isEmpty()) << "a short name fits";
}

// Asks for a row's tooltip without waiting for a hover. The row must exist. The event goes to the
// viewport, which is where an item view receives its help events, and sendEvent returns after the
// handler has run, so the text can be read at once.
QString ToolTipAt(QListWidget* list, int row)
{
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    const QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
}

TEST_F(LongTextsTest, ALongHeroOrCastleNameIsCutWithoutAScrollBarAndShownWholeAsATooltip)
{
    StartWithGame();
    auto* heroes = Child<QListWidget>("heroList");
    auto* castles = Child<QListWidget>("castleList");
    ASSERT_EQ(heroes->item(0)->text(), Name);
    EXPECT_FALSE(heroes->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(castles->horizontalScrollBar()->isVisible());
    EXPECT_EQ(ToolTipAt(heroes, 0), Name);
    // The item's raw text contains the tab, so the expected tooltip is built from it with
    // WholeLine and not compared directly.
    EXPECT_EQ(ToolTipAt(castles, 0), ListLineDelegate::WholeLine(castles->item(0)->text()));
    // With a single castle the last row is the lengthened one, and its tooltip is accepted. With
    // two or more, the last row has an ordinary name and must have none.
    EXPECT_TRUE(ToolTipAt(castles, castles->count() - 1).isEmpty() || castles->count() == 1)
        << "a line that fits has no tooltip";
}

using ViewLayoutTest = WindowTest;

TEST_F(ViewLayoutTest, TheHeroAndCastleColumnsLineUp)
{
    Frame& frame = StartWithGame();
    // Maps each widget's origin into the frame, since y() alone is relative to the parent and the
    // two columns may have different parents.
    const auto top = [&](const char* name) { return Child<QWidget>(name)->mapTo(&frame, QPoint()).y(); };
    EXPECT_EQ(top("heroList"), top("castleList"));
    EXPECT_EQ(top("editHero"), top("editCastle"));
}

// Every field, list and drop-down list of a window; a drop-down's own pop-up list belongs to a
// window of its own.
void ExpectEveryControlNamed(QWidget* window)
{
    // findChildren descends through all levels and so also returns the contents of pop-ups, which
    // the window comparison below filters out.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const bool field = qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractItemView*>(control);
        if (field && control->window() == window->window()) {
            EXPECT_FALSE(AccessibleName(control).isEmpty()) << control->objectName().toStdString();
        }
    }
}

TEST_F(ViewLayoutTest, AssistiveTechnologyReadsTheNameOfEveryControl)
{
    StartWithGame();
    const std::pair<const char*, const char*> named[] = {
        {"playerList", "Current Player"}, {"heroList", "Player's Heroes"}, {"castleList", "Player's Castles"},
        {"goldEdit", "Gold"},             {"woodEdit", "Wood"},             {"mercuryEdit", "Mercury"},
        {"oreEdit", "Ore"},               {"sulfurEdit", "Sulfur"},         {"crystalEdit", "Crystal"},
        {"gemsEdit", "Gems"},
    };
    for (const auto& [name, expected] : named)
        EXPECT_EQ(AccessibleName(Child<QWidget>(name)), QLatin1String(expected)) << name;
    ExpectEveryControlNamed(frame_->form());

    OptionsDlg options(user_->Editor);
    options.show();
    EXPECT_EQ(AccessibleName(options.findChild<QLineEdit*>(QStringLiteral("ResourcesMaximum"))), QStringLiteral("Resources Maximum"));
    EXPECT_EQ(AccessibleName(options.findChild<QLineEdit*>(QStringLiteral("SkillsMinimum"))), QStringLiteral("Skills Minimum"));
    ExpectEveryControlNamed(&options);
}

} // namespace
} // namespace kesh::testing
