// The army section as a user meets it in either editor: lists, filters, "M" buttons, counts.

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "army/ArmySection.h"
#include "support/Widgets.h"

namespace kesh {
namespace {

using testing::AccessibleName;

using Types = ArmySection::Types;
using Counts = ArmySection::Counts;

// Two values mean no creature: 255 is what Store writes for an empty slot, and 66 is what the
// section holds while "None" is selected. Tests that mix them up would compare the wrong side.
constexpr std::uint8_t Peasant = 0, Orc = 12, Troll = 17, Empty = 255, None = 66;
constexpr std::size_t NoFilter = 0, KnightFilter = 1;

// The lower bound is -1, so a stored count of -1 passes ReadCounts even though a minus sign cannot
// be typed.
constexpr NumberRule HeroCount{NumberKind::Signed16, -1, 32767};
constexpr ArmySection::CountRules HeroRules = {HeroCount, HeroCount, HeroCount, HeroCount, HeroCount};

QStringList Entries(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

class ArmySectionTest : public ::testing::Test {
protected:
    // Replaces any earlier section, which ends the life of references returned before. Loading
    // comes before showing, so the section appears with its slots filled.
    ArmySection& Make(const Types& types, const Counts& counts, const ArmySection::CountRules& rules = HeroRules)
    {
        section_ = std::make_unique<ArmySection>(settings_, rules);
        section_->Load(types, counts);
        section_->show();
        return *section_;
    }

    QStringList Shown() const
    {
        QStringList shown;
        for (std::size_t slot = 0; slot < ArmySlotCount; ++slot)
            shown << section_->TypeList(slot)->currentText();
        return shown;
    }

    void Click(std::size_t filter) const { QTest::mouseClick(section_->FilterButton(filter), Qt::LeftButton); }

    // An exact, case-sensitive search by name, because an entry's index depends on the filter. A
    // missing name gives -1, which would clear the selection, so it fails first. The assertion
    // leaves just this helper; the calling test goes on.
    void Choose(std::size_t slot, const QString& name) const
    {
        QComboBox* list = section_->TypeList(slot);
        const int entry = list->findText(name);
        ASSERT_GE(entry, 0) << name.toStdString();
        list->setCurrentIndex(entry);
    }

    // Store fills types and counts together; the counts are dropped here.
    Types StoredTypes() const
    {
        Types types{};
        Counts counts{};
        section_->Store(types, counts);
        return types;
    }

    // Declared before section_ and so destroyed after it, which keeps the settings alive for as
    // long as the section.
    EditorSettings settings_;
    std::unique_ptr<ArmySection> section_;
};

TEST_F(ArmySectionTest, LoadShowsEveryCreatureAndTheSlotsUnderFilterNone)
{
    ArmySection& army = Make({Orc, Empty, Orc, Peasant, Troll}, {10, 0, 5, -1, 32767});
    EXPECT_TRUE(army.FilterButton(NoFilter)->isChecked());
    for (std::size_t slot = 0; slot < ArmySlotCount; ++slot) {
        // 67 entries are the creatures 0 to 65 followed by "None" at index 66, so under this
        // filter an entry's index equals its creature number.
        EXPECT_EQ(army.TypeList(slot)->count(), 67);
        EXPECT_EQ(army.TypeList(slot)->itemText(66), QStringLiteral("None"));
    }
    // The second slot was loaded with 255, which no entry has as its number; it is shown as
    // "None".
    EXPECT_EQ(Shown(), (QStringList{"Orc", "None", "Orc", "Peasant", "Troll"}));
    const QStringList counts = {"10", "0", "5", "-1", "32767"};
    for (std::size_t slot = 0; slot < ArmySlotCount; ++slot)
        EXPECT_EQ(army.CountField(slot)->text(), counts[static_cast<int>(slot)]);
}

// What a screen reader hears: on Linux a list's Name is its current entry, so the description
// must say which list it is.
TEST_F(ArmySectionTest, EachTypeListTellsTheAccessibilityBusWhichSlotItIs)
{
    ArmySection& army = Make({Orc, Empty, Orc, Peasant, Troll}, {10, 0, 5, -1, 32767});
    for (std::size_t slot = 0; slot < ArmySlotCount; ++slot) {
        // Queries the accessibility interface and not a widget property, since this is the side
        // that a screen reader talks to.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(army.TypeList(slot));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("Type %1").arg(slot + 1));
    }
}

TEST_F(ArmySectionTest, AFactionFilterListsTheSlotsOutsideItFirst)
{
    ArmySection& army = Make({Orc, Empty, Orc, Peasant, Troll}, {});
    Click(KnightFilter);
    // Orc and Troll are outside the faction and lead the list in slot order. Orc fills two slots
    // but is listed once, the empty slot adds nothing, and Peasant belongs to the faction and so
    // keeps its regular place. All five lists are equal, whichever slot they serve.
    const QStringList expected = {"Orc", "Troll", "Peasant", "Archer", "Ranger", "Pikeman", "Veteran pikeman", "Swordsman",
                                  "Master swordsman", "Cavalry", "Champion", "Paladin", "Crusader", "None"};
    for (std::size_t slot = 0; slot < ArmySlotCount; ++slot)
        EXPECT_EQ(Entries(army.TypeList(slot)), expected) << "slot " << slot + 1;
    EXPECT_EQ(Shown(), (QStringList{"Orc", "None", "Orc", "Peasant", "Troll"}));
    EXPECT_EQ(army.Filter(), KnightFilter);
}

TEST_F(ArmySectionTest, ACreatureChosenUnderOneFilterStaysUnderAnother)
{
    ArmySection& army = Make({Orc, Empty, Empty, Empty, Empty}, {});
    Click(6); // Necromancer
    Choose(1, QStringLiteral("Vampire lord"));
    EXPECT_EQ(Shown().at(0), QStringLiteral("Orc")); // the other lists keep their selections
    Click(KnightFilter);
    // Both creatures are now outside the filter, so the one just chosen joins Orc at the top. The
    // selection must follow the creature, as its index has changed.
    EXPECT_EQ(army.TypeList(0)->itemText(0), QStringLiteral("Orc"));
    EXPECT_EQ(army.TypeList(0)->itemText(1), QStringLiteral("Vampire lord"));
    EXPECT_EQ(Shown(), (QStringList{"Orc", "Vampire lord", "None", "None", "None"}));
    // Clicking the checked button again rebuilds the lists, with the same result.
    Click(KnightFilter);
    EXPECT_EQ(Shown(), (QStringList{"Orc", "Vampire lord", "None", "None", "None"}));
    // 53 is the number of the vampire lord; the three slots showing "None" are stored as 255.
    EXPECT_EQ(StoredTypes(), (Types{Orc, 53, Empty, Empty, Empty}));
}

TEST_F(ArmySectionTest, NoneIsStoredAsAnEmptySlotAndKeepsTheCount)
{
    // The second slot starts with 66 and the last two with 255, so both forms of an empty slot
    // pass through loading and storing.
    ArmySection& army = Make({Orc, None, Troll, Empty, Empty}, {10, 4, 7, 0, 0});
    EXPECT_EQ(Shown().at(1), QStringLiteral("None"));
    Choose(0, QStringLiteral("None"));
    EXPECT_EQ(army.SlotCreatures()[0], None);
    // An empty result means that every count was valid and has been taken. Store hands out the
    // counts held by the section, so the fields are read first.
    ASSERT_FALSE(army.ReadCounts());
    Types types{};
    Counts counts{};
    army.Store(types, counts);
    // Both the slot emptied by hand and the one loaded with 66 come out as 255, while their counts
    // of 10 and 4 survive.
    EXPECT_EQ(types, (Types{Empty, Empty, Troll, Empty, Empty}));
    EXPECT_EQ(counts, (Counts{10, 4, 7, 0, 0}));
}

TEST_F(ArmySectionTest, AnUnknownCreatureIsListedAtTheTopAndKeptUntilAnotherIsChosen)
{
    // 67 is the first number past "None", and 200 lies well beyond it. Having 200 in two slots
    // shows that an unknown creature is listed once.
    ArmySection& army = Make({200, Orc, 67, 200, Empty}, {1, 2, 3, 4, 5});
    for (const std::size_t filter : {NoFilter, KnightFilter}) {
        Click(filter);
        // Checked on the last list, whose own slot is empty: unknown creatures from other slots
        // are offered there too, in slot order.
        EXPECT_EQ(army.TypeList(4)->itemText(0), QStringLiteral("Unknown creature 200"));
        EXPECT_EQ(army.TypeList(4)->itemText(1), QStringLiteral("Unknown creature 67"));
        EXPECT_EQ(Shown(), (QStringList{"Unknown creature 200", "Orc", "Unknown creature 67", "Unknown creature 200", "None"}));
    }
    EXPECT_EQ(StoredTypes(), (Types{200, Orc, 67, 200, Empty}));
    // Replaces one of the two slots holding 200. The other must keep its number, so the choice is
    // tied to a slot and not to the creature.
    Choose(3, QStringLiteral("Peasant"));
    EXPECT_EQ(StoredTypes(), (Types{200, Orc, 67, Peasant, Empty}));
}

TEST_F(ArmySectionTest, EachMButtonAlternatesMaximumAndMinimumOnItsOwn)
{
    ArmySection& army = Make({Orc, Empty, Empty, Empty, Empty}, {});
    QStringList first;
    // Three presses show a full cycle: maximum, minimum, then maximum again, with the limits of
    // default settings.
    for (int press = 0; press < 3; ++press) {
        QTest::mouseClick(army.MaxButton(0), Qt::LeftButton);
        first << army.CountField(0)->text();
    }
    EXPECT_EQ(first, (QStringList{"32000", "1", "32000"}));
    // The first row would give the minimum next; the fourth still begins with the maximum.
    QTest::mouseClick(army.MaxButton(3), Qt::LeftButton);
    EXPECT_EQ(army.CountField(3)->text(), QStringLiteral("32000"));
    EXPECT_EQ(army.SlotCounts()[0], 0); // taken only when the owner reads the counts
    ASSERT_FALSE(army.ReadCounts());
    EXPECT_EQ(army.SlotCounts()[0], 32000);
}

TEST_F(ArmySectionTest, CountFieldsRefuseTypedCharactersOtherThanDigits)
{
    ArmySection& army = Make({Orc, Empty, Empty, Empty, Empty}, {-1, 0, 0, 0, 0});
    EXPECT_EQ(army.CountField(0)->text(), QStringLiteral("-1"));
    // Emptied first, since the typed digits would otherwise be added to the loaded 0.
    army.CountField(1)->clear();
    // Each key is filtered by itself, so the minus, space, letter and point are dropped and the
    // digits around them join to 1234.
    QTest::keyClicks(army.CountField(1), QStringLiteral("-1 2a3.4"));
    EXPECT_EQ(army.CountField(1)->text(), QStringLiteral("1234"));
    ASSERT_FALSE(army.ReadCounts()); // a stored -1 is accepted
    EXPECT_EQ(army.SlotCounts()[0], -1);
    EXPECT_EQ(army.SlotCounts()[1], 1234);
}

// One bad entry: Slot counts from zero, Text is put in that slot's field, and Message must match
// the reported text exactly.
struct CountCase {
    const char* Name;
    std::size_t Slot;
    const char* Text;
    const char* Message;
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.Name;
}

// A class of its own for the parameter, so that the plain tests of the base fixture can run
// without one.
class ArmyCountTest : public ArmySectionTest, public ::testing::WithParamInterface<CountCase> {};

// Each slot is read by its owner's rule; here slot 1 allows less than the others. (The castle
// editor's tests hold the garrison's own limits.)
TEST_P(ArmyCountTest, TheFirstBadCountIsReportedAndTheOnesBeforeItAreTaken)
{
    const NumberRule others{NumberKind::Signed16, 0, 900};
    const ArmySection::CountRules rules = {NumberRule{NumberKind::Signed16, 0, 50}, others, others, others, others};
    ArmySection& army = Make({Orc, Orc, Orc, Orc, Orc}, {1, 1, 1, 1, 1}, rules);
    // Puts 10 to 14 in the fields, valid under both rules and different from the loaded 1, so a
    // count that was taken can be told from one that was not.
    for (std::size_t slot = 0; slot < ArmySlotCount; ++slot)
        army.CountField(slot)->setText(QString::number(10 + slot));
    army.CountField(GetParam().Slot)->setText(QLatin1String(GetParam().Text));
    // The cases use slots 0 to 3, so this never replaces the text under test.
    army.CountField(4)->setText(QStringLiteral("x")); // a later failure is not reached

    const std::optional<FieldFailure> failure = army.ReadCounts();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Field, army.CountField(GetParam().Slot));
    EXPECT_EQ(failure->Message, QLatin1String(GetParam().Message));
    // Reading stops at the failure and keeps what came before it. For slot 2 the held counts are
    // 10, 11, 1, 1, 1.
    for (std::size_t slot = 0; slot < ArmySlotCount; ++slot)
        EXPECT_EQ(army.SlotCounts()[slot], slot < GetParam().Slot ? 10 + slot : 1) << "slot " << slot + 1;
}

// The message depends on where reading fails. 40000 exceeds 32767 and the empty text has no
// number, so both are refused as integers; 51, 901 and -1 are readable 16-bit numbers and get the
// message that names the slot's range.
INSTANTIATE_TEST_SUITE_P(
    ArmySection, ArmyCountTest,
    ::testing::Values(CountCase{"FirstSlotAboveItsRange", 0, "51", "Please enter an integer between 0 and 50."},
                      CountCase{"OtherSlotAboveItsRange", 2, "901", "Please enter an integer between 0 and 900."},
                      CountCase{"TooLargeForSixteenBits", 1, "40000", "Please enter an integer."},
                      CountCase{"Empty", 3, "", "Please enter an integer."},
                      CountCase{"Negative", 1, "-1", "Please enter an integer between 0 and 900."}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.Name); });

TEST_F(ArmySectionTest, ShowCountsPutsTheHeldCountsBack)
{
    ArmySection& army = Make({Orc, Empty, Empty, Empty, Empty}, {7, 0, 0, 0, 0});
    army.CountField(0)->setText(QStringLiteral("123"));
    // 123 was never taken by ReadCounts, so the section still holds the loaded 7 and writes it
    // over the text.
    army.ShowCounts();
    EXPECT_EQ(army.CountField(0)->text(), QStringLiteral("7"));
}

TEST_F(ArmySectionTest, EveryRowIsNamedForAssistiveTechnology)
{
    ArmySection& army = Make({Orc, Empty, Empty, Empty, Empty}, {});
    for (std::size_t slot = 0; slot < ArmySlotCount; ++slot) {
        const QString number = QString::number(slot + 1);
        EXPECT_EQ(AccessibleName(army.CountField(slot)), QStringLiteral("Number ") + number);
        EXPECT_EQ(AccessibleName(army.TypeList(slot)), QStringLiteral("Type ") + number);
        // The buttons all show the same letter, so the slot number in the accessible name is what
        // tells them apart.
        EXPECT_EQ(AccessibleName(army.MaxButton(slot)), QStringLiteral("M ") + number);
        EXPECT_EQ(army.MaxButton(slot)->text(), QStringLiteral("M"));
    }
    EXPECT_EQ(AccessibleName(army.FilterButton(7)), QStringLiteral("Non Aligned"));
}

} // namespace
} // namespace kesh
