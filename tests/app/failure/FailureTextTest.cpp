// The window and kesh-cli word each failure themselves, the window through its translation: both
// must say the words Kesh has always said, argument for argument.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/failure/FailureText.h"
#include "cli/FailureText.h"

namespace kesh {
namespace {

// One case: Said is the failure as the program would report it, and Words is the full text
// expected for it, down to the final period or its absence. Name becomes the test's name, so it
// must be unique and made of letters and digits.
struct Wording {
    const char* Name;
    Fault Said;
    const char* Words;
};

// The starting point for most cases. The step picks the verb: FileStep::Open with the default path
// gives "Cannot open [/s/A.GM1]: ...". Cases that concern no file pass an empty path, or no path
// would be left out of the text.
Fault Of(Failure code, FileStep step = FileStep::None, std::string path = "/s/A.GM1")
{
    Fault fault{code};
    fault.Doing = step;
    fault.Path = std::move(path);
    return fault;
}

// What the two numbers mean depends on the failure. For TooLarge, limit is the most bytes allowed;
// for TooShort it is the fewest. NowShorter and HeroListOfWrongSize use size alone, the latter as
// the length the list should have.
Fault Sized(Fault fault, std::uint64_t size, std::uint64_t limit = 0)
{
    fault.Size = size;
    fault.Limit = limit;
    return fault;
}

// For TooShort and the mismatches, kind is what the file name says and other is what the content
// or size suggests. ExpansionGame with StandardGame thus reads "looks like a Standard Game ...,
// not an Expansion Game". FileKind::None as other means there is nothing to suggest, and the
// advice to rename is absent.
Fault Kinds(Fault fault, FileKind kind, FileKind other)
{
    fault.Kind = kind;
    fault.OtherKind = other;
    return fault;
}

Fault System(Fault fault, int error, std::string text)
{
    // A fault without a code of its own becomes a plain system failure, "Cannot open [...]: No
    // such file or directory." One that has a code keeps it, so BackupFailed still reads "Error
    // [13]: Cannot create [...] for backup: Permission denied".
    fault.Code = fault.Code == Failure::None ? Failure::System : fault.Code;
    fault.Error = error;
    fault.SystemText = std::move(text);
    return fault;
}

// A field of a hero's text at fault.
Fault Named(Failure code, std::string name)
{
    Fault fault{code};
    fault.Name = std::move(name);
    return fault;
}

// A worked-out field's failure names the field it comes from.
Fault LevelOf(Fault fault)
{
    fault.Subject = "Experience";
    return fault;
}

// Usually the lowest and highest value allowed, with also as one more value outside them: 0, 65
// and 255 give "from 0 to 65, or 255 for an empty slot". HeroWorkedOutDisagrees uses the pair
// differently: low is the value given and high the one worked out, so 30 and 22 are no range and
// may stand in either order.
Fault Ranged(Fault fault, std::int64_t low, std::int64_t high, std::optional<std::int64_t> also = std::nullopt)
{
    fault.Low = low;
    fault.High = high;
    fault.Also = also;
    return fault;
}

// Failures that both programs can word. The helpers nest, so a row reads from the inside out: Of()
// sets code, step and path, and the outer calls add numbers, kinds or system text. Not every
// failure uses its step: ChangedOnDisk is given FileStep::Save, yet its text starts with the path.
// Sizes appear in bytes and in MiB, as 16777216 is 16 times 1024 times 1024.
const Wording Wordings[] = {
    {"SystemRefusal", System(Of(Failure::None, FileStep::Open), 2, "No such file or directory"),
     "Cannot open [/s/A.GM1]: No such file or directory."},
    {"NotRegularFile", Of(Failure::NotRegularFile, FileStep::Open),
     "Cannot open [/s/A.GM1]: it is not a regular file (a pipe, a device or the like), so it is no saved game."},
    {"TooLarge", Sized(Of(Failure::TooLarge, FileStep::Open), 20000000, 16777216),
     "Cannot open [/s/A.GM1]: it is 20000000 bytes long; Kesh opens files of at most 16777216 bytes (16 MiB), more than "
     "any saved game holds."},
    {"GrewTooLarge", Sized(Of(Failure::GrewTooLarge, FileStep::Read), 0, 16777216),
     "Cannot read [/s/A.GM1]: it has grown beyond 16777216 bytes (16 MiB), more than any saved game holds."},
    {"AnotherSaving", Of(Failure::AnotherSaving, FileStep::Save),
     "Cannot save [/s/A.GM1]: another program is saving it; try again when it is done."},
    {"ReplacedWhileOpening", Of(Failure::ReplacedWhileOpening, FileStep::Open),
     "Cannot open [/s/A.GM1]: another program replaced it while Kesh opened it; try again."},
    {"ShorterThanRead", Of(Failure::ShorterThanRead, FileStep::Save),
     "Cannot save [/s/A.GM1]: the file is shorter than when it was read."},
    {"UnknownName", Of(Failure::UnknownName, FileStep::Open, "/s/A.TXT"),
     "Cannot open [/s/A.TXT]: its name does not end in .GM1 to .GM6, .GMC, .GX1 to .GX6 or .GXC, so it is not a saved "
     "game that Kesh knows."},
    {"TooShortForTheNamedKindAlone", Kinds(Sized(Of(Failure::TooShort, FileStep::Reload), 1000, 20000), FileKind::StandardGame, FileKind::None),
     "Cannot reload [/s/A.GM1]: the file is 1000 bytes long, but a saved game of the kind Standard Game holds at least 20000 "
     "bytes."},
    {"TooShortButTheSizeOfAnother",
     Kinds(Sized(Of(Failure::TooShort, FileStep::Open, "/s/A.GMC"), 30000, 40000), FileKind::StandardCampaign, FileKind::ExpansionGame),
     "Cannot open [/s/A.GMC]: the file is 30000 bytes long, but a saved game of the kind Standard Campaign holds at least "
     "40000 bytes; it has the size of an Expansion Game: rename it .GX1."},
    {"TooShortBytesInMemory", Kinds(Sized(Of(Failure::TooShort, FileStep::None, ""), 0, 20000), FileKind::ExpansionCampaign, FileKind::None),
     "the file is 0 bytes long, but a saved game of the kind Expansion Campaign holds at least 20000 bytes"},
    {"AnotherGameOpen", Of(Failure::AnotherGameOpen, FileStep::Open, "/s/B.GX2"),
     "Cannot open [/s/B.GX2]: another game is still open."},
    {"NoGameOpen", Of(Failure::NoGameOpen, FileStep::None, ""), "No saved game is open."},
    {"OpenedReadOnly", Of(Failure::OpenedReadOnly, FileStep::Save), "Cannot save [/s/A.GM1]: it was opened for reading only."},
    {"NoLongerThere", Of(Failure::NoLongerThere, FileStep::Save), "Cannot save [/s/A.GM1]: the file is no longer there."},
    {"NowShorter", Sized(Of(Failure::NowShorter, FileStep::Save), 1000),
     "Cannot save [/s/A.GM1]: the file is now 1000 bytes long, shorter than when it was read."},
    {"KindMismatch", Kinds(Of(Failure::KindMismatch, FileStep::None, "/s/A.GX3"), FileKind::ExpansionGame, FileKind::StandardGame),
     "[/s/A.GX3] looks like a Standard Game (.GM1 to .GM6), not an Expansion Game (.GX1 to .GX6) as its name says: read "
     "as that, its heroes and castles make no sense."},
    {"KindMismatchOfCampaigns",
     Kinds(Of(Failure::KindMismatch, FileStep::None, "/s/A.GXC"), FileKind::ExpansionCampaign, FileKind::StandardCampaign),
     "[/s/A.GXC] looks like a Standard Campaign (.GMC), not an Expansion Campaign (.GXC) as its name says: read as that, "
     "its heroes and castles make no sense."},
    {"WrongKindName", Kinds(Of(Failure::WrongKindName, FileStep::None, "/s/A.GM1"), FileKind::StandardGame, FileKind::ExpansionGame),
     "[/s/A.GM1] looks like an Expansion Game (.GX1 to .GX6), not a Standard Game (.GM1 to .GM6) as its name says: read "
     "as that, its heroes and castles make no sense. Kesh does not save it under this name."},
    {"ReplacedOnDisk", Of(Failure::ReplacedOnDisk, FileStep::Save),
     "[/s/A.GM1] has been replaced by another program since Kesh read it."},
    {"ChangedOnDisk", Of(Failure::ChangedOnDisk, FileStep::Save), "[/s/A.GM1] has been changed by another program since Kesh read it."},
    {"BackupNotCreated", System(Of(Failure::BackupFailed, FileStep::Create, "/s/A.bak"), 13, "Permission denied"),
     "Error [13]: Cannot create [/s/A.bak] for backup: Permission denied"},
    {"BackupNotWritten", System(Of(Failure::BackupFailed, FileStep::Write, "/s/A.bak"), 28, "No space left on device"),
     "Error [28]: Cannot write [/s/A.bak] for backup: No space left on device"},
    {"NotHeroText", Of(Failure::NotHeroText, FileStep::None, ""), "the text is not a hero's attributes in JSON"},
    {"HeroFieldMissing", Named(Failure::HeroFieldMissing, "Experience"), "the hero has no Experience"},
    {"HeroNumberOutOfRange", Ranged(Named(Failure::HeroNumberOutOfRange, "ArmyCounts[4]"), -1, 32767),
     "ArmyCounts[4] must be a whole number from -1 to 32767"},
    {"HeroSkillWithoutBonuses", Ranged(Named(Failure::HeroSkillWithoutBonusesOutOfRange, "Attack"), 0, 127),
     "Attack without its artifacts' bonuses must be a whole number from 0 to 127"},
    {"HeroListOfWrongSize", Sized(Named(Failure::HeroListOfWrongSize, "ArmyCounts"), 5), "ArmyCounts must be a list of 5 numbers"},
    {"HeroCreature", Ranged(Named(Failure::HeroCreatureOutOfRange, "ArmyTypes[1]"), 0, 65, 255),
     "ArmyTypes[1] must be a creature from 0 to 65, or 255 for an empty slot"},
    {"HeroSkillLevel", Ranged(Named(Failure::HeroSkillLevelOutOfRange, "SkillLevels[13]"), 0, 3), "SkillLevels[13] must be a level from 0 to 3"},
    {"HeroSpell", Named(Failure::HeroSpellNotZeroOrOne, "Spells[2]"), "Spells[2] must be 0 or 1"},
    {"HeroArtifact", Ranged(Named(Failure::HeroArtifactOutOfRange, "Artifacts[0]"), 0, 255), "Artifacts[0] must be an artifact id from 0 to 255"},
    // A path may hold what a translation takes for its own place markers.
    {"PathWithPlaceMarkers", System(Of(Failure::None, FileStep::Save, "/s/%2 100%1.GM1"), 5, "Input/output error %1"),
     "Cannot save [/s/%2 100%1.GM1]: Input/output error %1."},
    {"ChangedPathWithPlaceMarkers", Of(Failure::ChangedOnDisk, FileStep::Save, "/s/%1.GM1"),
     "[/s/%1.GM1] has been changed by another program since Kesh read it."},
};

// Holds no state: each case needs nothing but its row of the table.
class FailureWording : public testing::TestWithParam<Wording> {};

// Both functions are held to the same literal, not to each other, so a change made alike in both
// still fails. New words for a failure have to be entered in both programs and in the table.
TEST_P(FailureWording, IsTheSameInTheWindowAndInKeshCli)
{
    const Wording& c = GetParam();
    EXPECT_EQ(cli::FailureText(c.Said), c.Words);
    // Unqualified, the name means the window's function in namespace kesh, not the one in cli. Its
    // text passes through a translation with markers such as %1, so the rows with %1 or %2 in the
    // path or system text check that filling one marker does not alter text already filled in.
    EXPECT_EQ(FailureText(c.Said).toStdString(), c.Words);
}

// The row's name replaces the index in the test's name, so a failing case can be found in the
// table directly.
INSTANTIATE_TEST_SUITE_P(Failures, FailureWording, testing::ValuesIn(Wordings),
                         [](const testing::TestParamInfo<Wording>& info) { return std::string(info.param.Name); });

// Sets the limit and leaves the size untouched, for a message that states only the limit: 65536
// bytes is shown as 64 KiB.
Fault Limited(Fault fault, std::uint64_t limit)
{
    fault.Limit = limit;
    return fault;
}

// Turns a hero text fault into one met while pasting. The step adds the clipboard sentence in
// front and a period at the end: "the text is not a hero's attributes in JSON" becomes "The
// clipboard does not hold ... that can be pasted: the text is not a hero's attributes in JSON."
// The path stays empty, since no file is involved.
Fault Pasting(Fault fault)
{
    return std::move(fault).During(FileStep::Paste, "");
}

// The failures that only the window meets: the settings file, whose path is UTF-8 on every
// system, and the clipboard.
const Wording WindowWordings[] = {
    {"SettingsUnreadable", Of(Failure::SettingsUnreadable, FileStep::Read, "/h/.config/kesh/kesh.INI"),
     "The settings file /h/.config/kesh/kesh.INI is not used: it cannot be read. Kesh starts with its default settings and "
     "leaves the file as it is."},
    {"SettingsTooLarge", Limited(Of(Failure::SettingsTooLarge, FileStep::Read, "/h/k\xc3\xa9sh.INI"), 65536),
     "The settings file /h/k\xc3\xa9sh.INI is not used: it is larger than 64 KiB. Kesh starts with its default settings and "
     "leaves the file as it is."},
    {"NotSettingsFile", Of(Failure::NotSettingsFile, FileStep::Read, "/h/%1.INI"),
     "The settings file /h/%1.INI is not used: it is not a settings file. Kesh starts with its default settings and leaves "
     "the file as it is."},
    {"SettingsReadOnly", Of(Failure::SettingsReadOnly, FileStep::Write, "/h/kesh.INI"),
     "The settings could not be saved in /h/kesh.INI: the file is read-only."},
    {"SettingsTextUnusable", Of(Failure::SettingsTextUnusable, FileStep::Write, "/h/kesh.INI"),
     "The settings could not be saved in /h/kesh.INI: the file cannot be read."},
    {"SettingsNotWritten", System(Of(Failure::SettingsNotWritten, FileStep::Write, "/h/%2/kesh.INI"), 20, "Not a directory %1"),
     "The settings could not be saved in /h/%2/kesh.INI: Not a directory %1."},
    {"NoSettingsFolder", Of(Failure::NoSettingsFolder, FileStep::None, ""),
     "The settings could not be saved: there is no configuration folder (neither XDG_CONFIG_HOME nor HOME names one)."},
    {"ClipboardEmpty", Of(Failure::ClipboardEmpty, FileStep::None, ""),
     "The clipboard holds no hero's attributes. Copy a hero's attributes first."},
    {"ClipboardNotHero", Pasting(Of(Failure::NotHeroText, FileStep::None, "")),
     "The clipboard does not hold a hero's attributes that can be pasted: the text is not a hero's attributes in JSON."},
    {"ClipboardHeroOutOfRange", Pasting(Ranged(Named(Failure::HeroNumberOutOfRange, "Attack"), 0, 127)),
     "The clipboard does not hold a hero's attributes that can be pasted: Attack must be a whole number from 0 to 127."},
    {"ClipboardLevelNotOfItsExperience", Pasting(LevelOf(Ranged(Named(Failure::HeroWorkedOutDisagrees, "Level"), 30, 22))),
     "The clipboard does not hold a hero's attributes that can be pasted: Level is 30, but Experience gives 22: Level follows "
     "Experience, so change Experience instead."},
};

// Kept apart from FailureWording so that these rows are never put to the function of kesh-cli. A
// failure that both programs can meet belongs in the first table.
class WindowWording : public testing::TestWithParam<Wording> {};

TEST_P(WindowWording, SaysWhatKeshHasAlwaysSaid)
{
    // toStdString() gives UTF-8, so the path with the bytes c3 a9 must come out with those same
    // two bytes. The path with %1 in it must likewise survive the translation unchanged.
    EXPECT_EQ(FailureText(GetParam().Said).toStdString(), GetParam().Words);
}

// The prefix Failures is used twice in this file. The full test names still differ, because the
// fixture's name follows the prefix.
INSTANTIATE_TEST_SUITE_P(Failures, WindowWording, testing::ValuesIn(WindowWordings),
                         [](const testing::TestParamInfo<Wording>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh
